#pragma once

#include <QString>
#include <QStringList>

// What the main window's print job needs of the window it runs on, which the window implements
// without including the reports (the job: reports/PrintJob.h).
namespace reports {

// The main window's routines the job runs to bring a page into print form and back.
enum class Redraw {
    AxisCaptions,
    WhiteGraphBacks,
    Walk_Test_Analysis,
    Trend_Graph_Draw,
    Borg_Graph_Draw,
    Trend_Marker_Draw,
    All_Spn_6mw_Show,
    History_RefDistance_Graph,
    History_Time_Graph,
    History_Distance_Graph,
    Lap_Speed_Analysis,
    WDSP,
    Compare_6mw_GF2,
    Compare_6mw_Analysis,
    WT_Make_Graph2,
    Standard_Line,
    Compare_Break_Show,
    Area_Recovery_Calc,
    Area_HR_Graph_Draw,
    Font_Henkan,
};

// What the job needs of the window it runs on.
class PrintJobHost {
public:
    virtual ~PrintJobHost() = default;

    virtual void redraw(Redraw routine) = 0;
    // Hides the live monitoring panel.
    virtual void hideMonitoringPanel() = 0;
    // Locks or frees the past-test list and its buttons.
    virtual void setPastListEnabled(bool on) = 0;
    virtual void defaultPointer() = 0;
    // Lets pending window events run once.
    virtual void doEvents() = 0;
    // The walk-graph button's caption, the area-ratio and SpO2 recovery labels and the
    // sampling-interval label, as captioned.
    virtual QString walkGraphButtonCaption() = 0;
    virtual QString areaRatioCaption() = 0;
    virtual QString spo2RecoveryCaption() = 0;
    virtual QString intervalCaption() = 0;
    // The thinning list's text and the two print-interval labels of the parameter window.
    virtual QString thinningText() = 0;
    virtual void setIntervalLabels(const QString& measured, const QString& printed) = 0;
    // The target-heart-rate report cannot be made: the system message box.
    virtual void noAreaGraphMessage() = 0;
    // The data list cannot be made: the one-button box.
    virtual void noDataListMessage() = 0;
    // The data list's question: 1 "はい", 0 "スキップ" or a box closed unanswered.
    virtual int askDataList(const QString& title, const QStringList& lines) = 0;
    // The copies the selection window asks for.
    virtual int copies() = 0;
    // Shows the selection window again, modally.
    virtual void reopenSelection() = 0;
};

}  // namespace reports
