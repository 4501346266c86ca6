#pragma once

#include <QObject>
#include <cstdint>
#include <memory>
#include <optional>

#include "common/Page.h"
#include "platform/Controls.h"

namespace analysis {
struct PhaseScan;
}

namespace live {

class LiveFrame;
struct ExtremesScan;
struct KeptPlot;

// The live walk test on the main window: its start/stop button and connection, the sample step
// and value display, the live graph, rest and lap marking, the Borg prompts, the link check and
// reconnect, the count-down and voice prompts, the end of the test and its save.
class LivePanel : public QObject, public common::Page {
public:
    explicit LivePanel(LiveFrame& frame);
    ~LivePanel() override;

    // The Borg prompt and its value labels, as the window's screen reset empties them; the
    // series, plot and marks of a live test are emptied by its own start.
    void reset() override;

    // The live traces stay drawn between steps: each step draws only their new samples, and the
    // window's extremes and the phases' statistics read only theirs; the live analysis reads
    // them too.
    KeptPlot& livePlot() { return *m_Live_Plot; }
    analysis::PhaseScan& livePhases() { return *m_Live_Phases; }

    // The controls are made at their places in the window's construction sequence.
    void makePretestPanels();
    void makeStartButton();
    void makePatientBlinkTimer();
    void makeLimitPanels();
    void makeBorgValueLabels();
    void makeLiveTimers();
    void makePretestGuideBox();
    void makeValueLabels();
    void makeRestLapButtons();
    void makeLiveSampleControls();
    void makeReopenTimeLabel();
    void makeLiveControlControls();
    void makeMarksControls();
    void makeLiveGraphControls();
    void makeLiveClockControls();
    void makeLiveSoundControls();
    void connectLiveSample();
    void connectLiveControl();
    void connectMarks();
    void connectLiveGraph();
    void connectLiveClock();
    void connectLiveSound();
    // The live frame's indicators, laid out again by the frame's layout; the Borg boxes put back
    // by the menu's stop-and-reset.
    void layoutLiveIndicators();
    void Live_Borg_Boxes_Reset();
    // The Borg scale row at the foot of the live frame: laid out with the frame, and spread over
    // its frame for the scale in use when the window is activated.
    void layoutBorgScaleRow();
    void Borg_Scale_Row_Layout();

    // The live sample step: the time stamp of a received record and the step that stores it,
    // and whether the latest stored sample came after a filled reception gap.
    void System_Timer();
    void Blu_Data_Show();
    int Gap_Filled = 0;
    // The results of the phases reached so far, after every stored live sample.
    void Blu_6mw_Analysis();
    // The step's value display, which the result cells and reports read.
    platform::ControlArray<platform::Label> Label30;
    // The live SpO2 (Label34) and pulse (Label41) values in the rest and lap frame.
    platform::ControlArray<platform::Label> Label34;
    platform::ControlArray<platform::Label> Label41;

    void Blu_Stop_Processing();

private:
    void Live_Lap_Code(bool lapPress);
    void Live_Value_Show();
    void Live_No_Value_Show(int n);
    void Live_Limit_Show(int n);
    void Live_Redraw();
    void layoutLiveMonitor();

public:
    // Live test control: start and connection, measurement and walk start, end, automatic end.
    // The start/stop button drives the whole live test by its caption; the automatic end runs
    // after every receive event. Timer26 is stopped by the automatic end only.
    platform::Timer* Timer26 = nullptr;
    // The start/stop button in the live frame, and the reopen-time caption beside it.
    platform::SSCommand* SSCommand2 = nullptr;
    platform::Label* Label31 = nullptr;
    // The Borg step caption of the live panel ("60 秒").
    platform::ControlArray<platform::Label> Label71;
    // 1 while an end sequence (the operator's or the automatic one) is saving or waiting, so that
    // events arriving meanwhile start no second one.
    int Live_End_Running = 0;

