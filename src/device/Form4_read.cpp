/*
 * Reads clock and configuration from the device and fills the panel with them. Conect_Chk frees
 * the port, asks for the clock and then the configuration, learns the model from the second reply,
 * enables the panel and starts the running clock. For a 3150 it goes on to showConfig, which
 * spreads the parsed fields over the controls. Timeouts and a refused clock end in readFailed
 * without a message, while port errors and broken replies end in readError with one.
 */
#include "common/StoreMessages.h"
#include "device/Form12.h"
#include "device/Form20.h"
#include "device/Form4.h"
#include "device/LinkGlobals.h"
#include "device/LiveReception.h"
#include "device/MainWindowRequests.h"
#include "device/WristOxLink.h"
#include "platform/Beep.h"
#include "platform/Clock.h"
#include "platform/Dora.h"

namespace {

using namespace device::wristox;

}  // namespace

void Form4::Conect_Chk() {
    // The guard swallows every second call: one that finds 1 sets it back to 0 and returns, and
    // the call after that reads again.
    if (Read_Guard == 1) {
        Read_Guard = 0;
        return;
    }
    Read_Guard = 1;
    try {
        m_link->prepare();
        // A serial port can be held by one opener at a time, so the main window's and Form20's
        // controls must let go of theirs before the link opens it.
        if (device::MainWindowRequests* main = device::loadedMainWindow()) {
            platform::closeIfOpen(*main->reception().PDQComm2);
        }
        if (Forms::Form20_Loaded()) {
            platform::closeIfOpen(*Forms::Form20().PDQComm1);
        }
        m_link->open(g_Com_Port);

        // The device tells its clock as it is asked, not when the reply is read after the
        // pause or the configuration; half of the told second had passed, on average.
        const QDateTime clockAsked = platform::Clock::current().now().addMSecs(-500);
        const Reply clock = m_link->readClock();
        if (clock.timedOut || isClockRefused(clock.bytes)) {
            readFailed();
            return;
        }
        const ConfigReply config = m_link->readConfig();
        if (config.state == ConfigState::Incomplete) {
            readFailed();
            return;
        }
        if (config.state == ConfigState::Broken) {
            readError(false);
            return;
        }
        Model_No = config.state == ConfigState::Model3100 ? 3100 : 3150;
        setCaption(Model_No == 3100 ? QStringLiteral("３１００ リストックス 設定")
                                    : QStringLiteral("３１５０ リストックス 設定"));

        // Reached only when both requests have been answered, so a timeout or a refused clock
        // never enables the panel.
        Dis_chk();
        const DeviceClock shown = parseClockReply(clock.bytes);
        Clock_Date = shown.date;
        Label4[0].setCaption(Clock_Date);
        Clock_Sec = shown.seconds;
        // Negative seconds stand for a time that cannot be shown; the label is then left empty.
        Label5[0].setCaption(Clock_Sec >= 0 ? platform::dora::Num2Time(Clock_Sec) : QString());
        startDeviceClock(clockAsked);

        if (Model_No == 3100) {
            // A 3100 has no settings to read: the window is done with the port.
            m_link->close();
            setMousePointer(DefaultPointer);
            return;
        }
        Check1->show();
        const auto fields = parseConfigReply(config.bytes);
        if (!fields) {
            readError(false);
            return;
        }
        showConfig(*fields);
        m_link->close();
        setMousePointer(DefaultPointer);
    } catch (const platform::CommError& error) {
        readError(error.number() == platform::PDQComm::errInvalidPort ||
                  error.number() == platform::PDQComm::errPortBusy);
    }
}

void Form4::showConfig(const ConfigFields& fields) {
    // A value outside the known ones leaves the control and its stored number as they were; the
    // fields below are treated the same way.
    if (fields.bluetooth == 1 || fields.bluetooth == 2) {
        Check1->setValue(fields.bluetooth == 1 ? 1 : 0);
        BT_Flag = fields.bluetooth;
    }
    // The reverse of the table in Option3_Click: mode 2 belongs to index 2 and mode 3 to index 1.
    switch (fields.startMode) {
        case 1:
            selectOption(Option3[0]);
            break;
        case 2:
            selectOption(Option3[2]);
            break;
        case 3:
            selectOption(Option3[1]);
            break;
        default:
            break;
    }
    if (fields.interval == 1 || fields.interval == 2 || fields.interval == 4) {
        selectOption(Option2[fields.interval == 4 ? 2 : fields.interval - 1]);
    }
    // Set after the start mode, because Option3_Click may itself select Option1[0]; in this order
    // the device's own display value wins.
    if (fields.display == 1 || fields.display == 2) {
        selectOption(Option1[fields.display - 1]);
    }
    // Start n to index n - 1, stop n to index n + 2.
    constexpr int kLabelIndex[6] = {0, 3, 1, 4, 2, 5};
    // For example i = 3 is stop 2 and goes to label 4. Send_3150 uses the same table to put the
    // labels back into device order.
    for (int i = 0; i < 6; ++i) {
        const ProgramLabels labels = programLabels(fields.programs[i]);
        Label3[kLabelIndex[i]].setCaption(labels.date);
        Label6[kLabelIndex[i]].setCaption(labels.time);
    }
    Text1->setText(fields.patientId);
    // Label7[10] to Label7[13] are also storage: Send_3150 takes these four values from the
    // captions and writes them back. Changing the captions changes what is sent.
    Label7[10].setCaption(fields.softwareNumber);
    Label7[11].setCaption(fields.softwareRevision);
    Label7[12].setCaption(fields.deviceData1);
    Label7[13].setCaption(fields.deviceData2);
    Label7[14].setCaption(fields.tail);
}

void Form4::readFailed() {
    // The same code that a timed-out write leaves in Comm_Error.
    Comm_Error = 100;
    m_link->close();
    platform::Beep();
}

void Form4::readError(bool portRefused) {
    setMousePointer(DefaultPointer);
    if (portRefused) {
        storemessages::notifyTwoLines(
            QStringLiteral(" 警告"),
            rowAndPort(QStringLiteral(" Com_Port番号 ")) +
                QStringLiteral(" は 使用中 または 存在しません。"),
            QStringLiteral("正しい番号を確認の上,設定を変更して下さい。 "));
    } else {
        storemessages::notifyTwoLines(
            QStringLiteral(" 通信"),
            rowAndPort(QStringLiteral(" Com_Port番号 ")) +
                QStringLiteral(" との 通信ができません。"),
            QStringLiteral("USBﾄﾞﾝｸﾞﾙ の装着および機器の状態を確認して下さい。"));
    }
    setMousePointer(DefaultPointer);
}
