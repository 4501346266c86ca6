#pragma once

#include <QDateTime>
#include <memory>

#include "platform/Controls.h"
#include "platform/Form.h"

namespace device::wristox {
class Link;
struct ConfigFields;
}  // namespace device::wristox

PEDION_DECLARE_FORM(Form4)

// The WristOx settings window: reads the device's clock and recording configuration when it
// loads, and writes them back, clears the memory and sets the serial data format on request.
class Form4 : public platform::Form {
    Q_OBJECT
public:
    Form4();
    ~Form4() override;

    // Frames first, so that the controls drawn over them stay on top.
    platform::ControlArray<platform::Frame> Frame6 =
        platform::makeControls<platform::Frame>(this, 0, 4);
    platform::Frame* Frame1 = new platform::Frame(this);

    // Device clock.
    platform::ControlArray<platform::Label> Label4 =
        platform::makeControls<platform::Label>(this, 0, 0);
    platform::ControlArray<platform::Label> Label5 =
        platform::makeControls<platform::Label>(this, 0, 0);
    platform::CommandButton* Command2 = new platform::CommandButton(this);

    // Recording options and the program schedule.
    platform::ControlArray<platform::OptionButton> Option2 =
        platform::makeControls<platform::OptionButton>(&Frame6[2], 0, 2);
    platform::ControlArray<platform::OptionButton> Option1 =
        platform::makeControls<platform::OptionButton>(Frame1, 0, 1);
    platform::CheckBox* Check1 = new platform::CheckBox(this);
    platform::ControlArray<platform::OptionButton> Option3 =
        platform::makeControls<platform::OptionButton>(&Frame6[3], 0, 2);
    platform::ControlArray<platform::Label> Label7 = platform::makeControls<platform::Label>(
        this, {0, 1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 12, 13, 14});
    platform::ControlArray<platform::Label> Label3 =
        platform::makeControls<platform::Label>(this, 0, 5);
    platform::ControlArray<platform::Label> Label6 =
        platform::makeControls<platform::Label>(this, 0, 5);
    platform::ControlArray<platform::Label> Label2 =
        platform::makeControls<platform::Label>(this, 0, 5);
    platform::ControlArray<platform::Label> Label1 =
        platform::makeControls<platform::Label>(this, 0, 1);

    // Patient ID, kept below the visible part of its frame.
    platform::TextBox* Text1 = new platform::TextBox(&Frame6[4]);
    platform::ControlArray<platform::CommandButton> Command1 =
        platform::makeControls<platform::CommandButton>(this, 0, 3);
    // The help icon: this window has no help page of its own.
    platform::Image* Image1 = new platform::Image(this);

    platform::PDQComm* PDQComm2 = new platform::PDQComm(this);
    platform::Timer* Timer2 = new platform::Timer(this, 1000, false);
    platform::Timer* Timer3 = new platform::Timer(this, 2000, false);
    platform::Timer* Timer33 = new platform::Timer(this, 2000, false);
    platform::Timer* Timer4 = new platform::Timer(this, 100, false);

    int Comm_Error = 0;
    int Model_No = 0;
    QString Clock_Date;
    qint32 Clock_Sec = 0;
    int Send_Result = 0;
    int Auto_Send = 0;
    int Quiet_Format = 0;
    int Read_Guard = 0;
    int BT_Flag = 0;
    int Start_Mode = 0;
    int Interval_Sec = 0;
    int Disp_Mode = 0;

    void Conect_Chk();
    void Send_3150();
    void send_3100() {}
    void Dis_chk();
    void Dis_chk2();
    void Dis_3();
    void kaishi_Time_keisan();

    void Command1_Click(int Index);
    void Command2_Click();
    void Check1_Click();
    void Option1_Click(int Index);
    void Option2_Click(int Index);
    void Option3_Click(int Index);
    void Timer2_Timer();
    void Timer4_Timer();
    void Image1_Click();

protected:
    void Form_Load() override;
    void Form_Activate() override;

private:
    void connectControls();
    void connectLooks();
    void greyAll();
    void selectOption(platform::OptionButton& option);
    void showConfig(const device::wristox::ConfigFields& fields);
    void readFailed();
    void readError(bool portRefused);
    // The device clock runs from the time it was taken (read or PC sync) plus the clock's
    // elapsed time since `takenAt`, so that ticks that come late or early never make it drift.
    void startDeviceClock(const QDateTime& takenAt);
    // The device clock at this moment, whole seconds.
    QDateTime deviceClockNow() const;
    void commandWrite();
    void commandMemoryClear();
    void commandDataFormat();
    void closeWindow();
    void reopenPort();
    void portFailure(const platform::CommError& error);
    QString rowAndPort(const QString& portWord) const;

    std::unique_ptr<device::wristox::Link> m_link;
    QDateTime m_clockTaken;
    QDateTime m_clockTakenAt;
    // A port failure of the quiet format command: its box's closing activates the window
    // again, which must not send once more.
    bool m_quietFormatFailed = false;
};
