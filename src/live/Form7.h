#pragma once

#include "common/PickListWindow.h"
#include "platform/Colors.h"
#include "platform/Controls.h"
#include "platform/ElasticLight.h"
#include "platform/Form.h"

PEDION_DECLARE_FORM(Form7)

// The comment pop-up of the live walk test: free text or stock comments, each optionally
// stamped with the phase and its elapsed time, each confirmed comment taking a comment mark.
// It stays loaded between openings, so the text lasts for the whole test.
class Form7 : public platform::Form, public common::PickListWindow {
    Q_OBJECT
public:
    Form7();

    // The stock-comment list, which the parameter loader fills.
    common::PickListBoxes pickListBoxes() override;

    // Scales the controls with the window in the maximum screen mode.
    platform::ElasticLight* vsElasticLight1 = new platform::ElasticLight(this);

    // The top bar: "文書入力", the time input, "コメントクリア", "閉じる" and the help icon.
    platform::Frame* Frame1 = new platform::Frame(this);
    platform::ControlArray<platform::SSPanel> SSPanel11 =
        platform::makeControls<platform::SSPanel>(Frame1, 0, 2);
    platform::CheckBox* Check3 = new platform::CheckBox(Frame1);
    platform::Image* Image1 = new platform::Image(Frame1);
    // The body: the font options, the stock list and the comment text with their headers, and
    // the invisible lines that give the list its folded and unfolded heights.
    platform::Frame* Frame6 = new platform::Frame(this);
    platform::Frame* Frame2 = new platform::Frame(Frame6);
    platform::ControlArray<platform::OptionButton> Option1 =
        platform::makeControls<platform::OptionButton>(Frame2, 0, 2);
    platform::ControlArray<platform::SSPanel> SSPanel4 =
        platform::makeControls<platform::SSPanel>(Frame6, 0, 1);
    platform::Line* Line3 = new platform::Line(Frame6);
    platform::Line* Line4 = new platform::Line(Frame6);
    platform::TextBox* Text1 = new platform::TextBox(Frame6);
    // The walking comments offered during the walk, refilled by the parameter loader.
    platform::ListBox* List1 = new platform::ListBox(Frame6);
    platform::Timer* Timer15 = new platform::Timer(this, 100, false);

    void List1_Click();
    void Text1_DblClick();
    void Text1_KeyDown(int& KeyCode, int Shift);
    void Text1_GotFocus();
    void Text1_LostFocus();
    void Option1_Click(int Index);
    void SSPanel11_Click(int Index);
    void SSPanel11_MouseEnter(int Index);
    void SSPanel11_MouseLeave(int Index);
    void Panels_Raise();
    void Timer15_Timer();
    void Image1_Click();

protected:
    void Form_Activate() override;
    void Form_QueryUnload(int& cancel, int mode) override;

private:
    // The back colour of the list and the text while the comment is edited.
    static constexpr std::uint32_t kEditColour = platform::rgb(255, 224, 192);
    void layoutControls();
    void connectHandlers();
    bool listUnfolded() const;
    void List_Fold();
    void List_Unfold();
    void Text1_Edit();
    void Enter_Post();
    void Comment_Slot_Take();
    QString Stamp();
    void Clear_All();
};
