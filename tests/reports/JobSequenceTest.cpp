#include <gtest/gtest.h>

#include <QStringList>
#include <map>
#include <vector>

#include "analysis/AnalysisGlobals.h"
#include "common/CompareGlobals.h"
#include "common/Module1_Palette.h"
#include "common/SettingsGlobals.h"
#include "common/TrendGlobals.h"
#include "graphs/PastGraphGlobals.h"
#include "reports/PrintJob.h"
#include "reports/ReportEntries.h"
#include "reports/ReportGlobals.h"
#include "store/ParamGlobals.h"
#include "store/ShownSeries.h"
#include "store/ShownTest.h"

using reports::Redraw;
using reports::Report;

namespace {

// What the job did, in order: redraws as "r:<n>", reports as "R<n>", and the other host calls.
struct JobHost : reports::PrintJobHost {
    // One list for host calls and reports alike, which lets a case compare their order.
    QStringList trace;
    // These defaults describe a window where nothing stands in the way: no graph creation in
    // progress, and a ratio, a recovery time and an interval all present. A case changes just the
    // text it is about.
    QString walkButton = QStringLiteral("作 成");
    QString areaRatio = QStringLiteral("45.10 %");
    QString spo2Recovery = QStringLiteral("01分20秒");
    QString interval = QStringLiteral(" 2秒");
    QString thinning = QStringLiteral("5");
    // The answer to the data list's question: 1 makes the list, while 0 and 2 skip it.
    int answer = 1;
    int copiesValue = 1;
    QStringList question;
    QString measured;
    QString printed;

    void redraw(Redraw r) override { trace << QStringLiteral("r:%1").arg(int(r)); }
    void hideMonitoringPanel() override { trace << QStringLiteral("hide15"); }
    void setPastListEnabled(bool on) override {
        trace << (on ? QStringLiteral("unlock") : QStringLiteral("lock"));
    }
    // This call and doEvents leave no trace, so they cannot disturb the checks on the first and
    // last entry.
    void defaultPointer() override {}
    void doEvents() override {}
    QString walkGraphButtonCaption() override { return walkButton; }
    QString areaRatioCaption() override { return areaRatio; }
    QString spo2RecoveryCaption() override { return spo2Recovery; }
    QString intervalCaption() override { return interval; }
    QString thinningText() override { return thinning; }
    void setIntervalLabels(const QString& m, const QString& p) override {
        measured = m;
        printed = p;
    }
    void noAreaGraphMessage() override { trace << QStringLiteral("noArea"); }
    void noDataListMessage() override { trace << QStringLiteral("noList"); }
    int askDataList(const QString& title, const QStringList& lines) override {
        // The title goes in front of the lines, so one comparison covers the whole question.
        question = QStringList{title} + lines;
        trace << QStringLiteral("ask");
        return answer;
    }
    int copies() override { return copiesValue; }
    void reopenSelection() override { trace << QStringLiteral("reopen"); }
};

// A report given out: its name, the run, and the print switches at that moment.
struct JobShown {
    Report report;
    reports::ReportRun run;
    // The switches are copied while the report is given out, because the job has set them back to
    // 0 by the time it returns.
    int drawing;
    int mono;
    int black;
};

const Report kJobAllReports[] = {
    Report::ActiveReport4,  Report::ActiveReport7,  Report::ActiveReport8,
    Report::ActiveReport11, Report::ActiveReport12, Report::ActiveReport13,
    Report::ActiveReport15, Report::ActiveReport16, Report::ActiveReport17};

QString jobName(Report r) {
    static const std::map<Report, QString> names = {
        {Report::ActiveReport4, "R4"},   {Report::ActiveReport7, "R7"},
        {Report::ActiveReport8, "R8"},   {Report::ActiveReport11, "R11"},
        {Report::ActiveReport12, "R12"}, {Report::ActiveReport13, "R13"},
        {Report::ActiveReport15, "R15"}, {Report::ActiveReport16, "R16"},
        {Report::ActiveReport17, "R17"}};
    // at() throws for a report without a name, so a new entry in kJobAllReports needs one here
    // too.
    return names.at(r);
}

QString jobRedraw(Redraw r) {
    // Must build the same text as JobHost::redraw, or the counts below would find nothing.
    return QStringLiteral("r:%1").arg(int(r));
}

// Starts each case with no flag set, preview as the action, colour output, no compared tests and
// no walk graph made.
class JobSequence : public ::testing::Test {
protected:
    void SetUp() override {
        for (int k = 0; k < 10; ++k) {
            reports::reportFlag(k) = 0;
        }
        g_Report_Action = 1;
        g_Report_Monochrome = 0;
        g_Full_Span_View = 0;
        g_Past_Test_State = 0;
        g_Cmp_Count = 0;
        g_Walk_Graph_Made = 0;
        g_Lap_Cmp_Index = 0;
        g_Lap_Cmp_Shown = 0;
        g_Print_Drawing = 0;
        g_Print_Mono = 0;
        g_Cmp_Graph_Black = 0;
        g_List_Thinning = 5;
        // Phases of 3, 6 and 3 minutes. They size the window only when g_Walk_Graph_Made is set;
        // otherwise the 500 samples below stand.
        g_Pre_Rest_Minutes = "3";
        g_Walk_Minutes = "6";
        g_Post_Rest_Minutes = "3";
        g_Sample_Interval = 2;
        g_Sample_Spo2.assign(2000, 96);
        g_Sample_Pulse.assign(2000, 80);
        g_Sample_Time.assign(2000, QStringLiteral("10:00:00"));
        // The index of the last sample, one less than the 2000 elements.
        g_Sample_Count = 1999;
        g_Window_First = 100;
        g_Window_Samples = 500;
        for (const Report r : kJobAllReports) {
            const reports::ReportEntry* kept = reports::reportEntry(r);
            // A report without an entry is kept as an empty one. The copy has to be made before
            // setReportEntry replaces what the pointer refers to.
            keptEntries[r] = kept != nullptr ? *kept : reports::ReportEntry();
            // The lambda holds this fixture's address, so TearDown must take it out before the
            // fixture is destroyed.
            reports::setReportEntry(r, [this, r](const reports::ReportRun& run) {
                shown.push_back({r, run, g_Print_Drawing, g_Print_Mono, g_Cmp_Graph_Black});
                host.trace << jobName(r);
            });
        }
    }
    void TearDown() override {
        for (const auto& [r, entry] : keptEntries) {
            reports::setReportEntry(r, entry);
        }
    }

