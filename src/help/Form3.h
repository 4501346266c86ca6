#pragma once

#include "platform/Controls.h"
#include "platform/ElasticLight.h"
#include "platform/Form.h"
#include "platform/ScrollPort.h"

namespace help {
enum class HelpView;
struct HelpPage;
}  // namespace help

PEDION_DECLARE_FORM(Form3)

// The help window. A window asks for a page by setting g_Help_Page, g_Help_Sub_Page and
// g_Help_Heading and starting Timer1; the window then shows itself modally and writes the page
// once it is active. Its index (Frame2) opens any topic at once.
class Form3 : public platform::Form {
    Q_OBJECT
public:
    Form3();

    // The strips of the heading (1) and of the buttons (0).
    platform::ControlArray<platform::Frame> Frame1 =
        platform::makeControls<platform::Frame>(this, {0, 1});
    // The heading of the page shown.
    platform::SSPanel* SSPanel1 = new platform::SSPanel(&Frame1[1]);
    // The buttons: 0 close, 1 open or close the index, 2 print.
    platform::ControlArray<platform::SSPanel> SSPanel2 =
        platform::makeControls<platform::SSPanel>(&Frame1[0], 0, 2);
    // The page view and its 180 lines; a page ends with a line "END".
    platform::ScrollPort* VSViewPort1 = new platform::ScrollPort(this);
    platform::ControlArray<platform::Label> Label1 =
        platform::makeControls<platform::Label>(VSViewPort1->content(), 0, 179);
    // The index panel over the right of the page view, with its 76 labels.
    platform::Frame* Frame2 = new platform::Frame(this);
    platform::ScrollPort* VSViewPort2 = new platform::ScrollPort(Frame2);
    platform::ControlArray<platform::Label> Label2 =
        platform::makeControls<platform::Label>(VSViewPort2->content(), 0, 75);
    platform::Timer* Timer1 = new platform::Timer(this, 100, false);
    platform::Timer* Timer3 = new platform::Timer(this, 300, false);
    platform::Timer* Timer4 = new platform::Timer(this, 100, false);
    platform::Timer* Timer5 = new platform::Timer(this, 500, false);
    platform::ElasticLight* vsElasticLight1 = new platform::ElasticLight(this);

    // Set once a page has been written in this window; the opening step and the pages' closing
    // step clear the lines and show the window only while it is 0.
    int m_Page_Shown = 0;
    // The index label clicked last.
    int m_Clicked_Entry = 0;

    void Timer1_Timer();
    void Timer3_Timer();
    void Timer4_Timer();
    void Timer5_Timer();
    void SSPanel2_Click(int Index);
    void SSPanel2_MouseEnter(int Index);
    void SSPanel2_MouseLeave(int Index);
    void VSViewPort1_Click();
    void Label2_Click(int Index);
    void Label2_MouseMove(int Index);
    void Mokuji();

    void Help_View_F01();
    void Help_View_F02();
    void Help_View_F03();
    void Help_View_F05();
    void Help_View_F06();
    void Help_View_F09();
    void Help_View_F10_1();
    void Help_View_F10_2();
    void Help_View_F11();
    void Help_View_F12();
    void Help_View_F13();
    void Help_View_F14();
    void Help_View_F15();
    void Help_View_F17();
    void Help_View_FCSV();
    void Help_View_Main();
    void Help_View_Warning();

    // Writes the sub-topic of g_Help_Sub_Page of a page under g_Help_Heading: every page method
    // is this with its own page.
    void Help_View(const help::HelpPage& page);
    // Calls the page method of a view.
    void Help_View_Call(help::HelpView view);

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Resize() override;

private:
    // Bold off, empty caption and white text on white for every line.
    void Clear_Lines();
    // Sizes and places the window for the screen mode; the opening places it lower than the
    // loading does.
    void Size_For_Screen(bool opening);
};