    void SSCommand2_Click();
    void Live_Controls_Idle();
    void Live_Readouts_Reset();
    void SSCommand2_MouseEnter();
    void SSCommand2_MouseLeave();
    void Live_Auto_End_Check();

private:
    void Live_Start_Sequence();
    bool Live_Adapter_Reset();
    void Live_Start_Reset();
    void Live_Start_Panels();
    void Live_Start_Screen();
    void Live_Patient_Header();
    void Live_Start_Buffers();
    void Live_Port_Open(QString& openStart, QString& openEnd);
    void Live_Panel_Show();
    void Live_Failure(int number);
    void Live_Connect_Cancel();
    void Live_Connection_Wait(const QString& openStart, const QString& openEnd);
    void Live_Measure_Start();
    void Live_Give_Up();
    void Live_Walk_Start();
    void Live_End();
    void Live_Walk_Stop_Mark(bool fromWaitDialog);
    void Live_Save_Question();
    void Live_Discard_Question();
    void Live_Screen_Reset(bool borgStripToo);
    void Live_Back_To_Waiting();
    void Live_Teardown();
    void Live_Borg_Boxes_Unrated();
    void Live_Auto_End_Run();
    void Live_Remainder_Ask(int laps, const QString& distance, int maxMetres);
    void Live_Saved_Notice(bool saved, const QString& caption, const QString& text);
    void Live_Unsaved_Kept();
    void Live_Display_Stop();
    void Live_Auto_Remainder();
    bool Live_Auto_Save();
    void layoutLiveControl();

public:
    // Rest and lap marking, link reset and reconnect, Borg entry during the walk, pre-test panel,
    // button blinks and running times, distance-remainder question.
    // The running lap (0) and rest (1) times, the walk-standby prompt panel and its state, the
    // adapter-reset wait (0) and the rest and lap buttons' lock (1), and the live clock's own
    // Borg pick (1 while the clock answers a prompt itself).
    platform::ControlArray<platform::Label> Label26;
    // The rest (0) and lap (1) buttons, and the pre-test panel: the comment window (0), the
    // patient choice (1) and the pre-test explanation (2).
    platform::ControlArray<platform::SSCommand> SSCommand30;
    platform::ControlArray<platform::SSPanel> SSPanel16;
    // The editor of the pre-test explanation, over the graphs while it is open.
    platform::TextBox* Text4 = nullptr;
    // The limit panels of the live frame: SpO2 over its upper (0) and under its lower (1) line,
    // pulse over (2) and under (3) its lines; a passed line lights its panel.
    platform::ControlArray<platform::SSPanel> SSPanel5;
    platform::SSPanel* SSPanel11 = nullptr;
    platform::ControlArray<platform::Timer> Timer31;
    int Standby_Prompt_Shown = 0;
    int Standby_Prompt_Ticks = 0;
    int Borg_Clock_Entry = 0;

    void SSCommand30_Click(int Index);
    void SSCommand30_MouseEnter(int Index);
    void SSCommand30_MouseLeave(int Index);
    void Label19_Click(int Index);
    void Label50_Click(int Index);
    // The Borg value labels of the live panel's scale row: "11" .. "20" (0 .. 9), the star (10)
    // and "10" .. "0" (12 .. 23); a press picks its value for the minute's Borg box.
    platform::ControlArray<platform::Label> Label70;
    void Label70_Click(int Index);
    void Label70_MouseMove(int Index);
    void Frame49_MouseMove(int Index);
    void Label31_Click();
    void SSPanel16_Click(int Index);
    void SSPanel16_MouseEnter(int Index);
    void SSPanel16_MouseLeave(int Index);
    void Text4_GotFocus();
    void Text4_KeyDown(int& KeyCode, int Shift);
    void Text4_LostFocus();
    void SSPanel11_Click();
    void SSPanel5_Click(int Index);
    void Timer3_Timer();
    // The blink of the patient-selection panel.
    void Timer23_Timer();
    void Timer6_Timer();
    void Timer13_Timer();
    void Timer15_Timer();
    void Timer16_Timer();

private:
    void Lap_Press();
    void Lap_Ending();
    void Lap_Frame_Caption();
    void Rest_Press();
    void Rest_Fields_Write();
    void Click_Prompt();
    void Link_Wait(int ms);
    void Link_Reset();
    void Link_Check();
    void Link_Reconnect();
    bool Borg_Scale_Window();
    void Borg_Pick_Write(int Index);
    void Pretest_Guide_Edit();
    void layoutMarks();

public:
    // Live graph: plotting, frame and scales, extremes and header labels, time axis, rest overlay,
    // Borg marks.
    // The graph panel's frame lines: the prompt panel is laid out from them.
    platform::Line* Line1 = nullptr;
    platform::Line* Line9 = nullptr;

    void Blu_Make_Graph();
    void Range_Rest();
    void Blu_GF_Time_Show();
    void Blu_Analysis_Data();
    void Blu_Break_Haba_Set();
    void Blu_Break_Show();
    void Blu_Borg_Show1();
    void Blu_Borg_Show2();

private:
    void Live_Graph_Frame();
    void Live_Graph_Plot();
    void Live_Graph_Marks();
    void Live_Borg_Show(bool legs);
    void layoutLiveGraph();

public:
    // Live phases, measurement clock, Borg prompt panel, saving the live measurement, connection
    // check and time checks.
    // The minute bar of the Borg panel; the elapsed-label offset, the seconds walked, the Borg
    // entry made by the clock itself, and the good samples in a row of the connection check.
    platform::VSDraw* VSDraw4 = nullptr;
    int Clock_Offset_Sec = 0;
    int Walk_Elapsed_Sec = 0;
    int Borg_Auto_Entry = 0;
    int Check_Good_Count = 0;
    // Presses the start button for a walk test once the live step whose check found the link
    // ready has returned: the measurement start restarts the series that step is still drawing.
    platform::Timer* measureStartPress = nullptr;

