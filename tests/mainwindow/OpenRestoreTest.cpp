#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <algorithm>
#include <functional>

#include "MainWindowSupport.h"
#include "NoticeAnswerer.h"
#include "StoredPair.h"
#include "TestFolder.h"

#include "analysis/AnalysisGlobals.h"
#include "common/CompareGlobals.h"
#include "common/MainWindowGlobals.h"
#include "common/ProgramFolders.h"
#include "common/SettingsGlobals.h"
#include "common/TrendGlobals.h"
#include "common/WindowRequests.h"
#include "graphs/EvaluationPages.h"
#include "graphs/GraphPanel.h"
#include "live/LivePanel.h"
#include "mainwindow/Form2.h"
#include "mainwindow/HistoryPage.h"
#include "mainwindow/TestDataPage.h"
#include "mainwindow/TestOpening.h"
#include "platform/VSDraw.h"
#include "shell/Form11.h"
#include "store/SampleFile.h"
#include "store/SampleSeries.h"
#include "store/ShownSeries.h"
#include "store/ShownTest.h"
#include "store/TestFileNames.h"
#include "store/TestPairFile.h"

namespace {

const QString kOpenBBase = QStringLiteral("佐藤-20200501100000");
const QString kOpenBGraphDate = QStringLiteral("2020/05/02");
// The 13 values of an older record and the minute slots of a 3-6-3 protocol they belong to.
const double kOpenBOlderValues[] = {1, 1, 1, 2, 2, 3, 3, 4, 4, 5, 3, 2, 1};
const int kOpenBProtocolSlots[] = {0, 1, 2, 3, 25, 26, 27, 28, 29, 30, 50, 51, 52};

// A stored 3-6-3 test at 1 s from 10:00:00, prepared as the stretches before the Borg tables
// leave an opening: row 1 of the history list current, the record read and the samples loaded.
class OpenRestore : public ::testing::Test {
protected:
    void SetUp() override {
        form = &testsupport::startedMainWindow();
        QDir().mkpath(QStringLiteral("data"));
        g_Data_Folder = QStringLiteral("data/");
        g_Long_Rec_Entry = 0;
    }

    void TearDown() override {
        form->live().Timer29->setEnabled(false);
        g_Sample_Spo2.clear();
        g_Sample_Pulse.clear();
        g_Sample_Time.clear();
        g_Window_Samples = 0;
    }

    static QString recordPath() { return store::recordFilePath(g_Data_Folder, kOpenBBase); }

    // A recording of `samples` samples, SpO2 97 and pulse 70 throughout, whose record `edit`
    // shapes.
    static void writePair(int samples, const std::function<void(store::Test_Record&)>& edit) {
        testsupport::writeStoredPair(
            kOpenBBase, samples, [](int) { return 97; }, [](int) { return 70; });
        store::Test_Record r;
        ASSERT_TRUE(store::readTestRecordFile(recordPath(), r));
        r.Sample_Count = samples - 1;
        edit(r);
        ASSERT_TRUE(store::writeTestRecordFile(recordPath(), r));
    }

    // Opens row 1 from column `listCol`; the row's graph cell holds `graphDate`.
    void open(int listCol, const QString& graphDate) {
        platform::VSFlexGrid& grid = *form->history().vsFlexGrid2;
        grid.setRows(2);
        grid.setCols(12);
        grid.setTextMatrix(1, 0, QStringLiteral("1"));
        grid.setTextMatrix(1, 2, QStringLiteral("佐藤"));
        grid.setTextMatrix(1, 10, graphDate);
        grid.setTextMatrix(1, 11, QStringLiteral("20200501100000"));
        grid.setRow(1);
        g_List_Col = listCol;
        g_Test_File = kOpenBBase;
        g_File_Patient_Name = QStringLiteral("佐藤");
        g_File_Key = 20200501100000.0;
        ASSERT_TRUE(store::readTestRecordFile(recordPath(), Test_Record));
        ASSERT_TRUE(store::loadSampleSeries(
            store::readSampleFile(store::sampleFilePath(g_Data_Folder, kOpenBBase)), 0, true));
        g_Sample_Interval = Test_Record.Interval_Sec;
        g_Rec_Start_Date = Test_Record.Test_Date;
        g_Rec_Start_Time = Test_Record.Start_Time;
        g_Rec_End_Time = Test_Record.End_Time;
        g_Walk_Stop_Sample = 0;
        g_Pre_Rest_Shortfall_Keep = 0;
        g_Graph_Saved = 0;
        g_Walk_Graph_Made = 0;
        g_Window_Abandoned = 0;
        for (int i = 0; i <= 74; ++i) {
            form->testData().Text10[i].setText(QStringLiteral("0"));
            form->testData().Text14[i].setText(QStringLiteral("0"));
        }
        // The patient stretch leaves the change snapshot matching the fields.
        form->testData().Check_Set();
        form->history().vsFlexGrid2->setEnabled(false);
        form->live().Timer29->setEnabled(false);
        form->opening().Row_Open_Restore();
    }

