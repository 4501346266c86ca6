/*
 * Writes the clock and the configuration to the device and reports the outcome. commandWrite
 * checks the schedule, sends according to Model_No and then judges Send_Result. Send_3150 builds
 * that number from 1 for an acknowledged clock and 2 for an acknowledged configuration, so 3 means
 * that both arrived. Auto_Send marks a write whose success is not announced, and it is cleared
 * once used.
 */
#include "common/StoreMessages.h"
#include "device/Form4.h"
#include "device/LinkGlobals.h"
#include "device/LiveReception.h"
#include "device/MainWindowRequests.h"
#include "device/WristOxLink.h"
#include "platform/Beep.h"
#include "platform/MsgBox.h"

namespace {

using namespace device::wristox;

}  // namespace

void Form4::commandWrite() {
    platform::closeIfOpen(*PDQComm2);
    Command1[0].setEnabled(false);
    int unset = 0;
    // The results come from kaishi_Time_keisan. The question is asked only if all six read 00:00
    // in start mode 2; a single other value brings the count to 5 and the write goes ahead.
    for (int i = 0; i < 6; ++i) {
        unset += Label2[i].caption() == QStringLiteral("00:00") ? 1 : 0;
    }
    if (Start_Mode == 2 && unset == 6) {
        const int answer = platform::MsgBox(
            QStringLiteral(
                "  プログラムの日付/時間設定に誤りがあります。        \r\n\n   送信しますか？"),
            platform::vbYesNo | platform::vbDefaultButton2 | platform::vbInformation,
            QStringLiteral("プログラム"));
        // No is the default button, so a plain Enter sends nothing. Auto_Send is dropped as well,
        // or the next write by hand would pass for an automatic one.
        if (answer != platform::vbYes) {
            Command1[0].setEnabled(true);
            Auto_Send = 0;
            Timer2->setEnabled(false);
            setMousePointer(DefaultPointer);
            return;
        }
    }
    if (Model_No == 3150) {
        Send_3150();
    } else {
        send_3100();
    }
    Command1[0].setEnabled(true);
    if (Send_Result == 3) {
        // An automatic write that succeeds stays silent; one that fails is still reported, with a
        // text of its own.
        if (Auto_Send == 1) {
            Auto_Send = 0;
        } else {
            storemessages::notify(QStringLiteral(" 送信"),
                                  QStringLiteral("正しく送信を完了しました。 "));
        }
    } else if (Auto_Send == 1) {
        Auto_Send = 0;
        storemessages::notify(QStringLiteral(" 送信"),
                              QStringLiteral("正しく受信できませんでした。 再受信して下さい。 "));
    } else {
        storemessages::notify(QStringLiteral(" 送信"),
                              QStringLiteral("正しく受信できませんでした。  "));
    }
    Command1[0].setEnabled(true);
    Timer2->setEnabled(false);
    setMousePointer(DefaultPointer);
}

void Form4::Send_3150() {
    // Shared ending of both exchanges. It takes back a part already earned: if the clock was
    // acknowledged and the configuration then timed out, Send_Result is 0 and not 1.
    const auto timeoutEnding = [this] {
        Comm_Error = 100;
        m_link->close();
        setMousePointer(DefaultPointer);
        Send_Result = 0;
        platform::Beep();
    };
    try {
        m_link->prepare();
        Send_Result = 0;
        if (device::MainWindowRequests* main = device::loadedMainWindow()) {
            platform::closeIfOpen(*main->reception().PDQComm2);
        }
        m_link->open(g_Com_Port);

        // The clock written is the device clock at the moment of the write, not the last
        // second the panel showed.
        QString clockDate = Label4[0].caption();
        QString clockTime = Label5[0].caption();
        // The running clock can be used only if a clock was taken and the panel still shows a
        // date, which Dis_3 empties. Otherwise the captions are sent as they stand.
        if (m_clockTaken.isValid() && !clockDate.trimmed().isEmpty()) {
            const QDateTime now = deviceClockNow();
            clockDate = now.toString(QStringLiteral("yyyy/MM/dd"));
            clockTime = now.toString(QStringLiteral("hh:mm:ss"));
        }
        const Reply clock = m_link->exchange({clockWrite(clockDate, clockTime)}, 3);
        if (clock.timedOut) {
            timeoutEnding();
            return;
        }
        // A clock that is answered but not acknowledged does not stop the write. The configuration
        // still follows, and Send_Result can then reach 2 at most.
        if (isAcknowledged(clock.bytes)) {
            Send_Result += 1;
        }

        // Mode, interval, display and Bluetooth come from the numbers the click handlers and
        // showConfig stored, not from the controls themselves.
        ConfigValues values;
        values.bluetooth = BT_Flag;
        values.startMode = Start_Mode;
        values.interval = Interval_Sec;
        values.display = Disp_Mode;
        constexpr int kLabelIndex[6] = {0, 3, 1, 4, 2, 5};
        for (int i = 0; i < 6; ++i) {
            values.programs[i] = {Label3[kLabelIndex[i]].caption(),
                                  Label6[kLabelIndex[i]].caption()};
        }
        values.patientId = Text1->text();
        values.softwareNumber = Label7[10].caption();
        values.softwareRevision = Label7[11].caption();
        values.deviceData1 = Label7[12].caption();
        values.deviceData2 = Label7[13].caption();
        const auto block = buildConfigBlock(values);
        if (!block) {
            // Joins the path of the port errors below, with their beep and message. No piece of
            // the configuration has been sent by then, but the clock write has already been made.
            throw platform::CommError(0, "the configuration cannot be sent");
        }
        const auto pieces = configWrite(*block);
        // The pieces go out as one exchange with a single reply, so the configuration is
        // acknowledged as a whole.
        const Reply config = m_link->exchange({pieces.begin(), pieces.end()}, 3);
        if (config.timedOut) {
            timeoutEnding();
            return;
        }
        if (isAcknowledged(config.bytes)) {
            Send_Result += 2;
        }
        m_link->close();
        setMousePointer(DefaultPointer);
    } catch (const platform::CommError&) {
        platform::Beep();
        setMousePointer(DefaultPointer);
        storemessages::notifyTwoLines(
            QStringLiteral(" 通信"),
            QStringLiteral("Com_Port番号  ") + QString::number(g_Com_Port) +
                QStringLiteral(" との通信ができません。"),
            QStringLiteral("USBﾄﾞﾝｸﾞﾙ の装着および機器の状態を確認して下さい。 "));
    }
}
