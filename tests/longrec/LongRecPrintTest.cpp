#include <gtest/gtest.h>

#include <QStringList>

#include "common/Module1_Palette.h"
#include "common/Module1_Time.h"
#include "common/SettingsGlobals.h"
#include "common/TrendGlobals.h"
#include "longrec/LongRecGlobals.h"
#include "longrec/LongRecPrint.h"
#include "reports/ReportGlobals.h"
#include "store/ShownSeries.h"

using longrec::LongRecReport;

namespace {

// What the job did, in order, with the print switches and the range at each drawing and
// report: "refresh", "trend", "hour", "drop", "R:<report>", and the other calls by name.
struct PrintRecorder : longrec::LongRecPrintHost {
    QStringList trace;
    QStringList states;
    QString interval = QStringLiteral(" 4 秒");
    QString thinning = QStringLiteral("2");
    int answer = 1;
    QStringList question;
    QString measured;
    QString printed;
    QStringList notices;
    std::vector<reports::ReportRun> runs;

    void step(const QString& name) {
        trace << name;
        states << QStringLiteral("%1 mono=%2 drawing=%3 range=%4+%5")
                      .arg(name)
                      .arg(g_Print_Mono)
                      .arg(g_Print_Drawing)
                      .arg(g_F22_View_Start)
                      .arg(g_F22_View_Count);
    }
    void analysisRefresh() override { step("refresh"); }
    void trendGraph() override { step("trend"); }
    void hourGraphs() override { step("hour"); }
    void hourDropGraphs() override { step("drop"); }
    void defaultPointer() override {}
    void doEvents() override {}
    QString intervalCaption() override { return interval; }
    QString thinningText() override { return thinning; }
    void setIntervalLabels(const QString& m, const QString& p) override {
        measured = m;
        printed = p;
    }
    void notify(const QString& caption, const QString& text) override {
        notices << caption + u'/' + text;
        trace << "notice";
    }
    int askDataList(const QString& caption, const QStringList& lines) override {
        question = QStringList{caption} + lines;
        trace << "ask";
        return answer;
    }
    int copies() override { return 3; }
    void present(LongRecReport report, const reports::ReportRun& run) override {
        runs.push_back(run);
        step(QStringLiteral("R:%1").arg(int(report)));
    }
    void reopenSelection() override { trace << "reopen"; }
};

class LongRecPrint : public ::testing::Test {
protected:
    void SetUp() override {
        for (int k = 0; k < 10; ++k) {
            reports::reportFlag(k) = 0;
        }
        g_Report_Action = 1;
        g_Report_Monochrome = 0;
        g_Print_Mono = 0;
        g_Print_Drawing = 0;
        g_Spo2_Drop_Hidden = 0;
        g_Sample_Count = 10;
        g_Sample_Spo2.resize(11);
        g_Sample_Pulse.resize(11);
        g_Sample_Time.resize(11);
        for (int i = 0; i <= 10; ++i) {
            g_Sample_Spo2[std::size_t(i)] = 80 + i;
            g_Sample_Pulse[std::size_t(i)] = 60 + i;
            g_Sample_Time[std::size_t(i)] = QStringLiteral("10:00:%1").arg(i, 2, 10, QChar('0'));
        }
        g_Window_First = 0;
        g_Window_Samples = 10;
        g_List_Thinning = 2;
        g_F22_View_Start = 4;
        g_F22_View_Count = 3;
    }

    void selectAll() {
        g_Report_Flag_Data_List = 1;
        g_Report_Flag_Spo2_Pr = 1;
        g_Report_Flag_Hour_Graph = 1;
    }

