#include "mainwindow/Form2ReceptionFrame.h"

#include "mainwindow/Form2.h"

namespace mainwindow {

Form2ReceptionFrame::Form2ReceptionFrame(Form2& form) : f(form) {}

platform::Form& Form2ReceptionFrame::window() {
    return f;
}

live::LivePanel& Form2ReceptionFrame::live() {
    return f.live();
}

platform::ControlArray<platform::Label>& Form2ReceptionFrame::Label50() {
    return f.Label50;
}

}  // namespace mainwindow
