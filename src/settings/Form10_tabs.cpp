// The tab switch: the live screen's lock on the sound tab, the help topic and each tab's own
// preparation.
#include <QSignalBlocker>

#include "common/MainWindowSettings.h"
#include "common/WindowRequests.h"
#include "platform/Beep.h"
#include "settings/Form10.h"
#include "settings/ParamLoadRules.h"

namespace {

constexpr int kLapTab = 2;
constexpr int kPrintTab = 5;
constexpr int kBorgTab = 12;
constexpr int kStatisticsTab = 13;

}  // namespace

bool Form10::liveScreenLocksTabs() const {
    if (!common::mainWindowLoaded()) {
        return false;
    }
    const common::MainWindowSettings& main = common::mainWindow();
    return main.livePanelVisible() &&
           settings::trimmed(main.liveConnectCaption()) != QStringLiteral("接続中");
}

// Choosing the sound tab stores nothing: "保 存" stores all tabs and "閉じる" drops what was not
// stored, whichever tab was chosen in between.
void Form10::SSTab1_Click(int /*PreviousTab*/) {
    if (liveScreenLocksTabs()) {
        platform::Beep();
        // Moved quietly, so that the lock beeps once and the sound tab is prepared once.
        const QSignalBlocker quiet(SSTab1);
        SSTab1->setTab(kSoundTab);
    }
    if (Skip_Tab_Click == 1) {
        Skip_Tab_Click = 0;
        return;
    }
    setMousePointer(Hourglass);
    const int tab = SSTab1->tab();
    g_Help_Sub_Page = tab;
    switch (tab) {
        case kLapTab:
            lapTabChosen();
            break;
        case kPrintTab:
            printTabChosen();
            break;
        case kBorgTab:
            Borg_Input_Ichi_Corror();
            if (Option111[1].value() && Option116[1].value()) {
                Frame115[3].setEnabled(false);
                SSPanel12->setCaption(QStringLiteral("ALL_ON"));
                SSPanel12->setEnabled(false);
            }
            break;
        case kStatisticsTab:
            statisticsTabChosen();
            break;
        default:
            break;
    }
    setMousePointer(DefaultPointer);
}
