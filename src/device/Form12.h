#pragma once

#include <array>

#include "platform/Controls.h"
#include "platform/ElasticLight.h"
#include "platform/Form.h"

PEDION_DECLARE_FORM(Form12)

// The oximeter memory download window "データ ダウンロード": the selected device's settings, the
// download button whose caption is the state of a download, the progress strip, the list of the
// recordings found in the dump and the data-linking box.
class Form12 : public platform::Form {
    Q_OBJECT
public:
    Form12();

    platform::ElasticLight* vsElasticLight1 = new platform::ElasticLight(this);

    // The data shown in the main window, the two buttons "機種 選択" and "閉じる" and help.
    platform::Frame* Frame1 = new platform::Frame(this);
    platform::Label* Label1 = new platform::Label(Frame1);
    platform::Label* Label2 = new platform::Label(Frame1);
    platform::Label* Label3 = new platform::Label(Frame1);
    platform::ControlArray<platform::CommandButton> Command1 =
        platform::makeControls<platform::CommandButton>(Frame1, 0, 1);
    platform::Image* Image1 = new platform::Image(Frame1);

    // The selected device's communication settings.
    platform::ControlArray<platform::Frame> Frame45 =
        platform::makeControls<platform::Frame>(this, {9});
    platform::ControlArray<platform::Label> Label5 =
        platform::makeControls<platform::Label>(this, {0, 1, 6, 7, 8, 9, 10, 11});

    // The download button and the list of recordings with its column headings, the progress
    // strip, the model of the downloaded device and data linking.
    platform::SSCommand* SSCommand10 = new platform::SSCommand(this);
    platform::Frame* Frame5 = new platform::Frame(this);
    platform::VSDraw* VSDraw1 = new platform::VSDraw(Frame5);
    platform::ListBox* List1 = new platform::ListBox(Frame5);
    platform::ControlArray<platform::Label> Label47 =
        platform::makeControls<platform::Label>(Frame5, 3, 8);
    platform::Label* Label14 = new platform::Label(Frame5);
    platform::CheckBox* Check3 = new platform::CheckBox(Frame5);

    // The download port.
    platform::PDQComm* PDQComm1 = new platform::PDQComm(this);

    // Timer1 runs while a download is under way (the watchdog); Timer2 presses the download
    // button; Timer3, Timer5 and Timer27 are the trigger's, the reception guard's and the quiet
    // line's one-shot waits; Timer4 enables the download button again; Timer6 opens the registry.
    platform::Timer* Timer1 = new platform::Timer(this, 1000, false);
    platform::Timer* Timer2 = new platform::Timer(this, 100, false);
    platform::Timer* Timer3 = new platform::Timer(this, 3000, false);
    platform::Timer* Timer4 = new platform::Timer(this, 3000, false);
    platform::Timer* Timer5 = new platform::Timer(this, 15000, false);
    platform::Timer* Timer6 = new platform::Timer(this, 500, false);
    platform::Timer* Timer27 = new platform::Timer(this, 1000, false);

    // The window a recording opened from the list is shown in: the walk-test window, or the
    // long-recording window whose menu showed this window.
    enum class Destination { WalkTest, LongRecording };
    Destination Shown_For = Destination::WalkTest;
    // Shows this window modally for the window that asks for it.
    void showFor(Destination destination);

    // Row r of List1 (counted from 1) shows recording Row_Session[r].
    std::array<int, 252> Row_Session{};
    // 1 = the last trigger found no maker chosen.
    int No_Maker_Flag = 0;
    // Watchdog ticks without reception, and the progress marker's place on the strip.
    int Idle_Ticks = 0;
    qint32 Progress_Pos = 0;
    // 1 = the Ubix listing stopped at 200 recordings.
    int List_Full = 0;

    // The trigger of the selected device, and the end of a clock-correction download.
    void Blu_Memory_Dump();
    void PS_time_adjust_Reset();

    // Durations of the current recording into the list's column, and the linking marks.
    void Time_Calculation();
    void Time_Calculation_Memory_Gai();
    void Files_Connection_Select_Reset();
    void Check3_Click();

    void SSCommand10_Click();
    void SSCommand10_MouseMove();
    void SSCommand10_MouseLeave();
    void Command1_Click(int Index);
    void Command1_MouseMove(int Index);
    void Command1_MouseUp(int Index);
    void Frame1_MouseMove();
    void Frame45_MouseMove();
    void Label3_MouseMove();
    void Image1_MouseMove();
    void Image1_Click();

    void Timer1_Timer();
    void Timer2_Timer();
    void Timer3_Timer();
    void Timer4_Timer();
    void Timer5_Timer();
    void Timer6_Timer();
    void Timer27_Timer();

    // The receive event of the download port, with the event code the port reports.
    void PDQComm1_Comm_Event();
    void PDQComm1_Comm_Event(int CommEvent);

    // Opening a listed recording into the main window.
    void List1_DblClick();
    void List1_KeyDown(int& KeyCode, int Shift);
    // Clear of the main window's graphs once it shows the opened recording: at the lower edge of
    // the screen (Form12_open_show.cpp).
    void moveOutOfTheWay();

    // The download port opened on the port found in the port list, or on g_Com_Port
    // (Module1_ComPort.cpp).
    void Com_Port_Auto_Get12();
    void Com_Port_Open12();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(int& cancel, int mode) override;

private:
    // The opening of a listed recording into the long-recording window.
    void openForLongRecording();

    // The two readings of a dump, each with its listing; false when the reception ended the
    // event itself (a silent reset, or the clock correction).
    bool receiveNonin();
    bool receiveUbix();
    // The end of a download, after every listing; with the number of a failed step, or 0.
    void downloadEnd(int errorNumber);
    // A port event other than received data.
    void otherPortEvent();
    // The clock correction from the last recording of a Ubix dump.
    void clockCorrectionCapture();

    void layoutControls();
    void connectHandlers();
    // The steps of a press of the download button.
    void downloadPress();
    void resetProgressStrip();
    void stopReception(bool keepStopCaption);
    void resetListBeforeDownload();
    bool askToReplaceList();
    // False when the press ends before the main window is told of the download.
    bool downloadStartProper();
    // What the last download left beside the list: the device it named, the linking box and the
    // full-list note; a download shows the device of its own dump only.
    void downloadStateReset();
    void returnToIdle();
    void reportPressFailure(int errorNumber);
    // Caption, marked state off and the colours of a button at rest.
    void setButtonAtRest(const QString& caption);
    void enableMainPanels();
    void watchdogGiveUp();

    // The Ubix scan's number of recordings; the last of them is the clock correction's.
public:
    int Ubix_Scan_Count = 0;

private:
    friend class UbixDownloadProbe;
};
