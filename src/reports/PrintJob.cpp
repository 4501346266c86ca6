/*
 * Turns the flagged report kinds into a fixed sequence: pages are redrawn in print form, the
 * report is given out, and the pages are redrawn again in screen form. The redraw routines take no
 * arguments, so the print state travels in globals such as g_Print_Drawing and g_Print_Mono, which
 * have to be set before the redraws that depend on them. The walk-test reports share one such
 * sequence, while most later reports get their own through jobItemReport. The data list asks its
 * question first and refills the print arrays itself.
 */
#include "reports/PrintJob.h"

#include <initializer_list>

#include "analysis/AnalysisGlobals.h"
#include "common/CompareGlobals.h"
#include "common/FieldNumbers.h"
#include "common/Module1_Palette.h"
#include "common/SettingsGlobals.h"
#include "common/TrendGlobals.h"
#include "graphs/PastGraphGlobals.h"
#include "graphs/TrendPlot.h"
#include "reports/PrintArrays.h"
#include "reports/ReportGlobals.h"
#include "store/ParamGlobals.h"
#include "store/ShownSeries.h"
#include "store/ShownTest.h"
#include "store/TimeText.h"

namespace reports {

namespace {

// Compared with the host's caption character for character, so both texts have to change together.
const QString kJobNoRecovery = QStringLiteral("SpO2 の 安静回復時間がありません。");

bool jobMono() {
    return g_Report_Monochrome == 1;
}

// Runs the routines strictly in list order; one that is listed twice is drawn twice.
void jobRun(PrintJobHost& host, std::initializer_list<Redraw> routines) {
    for (const Redraw r : routines) {
        host.redraw(r);
    }
}

// Presents one report when it exists, then restores the evaluation strips' fonts.
void jobPresent(PrintJobHost& host, Report report) {
    // Only action 2 prints; every other value gives the preview. The copies are read from the host
    // anew for each report.
    const ReportRun run{.print = g_Report_Action == 2, .copies = host.copies()};
    if (runReport(report, run)) {
        host.doEvents();
        host.redraw(Redraw::Font_Henkan);
    }
}

enum class JobPass { Before, After };

// The walk graphs before (A, B) or after (C, D) the walk-test reports.
void jobWalkGraphs(PrintJobHost& host, JobPass pass) {
    // The full-span view needs just these two routines and takes precedence over the button
    // caption and past-test checks below.
    if (g_Full_Span_View == 1) {
        jobRun(host, {Redraw::Trend_Graph_Draw, Redraw::All_Spn_6mw_Show});
        return;
    }
    // With any other caption on the button, redrawing the trend graph is enough; the longer
    // sequence below belongs to "作 成".
    if (store::trimBlanks(host.walkGraphButtonCaption()) != QStringLiteral("作 成")) {
        host.redraw(Redraw::Trend_Graph_Draw);
        return;
    }
    jobRun(host, {Redraw::WhiteGraphBacks, Redraw::Borg_Graph_Draw, Redraw::Walk_Test_Analysis,
                  Redraw::Trend_Graph_Draw, Redraw::Borg_Graph_Draw, Redraw::Trend_Marker_Draw});
    if (jobMono()) {
        jobRun(host, {Redraw::History_RefDistance_Graph, Redraw::Lap_Speed_Analysis});
    }
    if (g_Past_Test_State == 1) {
        // WDSP runs in the first pass only; the pass after the reports goes straight to the
        // comparison routines.
        if (pass == JobPass::Before) {
            host.redraw(Redraw::WDSP);
        }
        jobRun(host, {Redraw::Compare_6mw_GF2, Redraw::Compare_6mw_Analysis, Redraw::WT_Make_Graph2,
                      Redraw::Standard_Line, Redraw::Compare_Break_Show});
    }
}

// The heart-rate graph is drawn only while no past test is compared (g_Cmp_Count of 0).
void jobAreaPage(PrintJobHost& host) {
    host.redraw(Redraw::Area_Recovery_Calc);
    if (g_Cmp_Count == 0) {
        host.redraw(Redraw::Area_HR_Graph_Draw);
    }
}

// Recomputes g_Window_Samples from the phase minutes and the interval once a walk graph is made.
// Callers run it before fillPrintArrays, which sizes the arrays by that value.
void jobWindowSize() {
    if (g_Walk_Graph_Made != 1) {
        return;
    }
    const int samples = graphs::protocolSamples(g_Pre_Rest_Minutes, g_Walk_Minutes,
                                                g_Post_Rest_Minutes, g_Sample_Interval);
    // Unreadable phase minutes or no interval give no size: the window stays as it is.
    if (samples > 0) {
        g_Window_Samples = samples;
    }
}

// The past list stays disabled from before the first redraw until the last one. Flags and arrays
// are set first, then come the pages, then the reports in the order 17, 16, and 7 or 8.
void jobWalkReports(PrintJobHost& host) {
    host.hideMonitoringPanel();
    g_Cmp_Graph_Black = 1;
    host.setPastListEnabled(false);
    jobWindowSize();
    fillPrintArrays(g_Window_First, g_Window_Samples);
    g_Print_Drawing = 1;
    if (jobMono()) {
        g_Print_Mono = 1;
        jobAreaPage(host);
    } else {
        g_Print_Mono = 0;
        g_Cmp_Graph_Black = 0;
    }
    jobWalkGraphs(host, JobPass::Before);

    if (g_Report_Flag_Patient == 1) {
        jobPresent(host, Report::ActiveReport17);
    }
    if (g_Report_Flag_Walk_I == 1) {
        jobPresent(host, Report::ActiveReport16);
    }
    if (g_Report_Flag_Walk_II == 1) {
        // With a past test compared, report 7 is given out; without one, report 8.
        jobPresent(host, g_Cmp_Count != 0 ? Report::ActiveReport7 : Report::ActiveReport8);
    }

    // The print flags are cleared before the second round of redraws; otherwise the screen would
    // be drawn in print form again.
    g_Cmp_Graph_Black = 0;
    g_Print_Mono = 0;
    g_Print_Drawing = 0;
    // Puts the loaded value back before the pages are redrawn for the screen.
    g_Pre_Rest_Shortfall = g_Loaded_Pre_Rest_Shortfall;
    if (jobMono()) {
        g_Plot_X_Built = 0;
        jobAreaPage(host);
    }
    jobWalkGraphs(host, JobPass::After);
    host.setPastListEnabled(true);
    g_Print_Mono = 0;
    host.defaultPointer();
}

// Index 1 takes two passes. With g_Cmp_Count at 3, the first sees index 11 and 3 shown, the second
// index 1 and 1 shown. Both globals are left at 1, so a later call takes the same path.
void jobLapPage(PrintJobHost& host) {
    if (g_Lap_Cmp_Index == 1) {
        g_Lap_Cmp_Index = 11;
        g_Lap_Cmp_Shown = g_Cmp_Count;
        host.redraw(Redraw::Lap_Speed_Analysis);
        g_Lap_Cmp_Shown = 1;
        g_Lap_Cmp_Index = 1;
    }
    host.redraw(Redraw::Lap_Speed_Analysis);
}

// An item report: redrawn in print form around it in monochrome only.
template <class RedrawPage>
void jobItemReport(PrintJobHost& host, Report report, RedrawPage redrawPage) {
    // In monochrome redrawPage runs twice, before and after the report, so it must be repeatable.
    // In colour it is not called, and the report uses the page as it stands.
    if (jobMono()) {
        g_Print_Drawing = 1;
        g_Print_Mono = 1;
        redrawPage();
    } else {
        g_Print_Drawing = 0;
        g_Print_Mono = 0;
    }
    jobPresent(host, report);
    if (jobMono()) {
        g_Print_Drawing = 0;
        g_Print_Mono = 0;
        redrawPage();
    }
}

// "0.00 %" is exactly six characters, so a zero ratio survives the cut whole and is recognised. A
// caption such as "12.34 %" is cut to "12.34 " and counts as present.
bool jobAreaRatioMissing(PrintJobHost& host) {
    const QString ratio = store::trimBlanks(host.areaRatioCaption().left(6));
    return ratio.isEmpty() || ratio == QStringLiteral("0.00 %");
}

void jobTargetHeartRate(PrintJobHost& host) {
    // A walk-test graph whose area page has not been worked out yet gets it worked out for the
    // print, rather than the report being passed over.
    if (jobAreaRatioMissing(host) && g_Walk_Graph_Made == 1) {
        jobAreaPage(host);
    }
    // The caption is read a second time because jobAreaPage may just have filled it; if it is
    // still missing, the report is passed over without a message.
    if (jobAreaRatioMissing(host)) {
        return;
    }
    if (host.spo2RecoveryCaption() == kJobNoRecovery) {
        host.noAreaGraphMessage();
        host.defaultPointer();
        return;
    }
    jobItemReport(host, Report::ActiveReport13, [&host] { jobAreaPage(host); });
}

// Refuses when there is no interval caption, the window is empty or g_Sample_Count is 1. The
// interval labels are set before the question, so they change even when the answer is no.
void jobDataList(PrintJobHost& host) {
    const QString interval = host.intervalCaption();
    if (store::trimBlanks(interval).isEmpty() || g_Window_Samples == 0 || g_Sample_Count == 1) {
        host.defaultPointer();
        host.noDataListMessage();
        return;
    }
    const QString thinning = host.thinningText();
    const DataListTexts texts = dataListTexts(interval, thinning);
    host.setIntervalLabels(texts.measuredLabel, texts.printedLabel);
    const QString title = g_Report_Action == 1 ? QStringLiteral(" 測定データのプレビュー")
                                               : QStringLiteral(" 測定データの印刷");
    // A question closed by its window frame is no "はい": the list is skipped then too.
    if (host.askDataList(title, texts.lines) != 1) {
        host.defaultPointer();
        return;
    }
    // The order matters: the window size decides how much is filled, and thinning then writes over
    // the filled arrays from element 0.
    jobWindowSize();
    fillPrintArrays(g_Window_First, g_Window_Samples);
    thinPrintArrays(g_Window_First, g_Window_Samples, g_List_Thinning);
    host.defaultPointer();
    jobPresent(host, Report::ActiveReport4);
    host.defaultPointer();
}

}  // namespace

// For " 12 秒" and "3", trimming leaves "12 秒", the scan stops after two digits, and 12 * 3 = 36
// becomes the print interval. A part that cannot be read counts as 0, which makes the product 0.
// The texts repeat the caption untrimmed.
DataListTexts dataListTexts(const QString& intervalCaption, const QString& thinningText) {
    // The whole number before the unit: an interval of 10 s or more has more than one digit.
    const QString caption = store::trimBlanks(intervalCaption);
    qsizetype digits = 0;
    // Only the ASCII digits 0 to 9 are taken; a full-width digit ends the number.
    while (digits < caption.size() && caption[digits] >= u'0' && caption[digits] <= u'9') {
        ++digits;
    }
    const double s = mainwindow::readNumber(caption.left(digits)).value_or(0);
    const double n = mainwindow::readNumber(thinningText).value_or(0);
    DataListTexts t;
    t.printInterval = QStringLiteral(" ") + mainwindow::decimalText(s * n) + QStringLiteral(" 秒");
    t.measuredLabel = QStringLiteral("測定間隔 = ") + intervalCaption;
    t.printedLabel = t.printInterval + QStringLiteral("　毎に印刷");
    t.lines = {QStringLiteral(" 印刷データ間隔 = ") + t.printInterval,
               QStringLiteral("（ 測定データ間隔 = ") + intervalCaption +
                   QStringLiteral("  ×　間引き数 = ") + thinningText + QStringLiteral(" ）"),
               QStringLiteral(" ※ ［測定パラメータ変更］画面、［印 刷］タブで変更")};
    return t;
}

void runPrintJob(PrintJobHost& host) {
    host.redraw(Redraw::AxisCaptions);
    // Any of the four flags starts the shared walk sequence, once for all of them. The hour-graph
    // flag gets the redraws but gives out no report of its own there.
    if (g_Report_Flag_Hour_Graph == 1 || g_Report_Flag_Walk_II == 1 || g_Report_Flag_Walk_I == 1 ||
        g_Report_Flag_Patient == 1) {
        jobWalkReports(host);
    }
    if (g_Report_Flag_Lap == 1) {
        // The past test the lap page compares is taken in again, so that the report's grey
        // rows, header and averages are all that test's.
        if (g_Cmp_Count != 0 && g_Lap_Cmp_Index >= 1 && g_Lap_Cmp_Index <= 10) {
            host.redraw(Redraw::WDSP);
        }
        jobItemReport(host, Report::ActiveReport12, [&host] { jobLapPage(host); });
    }
    if (g_Report_Flag_Distance == 1) {
        jobItemReport(host, Report::ActiveReport15,
                      [&host] { host.redraw(Redraw::History_RefDistance_Graph); });
    }
    if (g_Report_Flag_Recovery == 1) {
        // Both history graphs are redrawn, so that they change to print form and back together.
        jobItemReport(host, Report::ActiveReport11, [&host] {
            jobRun(host, {Redraw::History_Time_Graph, Redraw::History_Distance_Graph});
        });
    }
    if (g_Report_Flag_Target_HR == 1) {
        jobTargetHeartRate(host);
    }
    if (g_Report_Flag_Data_List == 1) {
        jobDataList(host);
    }
    // Cleared only after the last report, since the steps above read the flags, and before the
    // selection is reopened. All ten go, including the kinds this job gives out no report for.
    for (int k = 0; k < 10; ++k) {
        reportFlag(k) = 0;
    }
    host.reopenSelection();
}

}  // namespace reports
