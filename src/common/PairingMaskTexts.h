#pragma once

#include <QString>

namespace device {

// What the pairing window shows in place of a secret or a missing name: the PIN line of slot 0
// never shows the PIN itself.
inline const QString kPinMask = QStringLiteral("******");
// The text of the pairing window's device-name box while no device name was taken.
inline const QString kNoDeviceName = QStringLiteral("*******************");

}  // namespace device
