#include "common/EventFlags.h"
#include "common/MS_Form3.h"
#include "common/SkipOnFailure.h"
#include "common/WindowRequests.h"
#include "device/Form1.h"
#include "graphs/EvaluationPages.h"
#include "longrec/Form22.h"
#include "mainwindow/Form2.h"
#include "patients/Form9.h"
#include "platform/Beep.h"
#include "settings/Form10.h"
#include "settings/ParamLoad.h"
#include "shell/Form11.h"
#include "store/ShownTest.h"

using shell::skipOnFailure;

namespace {

// Item 6 "手 動" is a box of the chart, not a button.
constexpr int kManual = 6;

bool isBlank(const platform::SSPanel& button) {
    return button.caption().trimmed().isEmpty();
}

}  // namespace

void Form11::SSPanel11_Click(int Index) {
    setMousePointer(Hourglass);
    g_Menu_Busy = 1;
    switch (Index) {
        case 0:
            platform::DoEvents();
            skipOnFailure([] { Forms::Form9().showForm(true); });
            break;
        case 14:
            liveMeasurementEntry(true);
            break;
        case 1:
            rtCaptureEntry();
            break;
        case 2:
        case 4:
            skipOnFailure([this, Index] {
                selectedFileLabelReset();
                historyListChoice();
                Form2& main = Forms::Form2();
                if (Index == 4) {
                    main.evaluation().SSTab2->setVisible(false);
                    main.SSTab4->setVisible(true);
                }
                g_Tab_Click_Skip = 1;
                main.SSTab3->setTab(0);
                g_Skip_Next_Event = 1;
                main.showForm(true);
            });
            break;
        case 3:
            g_Menu_Busy = 0;
            skipOnFailure([this] {
                historyListChoice();
                Form2& main = Forms::Form2();
                main.Timer5->setEnabled(true);
                main.showForm(true);
            });
            break;
        case 7:
            if (!g_File_Patient_Name.trimmed().isEmpty()) {
                skipOnFailure([this] {
                    walkGraphChoice();
                    Form2& main = Forms::Form2();
                    main.Timer30->setEnabled(true);
                    main.showForm(true);
                });
                platform::DoEvents();
            } else {
                skipOnFailure([] {
                    MS_Form3& box = Forms::MS_Form3();
                    box.setCaption(QStringLiteral(" データファイル"));
                    box.Ms_bun->setCaption(
                        QStringLiteral("データがありません、ファイルを選択して下さい。"));
                    box.はい->setCaption(QStringLiteral("OK"));
                    box.はい->setVisible(true);
                    platform::Beep();
                    box.showForm(true);
                });
                platform::DoEvents();
                skipOnFailure([] {
                    const QString caption = QStringLiteral("その他項目");
                    if (Forms::Form22().isVisible()) {
                        Forms::Form22().SSPanel2[2].setCaption(caption);
                    } else {
                        Forms::Form2().SSPanel2[2].setCaption(caption);
                    }
                });
            }
            break;
        case 5:
            skipOnFailure([] { Forms::Form1().showForm(true); });
            break;
        case 10:
            skipOnFailure([] { Module1::Settings_File_Get(); });
            skipOnFailure([] { Forms::Form10().showForm(true); });
            break;
        case 11:
            restoreParameters();
            break;
        case 15:
            showPagePanel();
            break;
        default:
            break;
    }
    g_Menu_Busy = 0;
    setMousePointer(DefaultPointer);
}

void Form11::SSPanel11_MouseMove(int Index) {
    platform::SSPanel& button = SSPanel11[Index];
    if (Index == kManual || isBlank(button)) {
        return;
    }
    button.setBevelOuter(platform::SSPanel::Inset);
    button.setForeColor(0xFFFFFF);
}

void Form11::SSPanel11_MouseLeave(int Index) {
    if (Index == kManual) {
        return;
    }
    SSPanel11[Index].setBevelOuter(platform::SSPanel::Raised);
    SSPanel11[Index].setForeColor(0);
}

void Form11::SSPanel13_MouseMove() {
    for (int item : {0, 1, 2, 4, 7, 14}) {
        SSPanel11[item].setBevelOuter(platform::SSPanel::Raised);
        SSPanel11[item].setForeColor(0);
    }
}
