#include "device/AdapterCommands.h"

#include "common/PairingMaskTexts.h"
#include "store/TimeText.h"

namespace device {

QStringList adapterCommandList() {
    return {
        QStringLiteral("+++"),         QStringLiteral("ATZ"),         QStringLiteral("ATD"),
        QStringLiteral("AT+BTINQ?"),   QStringLiteral("AT+BTSCAN"),   QStringLiteral("AT+BTCANCEL"),
        QStringLiteral("ATH"),         QStringLiteral("ATO1"),        QStringLiteral("ATO2"),
        QStringLiteral("ATO3"),        QStringLiteral("ATO4"),        QStringLiteral("AT+MULTI,0"),
        QStringLiteral("AT+MULTI,1"),  QStringLiteral("AT+MULTI,2"),  QStringLiteral("AT+MLIST?"),
        QStringLiteral("AT+BTINFO?"),  QStringLiteral("AT+BTMODE,0"), QStringLiteral("AT+BTMODE,1"),
        QStringLiteral("AT+BTMODE,2"), QStringLiteral("AT+BTMODE,3"), QStringLiteral("ATS46?"),
        QStringLiteral("ATS54?"),      QStringLiteral("ATS55?"),      QStringLiteral("ATS56?"),
        QStringLiteral("ATS1=0"),      QStringLiteral("ATS1=1")};
}

QByteArray adapterFrame(const QString& command) {
    return (command + QStringLiteral("\r\n")).toLatin1();
}

QString adapterConnectCommand(const QString& address) {
    return QStringLiteral("ATD ") + address;
}

QString adapterModeCommand(int mode) {
    return QStringLiteral("AT+BTMODE,") + QString::number(mode);
}

QString adapterMultiCommand(int scheme) {
    return QStringLiteral("AT+MULTI,") + QString::number(scheme);
}

QString adapterChannelCommand(int channel) {
    return QStringLiteral("ATO") + QString::number(channel);
}

QString adapterRegisterCommand(int registerNumber, const QString& address) {
    const QString trimmed = store::trimBlanks(address);
    const bool empty = trimmed.isEmpty() || trimmed == device::kNoDeviceName;
    return QStringLiteral("ATS") + QString::number(registerNumber) + QLatin1Char('=') +
           (empty ? kEmptyAdapterAddress : trimmed);
}

std::optional<QString> adapterKeyCommand(const QString& pin) {
    const QString trimmed = store::trimBlanks(pin);
    if (trimmed.isEmpty() || trimmed == device::kPinMask) {
        return std::nullopt;
    }
    return QStringLiteral("AT+BTKEY=") + trimmed;
}

QString adapterKeyCommandShown() {
    return QStringLiteral("AT+BTKEY=") + device::kPinMask;
}

}  // namespace device