    QStringList reportsShown() const {
        QStringList names;
        for (const JobShown& s : shown) {
            names << jobName(s.report);
        }
        return names;
    }
    // Counts whole entries only, so "r:1" does not match "r:12".
    int countOf(const QString& entry) const { return int(host.trace.count(entry)); }

    JobHost host;
    std::vector<JobShown> shown;
    // The program's own entries, given back after the test.
    std::map<Report, reports::ReportEntry> keptEntries;
};

TEST_F(JobSequence, AllKindsAreGivenOutInTheFixedOrderThenFlagsClearAndTheDialogReopens) {
    // Eight kinds for eight reports. Kinds 0 and 8 are left out, as this job gives out no report
    // for them.
    for (const int k : {6, 2, 9, 4, 3, 1, 5, 7}) {
        reports::reportFlag(k) = 1;
    }
    host.copiesValue = 3;
    reports::runPrintJob(host);
    EXPECT_EQ(reportsShown(), (QStringList{"R17", "R16", "R8", "R12", "R15", "R11", "R13", "R4"}));
    for (const JobShown& s : shown) {
        EXPECT_EQ(s.run.copies, 3);
        // Action 1 is the preview; action 2 in the next case turns print on.
        EXPECT_FALSE(s.run.print);
    }
    for (int k = 0; k < 10; ++k) {
        EXPECT_EQ(reports::reportFlag(k), 0) << k;
    }
    EXPECT_EQ(host.trace.first(), jobRedraw(Redraw::AxisCaptions));
    EXPECT_EQ(host.trace.last(), QStringLiteral("reopen"));
    // Each report given out is followed by the strips' font restore.
    EXPECT_EQ(countOf(jobRedraw(Redraw::Font_Henkan)), 8);
}

TEST_F(JobSequence, KindsWithoutAReportArePassedBy) {
    for (const int k : {6, 2, 9}) {
        reports::reportFlag(k) = 1;
    }
    // An empty entry stands for a kind that has no report. The job has to go on to the next kind
    // without stopping.
    reports::setReportEntry(Report::ActiveReport16, nullptr);
    g_Report_Action = 2;
    reports::runPrintJob(host);
    EXPECT_EQ(reportsShown(), (QStringList{"R17", "R8"}));
    EXPECT_TRUE(shown.front().run.print);
    // Two reports, two font restores: the kind passed by gets none.
    EXPECT_EQ(countOf(jobRedraw(Redraw::Font_Henkan)), 2);
    EXPECT_EQ(host.trace.last(), QStringLiteral("reopen"));
}

TEST_F(JobSequence, WalkReportTwoWithComparedTestsIsTheComparisonReport) {
    reports::reportFlag(9) = 1;
    // With no compared tests the same flag gives R8, as in the cases above.
    g_Cmp_Count = 2;
    reports::runPrintJob(host);
    EXPECT_EQ(reportsShown(), QStringList{"R7"});
}

// The one-hour kind alone: the graphs are made ready and put back, the print arrays filled, no
// report; the long-recording kind 8 is never given out here.
TEST_F(JobSequence, HourGraphAloneRedrawsAndFillsButShowsNothing) {
    reports::reportFlag(0) = 1;
    reports::reportFlag(8) = 1;
    // A count no fill can produce, so the 500 below proves that the arrays were filled.
    g_Print_Count = -1;
    reports::runPrintJob(host);
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(g_Print_Count, 500);
    EXPECT_EQ(g_Print_Start, 100);
    // One run makes the graphs ready and one puts them back.
    EXPECT_EQ(countOf(jobRedraw(Redraw::Walk_Test_Analysis)), 2);
    EXPECT_EQ(countOf("hide15"), 1);
    // The list of past tests is locked before it is released, so it cannot be used while the job
    // redraws.
    EXPECT_LT(host.trace.indexOf("lock"), host.trace.indexOf("unlock"));
    EXPECT_EQ(host.trace.last(), QStringLiteral("reopen"));
    EXPECT_EQ(reports::reportFlag(0), 0);
    EXPECT_EQ(reports::reportFlag(8), 0);
}

// A 3 + 6 + 3 minute walk graph at 2 s gives a window of 360 samples.
TEST_F(JobSequence, MadeWalkGraphSizesTheWindowFromThePhases) {
    reports::reportFlag(6) = 1;
    g_Walk_Graph_Made = 1;
    reports::runPrintJob(host);
    // 12 minutes are 720 seconds, and a sample every 2 seconds makes 360. This replaces the 500
    // that SetUp left in g_Window_Samples.
    EXPECT_EQ(g_Window_Samples, 360);
    EXPECT_EQ(g_Print_Count, 360);
    EXPECT_EQ(g_Csv_Count, 360);
}

// The switches while the walk-test reports are given out, in each colour setting, and the
// redraws before and after them; all switches are off after the job.
TEST_F(JobSequence, WalkReportSwitchesAndRedrawsFollowTheColourSetting) {
    // The first two columns are the settings, the others what is expected. Monochrome decides the
    // switches and the lap and area runs, a loaded past test the reloads; the last row shows that
    // the two add up without affecting each other.
    const struct {
        int monochrome;
        int pastState;
        int mono;
        int black;
        int lapRuns;
        int pastReloads;
        int areaRuns;
    } cases[] = {
        {0, 0, 0, 0, 0, 0, 0},
        {1, 0, 1, 1, 2, 0, 2},
        {0, 1, 0, 0, 0, 1, 0},
        {1, 1, 1, 1, 2, 1, 2},
    };
    for (const auto& c : cases) {
        // Names the failing row: 10 is monochrome alone, 1 a past test alone, 11 both.
        SCOPED_TRACE(c.monochrome * 10 + c.pastState);
        host.trace.clear();
        shown.clear();
        reports::reportFlag(2) = 1;
        g_Report_Monochrome = c.monochrome;
        g_Past_Test_State = c.pastState;
        reports::runPrintJob(host);
        ASSERT_EQ(shown.size(), 1u);
        // Walk reports set the drawing switch in colour as well, unlike the item reports further
        // down.
        EXPECT_EQ(shown[0].drawing, 1);
        EXPECT_EQ(shown[0].mono, c.mono);
        EXPECT_EQ(shown[0].black, c.black);
        EXPECT_EQ(countOf(jobRedraw(Redraw::Lap_Speed_Analysis)), c.lapRuns);
        EXPECT_EQ(countOf(jobRedraw(Redraw::WDSP)), c.pastReloads);
        // With a past test this redraw runs twice, while the reload counted above runs once.
        EXPECT_EQ(countOf(jobRedraw(Redraw::WT_Make_Graph2)), 2 * c.pastState);
        EXPECT_EQ(countOf(jobRedraw(Redraw::Area_Recovery_Calc)), c.areaRuns);
        // Twice in every row, so it depends on neither setting.
        EXPECT_EQ(countOf(jobRedraw(Redraw::WhiteGraphBacks)), 2);
        EXPECT_EQ(g_Print_Drawing, 0);
        EXPECT_EQ(g_Print_Mono, 0);
        EXPECT_EQ(g_Cmp_Graph_Black, 0);
    }
}

// Whole-span view and a graph creation in progress redraw the trend only.
TEST_F(JobSequence, WholeSpanOrCreationRedrawsTheTrendOnly) {
    reports::reportFlag(6) = 1;
    g_Full_Span_View = 1;
    reports::runPrintJob(host);
    // Again one redraw before the report and one after it, here of the whole span in place of the
    // analysis.
    EXPECT_EQ(countOf(jobRedraw(Redraw::All_Spn_6mw_Show)), 2);
    EXPECT_EQ(countOf(jobRedraw(Redraw::Walk_Test_Analysis)), 0);

    host.trace.clear();
    reports::reportFlag(6) = 1;
    g_Full_Span_View = 0;
    // This caption on the walk graph button tells the job that a graph is being created.
    host.walkButton = QStringLiteral("選 択");
    reports::runPrintJob(host);
    EXPECT_EQ(countOf(jobRedraw(Redraw::Trend_Graph_Draw)), 2);
    EXPECT_EQ(countOf(jobRedraw(Redraw::Borg_Graph_Draw)), 0);
}

// Colour: item reports without redraws and with the switches off; monochrome with the lap page
// on the first compared test: four lap runs around the report, ending on that test.
TEST_F(JobSequence, ItemReportsRedrawOnlyInMonochrome) {
    reports::reportFlag(4) = 1;
    // The lap page stands on compared test 1 of 2. In colour that makes no difference, as no lap
    // run happens.
    g_Lap_Cmp_Index = 1;
    g_Cmp_Count = 2;
    reports::runPrintJob(host);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].drawing, 0);
    EXPECT_EQ(shown[0].mono, 0);
    EXPECT_EQ(countOf(jobRedraw(Redraw::Lap_Speed_Analysis)), 0);

    shown.clear();
    host.trace.clear();
    reports::reportFlag(4) = 1;
    g_Report_Monochrome = 1;
    reports::runPrintJob(host);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].drawing, 1);
    EXPECT_EQ(shown[0].mono, 1);
    // Twice the two runs that monochrome takes in the walk report case, where no compared test is
    // chosen.
    EXPECT_EQ(countOf(jobRedraw(Redraw::Lap_Speed_Analysis)), 4);
    // The job has to hand back the lap page's choice, both the index and the test actually shown.
    EXPECT_EQ(g_Lap_Cmp_Index, 1);
    EXPECT_EQ(g_Lap_Cmp_Shown, 1);
    EXPECT_EQ(g_Print_Mono, 0);
}

