#pragma once

#include <QString>

#include "store/DeviceRecord.h"

// The oximeter registry a program folder starts with: the maker and model catalogue that the
// selection window offers, and a first by-hand row for a WristOx on COM3 sending Continua frames
// once a second, the simulated oximeter's default.
namespace device {

constexpr int kDefaultComPort = 3;

DeviceRegistryRecord defaultDeviceRecord();

// Writes the default registry as Pulse_Model.FIL of folder (ending with "/") when the file is
// missing or empty. True when it wrote the file.
bool writeDefaultDeviceRegistry(const QString& folder);

}  // namespace device
