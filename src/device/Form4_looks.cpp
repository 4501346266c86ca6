/*
 * Gives the four command buttons a highlight under the mouse and wires the help icon. A button
 * turns light grey on a move over it and gets its normal colour back on mouse release or on a move
 * over one of the Frame6 frames.
 */
#include "device/Form4.h"
#include "help/Form3.h"
#include "platform/Colors.h"

void Form4::connectLooks() {
    for (int i = 0; i < 4; ++i) {
        platform::CommandButton& button = Command1[i];
        // The capture refers to the Command1 element itself, so it stays good after the loop has
        // ended.
        connect(&button, &platform::CommandButton::MouseMove, this,
                [&button] { button.setBackColor(platform::colour::kLightGrey); });
        connect(&button, &platform::CommandButton::MouseUp, this,
                [&button] { button.setBackColor(platform::syscolor::kButtonFace); });
    }
    for (int f = 0; f < 5; ++f) {
        connect(&Frame6[f], &platform::Frame::MouseMove, this, [this] {
            for (int i = 0; i < 4; ++i) {
                Command1[i].setBackColor(platform::syscolor::kButtonFace);
            }
            Image1->setBorderStyle(platform::Image::FixedSingle);
        });
    }
    connect(Image1, &platform::Image::Click, this, &Form4::Image1_Click);
}

void Form4::Image1_Click() {
    if (Forms::Form3_Loaded()) {
        Forms::Form3().unload();
    }
}
