/*
 * Runs the flagged reports one after another, steered by globals shared with the rest of the
 * program, and reaches the window only through the host. The data list asks first, then goes out
 * from filled and thinned print arrays. The two graph reports redraw the window's own graphs,
 * present them and draw them again. The drawing calls take no style argument, so the style globals
 * must be switched before each redraw.
 */
#include "longrec/LongRecPrint.h"

#include <optional>

#include "common/FieldNumbers.h"
#include "common/Module1_Palette.h"
#include "common/Module1_Time.h"
#include "common/SettingsGlobals.h"
#include "common/TrendGlobals.h"
#include "longrec/LongRecGlobals.h"
#include "reports/PrintArrays.h"
#include "reports/PrintJob.h"
#include "reports/ReportGlobals.h"
#include "store/ShownSeries.h"
#include "store/TimeText.h"

namespace longrec {

namespace {

const QString kPrintListCaption = QStringLiteral(" 測定データの印刷");

bool printMono() {
    return g_Report_Monochrome == 1;
}

void printWholeRecording() {
    g_F22_View_Start = 1;
    g_F22_View_Count = g_Sample_Count;
}

// Graphs drawn for a monochrome report take the print lines and greys and show the whole
// recording.
void printStyleOn() {
    // A colour report writes 0 to both flags and leaves the shown range alone.
    const int mono = printMono() ? 1 : 0;
    g_Print_Drawing = mono;
    g_Print_Mono = mono;
    if (printMono()) {
        printWholeRecording();
    }
}

// After a monochrome report the view stays on the whole recording, not on the range shown before
// it.
void printStyleOff() {
    if (printMono()) {
        g_Print_Drawing = 0;
        g_Print_Mono = 0;
        printWholeRecording();
    }
}

void printPresent(LongRecPrintHost& host, LongRecReport report) {
    // Only action 2 sets the print flag; every other value leaves it false.
    host.present(report, {.print = g_Report_Action == 2, .copies = host.copies()});
    host.doEvents();
}

// The thinning list offers 1 and more; a parameter file without a count holds 0, which would
// print every sample while the question named another interval.
QString printThinningText(const QString& text) {
    const std::optional<double> count = mainwindow::readNumber(text);
    // Text that does not read as a number passes through unchanged; "0" becomes "1" and "5" stays
    // "5".
    return count && *count < 1 ? QStringLiteral("1") : text;
}

void printDataList(LongRecPrintHost& host) {
    const QString interval = host.intervalCaption();
    if (store::trimBlanks(interval).isEmpty() || g_Sample_Count == 1 || g_Window_Samples == 0) {
        host.defaultPointer();
        host.notify(kPrintListCaption, QStringLiteral("測定データの印刷"));
        host.doEvents();
        return;
    }
    const reports::DataListTexts texts =
        reports::dataListTexts(interval, printThinningText(host.thinningText()));
    host.setIntervalLabels(texts.measuredLabel, texts.printedLabel);
    const QString caption =
        g_Report_Action == 1 ? QStringLiteral(" 測定データのプレビュー") : kPrintListCaption;
    const int answer = host.askDataList(caption, texts.lines);
    host.doEvents();
    // Declining skips the data list alone: the caller still goes on to the graph reports.
    if (answer != 1) {
        host.defaultPointer();
        return;
    }
    reports::fillPrintArrays(g_Window_First, g_Window_Samples);
    reports::thinPrintArrays(g_Window_First, g_Window_Samples, g_List_Thinning);
    printPresent(host, LongRecReport::DataList);
    host.defaultPointer();
}

void printSpo2Pr(LongRecPrintHost& host) {
    printStyleOn();
    host.analysisRefresh();
    host.trendGraph();
    printPresent(host, LongRecReport::Spo2Pr);
    printStyleOff();
    host.analysisRefresh();
    host.trendGraph();
}

void printHourGraphDraw(LongRecPrintHost& host) {
    host.hourGraphs();
    if (g_Spo2_Drop_Hidden == 0) {
        host.hourDropGraphs();
    }
}

void printHourGraph(LongRecPrintHost& host) {
    printStyleOn();
    printHourGraphDraw(host);
    printPresent(host, LongRecReport::HourGraph);
    printStyleOff();
    printHourGraphDraw(host);
}

}  // namespace

void runLongRecPrintJob(LongRecPrintHost& host) {
    if (g_Report_Flag_Data_List == 1) {
        printDataList(host);
    }
    if (g_Report_Flag_Spo2_Pr == 1) {
        printSpo2Pr(host);
    }
    if (g_Report_Flag_Hour_Graph == 1) {
        printHourGraph(host);
    }
    // Cleared only after all three checks, so a skipped report's flag does not survive into the
    // selection window opened next.
    for (int k = 0; k < 10; ++k) {
        reports::reportFlag(k) = 0;
    }
    host.reopenSelection();
}

}  // namespace longrec
