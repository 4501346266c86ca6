#include "common/EventFlags.h"
#include "common/SkipOnFailure.h"
#include "common/TrendGlobals.h"
#include "common/WindowRequests.h"
#include "device/Form1.h"
#include "graphs/Module1_ResultLabels.h"
#include "live/LivePanel.h"
#include "mainwindow/Form2.h"
#include "patients/Form9.h"
#include "platform/Beep.h"
#include "settings/Form10.h"
#include "settings/ParamLoad.h"
#include "shell/Form11.h"
#include "shell/MenuPages.h"
#include "store/ShownSeries.h"

using shell::skipOnFailure;
namespace menu = shell::menu;

namespace {

constexpr std::uint32_t kHoverText = 0xFFFFFF;
const QString kVersionItem = QStringLiteral("バージョン情報");
const QString kVersionText = QStringLiteral("Ver1.201  2018/11/10");

bool isBadge(int index) {
    return index >= menu::kButtons;
}

void normalLook(platform::SSPanel& button) {
    button.setBevelOuter(platform::SSPanel::Raised);
    button.setForeColor(0);
}

void hoverLook(platform::SSPanel& button) {
    button.setBevelOuter(platform::SSPanel::Inset);
    button.setForeColor(kHoverText);
}

}  // namespace

void Form11::Gamen_set() {
    const int page = menu::pageNumber(Label2->caption());
    std::array<QString, menu::kButtons> captions;
    for (int item = 0; item < menu::kButtons; ++item) {
        captions[item] = SSPanel1[item].caption();
    }
    const menu::PageButtons buttons =
        menu::buildPage(page, captions, g_Window_Samples, g_Walk_Graph_Made);
    for (int item = 0; item < menu::kButtons; ++item) {
        SSPanel1[item].setCaption(buttons.captions[item]);
        SSPanel1[item].setEnabled(buttons.enabled[item]);
    }
}

void Form11::showPage(int page) {
    Label2->setCaption(QString::number(page));
    Gamen_set();
}

void Form11::showNavigator() {
    Label2->setCaption(QStringLiteral("4"));
    SSPanel3->setVisible(false);
    placeOnMenuSpot(*SSPanel13);
    SSPanel13->setEnabled(true);
}

void Form11::showPagePanel() {
    Label2->setCaption(QStringLiteral("1"));
    placeOnMenuSpot(*SSPanel3);
    SSPanel13->setVisible(false);
    Gamen_set();
}

void Form11::SSPanel1_Click(int Index) {
    if (isBadge(Index)) {
        return;
    }
    setMousePointer(Hourglass);
    platform::DoEvents();
    Menu_Item = Index;
    skipOnFailure([] {
        Form2& main = Forms::Form2();
        main.Frame27->setEnabled(false);
        main.live().SSCommand2->setEnabled(false);
    });
    switch (menu::pageNumber(Label2->caption())) {
        case 1:
            g_Connecting = 0;
            No1();
            skipOnFailure(Module1::Result_Labels_Clear);
            break;
        case 2:
            No2();
            break;
        case 3:
            No3();
            break;
        default:
            break;
    }
    const int page = menu::pageNumber(Label2->caption());
    if (page == 1) {
        SSPanel1[menu::kBack].setEnabled(false);
    } else if (page == 2 || page == 3) {
        SSPanel1[menu::kBack].setEnabled(true);
        SSPanel11[15].setEnabled(true);
    }
    setMousePointer(DefaultPointer);
}

void Form11::resetLiveArea(bool pageOne) {
    if (pageOne) {
        g_Activate_Request.clear();
    }
    skipOnFailure([pageOne] {
        Form2& main = Forms::Form2();
        main.Frame4->setVisible(false);
        main.Frame4->setWidthTwips(100);
        main.Label17[48].setEnabled(false);
        main.Frame27->setEnabled(false);
        main.live().SSCommand2->setEnabled(false);
        main.SSPanel2[7].setCaption(QStringLiteral("ダウンロード"));
        if (pageOne) {
            for (int item : {8, 9, 11, 12}) {
                main.SSPanel2[item].setEnabled(true);
            }
        }
    });
}

