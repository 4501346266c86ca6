#include <algorithm>
#include <utility>

#include "analysis/AnalysisGlobals.h"
#include "analysis/Module1_Analysis.h"
#include "common/CompareGlobals.h"
#include "common/EventFlags.h"
#include "common/GraphCreateGlobals.h"
#include "common/HistoryGlobals.h"
#include "common/LauncherRequests.h"
#include "common/LiveGlobals.h"
#include "common/MainWindowGlobals.h"
#include "common/Module1_Time.h"
#include "common/OpenedTestText.h"
#include "common/ProgramFolders.h"
#include "common/SettingsGlobals.h"
#include "common/SkipOnFailure.h"
#include "common/StoreMessages.h"
#include "common/TrendGlobals.h"
#include "common/WindowRequests.h"
#include "device/Form12.h"
#include "graphs/FirstDrawFlags.h"
#include "graphs/Module1_ResultLabels.h"
#include "graphs/PastGraphGlobals.h"
#include "longrec/DataPage.h"
#include "longrec/Form22.h"
#include "longrec/HourlyPage.h"
#include "longrec/ListPage.h"
#include "longrec/LongRecGlobals.h"
#include "longrec/LongRecOpen.h"
#include "longrec/Module1_F22Graphs.h"
#include "longrec/Module1_F22Stats.h"
#include "longrec/OverviewPage.h"
#include "patients/PatientFileChange.h"
#include "platform/Beep.h"
#include "platform/Clock.h"
#include "platform/Colors.h"
#include "platform/EventPumps.h"
#include "settings/Form10.h"
#include "settings/ParamLoad.h"
#include "store/ParamGlobals.h"
#include "store/SampleSeries.h"
#include "store/ShownSeries.h"
#include "store/ShownTest.h"
#include "store/TestFileNames.h"
#include "store/TestLoad.h"
#include "store/TestPairFile.h"
#include "store/TimeText.h"

using shell::skipOnFailure;
using store::trimBlanks;

namespace {

constexpr std::uint32_t kOpenViewMarked = 0x8080FF;

}  // namespace

// The program-wide values a test shown before leaves behind are cleared before a recording is
// read, so that an opening that stops early never mixes two tests. The window's load leaves them
// alone, since the other windows share them.
void Form22::Previous_Recording_Reset() {
    g_After_Test_Phase = 0;
    g_Window_First_Kept = 0;
    g_Diagnosis_Text.clear();
    g_Trend_X_Extent = 0;
    g_Window_Pad_Kind = 0;
    g_Walk_Start_Sample = 0;
    g_Click_Pos = 0;
    g_RT_Capture_Source = 0;
    g_Orig_Copied = 0;
    g_Walk_Stop_Sample = 0;
    g_Pre_Rest_Shortfall = 0;
    g_Pre_Rest_Shortfall_Keep = 0;
    g_Walk_Graph_Made = 0;
    g_Code260_Found = 0;
    g_Cmp_Load_Index = 0;
    g_Cmp_Load_Index_Graph = 0;
    g_Cmp_Count = 0;
    g_Max_Sample_Count = 0;
    g_Full_Span_View = 0;
    g_Walk_Start_Clock.clear();
    g_Run_Mode = 0;
    g_Live_Stopped = 0;
}

void Form22::Window_Reset() {
    listPage().reset();
    dataPage().reset();
    overviewPage().reset();
    hourlyPage().reset();
}

