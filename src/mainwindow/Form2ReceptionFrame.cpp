/*
 * Connects live reception to the window by passing its requests to the live panel and exposing the
 * window and its status labels.
 */
#include "mainwindow/Form2ReceptionFrame.h"

#include "live/LivePanel.h"
#include "mainwindow/Form2.h"

namespace mainwindow {

Form2ReceptionFrame::Form2ReceptionFrame(Form2& form) : f(form) {}

platform::Form& Form2ReceptionFrame::window() {
    return f;
}

void Form2ReceptionFrame::liveAutoEndCheck() {
    f.live().Live_Auto_End_Check();
}

// The button's caption is the state: exactly "接続中" counts as connected, so a changed wording must
// be changed here too.
bool Form2ReceptionFrame::liveConnected() {
    return f.live().SSCommand2->caption() == QStringLiteral("接続中");
}

// Both steps run in this order on the caller's stack, System_Timer before Blu_Data_Show.
void Form2ReceptionFrame::liveRecordTake() {
    f.live().System_Timer();
    f.live().Blu_Data_Show();
}

platform::ControlArray<platform::Label>& Form2ReceptionFrame::Label50() {
    return f.Label50;
}

}  // namespace mainwindow
