/*
 * Saves the graph state and the entered test data into the record file of the shown test.
 * WT_6mw_Graph_Save reads the record, passes it through graphSaveMarkers, graphSaveFields and
 * graphSaveView, and writes it back to the same path. The three helpers change just the record in
 * memory, taking their values from globals and from the controls of the main window. The global
 * record and the saved flag follow after a successful write.
 */
#include "analysis/AnalysisGlobals.h"
#include "common/HistoryGlobals.h"
#include "common/LiveGlobals.h"
#include "common/Module1_Palette.h"
#include "common/ProgramFolders.h"
#include "common/SettingsGlobals.h"
#include "common/StoreMessages.h"
#include "live/LiveFrame.h"
#include "live/LivePanel.h"
#include "live/TestDataFields.h"
#include "platform/Clock.h"
#include "store/BorgLayout.h"
#include "store/BorgUnrated.h"
#include "store/ParamGlobals.h"
#include "store/ShownTest.h"
#include "store/TestFileNames.h"
#include "store/TestPairFile.h"
#include "store/TimeText.h"
namespace {

using store::trimBlanks;

// Stores a rating when the box is enabled and its whole text is a number: "7.5" is taken, while an
// empty box or "7,5" leaves the field as read from the file. Empty boxes are dealt with afterwards
// by markUnratedBorg.
void graphSaveBorg(double& field, const platform::TextBox& box) {
    bool ok = false;
    const double value = trimBlanks(box.text()).toDouble(&ok);
    if (box.enabled() && ok) {
        field = value;
    }
}

// The scale, markers and window of the graph as the program holds them.
void graphSaveMarkers(store::Test_Record& r) {
    r.Spo2_Base_Line = qint16(g_Spo2_Base_Line);
    r.Std_Line_Offset = qint16(g_Base_Line_Offset);
    r.Std_Line_Mode = qint16(g_Base_Line_Mode);
    r.Rest_Marker_Count = qint16(g_Rest_Marker_Count);
    // The slots count from 1; index 0 is not touched and keeps the value from the file.
    for (std::size_t k = 1; k <= 10; ++k) {
        r.Rest_Marker_Start[k] = g_Rest_Marker_Start[k];
        r.Rest_Marker_End[k] = g_Rest_Marker_End[k];
        r.Mark_Samples[k] = g_Comment_Time[k];
    }
    r.Walk_Stop_Sample = g_Walk_Stop_Sample;
    r.Live_Start_Flag = qint16(g_Live_Start_Flag);
    r.Axis_Spo2_Top = qint16(g_Axis_Spo2_Top);
    r.Axis_Pulse_Top = qint16(g_Axis_Pulse_Top);
    r.Axis_Spo2_Bottom = qint16(g_Axis_Spo2_Bottom);
    r.Axis_Pulse_Bottom = qint16(g_Axis_Pulse_Bottom);
    r.Saved_Window_First = g_Saved_Window_First;
    r.Saved_Window_Samples = g_Saved_Window_Samples;
    r.Pre_Rest_Samples = qint16(g_Pre_Rest_Samples);
    r.Post_Rest_Samples = qint16(g_Post_Rest_Samples);
    // WT_6mw_Graph_Save sets this global from its kept copy just before, so that step has to stay
    // ahead of this call.
    r.Pre_Rest_Shortfall = qint16(g_Pre_Rest_Shortfall);
    // A shortfall the field cannot hold keeps what the file holds.
    if (g_Tail_Shortfall >= -32768 && g_Tail_Shortfall <= 32767) {
        // Without the range test, a shortfall of 40000 would be narrowed to -25536.
        r.Tail_Shortfall = qint16(g_Tail_Shortfall);
    }
    r.Auto_Scale = qint16(g_Auto_Scale);
}

// The test data typed or picked on the main window.
void graphSaveFields(live::LiveFrame& f, store::Test_Record& r) {
    // Overwrites without a condition, so a box the user has emptied also empties the field in the
    // file. The Borg ratings below follow a different rule.
    const auto text = [](QString& field, const QString& source) { field = trimBlanks(source); };
    text(r.FVC, f.testData().Text9()[0].text());
    text(r.FEV1, f.testData().Text9()[1].text());
    text(r.Pct_FEV1, f.testData().Text9()[2].text());
    text(r.MRC_Scale, f.testData().Combo12()[0].text());
    text(r.GOLD_Stage, f.testData().Combo12()[1].text());
    text(r.Smoking_Per_Day, f.testData().Combo11()[0].text());
    text(r.Smoking_Years, f.testData().Combo11()[1].text());
    text(r.Walk_Distance, f.testData().Text9()[3].text());
    // The array holds pointers to fields inside r, so writing through them changes the record
    // directly. The lap times below work the same way.
    const std::array<QString*, 10> breaks = store::breakTexts(r);
    for (int i = 0; i < 10; ++i) {
        text(*breaks[std::size_t(i)], f.testData().Label38()[i].caption());
    }
    const std::array<QString*, 30> laps = store::lapTimeTexts(r);
    for (int i = 0; i < 30; ++i) {
        text(*laps[std::size_t(i)], f.testData().Combo13()[i].text());
    }
    r.Lap_Form = qint16(g_Test_Lap_Form);
    // The order must match the boxes 0 to 5 of Text12: before, during and after the walk, each
    // with systolic first.
    QString* pressures[] = {&r.Bp_Pre_Systolic,   &r.Bp_Pre_Diastolic, &r.Bp_Walk_Systolic,
                            &r.Bp_Walk_Diastolic, &r.Bp_Post_Systolic, &r.Bp_Post_Diastolic};
    for (int i = 0; i < 6; ++i) {
        text(*pressures[i], f.testData().Text12()[i].text());
    }
    text(r.Walk_Stop_Text, f.Label42()[1].caption());
    QString* items[] = {&r.Item_1,  &r.Item_2,  &r.Item_3,  &r.Item_4,  &r.Item_5,
                        &r.Item_6,  &r.Item_7,  &r.Item_8,  &r.Item_9,  &r.Item_10,
                        &r.Item_11, &r.Item_12, &r.Item_13, &r.Item_14, &r.Item_15,
                        &r.Item_16, &r.Item_17, &r.Item_18, &r.Item_19, &r.Item_20};
    for (int k = 1; k <= 20; ++k) {
        // The items share Text12 with other fields and skip the three blood gas boxes: items 1 to
        // 4 come from boxes 6 to 9, items 5 to 20 from boxes 13 to 28.
        text(*items[k - 1], f.testData().Text12()[k <= 4 ? k + 5 : k + 8].text());
    }
    text(r.Blood_Gas_pH, f.testData().Text12()[10].text());
    text(r.Blood_Gas_PaO2, f.testData().Text12()[11].text());
    text(r.Blood_Gas_PaCO2, f.testData().Text12()[12].text());
    r.Walk_Start_Clock = g_Walk_Start_Clock;
    store::BorgUnratedSlots chestUnrated{};
    store::BorgUnratedSlots legsUnrated{};
    store::BorgUnratedSlots chestClosed{};
    store::BorgUnratedSlots legsClosed{};
    for (std::size_t i = 0; i < 75; ++i) {
        graphSaveBorg(r.Borg_Chest[i], f.testData().Text10()[int(i)]);
        graphSaveBorg(r.Borg_Legs[i], f.testData().Text14()[int(i)]);
        // Besides the rating, two facts are kept for each slot: whether its box is blank and
        // whether it is disabled. A blank box alone would not tell a missing rating from a slot
        // that is closed for entry.
        chestUnrated[i] = trimBlanks(f.testData().Text10()[int(i)].text()).isEmpty();
        legsUnrated[i] = trimBlanks(f.testData().Text14()[int(i)].text()).isEmpty();
        chestClosed[i] = !f.testData().Text10()[int(i)].enabled();
        legsClosed[i] = !f.testData().Text14()[int(i)].enabled();
    }
    // Must follow the loop, since it needs the ratings already in the record and the flags of all
    // 75 slots.
    store::markUnratedBorg(r.Borg_Chest, chestUnrated, chestClosed);
    store::markUnratedBorg(r.Borg_Legs, legsUnrated, legsClosed);
    store::markBorgSlotLayout(r);
}

void graphSaveView(store::Test_Record& r) {
    r.Graph_Kind = 1;
    r.View_Spo2_Top = qint16(g_View_Spo2_Top);
    r.View_Pulse_Top = qint16(g_View_Pulse_Top);
    r.View_Spo2_Bottom = qint16(g_View_Spo2_Bottom);
    r.View_Pulse_Bottom = qint16(g_View_Pulse_Bottom);
    r.View_Window_First = g_View_Window_First;
    r.View_Sample_Count = g_View_Sample_Count;
    r.Borg_Scale_Max = qint16(g_Borg_Scale_Max);
    r.Ref_Distance_Formula = ::Param_Record.Distance_Formula;
    r.Show_Ref_Distance = ::Param_Record.Show_Ref_Distance;
    r.Pre_Rest_Minutes = trimBlanks(g_Pre_Rest_Minutes);
    r.Walk_Minutes = trimBlanks(g_Walk_Minutes);
    r.Post_Rest_Minutes = trimBlanks(g_Post_Rest_Minutes);
    r.Spo2_Mean = g_Spo2_Mean;
    r.Spo2_Mean_First = g_Std_Line_Ref;
    // In run mode 2 the date is emptied, replacing what the file held; in the other modes each
    // save sets it to the current day.
    r.Graph_Date = g_Run_Mode == 2
                       ? QString()
                       : platform::clock().today().toString(QStringLiteral("yyyy/MM/dd"));
    r.Graph_Spare_1 = qint16(g_Graph_Spare_1);
    r.Graph_Spare_2 = g_Graph_Spare_2;
}

}  // namespace

