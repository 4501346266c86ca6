/*
 * Carries out the memory clear and serial data format requests of the settings window. Both
 * disable their own button, open the port afresh through reopenPort, send one command over m_link
 * and judge the reply. A CommError from the opening ends either request in portFailure, which
 * picks the message by error number. Quiet_Format decides whether the format request speaks to the
 * user, and it is back at 0 after either ending.
 */
#include "common/StoreMessages.h"
#include "device/Form4.h"
#include "device/LinkGlobals.h"
#include "device/WristOxLink.h"
#include "platform/Beep.h"

namespace {

using namespace device::wristox;

}  // namespace

void Form4::reopenPort() {
    platform::closeIfOpen(*PDQComm2);
    m_link->open(g_Com_Port);
}

void Form4::commandMemoryClear() {
    Command1[2].setEnabled(false);
    const int answer = storemessages::ask(
        QStringLiteral(" メモリ消去"), QStringLiteral("メモリデータを消去しますか？ "), QString());
    try {
        reopenPort();
    } catch (const platform::CommError& error) {
        portFailure(error);
        return;
    }
    // Only the answer 1 goes on to the clear. On any other answer the port opened just above is
    // closed again and nothing is sent.
    if (answer != 1) {
        Command1[2].setEnabled(true);
        Timer2->setEnabled(true);
        platform::closeIfOpen(*PDQComm2);
        setMousePointer(DefaultPointer);
        return;
    }
    Timer2->setEnabled(true);
    const Reply reply = m_link->exchange({memoryClearCommand()}, 3);
    if (reply.timedOut) {
        m_link->close();
        platform::Beep();
        setMousePointer(DefaultPointer);
        storemessages::notify(QStringLiteral(" 送信"),
                              QStringLiteral("正しく送信できませんでした。 "));
        Command1[2].setEnabled(true);
        return;
    }
    // A reply that came but is no acknowledgement gets the same message as a timeout, only without
    // the beep.
    if (isAcknowledged(reply.bytes)) {
        storemessages::notify(QStringLiteral(" メモリ消去"),
                              QStringLiteral("メモリ消去しました。  "));
    } else {
        storemessages::notify(QStringLiteral(" 送信"),
                              QStringLiteral("正しく送信できませんでした。 "));
    }
    Command1[2].setEnabled(true);
    platform::closeIfOpen(*PDQComm2);
    setMousePointer(DefaultPointer);
}

void Form4::commandDataFormat() {
    Command1[3].setEnabled(false);
    // Taken once at the start, because portFailure clears Quiet_Format. A quiet run shows neither
    // the announcement nor the result, but a port failure is reported even then.
    const bool quiet = Quiet_Format == 1;
    try {
        reopenPort();
    } catch (const platform::CommError& error) {
        // Set before portFailure is called, since the message box opened there is what leads to
        // the next activation; afterwards would be too late.
        m_quietFormatFailed = quiet;
        portFailure(error);
        return;
    }
    if (!quiet) {
        storemessages::notify(QStringLiteral(" Serial Data Format"),
                              QStringLiteral("Serial Data Format #8 を設定します。 "));
    }
    Timer2->setEnabled(true);
    const Reply reply = m_link->exchange({dataFormatCommand()}, 1);
    if (reply.timedOut) {
        m_link->close();
        platform::Beep();
        setMousePointer(DefaultPointer);
        if (!quiet) {
            storemessages::notify(QStringLiteral(" 送信"),
                                  QStringLiteral("正しく送信できませんでした。 "));
        }
    } else if (isFormatAccepted(reply.bytes) && !quiet) {
        storemessages::notify(QStringLiteral(" Serial Data Format"),
                              QStringLiteral("Serial Data Format #8 を設定しました。 "));
    }
    Command1[3].setEnabled(true);
    platform::closeIfOpen(*PDQComm2);
    Quiet_Format = 0;
    setMousePointer(DefaultPointer);
}

void Form4::portFailure(const platform::CommError& error) {
    platform::Beep();
    // These two numbers mean that the port itself cannot be had, so the text sends the user to the
    // port number. Other numbers point to the adapter and the connected device.
    if (error.number() == platform::PDQComm::errInvalidPort ||
        error.number() == platform::PDQComm::errPortBusy) {
        storemessages::notifyTwoLines(
            QStringLiteral(" 警告"),
            rowAndPort(QStringLiteral(" Cpm_番号 ")) +
                QStringLiteral("は 使用中 または 存在 しません。"),
            QStringLiteral("正しい番号を確認の上、設定を変更して下さい。 "));
    } else {
        storemessages::notifyTwoLines(
            QStringLiteral(" 通信"),
            rowAndPort(QStringLiteral(" Cpm_番号 ")) + QStringLiteral(" の通信ができません。"),
            QStringLiteral("USBﾄﾞﾝｸﾞﾙ の装着および接続機器の状態を確認して下さい。 "));
    }
    Command1[2].setEnabled(true);
    Quiet_Format = 0;
    setMousePointer(DefaultPointer);
}