namespace {

// The walk-start clock "hh:mm:ss" of a record's walk-start caption, empty for a blank one.
QString openWalkStartHms(const QString& caption) {
    return trimBlanks(caption).isEmpty() ? QString() : mainwindow::opening::walkStartClock(caption);
}

void openSeriesFresh(int lastIndex) {
    const std::size_t size = std::size_t(std::max(lastIndex, 0)) * 10 + g_Test_Samples + 1;
    g_Sample_Spo2.assign(size, 0);
    g_Sample_Pulse.assign(size, 0);
    g_Sample_Time.assign(size, QString());
    g_Sample_Spo2_Marked.assign(size, 0);
}

// The launcher's store of the values the walk-test reports print.
void openReportMirror(Form22& f) {
    platform::ControlArray<platform::Label>& labels17 = launcher::Label17();
    platform::ControlArray<platform::Label>& labels15 = launcher::Label15();
    for (int i : {41, 47, 87, 88, 89, 90, 46}) {
        labels17[i].setVisible(false);
    }
    labels15[12].setVisible(false);
    labels15[10].setVisible(false);
    const auto orBlank = [](const QString& text) {
        const QString trimmed = trimBlanks(text);
        return trimmed.isEmpty() ? QStringLiteral("___") : trimmed;
    };
    labels17[40].setCaption(orBlank(f.dataPage().Text9[3].text()));
    labels17[85].setCaption(orBlank(f.dataPage().Label40[2].caption()));
    labels17[86].setCaption(orBlank(f.dataPage().Label40[3].caption()));
    const bool oxygen = !trimBlanks(f.dataPage().Text11[1].text()).isEmpty();
    labels15[8].setCaption(oxygen ? QStringLiteral("酸素使用( L/min)")
                                  : QStringLiteral("酸素なし( L/min)"));
    labels17[22].setCaption(orBlank(f.dataPage().Text11[1].text()));
}

}  // namespace

// A recording that cannot be shown (too few samples, a file gone since the list was built, a
// damaged interval) ends the opening with the window as it stands.
void Form22::openRefuse() {
    setMousePointer(DefaultPointer);
    storemessages::notify(QStringLiteral(" 選択データファイル"),
                          QStringLiteral("無効データファイル  "));
    platform::DoEvents();
    listPage().vsFlexGrid2->setEnabled(true);
}

// Reads the record and the samples of the chosen pair, the record into the shown one; false
// when the row is refused, which leaves the shown record as it was. Neither file is ever
// created: a pair that is gone is refused like one with too few samples.
bool Form22::openReadRecording(const QString& recordPath, const QString& samplePath) {
    store::Test_Record first;
    const bool recordRead = store::readTestRecordFile(recordPath, first);
    dataPage().Label14->setCaption(trimBlanks(first.Device_Model));
    g_Sample_Interval = first.Interval_Sec;
    g_Pre_Rest_Shortfall = first.Pre_Rest_Shortfall;
    g_Walk_Start_Hms = openWalkStartHms(first.Walk_Start_Text);

    const store::SampleFileContent samples = store::readTestSamples(samplePath, first);
    g_Sample_Count = std::max(samples.lastIndex, 0);
    // A recording that is shown fills the series below; a refused one leaves them empty.
    if (!recordRead || first.Interval_Sec < 0 ||
        !mainwindow::opening::enoughSamples(g_Sample_Count)) {
        openSeriesFresh(g_Sample_Count);
        openRefuse();
        return false;
    }
    if (samples.cut) {
        storemessages::notify(mainwindow::opening::kSamplesCutCaption,
                              mainwindow::opening::kSamplesCutText);
    }
    store::loadSampleSeries(samples, g_Test_Samples, true);
    Open_Code260_Time.clear();
    if (const int code = store::endCodeSample(samples.samples); code >= 0) {
        Open_Code260_Time = samples.samples[std::size_t(code)].Time;
        g_Code260_Found = 1;
    }
    g_Pre_Rest_Shortfall = 0;
    Shown_Record() = std::move(first);
    return true;
}