    // The slots whose chest box is open for entry.
    std::vector<int> openChestSlots() const {
        std::vector<int> open;
        for (int i = 0; i <= 74; ++i) {
            if (form->testData().Text10[i].enabled()) {
                open.push_back(i);
            }
        }
        return open;
    }

    static ino_t recordInode() {
        struct stat s {};
        stat(QFile::encodeName(recordPath()).constData(), &s);
        return s.st_ino;
    }

    Form2* form = nullptr;
    testsupport::NoticeAnswerer notices;
};

// An older record opened on its saved walk-test graph whose window starts at 10:20:45: the
// walk starts after the 3-minute rest and the 13 values stand in the protocol's slots of the
// shown test; the opening leaves its file byte for byte as it was.
TEST_F(OpenRestore, OlderBorgRecordOnItsSavedGraph) {
    writePair(2100, [](store::Test_Record& r) {
        r.Window_First = 1245;
        std::copy(std::begin(kOpenBOlderValues), std::end(kOpenBOlderValues),
                  r.Borg_Chest_Old.begin());
    });
    const QByteArray before = testsupport::readFile(recordPath());
    open(10, kOpenBGraphDate);

    EXPECT_EQ(g_Walk_Start_Time, QStringLiteral("10:23:45"));
    EXPECT_EQ(form->Label50[45].caption(), QStringLiteral("歩行開始時刻 ：10時23分45秒"));
    EXPECT_EQ(form->opening().Protocol_Samples, 720);
    EXPECT_EQ(g_Walk_Graph_Made, 1);
    EXPECT_EQ(form->SSTab1->tab(), 1);
    EXPECT_EQ(form->SSTab3->tab(), 0);
    EXPECT_TRUE(form->SSCommand6[4].enabled());
    EXPECT_TRUE(form->live().Timer29->enabled());

    EXPECT_EQ(openChestSlots(),
              std::vector<int>(std::begin(kOpenBProtocolSlots), std::end(kOpenBProtocolSlots)));
    for (int e = 0; e < 13; ++e) {
        const int slot = kOpenBProtocolSlots[e];
        EXPECT_EQ(form->testData().Text10[slot].text(), QString::number(kOpenBOlderValues[e]))
            << slot;
        EXPECT_EQ(g_Borg_Chest_Values[std::size_t(slot)], kOpenBOlderValues[e]) << slot;
    }
    for (const int slot : {4, 24, 31, 53, 74}) {
        EXPECT_EQ(form->testData().Text10[slot].text(), QStringLiteral("0")) << slot;
        EXPECT_FALSE(form->testData().Text10[slot].enabled()) << slot;
    }
    EXPECT_EQ(testsupport::readFile(recordPath()), before);
}

// A record of 75 slots, here one saved with leg values only, is shown as it stands and its file
// is not written again: the same file, byte for byte, after the opening.
TEST_F(OpenRestore, SlotRecordIsShownWithoutWritingItsFile) {
    writePair(2100, [](store::Test_Record& r) {
        r.Window_First = 1245;
        r.Borg_Chest_Old.fill(7);
        r.Borg_Chest[75] = 21;
        r.Borg_Legs[26] = 0.5;
    });
    const QByteArray before = testsupport::readFile(recordPath());
    const ino_t inode = recordInode();
    open(10, kOpenBGraphDate);

    EXPECT_EQ(form->testData().Text14[26].text(), QStringLiteral("0.5"));
    EXPECT_EQ(g_Borg_Leg_Values[26], 0.5);
    EXPECT_EQ(form->testData().Text10[0].text(), QStringLiteral("0"));
    EXPECT_TRUE(form->graph().SSPanel13->visible());
    EXPECT_EQ(recordInode(), inode);
    EXPECT_EQ(testsupport::readFile(recordPath()), before);
}

// A window that starts past sample 32,767 (a recording before 2016 keeps its start in the
// 32-bit field) opens with its walk start and its first sample kept whole.
TEST_F(OpenRestore, WindowPastSample32767) {
    writePair(41000, [](store::Test_Record& r) {
        r.Test_Date = QStringLiteral("2014/05/01");
        r.Saved_Window_First = 40000;
        r.Borg_Chest[75] = 21;
    });
    open(10, kOpenBGraphDate);

    // Sample 40,000 was taken at 10:00:00 + 40,000 s = 21:06:40.
    EXPECT_EQ(g_Opened_Window_First, 40000);
    EXPECT_EQ(g_Walk_Start_Time, QStringLiteral("21:09:40"));
    EXPECT_EQ(form->opening().Protocol_Samples, 720);
}

// Opened from another column, the test shows without a walk-test graph: the full-span view and
// the comparison pages stay closed and the list's choice of column is forgotten.
TEST_F(OpenRestore, PlainPathFromAnotherColumn) {
    writePair(2100, [](store::Test_Record& r) {
        r.Borg_Chest[75] = 21;
        r.Pre_Rest_Shortfall = 5;
    });
    g_Pre_Rest_Shortfall = 9;
    open(3, kOpenBGraphDate);

    EXPECT_EQ(g_Walk_Graph_Made, 0);
    EXPECT_EQ(g_Pre_Rest_Shortfall, 0);
    EXPECT_EQ(g_List_Col, 0);
    EXPECT_FALSE(form->SSCommand6[4].enabled());
    EXPECT_EQ(form->SSTab1->tab(), 1);
    EXPECT_EQ(form->SSTab3->tab(), 1);
    EXPECT_EQ(form->SSPanel10[1].foreColor(), 0x8080FFu);
    EXPECT_EQ(form->Label46[19].caption(), QStringLiteral("検査履歴 ファイル番号 =  1"));
    EXPECT_EQ(form->Label59[7].caption(), QStringLiteral("〔  番号_1   佐藤  〕"));
    EXPECT_TRUE(form->live().Timer29->enabled());
}

// A recording shorter than the rest before its saved walk start cannot be cut: the warning is
// the only message, the list is usable again and the opening ends without its last page.
TEST_F(OpenRestore, RefusedWindowEndsTheOpening) {
    writePair(100, [](store::Test_Record& r) {
        r.Borg_Chest[75] = 21;
        r.Walk_Start_Text = QStringLiteral("歩行開始時刻 ：10時00分30秒");
    });
    open(10, kOpenBGraphDate);

    EXPECT_EQ(notices.captions, QStringList({QStringLiteral(" 警告")}));
    EXPECT_EQ(g_Window_Abandoned, 0);
    EXPECT_TRUE(form->history().vsFlexGrid2->enabled());
    EXPECT_EQ(form->mousePointer(), Form2::DefaultPointer);
    EXPECT_FALSE(form->live().Timer29->enabled());
}

// The long-recording entry shows the single evaluation tab of the long-recording analysis.
TEST_F(OpenRestore, LongRecordingEntryOpensOnItsEvaluationTab) {
    writePair(2100, [](store::Test_Record& r) { r.Borg_Chest[75] = 21; });
    g_Long_Rec_Entry = 1;
    open(10, kOpenBGraphDate);
    g_Long_Rec_Entry = 0;

    EXPECT_EQ(g_Walk_Graph_Made, 0);
    EXPECT_EQ(form->SSTab1->tab(), 0);
    EXPECT_EQ(form->evaluation().SSTab2->tab(), 6);
    EXPECT_EQ(form->evaluation().SSTab2->tabCaption(6), QStringLiteral("    SAS データ評価     "));
    EXPECT_EQ(form->evaluation().SSTab2->tabCaption(0), QString(30, QLatin1Char(' ')));
    EXPECT_EQ(form->SSPanel10[0].foreColor(), 0x8080FFu);
    EXPECT_EQ(g_Help_Sub_Page, 2);
}

// Either path leaves none of the evaluation graphs of the test shown before (a page may draw
// itself again; only the old line must be gone). The saved-graph path starts the area page
// with its hatching; the plain path, which has no walk to measure, blanks the area results.
TEST_F(OpenRestore, EvaluationPagesKeepNothingOfTheTestBefore) {
    for (const int listCol : {10, 3}) {
        SCOPED_TRACE(listCol);
        writePair(2100, [](store::Test_Record& r) { r.Borg_Chest[75] = 21; });
        for (int k = 1; k <= 5; ++k) {
            if (!form->evaluation().VSDraw6.at(k)) {
                form->evaluation().VSDraw6.add(
                    k, new platform::VSDraw(form->evaluation().SSTab2->page(0)));
            }
            form->evaluation().VSDraw6[k].drawLine(-7, -7, -3, -3);
        }
        g_Area_Alt_Mode = 1;
        form->evaluation().Label18[56].setCaption(QStringLiteral("12.34 %"));
        form->evaluation().Label18[57].setCaption(QStringLiteral("56.78 %"));

        open(listCol, kOpenBGraphDate);

        for (int k = 1; k <= 5; ++k) {
            const auto& shapes = form->evaluation().VSDraw6[k].displayList();
            EXPECT_TRUE(std::none_of(shapes.begin(), shapes.end(),
                                     [](const platform::DrawShape& d) {
                                         return d.x1 == -7 && d.y1 == -7 && d.x2 == -3 &&
                                                d.y2 == -3;
                                     }))
                << k;
        }
        if (listCol == 10) {
            EXPECT_EQ(g_Walk_Graph_Made, 1);
            EXPECT_EQ(g_Area_Alt_Mode, 0);
        } else {
            EXPECT_EQ(g_Walk_Graph_Made, 0);
            EXPECT_TRUE(form->evaluation().Label18[56].caption().isEmpty());
            EXPECT_TRUE(form->evaluation().Label18[57].caption().isEmpty());
        }
    }
}

}  // namespace
