#include <cstdint>

#include "common/FieldColours.h"
#include "common/MainWindowGlobals.h"
#include "common/SettingsGlobals.h"
#include "common/TestDataCheck.h"
#include "common/TestItemRules.h"
#include "longrec/DataPage.h"
#include "longrec/LongRecDistance.h"
#include "mainwindow/EntryFieldsTake.h"
#include "patients/PatientBoxSteps.h"
#include "patients/PatientFieldRules.h"
#include "platform/Beep.h"
#include "platform/Colors.h"
#include "platform/KeyCodes.h"
#include "store/ParamGlobals.h"
#include "store/ShownTest.h"
#include "store/TimeText.h"

using longrec::DataPage;

namespace {

using mainwindow::kNoValueGrey;
using platform::keys::kEnter;
constexpr int kForm22Distance = 3;
constexpr int kForm22Flow = 1;
constexpr std::uint32_t kForm22FocusedOxygen = 0x8080FF;
constexpr std::uint32_t kForm22OxygenCaption = 0x80;

void form22TakeFocus(platform::TextBox& box) {
    box.setText(store::trimBlanks(box.text()));
    box.setBackColor(mainwindow::kFieldFocusColour);
}

bool form22NumericItem(int item) {
    return item >= 1 && g_Free_Item_Kind[2 * (item - 1)] == 1;
}

void form22FilterKey(platform::TextBox& box, testitems::Keys keys, int& keyAscii) {
    if (!testitems::keyPasses(keys, keyAscii, box.text())) {
        keyAscii = 0;
        platform::Beep();
    }
}

}  // namespace

void DataPage::Text9_GotFocus(int Index) {
    form22TakeFocus(Text9[Index]);
}

void DataPage::Text9_KeyPress(int Index, int& KeyAscii) {
    patients::boxes::filterDecimalKey(Text9[Index], KeyAscii);
}

// Enter confirms the box, moves on and recomputes FEV1%, the reference distance and the speeds;
// only Enter in the distance box lets the reference distance say why it is missing.
void DataPage::Text9_KeyDown(int Index, int& KeyCode, int /*Shift*/) {
    if (KeyCode != kEnter) {
        return;
    }
    platform::TextBox& box = Text9[Index];
    if (!patients::boxes::confirmDecimal(box)) {
        return;
    }
    Entry_Move_On(box, Distance_Next(Index));
    Fev1_Ratio_Show();
    g_Distance_Entered = Index == kForm22Distance ? 1 : 0;
    Yosoku_Walk_distance22();
    Walk_Speeds_Show();
}

QWidget* DataPage::Distance_Next(int Index) {
    return mainwindow::lungDistanceNext(*this, Index);
}

void DataPage::Text9_LostFocus(int Index) {
    platform::TextBox& box = Text9[Index];
    box.setBackColor(platform::syscolor::kWindowBackground);
    if (Entering_Box == &box) {
        return;
    }
    if (!patients::boxes::confirmDecimal(box)) {
        return;
    }
    Fev1_Ratio_Show();
    Yosoku_Walk_distance22();
}

void DataPage::Fev1_Ratio_Show() {
    patients::boxes::showFev1Ratio(Text9, Label40[1]);
}

// Without a distance the speeds are empty and all four results greyed; with one the reference
// and achievement stay grey unless they are to be shown.
void DataPage::Walk_Speeds_Show() {
    const longrec::SpeedLine line =
        longrec::walkSpeedLine(Text9[kForm22Distance].text(), g_Walk_Minutes);
    const bool shown = !line.perMinute.isEmpty();
    Label40[6].setCaption(line.perMinute);
    Label40[7].setCaption(line.perHour);
    for (const int i : {6, 7}) {
        Label40[i].setBackColor(shown ? platform::syscolor::kWindowBackground : kNoValueGrey);
    }
    const bool reference = shown && g_Show_Ref_Distance == 1;
    for (const int i : {2, 3}) {
        Label40[i].setBackColor(reference ? platform::syscolor::kWindowBackground : kNoValueGrey);
    }
}

void DataPage::Text11_GotFocus(int Index) {
    form22TakeFocus(Text11[Index]);
}

void DataPage::Text11_KeyPress(int Index, int& KeyAscii) {
    if (Index == kForm22Flow) {
        form22FilterKey(Text11[Index], testitems::Keys::Decimal, KeyAscii);
    }
}

void DataPage::Text11_KeyDown(int Index, int& KeyCode, int /*Shift*/) {
    if (Index != kForm22Flow || KeyCode != kEnter) {
        return;
    }
    Text11[Index].setText(store::trimBlanks(Text11[Index].text()));
    Text9[kForm22Distance].setFocus();
}

void DataPage::Text11_LostFocus(int Index) {
    Text11[Index].setBackColor(platform::syscolor::kWindowBackground);
}

// A free item's kind may change with the parameters, so its box is set up on every arrival.
void DataPage::Text12_GotFocus(int Index) {
    if (testitems::freeItemOfBox(Index) != 0) {
        Text12[Index].setMaxLength(testitems::lengthLimit(Index));
    }
    form22TakeFocus(Text12[Index]);
}

// The Enter character arrives after Enter has moved the focus on; the number boxes refuse it,
// so Enter in them beeps once.
void DataPage::Text12_KeyPress(int Index, int& KeyAscii) {
    if (Index >= 6 && Index <= 9) {
        Text12[Index].setMaxLength(testitems::lengthLimit(Index));
    }
    const bool numeric = form22NumericItem(testitems::freeItemOfBox(Index));
    form22FilterKey(Text12[Index], testitems::boxKeys(Index, numeric), KeyAscii);
}

// Enter trims the box, cuts what does not fit its record field and walks the chain.
void DataPage::Text12_KeyDown(int Index, int& KeyCode, int /*Shift*/) {
    if (KeyCode != kEnter) {
        return;
    }
    platform::TextBox& box = Text12[Index];
    box.setText(testitems::fitToByteLimit(box.text(), testitems::lengthLimit(Index)));
    const int next = testitems::nextBox(Index);
    QWidget* target = next == testitems::kToDiagnosis ? static_cast<QWidget*>(Combo15)
                                                      : static_cast<QWidget*>(&Text12[next]);
    Fold_Focus(*target);
}

void DataPage::Text12_LostFocus(int Index) {
    Text12[Index].setBackColor(platform::syscolor::kWindowBackground);
}

// Oxygen in use opens the flow box; without it the box keeps its text but takes none.
void DataPage::Option7_Click(int Index) {
    g_O2_Use = Index == 1 ? 1 : 0;
    Text11[kForm22Flow].setBackColor(g_O2_Use == 1 ? platform::syscolor::kWindowBackground
                                                   : platform::syscolor::kButtonFace);
    Text11[kForm22Flow].setEnabled(g_O2_Use == 1);
}

void DataPage::Option7_GotFocus(int Index) {
    for (const auto& [i, option] : Option7) {
        option->setForeColor(i == Index ? kForm22FocusedOxygen : kForm22OxygenCaption);
    }
}

void DataPage::Option7_KeyDown(int /*Index*/, int& KeyCode, int /*Shift*/) {
    if (KeyCode != kEnter) {
        return;
    }
    if (Text11[kForm22Flow].enabled()) {
        Text11[kForm22Flow].setFocus();
    } else {
        Text9[kForm22Distance].setFocus();
    }
}

void DataPage::Option7_LostFocus(int /*Index*/) {
    for (const auto& [i, option] : Option7) {
        option->setForeColor(kForm22OxygenCaption);
    }
}