namespace live {

// Read-modify-write of record 1 of the shown test's .KPF: the graph state and the test data of
// the main window go in, every other field keeps what the file holds. A record that cannot be
// read is never written, and a graph that did not reach the file is reported, not flagged saved.
void LivePanel::WT_6mw_Graph_Save() {
    // Cleared first, so that a failed read or write leaves the graph flagged as not saved.
    g_Graph_Saved = 0;
    g_Pre_Rest_Shortfall = g_Pre_Rest_Shortfall_Keep != 0 ? g_Pre_Rest_Shortfall_Keep : 0;
    const QString path = store::recordFilePath(g_Data_Folder, trimBlanks(g_Test_File));
    store::Test_Record r;
    // Fills r with the current content of the file, which is how fields not set by the helpers
    // survive the write.
    bool saved = store::readTestRecordFile(path, r);
    if (saved) {
        graphSaveMarkers(r);
        graphSaveFields(f, r);
        graphSaveView(r);
        // The result goes back into the same flag, so a failed write ends in the same message as a
        // failed read.
        saved = store::writeTestRecordFile(path, r);
    }
    // The global record is replaced only once the file holds the new data, so the two do not drift
    // apart after a failure.
    if (saved) {
        ::Test_Record = r;
        g_Graph_Saved = 1;
        if (g_Run_Mode != 2) {
            g_List_Col = 10;
        }
    } else {
        storemessages::notify(QStringLiteral(" 保存・登録"),
                              QStringLiteral("テストグラフ を 保存できませんでした。"));
    }
    // Refreshes the list after a failed save as well, provided its frame is visible and no search
    // item is chosen.
    if (g_Search_Item_Chosen != 1 && f.Frame1()[14].visible()) {
        f.kensa_File_Show();
    }
    // The print flag and the mouse pointer are reset whatever the outcome.
    g_Print_Mono = 0;
    f.window().setMousePointer(platform::Form::DefaultPointer);
}

}  // namespace live