    PrintRecorder host;
};

// The three reports in their order, each between its print drawing and the screen drawing, then
// the selection again; in colour the window keeps its range. Every flag ends at 0.
TEST_F(LongRecPrint, ThreeReportsInOrderThenTheSelection) {
    selectAll();
    g_Report_Flag_Walk_I = 1;
    g_Report_Flag_Patient = 1;
    longrec::runLongRecPrintJob(host);
    EXPECT_EQ(host.trace, (QStringList{"ask", "R:0", "refresh", "trend", "R:1", "refresh", "trend",
                                       "hour", "drop", "R:2", "hour", "drop", "reopen"}));
    EXPECT_EQ(host.states[3], "R:1 mono=0 drawing=0 range=4+3");
    EXPECT_EQ(g_F22_View_Start, 4);
    EXPECT_EQ(g_F22_View_Count, 3);
    for (int k = 0; k < 10; ++k) {
        EXPECT_EQ(reports::reportFlag(k), 0) << k;
    }
    ASSERT_EQ(host.runs.size(), 3u);
    EXPECT_FALSE(host.runs[0].print);
    EXPECT_EQ(host.runs[0].copies, 3);
}

// In monochrome the graphic reports are drawn in print form over the whole recording, and the
// window shows the whole recording afterwards; the drop graphs follow their display.
TEST_F(LongRecPrint, MonochromeDrawsTheWholeRecording) {
    g_Report_Flag_Spo2_Pr = 1;
    g_Report_Flag_Hour_Graph = 1;
    g_Report_Monochrome = 1;
    g_Report_Action = 2;
    g_Spo2_Drop_Hidden = 1;
    longrec::runLongRecPrintJob(host);
    EXPECT_EQ(
        host.states,
        (QStringList{"refresh mono=1 drawing=1 range=1+10", "trend mono=1 drawing=1 range=1+10",
                     "R:1 mono=1 drawing=1 range=1+10", "refresh mono=0 drawing=0 range=1+10",
                     "trend mono=0 drawing=0 range=1+10", "hour mono=1 drawing=1 range=1+10",
                     "R:2 mono=1 drawing=1 range=1+10", "hour mono=0 drawing=0 range=1+10"}));
    EXPECT_TRUE(host.runs[0].print);
}

// The data list's question and labels name the print interval: the seconds of the interval
// caption times the thinning count.
TEST_F(LongRecPrint, DataListQuestion) {
    const struct {
        const char* interval;
        const char* thinning;
        int action;
        QStringList question;
        const char* printed;
    } cases[] = {
        {" 4 秒",
         "2",
         1,
         {" 測定データのプレビュー", " 印刷データ間隔 =  8 秒",
          "（ 測定データ間隔 =  4 秒  ×　間引き数 = 2 ）",
          " ※ ［測定パラメータ変更］画面、［印 刷］タブで変更"},
         " 8 秒　毎に印刷"},
        {" 12 秒",
         "10",
         2,
         {" 測定データの印刷", " 印刷データ間隔 =  120 秒",
          "（ 測定データ間隔 =  12 秒  ×　間引き数 = 10 ）",
          " ※ ［測定パラメータ変更］画面、［印 刷］タブで変更"},
         " 120 秒　毎に印刷"},
        {" 4 秒",
         "0",
         1,
         {" 測定データのプレビュー", " 印刷データ間隔 =  4 秒",
          "（ 測定データ間隔 =  4 秒  ×　間引き数 = 1 ）",
          " ※ ［測定パラメータ変更］画面、［印 刷］タブで変更"},
         " 4 秒　毎に印刷"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.interval);
        g_Report_Flag_Data_List = 1;
        g_Report_Action = c.action;
        host.interval = QString::fromUtf8(c.interval);
        host.thinning = c.thinning;
        longrec::runLongRecPrintJob(host);
        EXPECT_EQ(host.question, c.question);
        EXPECT_EQ(host.measured, QStringLiteral("測定間隔 = ") + host.interval);
        EXPECT_EQ(host.printed, QString::fromUtf8(c.printed));
    }
}

// Without an interval, with one sample or with an empty window the data list is refused with
// its notice; "スキップ" skips it alone. The graphic reports follow either way.
TEST_F(LongRecPrint, DataListRefusedOrSkipped) {
    const struct {
        const char* interval;
        int sampleCount;
        int windowSamples;
        int answer;
        QStringList trace;
    } cases[] = {
        {"  ", 10, 10, 1, {"notice", "refresh", "trend", "R:1", "refresh", "trend", "reopen"}},
        {" 4 秒", 1, 10, 1, {"notice", "refresh", "trend", "R:1", "refresh", "trend", "reopen"}},
        {" 4 秒", 10, 0, 1, {"notice", "refresh", "trend", "R:1", "refresh", "trend", "reopen"}},
        {" 4 秒", 10, 10, 0, {"ask", "refresh", "trend", "R:1", "refresh", "trend", "reopen"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        host.trace.clear();
        host.notices.clear();
        g_Report_Flag_Data_List = 1;
        g_Report_Flag_Spo2_Pr = 1;
        host.interval = QString::fromUtf8(c.interval);
        g_Sample_Count = c.sampleCount;
        g_Window_Samples = c.windowSamples;
        host.answer = c.answer;
        longrec::runLongRecPrintJob(host);
        EXPECT_EQ(host.trace, c.trace);
        if (c.trace.first() == "notice") {
            EXPECT_EQ(host.notices, QStringList{" 測定データの印刷/測定データの印刷"});
        }
    }
}

// The print arrays hold every n-th sample of the window from its first, over the unthinned
// copy; a count below 1 prints every sample.
TEST_F(LongRecPrint, DataListArraysThinTheWindow) {
    const struct {
        int thinning;
        std::vector<int> spo2;
    } cases[] = {
        {3, {80, 83, 86, 89, 84, 85, 86, 87, 88, 89, 90}},
        {1, {80, 81, 82, 83, 84, 85, 86, 87, 88, 89, 90}},
        {0, {80, 81, 82, 83, 84, 85, 86, 87, 88, 89, 90}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.thinning);
        g_Report_Flag_Data_List = 1;
        g_List_Thinning = c.thinning;
        longrec::runLongRecPrintJob(host);
        EXPECT_EQ(std::vector<int>(g_Print_Spo2.begin(), g_Print_Spo2.begin() + 11), c.spo2);
        EXPECT_EQ(g_Print_Count, 10);
        EXPECT_EQ(g_Print_Start, 0);
    }
    EXPECT_EQ(g_Print_Time[3], "10:00:03");
    EXPECT_EQ(g_Print_Pulse[3], 63);
}

// A whole day at one second, 86,400 samples, is listed to its end.
TEST_F(LongRecPrint, DataListOfADayAtOneSecond) {
    constexpr int kDay = 86400;
    g_Sample_Count = kDay;
    g_Sample_Spo2.assign(kDay + 1, 0);
    g_Sample_Pulse.assign(kDay + 1, 0);
    g_Sample_Time.assign(kDay + 1, QString());
    for (int i = 0; i <= kDay; ++i) {
        g_Sample_Spo2[std::size_t(i)] = 80 + i % 20;
    }
    g_Sample_Pulse[kDay] = 99;
    g_Window_Samples = kDay;
    g_List_Thinning = 2;
    g_Report_Flag_Data_List = 1;
    longrec::runLongRecPrintJob(host);
    EXPECT_EQ(g_Print_Count, kDay);
    EXPECT_EQ(g_Print_Spo2[40000], 80 + 80000 % 20);
    EXPECT_EQ(g_Print_Pulse[kDay / 2], 99);
    EXPECT_EQ(g_Print_Spo2[kDay - 1], 80 + (kDay - 1) % 20);
}

}  // namespace
