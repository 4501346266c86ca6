#include "mainwindow/Form2LiveRequests.h"

#include "common/LiveRunState.h"
#include "live/LivePanel.h"
#include "mainwindow/Form2.h"

namespace mainwindow {

platform::Form& Form2LiveRequests::window() {
    return Forms::Form2();
}

platform::ControlArray<platform::Label>& Form2LiveRequests::Label50() {
    return Forms::Form2().Label50;
}

platform::Timer* Form2LiveRequests::Timer12() {
    return Forms::Form2().live().Timer12;
}

platform::Timer* Form2LiveRequests::Timer50() {
    return Forms::Form2().live().Timer50;
}

platform::ControlArray<platform::Label>& Form2LiveRequests::Label70() {
    return Forms::Form2().live().Label70;
}

}  // namespace mainwindow

namespace common {

MainWindowLiveRequests& mainWindowForLive() {
    static mainwindow::Form2LiveRequests requests;
    return requests;
}

}  // namespace common

namespace live {

QString startButtonCaption() {
    return Forms::Form2().live().SSCommand2->caption();
}

}  // namespace live
