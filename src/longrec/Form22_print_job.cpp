/*
 * Runs the long-recording window's print job on a tick of Timer4. The tick handler builds a host
 * around the window and hands it to the job routine, which reaches the window's pages, the
 * parameter window Form10 and the report selection Form14 through that host's overrides. The host
 * holds no state but the window reference, so each answer is read from the live controls at the
 * moment of the call.
 */
#include "common/DataListQuestion.h"
#include "common/SkipOnFailure.h"
#include "common/StoreMessages.h"
#include "longrec/DataPage.h"
#include "longrec/Form22.h"
#include "longrec/HourlyPage.h"
#include "longrec/LongRecPrint.h"
#include "longrec/Module1_F22Graphs.h"
#include "longrec/Module1_F22Stats.h"
#include "platform/Clock.h"
#include "reports/Form14.h"
#include "reports/ReportEntries.h"
#include "settings/Form10.h"

namespace {

reports::Report form22PrintReport(longrec::LongRecReport report) {
    switch (report) {
        case longrec::LongRecReport::DataList:
            return reports::Report::ActiveReport4;
        case longrec::LongRecReport::Spo2Pr:
            return reports::Report::ActiveReport10;
        // Leaves the switch for the return below it, which therefore also serves a value outside
        // the listed kinds.
        case longrec::LongRecReport::HourGraph:
            break;
    }
    return reports::Report::ActiveReport22;
}

// The print job's view of the long-recording window. A report is given out through its entry;
// a report that has none yet is passed by.
class LongRecPrintJobHost : public longrec::LongRecPrintHost {
public:
    explicit LongRecPrintJobHost(Form22& f) : m_f(f) {}

    // The SpO2 and pulse-rate report copies the time-axis captions with the statistics: both
    // follow the range just analysed.
    void analysisRefresh() override {
        // The two steps are guarded separately, so a failed analysis does not keep the axis
        // captions from being tried.
        shell::skipOnFailure(Module1::F22_Analysis_Refresh);
        shell::skipOnFailure(Module1::F22_Time_Axis_Labels);
    }
    void trendGraph() override { shell::skipOnFailure(Module1::F22_Trend_Graph); }
    void hourGraphs() override {
        shell::skipOnFailure([this] { m_f.hourlyPage().Time_3600_GF(); });
    }
    void hourDropGraphs() override {
        shell::skipOnFailure([this] { m_f.hourlyPage().Time_3600_Apnoea_GF(); });
    }
    void defaultPointer() override { m_f.setMousePointer(platform::Form::DefaultPointer); }
    void doEvents() override { platform::DoEvents(); }
    // Text for display, not a number: opening a recording with an interval of 3 sets this caption
    // to " 3 秒", blank and unit included.
    QString intervalCaption() override { return m_f.dataPage().Label17[24].caption(); }
    QString thinningText() override { return Forms::Form10().Combo18->text(); }
    void setIntervalLabels(const QString& measured, const QString& printed) override {
        Form10& f10 = Forms::Form10();
        f10.Label42[0].setCaption(measured);
        f10.Label42[1].setCaption(printed);
    }
    void notify(const QString& caption, const QString& text) override {
        storemessages::notify(caption, text);
    }
    int askDataList(const QString& caption, const QStringList& lines) override {
        return reports::askDataList(caption, lines);
    }
    int copies() override { return Forms::Form14().copies(); }
    void present(longrec::LongRecReport report, const reports::ReportRun& run) override {
        reports::runReport(form22PrintReport(report), run);
    }
    void reopenSelection() override { Forms::Form14().showForm(true); }

private:
    Form22& m_f;
};

}  // namespace

void Form22::connectPrintJob() {
    connect(Timer4, &platform::Timer::Tick, this, &Form22::Timer4_Timer);
}

// Started by the report selection window; one run a start.
void Form22::Timer4_Timer() {
    // Stopped before the job starts, because the job can pump events through doEvents and a
    // further tick would then start a second run inside the first.
    Timer4->setEnabled(false);
    // Lives on the stack for this one run, so nothing may keep a reference to it after the handler
    // returns.
    LongRecPrintJobHost host(*this);
    longrec::runLongRecPrintJob(host);
}
