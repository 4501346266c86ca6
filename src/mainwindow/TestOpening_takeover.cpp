/*
 * Settles what happens when a stored test is chosen while a pre-registered or RT-capture patient
 * is shown, and merges the two if the operator agrees. Row_Open_Take_Over recognises that state by
 * a caption, asks through Take_Over_Ask and acts on the answer. Take_Over_Data loads the chosen
 * samples into the shown series, copies the recording header into Test_Record, and fills controls
 * and globals from there before it starts the graph. Data_Taken_In ends as 1 only when this data
 * was taken in.
 */
#include <algorithm>

#include "common/EventFlags.h"
#include "common/MainWindowGlobals.h"
#include "common/OpenedTestText.h"
#include "common/ProgramFolders.h"
#include "common/SkipOnFailure.h"
#include "common/StoreMessages.h"
#include "graphs/GraphPanel.h"
#include "graphs/Module1_TrendGraph.h"
#include "mainwindow/Form2.h"
#include "mainwindow/HistoryPage.h"
#include "mainwindow/TestDataPage.h"
#include "mainwindow/TestOpening.h"
#include "platform/Clock.h"
#include "store/SampleFile.h"
#include "store/SampleSeries.h"
#include "store/ShownSeries.h"
#include "store/ShownTest.h"
#include "store/TestFileNames.h"
#include "store/TestPairFile.h"
#include "store/TimeText.h"

using shell::skipOnFailure;
using store::trimBlanks;

namespace {

// These two texts are compared with the trimmed caption of Label23[5], so they must match what is
// put there character for character, half-width kana and inner blanks included. A caption that
// differs means no question is asked.
const QString kTakeOverPretest = QStringLiteral("〔 検査前登録 ・ 患者情報 File 〕");
const QString kTakeOverRtCapture = QStringLiteral("〔 RT_ｷｬﾌﾟﾁｬ ・ 患者情報 File 〕");
// A sample file of no more samples than this holds no test.
constexpr int kTakeOverLeastSamples = 10;
// Text colour of the panel that belongs to the chosen page; the other panels get 0.
constexpr std::uint32_t kTakeOverChosen = 0x8080FF;

// The shown series emptied, sized for `count` samples.
void takeOverClearSeries(int count) {
    // The four series get one common length, so an index valid in one is valid in the others. A
    // count of 100 with g_Test_Samples at 50 gives 1051 elements. A negative count is raised to 0
    // first, since its conversion to size_t would give a huge number.
    const std::size_t size = std::size_t(std::max(count, 0)) * 10 + std::size_t(g_Test_Samples) + 1;
    g_Sample_Spo2.assign(size, 0);
    g_Sample_Pulse.assign(size, 0);
    g_Sample_Time.assign(size, QString());
    g_Sample_Spo2_Marked.assign(size, 0);
}

}  // namespace

