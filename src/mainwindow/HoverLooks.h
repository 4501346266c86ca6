#pragma once

#include "platform/Controls.h"

class Form2;

namespace mainwindow {

// The main window's hover looks: a mouse move over a page frame, the history list's frames, the
// comparison's frame or the live frame puts back the buttons and items a hover had lit.
class HoverLooks {
public:
    explicit HoverLooks(Form2& form);
    HoverLooks(const HoverLooks&) = delete;
    HoverLooks& operator=(const HoverLooks&) = delete;

    void connectHoverLooks();

private:
    void Page_Frames_MouseMove();
    void Button_MouseMove(platform::CommandButton& button);
    void Frame1_MouseMove();
    void Frame10_MouseMove();
    void Frame16_MouseMove();
    void Frame23_MouseMove();
    void Frame4_MouseMove();
    void SSTab4_MouseMove();

    Form2& f;
};

}  // namespace mainwindow