TEST_F(JobSequence, TargetHeartRateNeedsAnAreaRatioAndARecovery) {
    // A ratio of zero or an empty one drops the report silently. The notice appears only in the
    // last row, where both captions hold something other than a value.
    const struct {
        QString ratio;
        QString recovery;
        bool shown;
        bool message;
    } cases[] = {
        {QStringLiteral("45.10 %"), QStringLiteral("01分20秒"), true, false},
        {QStringLiteral("0.00 %"), QStringLiteral("01分20秒"), false, false},
        {QStringLiteral(""), QStringLiteral("01分20秒"), false, false},
        {QStringLiteral("*****"), QStringLiteral("SpO2 の 安静回復時間がありません。"), false,
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ratio.toStdString());
        shown.clear();
        host.trace.clear();
        reports::reportFlag(5) = 1;
        host.areaRatio = c.ratio;
        host.spo2Recovery = c.recovery;
        reports::runPrintJob(host);
        EXPECT_EQ(shown.size(), c.shown ? 1u : 0u);
        EXPECT_EQ(countOf("noArea"), c.message ? 1 : 0);
        // The dialog opens again even when nothing was printed.
        EXPECT_EQ(host.trace.last(), QStringLiteral("reopen"));
    }
}

// The data list's question for 2 s sampling and a thinning of 5, and the thinned arrays.
TEST_F(JobSequence, DataListAsksWithThePrintIntervalAndThins) {
    reports::reportFlag(7) = 1;
    // With the walk graph made, the phases set the window to 360 samples, as in the case above.
    g_Walk_Graph_Made = 1;
    reports::runPrintJob(host);
    // The print interval is the product 2 s * 5 = 10 s, and the third line shows both factors.
    EXPECT_EQ(host.question,
              (QStringList{QStringLiteral(" 測定データのプレビュー"),
                           QStringLiteral(" 印刷データ間隔 =  10 秒"),
                           QStringLiteral("（ 測定データ間隔 =  2秒  ×　間引き数 = 5 ）"),
                           QStringLiteral(" ※ ［測定パラメータ変更］画面、［印 刷］タブで変更")}));
    EXPECT_EQ(host.measured, QStringLiteral("測定間隔 =  2秒"));
    EXPECT_EQ(host.printed, QStringLiteral(" 10 秒　毎に印刷"));
    EXPECT_EQ(reportsShown(), QStringList{"R4"});
    // Thinning does not shorten the count: it stays at the window's 360, not 360 / 5 = 72.
    EXPECT_EQ(g_Print_Count, 360);
    EXPECT_EQ(g_Print_Start, 100);
}

