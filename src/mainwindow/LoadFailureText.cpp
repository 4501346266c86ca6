/*
 * Builds the failure notice from slot, port and error code, where the code only chooses between
 * two pairs of reason and advice.
 */
#include "mainwindow/LoadFailureText.h"

namespace mainwindow {

namespace {

// A number as the notices write it: a blank where a minus would stand.
QString signPlace(int number) {
    return number < 0 ? QString::number(number) : u' ' + QString::number(number);
}

}  // namespace

QString loadFailureText(int devSlot, int comPort, int code) {
    const bool portProblem = code == 8002 || code == 8005;
    const QString reason = portProblem
                               ? QStringLiteral("　は 既に使用済み、又は存在しない番号です。")
                               : QStringLiteral(" は通信不能です。");
    const QString advice =
        portProblem ? QStringLiteral(
                          "USBドングルまたはケーブル接続を確認の上、正しいComPort番号を設定して下"
                          "さい。　　　")
                    : QStringLiteral("接続機器、通信ケーブル 及び　通信設定を確認して下さい。");
    // Slot 0 on port 3 begins "No_ 1 Com Port番号  3"; the second blank before the 3 comes from
    // signPlace.
    return QStringLiteral("No_") + signPlace(devSlot + 1) + QStringLiteral(" Com Port番号 ") +
           signPlace(comPort) + reason + QStringLiteral("\r\r") + advice;
}

}  // namespace mainwindow
