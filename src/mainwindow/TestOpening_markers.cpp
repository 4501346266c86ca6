/*
 * Moves the second half of the opened record into the window: texts go through one helper into a
 * box and its saved copy, while walk start, walk stop, marks and oxygen use go into globals. It
 * relies on Test_Record already holding the opened test.
 */
#include "common/LiveGlobals.h"
#include "common/MainWindowGlobals.h"
#include "common/OpenedTestText.h"
#include "mainwindow/Form2.h"
#include "mainwindow/TestDataPage.h"
#include "mainwindow/TestOpening.h"
#include "store/ShownTest.h"
#include "store/TimeText.h"

using store::trimBlanks;

namespace {

constexpr std::uint32_t kMarkersNoOxygen = 0xE0E0E0;

}  // namespace

namespace mainwindow {

// Blood pressures, the walk markers, the free items, blood gases, diagnosis and oxygen of the
// opened test.
void TestOpening::Open_Markers_Items() {
    store::Test_Record& r = Test_Record;
    Saved_Test_Fields& saved = g_Saved_Test_Fields;
    const auto show = [this, &saved](int box, const QString& field) {
        f.testData().Text12[box].setText(trimBlanks(field));
        saved.Text12[box] = trimBlanks(field);
    };
    const QString* pressures[] = {&r.Bp_Pre_Systolic,   &r.Bp_Pre_Diastolic, &r.Bp_Walk_Systolic,
                                  &r.Bp_Walk_Diastolic, &r.Bp_Post_Systolic, &r.Bp_Post_Diastolic};
    for (int i = 0; i < 6; ++i) {
        show(i, *pressures[i]);
    }
    g_Walk_Stop_Sample = r.Walk_Stop_Sample;
    g_Walk_Stop_Time = mainwindow::opening::walkStopClock(r.Walk_Stop_Text);
    // Trimmed in the record itself, which is why r is not const here; Open_Plain_Path later shows
    // this text as a caption.
    r.Walk_Start_Text = trimBlanks(r.Walk_Start_Text);
    g_Walk_Start_Time = mainwindow::opening::walkStartClock(r.Walk_Start_Text);
    g_Live_Sample_No = r.RT_Elapsed_Sec;
    for (int i = 0; i <= 10; ++i) {
        g_Comment_Time[i] = r.Mark_Samples[i];
    }
    const QString* items[] = {&r.Item_1,  &r.Item_2,  &r.Item_3,  &r.Item_4,  &r.Item_5,
                              &r.Item_6,  &r.Item_7,  &r.Item_8,  &r.Item_9,  &r.Item_10,
                              &r.Item_11, &r.Item_12, &r.Item_13, &r.Item_14, &r.Item_15,
                              &r.Item_16, &r.Item_17, &r.Item_18, &r.Item_19, &r.Item_20};
    for (int k = 0; k < 20; ++k) {
        // The items skip boxes 10 to 12, which hold the blood gases: Item_4 (k = 3) goes to box 9,
        // Item_5 (k = 4) to box 13 and Item_20 (k = 19) to box 28.
        show(k < 4 ? 6 + k : 9 + k, *items[k]);
    }
    show(10, r.Blood_Gas_pH);
    show(11, r.Blood_Gas_PaO2);
    show(12, r.Blood_Gas_PaCO2);
    const QString diagnosis = trimBlanks(r.Diagnosis);
    f.testData().Combo15->setText(diagnosis);
    saved.Combo15 = diagnosis;
    f.testData().Text11[1].setText(trimBlanks(r.O2_Flow));
    saved.Text11 = trimBlanks(r.O2_Flow);
    g_O2_Use = r.O2_Use;
    // A stored value without a button of its own gives null here, and the options then stay as
    // they were.
    if (platform::OptionButton* option = f.testData().Option7.at(g_O2_Use)) {
        option->setValue(true);
    }
    g_Check_O2_Use = r.O2_Use;
    // Only 0 and 1 switch the flow box; with another value it keeps the colour and enabled state
    // it had before this opening.
    if (g_O2_Use == 0) {
        f.testData().Text11[1].setBackColor(kMarkersNoOxygen);
        f.testData().Text11[1].setEnabled(false);
    } else if (g_O2_Use == 1) {
        f.testData().Text11[1].setBackColor(platform::syscolor::kWindowBackground);
        f.testData().Text11[1].setEnabled(true);
    }
}

}  // namespace mainwindow
