#pragma once

#include <QString>

// Texts of the live link's reset, link check and reconnect.
namespace device {

// Failure code of a reconnect whose reopening took more than 6 seconds.
constexpr int kReconnectTooSlow = 100;

inline const QString kReconnectOffered = QStringLiteral("<<<　 再接続  >>>");
inline const QString kReconnectDone = QStringLiteral("<<<   接続中  >>>");

// The settings text the link check gives the port: "9600,N, 8, 1".
QString linkCheckSettings();

// The message of a failed reconnect on registry row devSlot (0..9) and port comPort.
QString reconnectFailureText(int failureCode, int devSlot, int comPort);

// The failure code of a reconnect from the clock (whole seconds of the day) before and after the
// ports were touched.
int reconnectDelayCode(int secondsBefore, int secondsAfter);

}  // namespace device
