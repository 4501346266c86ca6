#pragma once

#include "platform/Controls.h"
#include "platform/ElasticLight.h"
#include "platform/Form.h"

PEDION_DECLARE_FORM(Form6)

// The question at the end of a walk with lap timing: the metres walked on the last, incomplete
// lap, picked from a list; or first, after an RT-capture walk stopped early, whether the last
// lap is to be saved. The caller fills the list, sets the caption (which selects the question)
// and the text, shows it modally and reads g_Walk_Remainder.
class Form6 : public platform::Form {
    Q_OBJECT
public:
    Form6();

    platform::Frame* Frame12 = new platform::Frame(this);
    platform::Image* Image1 = new platform::Image(Frame12);
    platform::Label* Label6 = new platform::Label(Frame12);
    platform::ComboBox* Combo5 = new platform::ComboBox(Frame12);
    platform::Label* Label1 = new platform::Label(Frame12);
    platform::ControlArray<platform::CommandButton> Command4 =
        platform::makeControls<platform::CommandButton>(this, 0, 1);
    platform::ElasticLight* vsElasticLight1 = new platform::ElasticLight(this);

    void Command4_Click(int Index);
    void Command4_MouseMove(int Index);
    void Combo5_DropDown();
    void Combo5_KeyPress(int& KeyAscii);
    // The pointer over the window, the white frame or the text gives the buttons back their face.
    void Buttons_Face_Reset();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void layoutControls();
};

namespace live {

// Fills the remainder list with the whole metres 0 to last, each written as the number-to-text
// conversion writes it (" 0", " 1", ...), and shows "0".
void remainderItemsFill(platform::ComboBox& combo, int last);

}  // namespace live