    // Saves the finished live measurement; true when its pair of files was written.
    bool Blu_Data_PUT();
    // Steps of the live graph's draw: the phase display, the connection check's waiting count and
    // its good-sample check; the time checks close the live sample step's redraw.
    void Live_Phase_Show();
    void Live_Check_Wait();
    void Live_Check_Good();
    void measureStartPress_Timer();
    void Live_Time_Checks();
    void Timer11_Timer();
    void WT_6mw_Graph_Save();
    // The window after a live save: the history list shows the new test, the graph state goes
    // into its record, and the pre-registered patient file of the measurement is removed.
    // written: whether the new pair is in the data folder. Only then do the files of the shown
    // test change, the graph state go into the record and the pre-registered file go, so a
    // failed save never loses the patient's registration and a second save finds it still chosen.
    void liveSaveRefresh(const QString& baseName, bool written);
    // The comment of the walk as the comment window holds it.
    static QString liveCommentText();

private:
    void Live_Time_Over();
    void Live_Prompt_Popup(const QString& text);

public:
    // The live test's timers that the loading, the test opening, the screen reset, the menu bar
    // or other windows start or stop too: the blinks of the walk-start wait (Timer3), the
    // start/stop button (Timer6), the rest (Timer13), the lap (Timer15) and the
    // patient-selection panel (Timer23), the lap's running time (Timer16), the pulse beep
    // (Timer7), the alarm repeat (Timer8), the reception watchdog (Timer9), the chimes
    // (Timer10), the measurement clock (Timer11), the Borg prompt blink (Timer12), the connection
    // wait's bound (Timer20), the deferred clicks (Timer1, Timer28), the opening's redraw
    // (Timer29) and the chest-then-legs step of the Borg window (Timer50).
    platform::Timer* Timer1 = nullptr;
    platform::Timer* Timer3 = nullptr;
    platform::Timer* Timer6 = nullptr;
    platform::Timer* Timer7 = nullptr;
    platform::Timer* Timer8 = nullptr;
    platform::Timer* Timer9 = nullptr;
    platform::Timer* Timer10 = nullptr;
    platform::Timer* Timer11 = nullptr;
    platform::Timer* Timer12 = nullptr;
    platform::Timer* Timer13 = nullptr;
    platform::Timer* Timer15 = nullptr;
    platform::Timer* Timer16 = nullptr;
    platform::Timer* Timer20 = nullptr;
    platform::Timer* Timer23 = nullptr;
    platform::Timer* Timer28 = nullptr;
    platform::Timer* Timer29 = nullptr;
    platform::Timer* Timer50 = nullptr;

public:
    // Count-down and voice prompts, Borg entry window and prompt blink, prompt minutes, alarm
    // sound, pulse beep and watchdog, comment window, deferred clicks and guard timers.
    // The click guards, the walk-start wait prompt, the walking prompt's blink, the voice guard
    // and the alarm repeat.
    platform::Timer* Timer14 = nullptr;
    platform::Timer* Timer17 = nullptr;
    platform::Timer* Timer18 = nullptr;
    platform::Timer* Timer25 = nullptr;
    platform::Timer* Timer27 = nullptr;
    int Prompt_Shown = 0;
    int Prompt_Tick_Count = 0;
    int Reconnect_Count = 0;
    // 1 while a reconnect runs, its failure box included.
    int Reconnect_Running = 0;

    // The Borg prompt panel as the measurement clock drives it: the value labels, the prompt
    // caption and blink, the minute chime, the time-out in mid-minute and the entry window.
    // The colour of the value labels for this tick; none with both Borg inputs off.
    std::optional<std::uint32_t> tickColour();
    // Opens the prompt; popupRequested is set when the entry window is to open by itself.
    void open(std::uint32_t colour, bool& popupRequested);
    // Clears the prompt; the recovery variant also disables the star.
    void clear(bool recovery);
    // The panel during a walk without Borg input.
    void walkClosed();
    void minuteChime();
    // At seconds 30..34 of the measurement time: an open prompt is answered with "0" and closed,
    // and the entry window is closed.
    void timeOut();

    void Count_Down();
    void Borg_Input_Ichi_SET();
    void Timer1_Timer();
    void Timer7_Timer();
    void Timer8_Timer();
    void Timer9_Timer();
    void Timer10_Timer();
    void Timer12_Timer();
    void Timer14_Timer();
    void Timer17_Timer();
    void Timer18_Timer();
    void Timer20_Timer();
    void Timer25_Timer();
    void Timer27_Timer();
    void Timer28_Timer();
    void Timer29_Timer();
    void Timer31_Timer(int Index);
    void Timer50_Timer();

private:
    void Rx_Connect_Failed();
    void Reconnect_Display();
    void layoutLiveSound();

public:
    // The patient header and analysis screen emptied at the end of a live measurement.
    void Live_End_Header_Reset();

private:
    LiveFrame& f;
    std::unique_ptr<KeptPlot> m_Live_Plot;
    std::unique_ptr<ExtremesScan> m_Live_Extremes;
    std::unique_ptr<analysis::PhaseScan> m_Live_Phases;
};

}  // namespace live
