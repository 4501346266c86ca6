/*
 * Handles the top panels of the comment window, its list font choice and its help icon. A panel
 * press hides the window, clears the comment or folds and unfolds the list; entering or leaving a
 * panel changes only its bevel. Hiding keeps the text and the marks in g_Comment_Time, so
 * Clear_All is the one path here that discards them.
 */
#include "common/EventFlags.h"
#include "common/MS_Form2.h"
#include "common/SkipOnFailure.h"
#include "help/Form3.h"
#include "live/Form7.h"
#include "platform/Beep.h"
#include "store/ShownTest.h"

namespace {

constexpr int kListPoints[] = {20, 15, 10};

using shell::skipOnFailure;

}  // namespace

void Form7::Option1_Click(int Index) {
    // Option 0, 1 or 2 picks 20, 15 or 10 points, so the table needs one entry for each option
    // button.
    List1->setFontSize(kListPoints[Index]);
    List1->setHeightTwips(static_cast<int>(Line4->y2() - Line4->y1()));
}

void Form7::SSPanel11_Click(int Index) {
    switch (Index) {
        case 0:
            skipOnFailure([this] { hideForm(); });
            break;
        case 1:
            Clear_All();
            break;
        case 2:
            skipOnFailure([this] { listUnfolded() ? List_Fold() : List_Unfold(); });
            break;
        default:
            break;
    }
}

// "コメントクリア" empties the text and every comment mark once the operator confirms.
void Form7::Clear_All() {
    skipOnFailure([] {
        MS_Form2& box = Forms::MS_Form2();
        box.setCaption(QStringLiteral(" コメントクリア"));
        box.Ms_bun[0].setCaption(QStringLiteral("[ 　オールクリアします。  ]　"));
        box.Ms_bun[1].setCaption(QString());
        box.はい->setCaption(QStringLiteral("はい"));
        box.キャンセル->setCaption(QStringLiteral("いいえ"));
        for (platform::SSCommand* button : {box.はい, box.キャンセル}) {
            button->setVisible(true);
            button->setEnabled(true);
        }
        platform::Beep();
        box.showForm(true);
    });
    // The box is modal, so its answer is read only after it closes. Yes is 1 here, while Form6
    // reports yes as 0.
    if (g_Ms_Result == 1) {
        g_Comment_Time.fill(0);
        skipOnFailure([this] { Text1->setText(QString()); });
    }
}

void Form7::SSPanel11_MouseEnter(int Index) {
    SSPanel11[Index].setBevelOuter(platform::SSPanel::Inset);
}

void Form7::SSPanel11_MouseLeave(int Index) {
    SSPanel11[Index].setBevelOuter(platform::SSPanel::Raised);
}

void Form7::Panels_Raise() {
    for (const auto& [index, panel] : SSPanel11) {
        panel->setBevelOuter(platform::SSPanel::Raised);
    }
}

// The comment window has no help page of its own: the icon closes an open help window.
void Form7::Image1_Click() {
    // With no help window loaded, the click does nothing.
    if (Forms::Form3_Loaded()) {
        Forms::Form3().unload();
    }
}
