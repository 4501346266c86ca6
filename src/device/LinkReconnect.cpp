/*
 * Supplies the port settings text, the failure message and the delay check for reconnecting the
 * live link, with numbers formatted by signedNumber.
 */
#include "device/LinkReconnect.h"

#include "device/LapRestMarks.h"

namespace device {

QString linkCheckSettings() {
    return QStringLiteral("9600,N,") + signedNumber(8) + QStringLiteral(",") + signedNumber(1);
}

QString reconnectFailureText(int failureCode, int devSlot, int comPort) {
    // The slot counts from 0 but is shown from 1, with signedNumber's blank before it: slot 2
    // appears as "No_ 3".
    const QString head = QStringLiteral("No_") + signedNumber(devSlot + 1) +
                         QStringLiteral(" Com Port番号 ") + signedNumber(comPort);
    if (failureCode == 8002 || failureCode == 8005) {
        return head + QStringLiteral("　は 既に使用済み、又は存在しない番号です。") +
               QStringLiteral("\r\r") +
               QStringLiteral(
                   "USBドングルまたはケーブル接続を確認の上、正しいComPort番号を設定して"
                   "下さい。　　　");
    }
    return head + QStringLiteral(" は通信不能です。") + QStringLiteral("\r\r") +
           QStringLiteral("接続機器、通信ケーブル 及び　通信設定を確認して下さい。");
}

int reconnectDelayCode(int secondsBefore, int secondsAfter) {
    // Exactly 6 seconds still passes: from 10 to 16 gives 0, from 10 to 17 gives
    // kReconnectTooSlow.
    return secondsAfter - secondsBefore > 6 ? kReconnectTooSlow : 0;
}

}  // namespace device
