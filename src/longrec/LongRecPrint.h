#pragma once

#include <QString>
#include <QStringList>

#include "reports/ReportEntries.h"

// The long-recording window's print job as a sequence over the window it runs on: the data
// list, the SpO2 and pulse-rate report and the one-hour graphs, in that order, each with the
// graphs redrawn in print form around it and put back after it.
namespace longrec {

enum class LongRecReport {
    DataList,   // ActiveReport4
    Spo2Pr,     // ActiveReport10
    HourGraph,  // ActiveReport22
};

// What the job needs of the window it runs on.
class LongRecPrintHost {
public:
    virtual ~LongRecPrintHost() = default;

    // The analysis of the range, then the whole-recording trend graphs.
    virtual void analysisRefresh() = 0;
    virtual void trendGraph() = 0;
    // The hourly strips and the hourly drop-duration graphs.
    virtual void hourGraphs() = 0;
    virtual void hourDropGraphs() = 0;
    virtual void defaultPointer() = 0;
    // Lets pending window events run once.
    virtual void doEvents() = 0;
    // The sampling-interval caption (" 4 秒"), the thinning list's text and the parameter
    // window's two print-interval labels.
    virtual QString intervalCaption() = 0;
    virtual QString thinningText() = 0;
    virtual void setIntervalLabels(const QString& measured, const QString& printed) = 0;
    // The one-button box.
    virtual void notify(const QString& caption, const QString& text) = 0;
    // The data list's question: 1 "はい", 0 "スキップ" or a box closed unanswered.
    virtual int askDataList(const QString& caption, const QStringList& lines) = 0;
    // The copies the selection window asks for.
    virtual int copies() = 0;
    // Gives the report out: a modal preview, or printed at once.
    virtual void present(LongRecReport report, const reports::ReportRun& run) = 0;
    // Shows the selection window again, modally.
    virtual void reopenSelection() = 0;
};

// One run over the report flags, g_Report_Action and g_Report_Monochrome. All ten flags are 0
// afterwards. A thinning count below 1 counts as 1.
void runLongRecPrintJob(LongRecPrintHost& host);

}  // namespace longrec