// Opens the recording of the list's current row: its record and samples, the patient and test
// data, the parameters, the extremes and the whole-recording view on the graph page.
void Form22::vsFlexGrid2_Row_Open() {
    platform::VSFlexGrid& grid = *listPage().vsFlexGrid2;
    if (grid.row() < 1) {
        platform::Beep();
        setMousePointer(DefaultPointer);
        return;
    }
    if (g_File_Is_Rt_Capture == 1 || g_File_Is_Pretest == 1) {
        platform::Beep();
        return;
    }
    // The window catches up once, with the opened recording in place.
    const platform::pumps::YieldsHeld oneYield;
    Window_Reset();
    Previous_Recording_Reset();
    skipOnFailure([] {
        g_Dl_List_Quiet = 1;
        Forms::Form12().List1->setListIndex(-1);
    });
    g_Dl_List_Quiet = 0;
    if (grid.rows() <= 1) {
        return;
    }
    setMousePointer(Hourglass);
    g_Rest_Marker_Count = 0;
    const int row = grid.row();
    g_Refresh_Row = row;
    if (trimBlanks(grid.textMatrix(row, 0)).isEmpty()) {
        platform::Beep();
        setMousePointer(DefaultPointer);
        return;
    }
    const QString keyText = trimBlanks(grid.textMatrix(row, 11));
    bool keyIsNumber = false;
    keyText.toDouble(&keyIsNumber);
    if (keyText.isEmpty() || !keyIsNumber || store::fileKeyNumber(keyText) == 0) {
        grid.setEnabled(true);
        setMousePointer(DefaultPointer);
        return;
    }
    g_File_Key = store::fileKeyNumber(keyText);
    g_Opened_File_Key = g_File_Key;
    g_File_Patient_Name = grid.textMatrix(row, 2);
    const QString digits = store::fileKeyDigits(g_File_Key);
    // The row's own file: a record may name its patient otherwise than its file name does.
    const QString listed = row <= int(listPage().History_Base_Names.size())
                               ? listPage().History_Base_Names[std::size_t(row - 1)]
                               : QString();
    g_Test_File = patients::chosenTestBaseName(g_File_Patient_Name, g_File_Key, listed);
    g_File_Base_Name = g_Test_File;
    g_Opened_Key_Text = digits;
    g_Opened_Patient_Name = g_File_Patient_Name;
    g_Opened_Test_File = g_Test_File;
    listPage().Label23[5].setForeColor(platform::colour::kBlack);
    listPage().Label23[5].setVisible(true);
    listPage().Label23[5].setCaption(QStringLiteral("〔 患者情報 ・ 測定データ保存 File 〕"));
    dataPage().Label270->setVisible(false);
    dataPage().Label270->setCaption(g_Test_File);

    const QString baseName = g_Test_File;
    const QString recordPath = store::recordFilePath(trimBlanks(g_Data_Folder), baseName);
    if (!openReadRecording(recordPath,
                           store::sampleFilePath(trimBlanks(g_Data_Folder), baseName))) {
        return;
    }

    Shown_Record().Walk_Start_Text = trimBlanks(Shown_Record().Walk_Start_Text);
    skipOnFailure([this] { Opened_Data_Show(); });
    if (!trimBlanks(grid.textMatrix(row, 10)).isEmpty() && g_List_Col == 10) {
        g_Pre_Rest_Samples = Shown_Record().Pre_Rest_Samples;
        g_Post_Rest_Samples = Shown_Record().Post_Rest_Samples;
        g_Pre_Rest_Shortfall = Shown_Record().Pre_Rest_Shortfall;
        g_Pre_Rest_Shortfall_Keep = Shown_Record().Pre_Rest_Shortfall;
        g_Tail_Shortfall = Shown_Record().Tail_Shortfall;
        g_Auto_Scale = Shown_Record().Auto_Scale;
    } else {
        g_Pre_Rest_Shortfall = 0;
    }
    dataPage().Label17[24].setCaption(u' ' + QString::number(g_Sample_Interval) +
                                      QStringLiteral(" 秒"));
    store::restorePastAndRecovery(Shown_Record());
    g_Walk_Start_Time_Text.clear();
    g_RT_Stop_Sec = 0;

    g_List_Saved_Row = row;
    listPage().Label59[7].setForeColor(platform::syscolor::kButtonText);
    listPage().Label59[7].setCaption(longrec::openedFileCaption(row, g_File_Patient_Name));
    g_Test_Opened_From_List = 1;
    Recording_Show();
    grid.setEnabled(true);
    setMousePointer(DefaultPointer);
}