// "スキップ", and a question closed without an answer (0), make no list; a missing interval
// or an empty window gives the notice instead of the question.
TEST_F(JobSequence, DataListIsSkippedUnlessAnsweredYes) {
    // asked and notice are never both true: either the question can be put, or the notice takes
    // its place. An interval of blanks counts as missing.
    const struct {
        QString interval;
        int windowSamples;
        int answer;
        bool asked;
        bool notice;
    } cases[] = {
        {QStringLiteral(" 2秒"), 500, 0, true, false},
        {QStringLiteral(" 2秒"), 500, 2, true, false},
        {QStringLiteral("  "), 500, 1, false, true},
        {QStringLiteral(" 2秒"), 0, 1, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        shown.clear();
        host.trace.clear();
        reports::reportFlag(7) = 1;
        host.interval = c.interval;
        // This value reaches the job unchanged because SetUp left g_Walk_Graph_Made at 0;
        // otherwise the phases would replace the 0 of the last row.
        g_Window_Samples = c.windowSamples;
        host.answer = c.answer;
        g_Print_Count = -1;
        reports::runPrintJob(host);
        EXPECT_TRUE(shown.empty());
        EXPECT_EQ(countOf("ask"), c.asked ? 1 : 0);
        EXPECT_EQ(countOf("noList"), c.notice ? 1 : 0);
        // The -1 is still there, so the print arrays are not filled before the question has been
        // answered with 1.
        EXPECT_EQ(g_Print_Count, -1);
    }
}

}  // namespace
