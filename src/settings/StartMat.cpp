/*
 * Builds the settings text for the mat's port, judges how long the opening took and words the
 * message for a failed one. The functions only compute: nothing here opens the port or shows a
 * box.
 */
#include "settings/StartMat.h"

#include "platform/PDQComm.h"

namespace settings {

namespace {

const QString kMatCheckAdvice =
    QStringLiteral("接続機器、通信ケーブル 及び 通信設定を確認して下さい。       ");

// Numbers as the boxes show them: a blank before a number that is not negative.
QString portNumberText(int port) {
    return (port < 0 ? QString() : QStringLiteral(" ")) + QString::number(port);
}

}  // namespace

QString matSettingsText(int baud, int parity, int dataBits, int stopBits) {
    static const QString kLetters[] = {QStringLiteral("N"), QStringLiteral("M"),
                                       QStringLiteral("S"), QStringLiteral("E"),
                                       QStringLiteral("O")};
    // The range test keeps the index inside the array. Without a letter the commas remain, as in
    // "9600,,8,1".
    const QString letter = parity >= 0 && parity <= 4 ? kLetters[parity] : QString();
    return QString::number(baud) + u',' + letter + u',' + QString::number(dataBits) + u',' +
           QString::number(stopBits);
}

bool matOpenedInTime(int firstSecondOfDay, int secondSecondOfDay) {
    // From 86398 to 2, across midnight, the difference is -86396, which passes.
    return secondSecondOfDay - firstSecondOfDay <= 6;
}

MatFailureBox matFailureBox(int error, int port) {
    const QString start = QStringLiteral("スタートマット用 ") + QStringLiteral(" Com Port番号 ") +
                          portNumberText(port);
    // Only these two codes put the blame on the port number; any other value, whatever it means,
    // falls through to the second box.
    if (error == platform::PDQComm::errInvalidPort || error == platform::PDQComm::errPortBusy) {
        return {QStringLiteral("警告"),
                start + QStringLiteral("　は 既に使用済み、又は存在しない番号です。") +
                    QStringLiteral("\r\r") + kMatCheckAdvice};
    }
    return {
        QStringLiteral("スタートマット端末通信"),
        start + QStringLiteral("との 通信が不能です。") + QStringLiteral("\r\n") + kMatCheckAdvice};
}

}  // namespace settings