void Form22::Recording_Show() {
    g_Test_File_Loaded = 1;
    g_Opened_Window_First = 0;
    g_Window_First = 0;
    g_Window_Samples = 0;
    skipOnFailure(Module1::Settings_File_Get);
    // The recording opens in the standard scale of the parameters just read.
    overviewPage().Range_Scale_Standard();
    if (g_Desat_Width_Auto == 0 || g_Desat_Width_Auto == 1) {
        const std::optional<int> width =
            g_Desat_Width_Auto == 1 ? longrec::autoDesatWidth(g_Sample_Interval)
                                    : std::optional<int>(Forms::Form10().Combo8[1].text().toInt());
        if (width) {
            g_Desat_Width_Sec = *width;
            overviewPage().Label44[83].setCaption(QString::number(*width) + QStringLiteral(" 秒"));
        }
    }
    // The new recording is analysed and drawn from scratch.
    g_F22_View_Mask = 0;
    g_Data_File_Invalid = 0;
    g_Spo2_Mean_First = 0;
    g_First_Draw_Done = 0;
    g_Full_Span_View = 0;
    g_F22_Sel_Start = 0;
    g_F22_Sel_End = 0;
    setMousePointer(Hourglass);
    // The main window's header and results stay those of its own test.
    skipOnFailure([this] { Recording_Extremes_Show(); });
    dataPage().SSPanel4->setEnabled(true);
    dataPage().SSPanel7->setEnabled(true);
    skipOnFailure([] { Forms::Form12().Command1[0].setEnabled(true); });
    skipOnFailure([this] { openReportMirror(*this); });

    g_Cmp_Selection.clear();
    Tab_Koumoku_Code = QStringLiteral("1011");
    Tab_Koumoku_On_Off();
    if (g_Long_Rec_Entry == 1) {
        // From the launcher the recording opens in the standard scale, through the scale switch,
        // and is then analysed and drawn once in it; the switch leaves the default pointer.
        SSPanel3[3].setCaption(QStringLiteral("標準 スケール"));
        overviewPage().switchScaleMode();
        setMousePointer(Hourglass);
        if (g_Window_Samples != 0) {
            g_F22_View_Count = g_Sample_Count;
            g_F22_View_Start = 0;
            g_Range_State = 0;
            g_Range_Start_Index = 0;
            g_Range_End_Index = 0;
            g_F22_Sel_Start = 0;
            g_F22_Sel_End = 0;
        }
        // "Reset" analyses and draws the whole recording, its trend graphs too.
        overviewPage().SSPanel5_Click(4);
        skipOnFailure(Module1::F22_Time_Axis_Labels);
        SSTab2->setTab(0);
    }
    g_Walk_Graph_Made = 0;
    g_Test_Date = platform::clock().today().toString(QStringLiteral("yyyy/MM/dd"));
    g_Past_Test_State = 0;
    g_Graph_Saved = 0;
    g_List_Col = 0;
    listPage().setListPageEnabled(true);
    // The window catches up inside the opening; no wait loop, so no pause.
    platform::YieldEvents();

    g_Suppress_Events = 1;
    SSTab1->setTab(1);
    for (int i = 0; i <= 3; ++i) {
        SSPanel10[i].setHighlight(i == 1);
        SSPanel10[i].setForeColor(i == 1 ? kOpenViewMarked : platform::colour::kBlack);
    }
    g_Help_Sub_Page = g_Long_Rec_Entry == 1 ? 2 : 1;
    g_Tab_Click_Skip = 0;
    g_Suppress_Events = 0;
    g_Hour_Spo2_Max = g_Spo2_Max;
    g_Hour_Spo2_Min = g_Spo2_Min;
    g_Hour_Pulse_Max = g_Pulse_Max;
    g_Hour_Pulse_Min = g_Pulse_Min;
}
