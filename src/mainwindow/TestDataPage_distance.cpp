/*
 * Handles the lung-function and walking-distance boxes and the figures worked out from them. Keys
 * are filtered while typing; Enter or leaving a box then confirms the number and, for the
 * distance, checks that it can be used. Only a value that passes both leads to recomputing. Enter
 * does the full round with graph and speeds, while leaving a box calls only the FEV1% and
 * reference-distance steps.
 */
#include "common/FieldColours.h"
#include "common/MS_Form3.h"
#include "common/MainWindowGlobals.h"
#include "common/SettingsGlobals.h"
#include "common/SkipOnFailure.h"
#include "common/TestDataCheck.h"
#include "graphs/Module1_CompareGraphs.h"
#include "mainwindow/DistanceFieldRules.h"
#include "mainwindow/EntryFieldsTake.h"
#include "mainwindow/TestDataPage.h"
#include "patients/PatientBoxSteps.h"
#include "patients/PatientFieldRules.h"
#include "platform/Beep.h"
#include "platform/Colors.h"
#include "platform/KeyCodes.h"
#include "store/ParamGlobals.h"
#include "store/ShownTest.h"

namespace {

using mainwindow::kNoValueGrey;
using platform::keys::kEnter;
// Index of the walking distance in Text9; 0 to 2 are FVC, FEV1 and %FEV1.
constexpr int kDistance = 3;

}  // namespace

namespace mainwindow {

void TestDataPage::Text9_GotFocus(int Index) {
    Entry_Focus_Get(Text9[Index]);
}

void TestDataPage::Text9_KeyPress(int Index, int& KeyAscii) {
    patients::boxes::filterDecimalKey(Text9[Index], KeyAscii);
}

void TestDataPage::Text9_KeyDown(int Index, int& KeyCode, int /*Shift*/) {
    if (KeyCode == kEnter) {
        Distance_Enter(Index);
    }
}

// Enter confirms the box, moves on and recomputes FEV1%, the reference distance with its graph
// and the speeds; only Enter in the distance box asks the reference distance to say why it is
// missing.
void TestDataPage::Distance_Enter(int Index) {
    platform::TextBox& box = Text9[Index];
    g_Focus_Text = QStringLiteral("*");
    // The order matters: the distance is judged only after confirmDecimal has accepted the box. A
    // refusal by either leaves the focus move and all figures undone.
    if (!patients::boxes::confirmDecimal(box) || !Distance_Taken(Index)) {
        return;
    }
    Entry_Move_On(box, Distance_Next(Index));
    Fev1_Ratio_Show();
    // Set before Yosoku_Walk_distance runs, and reset to 0 by Enter in another box.
    g_Distance_Entered = Index == kDistance ? 1 : 0;
    Yosoku_Walk_distance();
    // A failure in the comparison graph is skipped, so the speeds below are still shown.
    shell::skipOnFailure(graphs::runRefDistanceComparison);
    Walk_Speeds_Show();
}

QWidget* TestDataPage::Distance_Next(int Index) {
    return mainwindow::lungDistanceNext(*this, Index);
}

void TestDataPage::Text9_LostFocus(int Index) {
    platform::TextBox& box = Text9[Index];
    box.setBackColor(platform::syscolor::kWindowBackground);
    g_Focus_Text = QStringLiteral("*");
    // While Entering_Box is this box, leaving it only resets the colour and g_Focus_Text.
    if (Entering_Box == &box) {
        return;
    }
    if (!patients::boxes::confirmDecimal(box) || !Distance_Taken(Index)) {
        return;
    }
    Fev1_Ratio_Show();
    Yosoku_Walk_distance();
}

// A walking distance no figure can be worked out from is told, emptied and typed again.
bool TestDataPage::Distance_Taken(int Index) {
    // Boxes other than the distance always pass. For a refused distance the caller gets false and
    // must not compute with the emptied box.
    platform::TextBox& box = Text9[Index];
    if (Index != kDistance || mainwindow::distance::distanceTaken(box.text())) {
        return true;
    }
    box.setText(QString());
    MS_Form3& notice = Forms::MS_Form3();
    notice.setCaption(QStringLiteral(" 歩行距離"));
    notice.Ms_bun->setCaption(
        QStringLiteral("[ 歩行距離 は 32767 m 以下 の 値 を 入力して下さい。 ]"));
    notice.はい->setCaption(QStringLiteral("OK"));
    platform::Beep();
    notice.showForm(true);
    // Events left over from the closed notice run before the focus is set back.
    platform::DoEvents();
    box.setFocus();
    return false;
}

void TestDataPage::Fev1_Ratio_Show() {
    patients::boxes::showFev1Ratio(Text9, Label40[1]);
}

void TestDataPage::Walk_Speeds_Show() {
    const QString distance = mainwindow::trimBlanks(Text9[kDistance].text());
    // Without a distance the speeds are blanked and greyed; labels 2 and 3 turn grey but keep
    // their captions.
    if (distance.isEmpty()) {
        for (const int i : {6, 7}) {
            Label40[i].setCaption(QString());
            Label40[i].setBackColor(kNoValueGrey);
        }
        for (const int i : {2, 3}) {
            Label40[i].setBackColor(kNoValueGrey);
        }
        return;
    }
    // For example, 480 m in 6 minutes is 80 m per minute or 4.8 km per hour.
    const mainwindow::distance::WalkSpeeds speeds =
        mainwindow::distance::walkSpeeds(distance, g_Walk_Minutes);
    Label40[6].setCaption(speeds.perMinute + QStringLiteral(" m"));
    Label40[7].setCaption(speeds.perHour + QStringLiteral(" km"));
    for (const int i : {6, 7}) {
        Label40[i].setBackColor(platform::syscolor::kWindowBackground);
    }
    // The reference labels follow g_Show_Ref_Distance, not the distance alone, so they can stay
    // grey beside valid speeds.
    const std::uint32_t reference =
        g_Show_Ref_Distance == 1 ? platform::syscolor::kWindowBackground : kNoValueGrey;
    for (const int i : {2, 3}) {
        Label40[i].setBackColor(reference);
    }
}

}  // namespace mainwindow
