/*
 * Runs the print job from the main window. A timer tick builds a host object over the form and
 * hands it to reports::runPrintJob, which works through the PrintJobHost interface instead of
 * touching the form itself. The host answers with caption reads, message boxes and redraws on the
 * form and its panels. Redraw requests come as enum values, which run maps to the matching graph
 * routine.
 */
#include <algorithm>
#include <cmath>

#include "analysis/Module1_Analysis.h"
#include "common/DataListQuestion.h"
#include "common/MS_Form3.h"
#include "common/PrintJobHost.h"
#include "common/ReportRequests.h"
#include "common/SkipOnFailure.h"
#include "graphs/AxisNumbers.h"
#include "graphs/EvaluationPages.h"
#include "graphs/GraphPanel.h"
#include "graphs/Module1_AreaPage.h"
#include "graphs/Module1_CompareGraphs.h"
#include "graphs/Module1_LapPage.h"
#include "graphs/Module1_TrendGraph.h"
#include "mainwindow/ComparePanel.h"
#include "mainwindow/Form2.h"
#include "platform/Beep.h"
#include "platform/MsgBox.h"
#include "settings/Form10.h"
#include "store/ParamGlobals.h"

using shell::skipOnFailure;

namespace {

constexpr std::uint32_t kPrintJobWhite = 0xFFFFFF;

// An element that has not been created in the control array reads as an empty string, so a report
// text can be asked for before its cell exists.
QString printJobCaption(const platform::ControlArray<platform::Label>& labels, int index) {
    return labels.contains(index) ? labels[index].caption() : QString();
}

// The print job's view of the main window.
class MainPrintJobHost : public reports::PrintJobHost {
public:
    explicit MainPrintJobHost(Form2& f) : m_f(f) {}

    // Goes through skipOnFailure, so one graph routine that fails does not end the whole job.
    void redraw(reports::Redraw routine) override {
        skipOnFailure([&] { run(routine); });
    }
    void hideMonitoringPanel() override { m_f.Frame15->setVisible(false); }
    // The three buttons follow the grid, so the list and its buttons are shut and opened together.
    void setPastListEnabled(bool on) override {
        m_f.compare().vsFlexGrid1->setEnabled(on);
        for (int i = 0; i <= 2; ++i) {
            m_f.compare().Command9[i].setEnabled(on);
        }
    }
    void defaultPointer() override { m_f.setMousePointer(platform::Form::DefaultPointer); }
    void doEvents() override { platform::DoEvents(); }
    QString walkGraphButtonCaption() override { return m_f.graph().SSCommand11->caption(); }
    QString areaRatioCaption() override { return printJobCaption(m_f.evaluation().Label18, 56); }
    QString spo2RecoveryCaption() override { return printJobCaption(m_f.evaluation().Label18, 35); }
    QString intervalCaption() override { return printJobCaption(m_f.Label17, 24); }
    QString thinningText() override { return Forms::Form10().Combo18->text(); }
    void setIntervalLabels(const QString& measured, const QString& printed) override {
        Form10& f10 = Forms::Form10();
        f10.Label42[0].setCaption(measured);
        f10.Label42[1].setCaption(printed);
    }
    // For a test file without an SpO2 recovery time at rest: the operator is told that the area
    // graph cannot be made and is skipped.
    void noAreaGraphMessage() override {
        platform::Beep();
        platform::MsgBox(
            QStringLiteral("[ SpO2 の 安静回復時間を 取得できなかった検査ファイルです。 ] ") +
                QStringLiteral("\r\r") +
                QStringLiteral("SpO2面積グラフ を作成できませんので スキップします。  "),
            platform::vbInformation | platform::vbOKOnly, QStringLiteral(" SpO2 面積比グラフ"));
    }
    // The texts are set before showForm, so the box opens with this message and not with what an
    // earlier use left in it.
    void noDataListMessage() override {
        MS_Form3& box = Forms::MS_Form3();
        box.setCaption(QStringLiteral(" 測定データの印刷"));
        box.Ms_bun->setCaption(QStringLiteral("測定データの印刷"));
        box.はい->setCaption(QStringLiteral("OK"));
        box.はい->setVisible(true);
        platform::Beep();
        box.showForm(true);
    }
    // The namespace is needed here: an unqualified call would find this method again and recurse
    // without end.
    int askDataList(const QString& title, const QStringList& lines) override {
        return reports::askDataList(title, lines);
    }
    int copies() override { return reports::Report_Selection_Copies(); }
    void reopenSelection() override { reports::Report_Selection_Show(); }

private:
    // VSDraw7[5] gets a fixed scale, while the numbers on VSDraw7[2] follow the length of the
    // walk. The scale width of VSDraw7[2] is set before its numbers are written.
    void axisCaptions() {
        m_f.VSDraw7[2].setScaleWidth(1000);
        graphs::writeAxisNumbers(m_f.VSDraw7[5], 1, 10, 50, 9);
        // The walk length is rounded to whole minutes and held at 1 or more, so the axis has at
        // least one step. Text "6" gives 6; empty or unreadable text converts to 0 and gives 1.
        // With the default rounding mode a half goes to the even number, so "2.5" gives 2.
        const int minutes =
            std::max(1, static_cast<int>(std::nearbyint(g_Walk_Minutes.trimmed().toDouble())));
        graphs::writeAxisNumbers(m_f.VSDraw7[2], 0, minutes, 40, minutes);
    }

