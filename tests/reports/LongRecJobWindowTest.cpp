/*
 * Starts the long-recording window's print job through its timer and checks which reports it asks
 * for, in what order and with which data. The fixture swaps three report entries for recorders, so
 * a call lands in a list together with pulses sampled from the shared print table. runJob then
 * keeps the event loop turning while a fast timer answers the list question and hides the
 * selection window. The tests set the request flags and the action first, call runJob once, and
 * read the recorded calls and captions afterwards.
 */
#include <gtest/gtest.h>

#include <QTest>
#include <QTimer>
#include <map>
#include <vector>

#include "NoticeAnswerer.h"
#include "ScreenPress.h"
#include "TestFolder.h"
#include "common/MS_Form5.h"
#include "common/ProgramFolders.h"
#include "common/SettingsGlobals.h"
#include "longrec/DataPage.h"
#include "longrec/Form22.h"
#include "longrec/LongRecGlobals.h"
#include "platform/Dora.h"
#include "reports/Form14.h"
#include "reports/ReportEntries.h"
#include "reports/ReportGlobals.h"
#include "settings/Form10.h"
#include "store/ShownSeries.h"

using reports::Report;

namespace {

// What a report was given, standing in for the long-recording reports.
struct Form22JobShown {
    Report report;
    reports::ReportRun run;
    // Entries 0, 1 and 10 of the print table as they stood when the report was called; later
    // reports share that table, so it can't be read afterwards.
    std::vector<int> printPulses;
};

// A recording of 40 samples whose pulse rate tells its index; the window 10 to 30.
void form22JobRecording() {
    // The series are longer than the 40 samples in use: indexes 40 to 59 stay readable and hold
    // pulse 0, which no recorded sample has.
    g_Sample_Spo2.assign(60, 95);
    g_Sample_Pulse.assign(60, 0);
    g_Sample_Time.assign(60, QString());
    for (int i = 0; i < 40; ++i) {
        g_Sample_Pulse[i] = 60 + i;
        g_Sample_Time[i] = platform::dora::Num2Time(36000 + 4 * i);
    }
    g_Sample_Count = 40;
    g_Window_First = 10;
    g_Window_Samples = 20;
    g_Report_Monochrome = 0;
    g_Spo2_Drop_Hidden = 0;
}

class Form22JobWindow : public ::testing::Test {
protected:
    void SetUp() override {
        g_Program_Folder = testsupport::programFolder() + QStringLiteral("/");
        form22JobRecording();
        for (const Report r :
             {Report::ActiveReport4, Report::ActiveReport10, Report::ActiveReport22}) {
            const reports::ReportEntry* entry = reports::reportEntry(r);
            // The entry is copied before it is replaced below. A report without one is kept as an
            // empty entry, which TearDown then sets again.
            kept[r] = entry != nullptr ? *entry : reports::ReportEntry();
            // The recorder captures the fixture, so it must not outlive the test; TearDown puts
            // the kept entries back. The at() calls throw if the print table has fewer than 11
            // entries.
            reports::setReportEntry(r, [this, r](const reports::ReportRun& run) {
                shown.push_back(
                    {r, run, {g_Print_Pulse.at(0), g_Print_Pulse.at(1), g_Print_Pulse.at(10)}});
            });
        }
    }
    void TearDown() override {
        for (const auto& [r, entry] : kept) {
            reports::setReportEntry(r, entry);
        }
    }
    // Runs the job with the interval caption and thinning given, answering the data list's
    // question "はい" and closing the selection when it opens again.
    void runJob(const QString& interval, int thinning) {
        Form22& f = Forms::Form22();
        f.dataPage().Label17[24].setCaption(interval);
        Forms::Form10().Combo18->setText(QString::number(thinning));
        g_List_Thinning = thinning;
        QTimer closer;
        // The list question is looked for first, and the box is asked for its state only once it
        // is reported loaded.
        QObject::connect(&closer, &QTimer::timeout, [this] {
            if (Forms::MS_Form5_Loaded() && Forms::MS_Form5().isModalShown()) {
                MS_Form5& box = Forms::MS_Form5();
                // Title, three lines and the cancel button's caption are copied before the click
                // answers the box.
                question = {box.caption(), box.Ms_bun[0].caption(), box.Ms_bun[1].caption(),
                            box.Ms_bun[2].caption(), box.キャンセル->caption()};
                testsupport::click(*box.はい);
            } else if (Forms::Form14().isModalShown()) {
                ++reopened;
                Forms::Form14().hideForm();
            }
        });
        closer.start(5);
        f.Timer4->setEnabled(true);
        // Works once per test: reopened is never reset here, so a second call would find it at 1
        // and return without waiting for its job.
        EXPECT_TRUE(QTest::qWaitFor([this] { return reopened == 1; }, 5000));
        closer.stop();
        EXPECT_FALSE(f.Timer4->enabled());
        // The job has to clear its requests, or the next run would print them again.
        for (int k = 0; k < 10; ++k) {
            EXPECT_EQ(reports::reportFlag(k), 0) << k;
        }
    }
    std::map<Report, reports::ReportEntry> kept;
    std::vector<Form22JobShown> shown;
    QStringList question;
    int reopened = 0;
};

TEST_F(Form22JobWindow, AllThreeReportsInOrderAfterTheThinningQuestion) {
    // Four flags are raised but three reports are expected: the lap flag adds no call to the
    // watched entries.
    g_Report_Flag_Data_List = 1;
    g_Report_Flag_Spo2_Pr = 1;
    g_Report_Flag_Hour_Graph = 1;
    g_Report_Flag_Lap = 1;
    g_Report_Action = 1;
    runJob(QStringLiteral(" 4 秒"), 2);

    // The printed interval is the caption's seconds times the thinning: 4 × 2 = 8.
    EXPECT_EQ(question,
              (QStringList{QStringLiteral(" 測定データのプレビュー"),
                           QStringLiteral(" 印刷データ間隔 =  8 秒"),
                           QStringLiteral("（ 測定データ間隔 =  4 秒  ×　間引き数 = 2 ）"),
                           QStringLiteral(" ※ ［測定パラメータ変更］画面、［印 刷］タブで変更"),
                           QStringLiteral("スキップ")}));
    EXPECT_EQ(Forms::Form10().Label42[0].caption(), QStringLiteral("測定間隔 =  4 秒"));
    EXPECT_EQ(Forms::Form10().Label42[1].caption(), QStringLiteral(" 8 秒　毎に印刷"));
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].report, Report::ActiveReport4);
    EXPECT_EQ(shown[1].report, Report::ActiveReport10);
    EXPECT_EQ(shown[2].report, Report::ActiveReport22);
    // Every second sample of the window from its first.
    EXPECT_EQ(shown[0].printPulses, (std::vector<int>{70, 72, 90}));
    // Action 1 is the preview, so print stays false; the next test uses action 2 and expects true.
    for (const Form22JobShown& s : shown) {
        EXPECT_FALSE(s.run.print);
        EXPECT_EQ(s.run.copies, Forms::Form14().copies());
    }
}

