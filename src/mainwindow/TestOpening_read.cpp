#include "common/GraphCreateGlobals.h"
#include "common/HistoryGlobals.h"
#include "common/OpenedTestText.h"
#include "common/ProgramFolders.h"
#include "common/StoreMessages.h"
#include "mainwindow/Form2.h"
#include "mainwindow/HistoryPage.h"
#include "mainwindow/TestDataPage.h"
#include "mainwindow/TestOpening.h"
#include "platform/Clock.h"
#include "store/ParamGlobals.h"
#include "store/SampleSeries.h"
#include "store/ShownSeries.h"
#include "store/ShownTest.h"
#include "store/TestFileNames.h"
#include "store/TestPairFile.h"
#include "store/TestRecordCheck.h"
#include "store/TestSave.h"
#include "store/TimeText.h"

using store::trimBlanks;

namespace {

// A sample file too short to be a test (or a record file gone since the list was built) ends
// the opening with the window as it stands and nothing of the test shown.
void openReadRefuse(Form2& f) {
    f.testData().Borg_Tables_Release();
    f.setMousePointer(platform::Form::DefaultPointer);
    storemessages::notify(QStringLiteral(" 選択データファイル"),
                          QStringLiteral("無効データファイル  "));
    platform::DoEvents();
    f.history().vsFlexGrid2->setEnabled(true);
}

void openReadFreshSeries(int lastIndex) {
    const std::size_t size = std::size_t(std::max(lastIndex, 0)) * 10 + g_Test_Samples + 1;
    g_Sample_Spo2.assign(size, 0);
    g_Sample_Pulse.assign(size, 0);
    g_Sample_Time.assign(size, QString());
    g_Sample_Spo2_Marked.assign(size, 0);
}

}  // namespace

namespace mainwindow {

// Reads the chosen test's record and samples; false when the opening must stop.
bool TestOpening::Open_Read_Files() {
    Data_Taken_In = 0;
    f.Label23[5].setForeColor(0);
    f.Label23[5].setVisible(true);
    f.Label23[5].setCaption(store::shownKindCaption(store::ShownKind::Stored));
    f.Label27->setVisible(false);
    f.Label27->setCaption(trimBlanks(g_Test_File));
    const QString recordPath = store::recordFilePath(g_Data_Folder, trimBlanks(g_Test_File));
    const QString samplePath = store::sampleFilePath(g_Data_Folder, trimBlanks(g_Test_File));

    store::Test_Record read;
    const bool recordRead = store::readTestRecordFile(recordPath, read);
    // A record no save could have written is refused before anything of it is taken, so
    // nothing of it is shown or left to be saved.
    const bool refused = recordRead && !store::canBeMeasuredTest(read);
    Test_Record = refused ? store::Test_Record{} : read;
    if (refused) {
        g_Sample_Count = 0;
        openReadFreshSeries(0);
        openReadRefuse(f);
        return false;
    }
    // The record as stored, taken again once the samples are in without a second read.
    const store::Test_Record stored = Test_Record;
    g_Walk_Start_Time_Text = trimBlanks(Test_Record.RT_Walk_Start_Time);
    f.testData().Label14->setCaption(trimBlanks(Test_Record.Device_Model));
    g_Sample_Interval = Test_Record.Interval_Sec;
    g_Pre_Rest_Shortfall = Test_Record.Pre_Rest_Shortfall;
    g_Lap_Length = Test_Record.Lap_Length;
    Test_Record.Walk_Start_Text = trimBlanks(Test_Record.Walk_Start_Text);
    g_Walk_Start_Time = mainwindow::opening::walkStartClock(Test_Record.Walk_Start_Text);

    const store::SampleFileContent samples = store::readTestSamples(samplePath, Test_Record);
    g_Sample_Count = std::max(samples.lastIndex, 0);
    if (!recordRead || !mainwindow::opening::enoughSamples(g_Sample_Count)) {
        openReadFreshSeries(g_Sample_Count);
        openReadRefuse(f);
        return false;
    }
    if (samples.cut) {
        f.testData().Borg_Tables_Release();
        storemessages::notify(mainwindow::opening::kSamplesCutCaption,
                              mainwindow::opening::kSamplesCutText);
    }
    // Looked for while the samples just read are still in the cache, before the series fill.
    Open_Code260_Time.clear();
    if (const int code = store::endCodeSample(samples.samples); code >= 0) {
        Open_Code260_Time = samples.samples[std::size_t(code)].Time;
        g_Code260_Found = 1;
    }
    store::loadSampleSeries(samples, g_Test_Samples, true);
    g_Pre_Rest_Shortfall = 0;

    Test_Record = stored;
    g_Walk_Start_Time_Text = trimBlanks(Test_Record.RT_Walk_Start_Time);
    g_Rec_Start_Date = Test_Record.Test_Date;
    g_Rec_End_Date = Test_Record.End_Date;
    g_Rec_Start_Time = Test_Record.Start_Time;
    g_Rec_End_Time = Test_Record.End_Time;
    g_Rec_Length_Text = Test_Record.Measure_Time;
    g_Sample_Count = Test_Record.Sample_Count;
    g_Sample_Interval = Test_Record.Interval_Sec == 0 ? 4 : Test_Record.Interval_Sec;
    g_Walk_Minutes = Test_Record.Walk_Minutes;
    // The walk start's clock time the test was stored with, which its next save stores again.
    g_Walk_Start_Clock = Test_Record.Walk_Start_Clock;
    g_Sex = Test_Record.Sex;
    g_Birth_Era = Test_Record.Birth_Era;
    if (g_Code260_Found == 1) {
        g_Rec_End_Time = Open_Code260_Time;
    }
    return true;
}

}  // namespace mainwindow
