#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

// The texts the pairing window sends to its Bluetooth adapter. Every command goes out as its
// text followed by CR LF in one write; nobody waits for a reply before the next step.
namespace device {

// An empty partner-address slot as the adapter's registers take it.
inline const QString kEmptyAdapterAddress = QStringLiteral("000000000000");

// The adapter information query, whose reply the receive handler reads for the adapter's mode.
inline const QString kAdapterInfoQuery = QStringLiteral("AT+BTINFO?");

// The fixed commands of the AT-command list, in the order the list offers them.
QStringList adapterCommandList();

// `command` followed by CR LF, one byte a character.
QByteArray adapterFrame(const QString& command);

// "ATD " and the address.
QString adapterConnectCommand(const QString& address);

// "AT+BTMODE,n", "AT+MULTI,n", "ATOn".
QString adapterModeCommand(int mode);
QString adapterMultiCommand(int scheme);
QString adapterChannelCommand(int channel);

// "ATSnn=" and the address without blanks at its ends, or the empty slot's zeros when the
// address is empty or the window's "no address" text.
QString adapterRegisterCommand(int registerNumber, const QString& address);

// "AT+BTKEY=" and the PIN without blanks at its ends; none for an empty PIN or the mask.
std::optional<QString> adapterKeyCommand(const QString& pin);

// The key command as the data list shows it: the PIN masked.
QString adapterKeyCommandShown();

}  // namespace device