void Form11::No1() {
    resetLiveArea(true);
    switch (Menu_Item) {
        case 0:
            skipOnFailure([] { Forms::Form9().showForm(true); });
            break;
        case 2:
            skipOnFailure([this] {
                historyListChoice();
                selectedFileLabelReset();
                g_Skip_Next_Event = 1;
                Form2& main = Forms::Form2();
                const int width = main.Frame9[1].widthTwips();
                main.Frame9[1].setWidthTwips(width + 100);
                main.Frame9[1].setWidthTwips(width);
                main.showForm(true);
            });
            break;
        case 3:
            skipOnFailure([this] {
                historyListChoice();
                g_Show_Download_Pending = 1;
                // The download is to use the registry as it is now.
                Forms::Form1().Timer9->setEnabled(true);
                Form2& main = Forms::Form2();
                main.Timer5->setEnabled(true);
                main.showForm(true);
            });
            break;
        case 4:
        case 15:
            showPage(2);
            break;
        case 5:
            skipOnFailure([] { Forms::Form1().showForm(true); });
            break;
        case 6:
            parameterWindowEntry(true);
            break;
        case 10:
            longRecordingEntry();
            break;
        case 11:
            rtCaptureEntry();
            break;
        case 12:
            liveMeasurementEntry(false);
            break;
        case 13:
            showNavigator();
            break;
        case menu::kBack:
            platform::Beep();
            SSPanel1[menu::kBack].setEnabled(false);
            break;
        default:
            break;
    }
    normalLook(SSPanel1[Menu_Item]);
    if (mousePointer() == Hourglass) {
        setMousePointer(DefaultPointer);
    }
}

void Form11::No2() {
    resetLiveArea(false);
    switch (Menu_Item) {
        case 0:
            skipOnFailure([this] {
                historyListChoice();
                g_Skip_Next_Event = 1;
                Forms::Form2().showForm(true);
            });
            break;
        case 1:
            skipOnFailure([this] {
                walkGraphChoice();
                Forms::Form2().showForm(true);
            });
            break;
        case 2:
            skipOnFailure([this] {
                dataEvaluationChoice();
                Forms::Form2().showForm(true);
            });
            break;
        case 3:
            skipOnFailure([this] {
                testDataEntryChoice();
                Forms::Form2().showForm(true);
            });
            break;
        case 4:
            skipOnFailure([this] {
                walkGraphChoice();
                Form2& main = Forms::Form2();
                main.Timer30->setEnabled(true);
                main.showForm(true);
            });
            break;
        case menu::kBack:
            showPage(1);
            break;
        case menu::kNext:
            showPage(3);
            break;
        default:
            break;
    }
    normalLook(SSPanel1[Menu_Item]);
}

void Form11::No3() {
    resetLiveArea(false);
    switch (Menu_Item) {
        case 0:
            parameterWindowEntry(false);
            break;
        case 4: {
            platform::SSPanel& item = SSPanel1[4];
            item.setCaption(item.caption() == kVersionItem ? kVersionText : kVersionItem);
            break;
        }
        case 10:
            backupParameters();
            break;
        case 11:
            restoreParameters();
            break;
        case menu::kBack:
            showPage(2);
            break;
        case menu::kNext:
            showNavigator();
            break;
        default:
            break;
    }
    normalLook(SSPanel1[Menu_Item]);
}

// Page 1 opens a fresh parameter window, whose loading reads the parameter file once more;
// page 3 shows the one that is loaded.
void Form11::parameterWindowEntry(bool fresh) {
    skipOnFailure([] { Module1::Settings_File_Get(); });
    skipOnFailure([fresh] {
        if (fresh && Forms::Form10_Loaded()) {
            Forms::Form10().unload();
        }
        Forms::Form10().showForm(true);
    });
}

void Form11::SSPanel1_MouseMove(int Index) {
    if (isBadge(Index) || SSPanel1[Index].caption().trimmed().isEmpty()) {
        return;
    }
    hoverLook(SSPanel1[Index]);
}

void Form11::SSPanel1_MouseLeave(int Index) {
    normalLook(SSPanel1[Index]);
}
