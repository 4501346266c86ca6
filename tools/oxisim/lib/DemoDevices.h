#pragma once

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>

#include "AtAdapter.h"

// What the simulator's settings and adapter modes play, so that the program's windows have
// something to show: a WristOx2 3150's settings and the oximeter a Bluetooth adapter finds.
namespace oxisim {

// The 134-byte settings block of a 3150: Bluetooth on, start by program, 2 s, full display,
// programs on the three days after `today` (08:30 to 11:30, then 09:00 to 10:00 twice), patient
// ID "DEMO-0001", software "0412" revision "R03".
QByteArray demoSettingsBlock(const QDate& today);

inline const QString kDemoAdapterAddress = QStringLiteral("0001950A1B2C");
inline const QString kDemoOximeterAddress = QStringLiteral("00A096112233");
inline const QString kDemoOximeterName = QStringLiteral("WristOx2");
inline const QString kDemoOximeterPin = QStringLiteral("1234");

// The oximeter an inquiry finds and a connect with its PIN reaches.
QList<AtAdapter::Device> demoAdapterDevices();

}  // namespace oxisim