TEST_F(Form22JobWindow, PrintOfTheListAtTwelveSecondsByTen) {
    g_Report_Flag_Data_List = 1;
    g_Report_Action = 2;
    runJob(QStringLiteral(" 12 秒"), 10);
    ASSERT_EQ(question.size(), 5);
    EXPECT_EQ(question[0], QStringLiteral(" 測定データの印刷"));
    EXPECT_EQ(question[1], QStringLiteral(" 印刷データ間隔 =  120 秒"));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(shown[0].run.print);
    // Thinned by 10 from sample 10, the first two rows are samples 10 and 20: 60 + 10 = 70 and 60
    // + 20 = 80. Index 10 lies beyond the few rows this thinning leaves from 20 samples.
    EXPECT_EQ(shown[0].printPulses, (std::vector<int>{70, 80, 80}));
}

// A recording of one sample has no list: the notice, and the graph report still follows.
TEST_F(Form22JobWindow, OneSampleRefusesTheListOnly) {
    g_Sample_Count = 1;
    g_Report_Flag_Data_List = 1;
    g_Report_Flag_Spo2_Pr = 1;
    g_Report_Action = 1;
    testsupport::NoticeAnswerer notices;
    runJob(QStringLiteral(" 4 秒"), 2);
    EXPECT_EQ(notices.captions, QStringList{QStringLiteral(" 測定データの印刷")});
    EXPECT_EQ(notices.lines, QStringList{QStringLiteral("測定データの印刷")});
    // The list is refused before the thinning question is reached, so no caption was collected.
    EXPECT_TRUE(question.isEmpty());
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].report, Report::ActiveReport10);
}

}  // namespace