    // There is no default branch: a value without a case draws nothing, so a new Redraw value
    // needs its own case here.
    void run(reports::Redraw routine) {
        using reports::Redraw;
        switch (routine) {
            case Redraw::AxisCaptions:
                axisCaptions();
                break;
            case Redraw::WhiteGraphBacks:
                m_f.graph().VSDraw1->setBackColor(kPrintJobWhite);
                m_f.graph().VSDraw2->setBackColor(kPrintJobWhite);
                break;
            case Redraw::Walk_Test_Analysis:
                Module1::Walk_Test_Analysis();
                break;
            case Redraw::Trend_Graph_Draw:
                Module1::Trend_Graph_Draw();
                break;
            case Redraw::Borg_Graph_Draw:
                Module1::Borg_Graph_Draw();
                break;
            case Redraw::Trend_Marker_Draw:
                Module1::Trend_Marker_Draw();
                break;
            case Redraw::All_Spn_6mw_Show:
                m_f.graph().All_Spn_6mw_Show();
                break;
            case Redraw::Compare_6mw_Analysis:
                m_f.compare().Compare_6mw_Analysis();
                break;
            case Redraw::WT_Make_Graph2:
                m_f.graph().WT_Make_Graph2();
                break;
            case Redraw::Standard_Line:
                m_f.graph().Standard_Line();
                break;
            case Redraw::Compare_Break_Show:
                m_f.graph().Compare_Break_Show();
                break;
            case Redraw::Font_Henkan:
                m_f.graph().Font_Henkan();
                break;
            case Redraw::WDSP:
                m_f.compare().WDSP();
                break;
            case Redraw::Compare_6mw_GF2:
                m_f.compare().Compare_6mw_GF2();
                break;
            case Redraw::History_RefDistance_Graph:
                Module1::History_RefDistance_Graph();
                break;
            case Redraw::History_Time_Graph:
                Module1::History_Time_Graph();
                break;
            case Redraw::History_Distance_Graph:
                Module1::History_Distance_Graph();
                break;
            case Redraw::Area_Recovery_Calc:
                Module1::Area_Recovery_Calc();
                break;
            case Redraw::Area_HR_Graph_Draw:
                Module1::Area_HR_Graph_Draw();
                break;
            case Redraw::Lap_Speed_Analysis:
                Module1::Lap_Speed_Analysis();
                break;
        }
    }

    // Not owned. The host lives on the stack of Timer4_Timer, so the form outlives it.
    Form2& m_f;
};

}  // namespace

// Only connects the tick; the timer is not started here.
void Form2::connectPrintJob() {
    connect(Timer4, &platform::Timer::Tick, this, &Form2::Timer4_Timer);
}

// The timer works as a one-shot. It is disabled before the job starts because the job can let
// events through with doEvents, and another tick would then start a second job inside the first.
void Form2::Timer4_Timer() {
    Timer4->setEnabled(false);
    MainPrintJobHost host(*this);
    reports::runPrintJob(host);
}