namespace mainwindow {

// With a pre-registered or RT-capture patient shown, the operator chooses whether that patient
// takes over the chosen stored test's measurement data (1), gives way to the chosen test (2) or
// keeps everything as it is (0).
int TestOpening::Row_Open_Take_Over() {
    const QString kind = trimBlanks(f.Label23[5].caption());
    // Without a waiting patient there is nothing to ask, and the chosen test opens as for answer
    // 2. Data_Taken_In is left as it is on this way out.
    if (kind != kTakeOverPretest && kind != kTakeOverRtCapture) {
        return 2;
    }
    // The result is 1 also when Take_Over_Data stops at a sample file that is too short;
    // Data_Taken_In then tells the two cases apart, 1 after a take-over and 0 after the stop.
    const int answer = Take_Over_Ask();
    if (answer == 1) {
        Take_Over_Data();
        return 1;
    }
    Data_Taken_In = 0;
    // An answer that is neither 1 nor 2 counts as a cancel: the list, its frame and the pointer
    // are made usable again. Answer 2 leaves them untouched, as the opening goes on.
    if (answer != 2) {
        f.history().vsFlexGrid2->setEnabled(true);
        f.history().Frame10->setEnabled(true);
        f.setMousePointer(platform::Form::DefaultPointer);
        return 0;
    }
    return 2;
}

// Passes on the number from askThree unchanged; the caller reads 1 as take over and 2 as give way.
// The names and the row number are put into the texts so that the operator can see which patient
// receives whose data.
int TestOpening::Take_Over_Ask() {
    const bool rtCapture = trimBlanks(f.Label23[5].caption()) == kTakeOverRtCapture;
    const QString a = trimBlanks(Import_Patient_Name);
    const QString n = QString::number(f.history().vsFlexGrid2->row());
    const QString b = trimBlanks(g_File_Patient_Name);
    const QString chosen = QStringLiteral("］に番号_") + n + QStringLiteral(" 、名前[") + b +
                           QStringLiteral("］の測定ﾃﾞｰﾀを取込みます。");
    return storemessages::askThree(
        QStringLiteral(" 測定データの取込"),
        {(rtCapture ? QStringLiteral("【 はい 】：RT_ｷｬﾌﾟﾁｬﾌｨｧｲﾙ 、名前[")
                    : QStringLiteral("【 はい 】：検査前ﾌｧｲﾙ 、名前[")) +
             a + chosen,
         QStringLiteral("【いいえ】：検査前ﾌｧｲﾙの患者情報を破棄して、番号_") + n +
             QStringLiteral(" 、名前[") + b +
             QStringLiteral("］の患者情報と測定ﾃﾞｰﾀを取込みます。"),
         QStringLiteral("【キャンセル】：中止します。 ")});
}

// The chosen test's samples and recording header go under the shown patient, whose own fields
// stay; the graph page then starts the walk-test graph creation.
void TestOpening::Take_Over_Data() {
    // Raised before the loading starts and taken back below when the file holds too few samples.
    Data_Taken_In = 1;
    // The samples and the record are both found by this one base name, so the two come from the
    // same stored test.
    const QString baseName =
        store::testBaseName(trimBlanks(g_File_Patient_Name), store::fileKeyDigits(g_File_Key));
    const store::SampleFileContent file =
        store::readSampleFile(store::sampleFilePath(g_Data_Folder, baseName));
    // The count has to be set before the series are emptied, because it decides their size.
    g_Sample_Count = file.lastIndex;
    takeOverClearSeries(g_Sample_Count);
    // A last index of 10 is refused and 11 goes on. Test_Record has not been changed at this
    // point, so the shown patient's record stays whole after a refusal.
    if (g_Sample_Count <= kTakeOverLeastSamples) {
        f.setMousePointer(platform::Form::DefaultPointer);
        storemessages::notify(QStringLiteral(" 選択データファイル"),
                              QStringLiteral("無効データファイル "));
        Data_Taken_In = 0;
        f.history().vsFlexGrid2->setEnabled(true);
        return;
    }
    // A cut file is only announced; the samples that were read are still loaded.
    if (file.cut) {
        storemessages::notify(mainwindow::opening::kSamplesCutCaption,
                              mainwindow::opening::kSamplesCutText);
    }
    // Follows the clearing, which sized the series with the same g_Test_Samples that is passed
    // here.
    store::loadSampleSeries(file, g_Test_Samples, true);
    g_Pre_Rest_Shortfall = 0;

    // The chosen test's record is read apart: only its recording header joins the shown
    // patient's record, which a later save writes.
    store::Test_Record chosen;
    store::readTestRecordFile(store::recordFilePath(g_Data_Folder, baseName), chosen);
    // Only these eight fields change hands. The steps below read them from Test_Record, so the
    // controls show what a save would write.
    Test_Record.Reception_Date = chosen.Reception_Date;
    Test_Record.Test_Date = chosen.Test_Date;
    Test_Record.End_Date = chosen.End_Date;
    Test_Record.Start_Time = chosen.Start_Time;
    Test_Record.End_Time = chosen.End_Time;
    Test_Record.Measure_Time = chosen.Measure_Time;
    Test_Record.Sample_Count = chosen.Sample_Count;
    Test_Record.Interval_Sec = chosen.Interval_Sec;
    f.testData().Label24[0].setCaption(trimBlanks(Test_Record.Reception_Date));
    f.testData().Combo3->setText(store::formatDateText(trimBlanks(Test_Record.Test_Date)));
    g_Rec_Start_Date = Test_Record.Test_Date;
    // Read back from the control rather than from the record, so that the saved copy equals the
    // text the control really holds and a later comparison starts without a difference.
    g_Saved_Test_Fields.Combo3 = f.testData().Combo3->text();
    f.testData().Label24[1].setCaption(trimBlanks(Test_Record.End_Date));
    g_Rec_End_Date = Test_Record.End_Date;
    g_Saved_Test_Fields.End_Date = store::formatDateText(trimBlanks(Test_Record.End_Date));
    f.testData().Combo2->setText(store::formatTimeText(trimBlanks(Test_Record.Start_Time)));
    g_Rec_Start_Time = Test_Record.Start_Time;
    g_Saved_Test_Fields.Combo2 = f.testData().Combo2->text();
    f.testData().Label24[2].setCaption(trimBlanks(Test_Record.End_Time));
    g_Rec_End_Time = Test_Record.End_Time;
    g_Saved_Test_Fields.End_Time = store::formatTimeText(trimBlanks(Test_Record.End_Time));
    f.testData().Label24[3].setCaption(trimBlanks(Test_Record.Measure_Time));
    g_Rec_Length_Text = Test_Record.Measure_Time;
    g_Saved_Test_Fields.Measuring_Time = trimBlanks(Test_Record.Measure_Time);
    // The record's own count replaces the last index of the sample file, which served for sizing
    // and for the check above.
    g_Sample_Count = Test_Record.Sample_Count;
    // An interval of 0 in the record is taken as 4; a stored 2 stays 2.
    g_Sample_Interval = Test_Record.Interval_Sec == 0 ? 4 : Test_Record.Interval_Sec;

    f.SSCommand6[0].setCaption(QStringLiteral("標準 スケール"));
    // Takes no argument, so the series, the count and the interval have to be in place first.
    skipOnFailure([] { Module1::Data_File_Show(); });
    f.setMousePointer(platform::Form::DefaultPointer);
    f.history().vsFlexGrid2->setEnabled(true);
    f.history().Frame10->setEnabled(true);
    // Panel 1 goes with tab 1 chosen below; its highlight and text colour mark the same page.
    for (int i = 0; i <= 3; ++i) {
        f.SSPanel10[i].setHighlight(i == 1);
    }
    // Set ahead of the tab change, so that it is already up while the tab changes.
    g_Suppress_Events = 1;
    f.SSTab1->setTab(1);
    for (int i = 0; i <= 3; ++i) {
        f.SSPanel10[i].setForeColor(i == 1 ? kTakeOverChosen : 0);
    }
    f.SSTab3->setTab(1);
    // Starts the graph creation through the button's own handler. It comes after the series, the
    // header and the tabs are set, since it gets nothing passed in.
    skipOnFailure([this] { f.graph().SSCommand11_Click(); });
    f.Tab_Item_Code = QStringLiteral("1011");
    skipOnFailure([this] { f.Tab_Koumoku_On_Off(); });
}

}  // namespace mainwindow
