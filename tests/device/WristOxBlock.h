#pragma once

#include <QByteArray>

#include "device/WristOxProtocol.h"

namespace wristoxtest {

// A 3150 configuration block the test chooses: by default Bluetooth on, program, 2 s, full
// display; program 1 from 2025/04/01 08:30 to 11:30, programs 2 and 3 after it.
inline QByteArray block(const QByteArray& codes = "1221", const QByteArray& patientId = "PAT-7") {
    QByteArray bytes(1, '\0');
    bytes += codes;
    bytes +=
        "2504010830"
        "2504011130"
        "2504020900"
        "2504021000"
        "2504031000"
        "2504041000";
    bytes += patientId.leftJustified(device::wristox::kPatientIdBytes, '\0');
    bytes +=
        "0412"
        "R03"
        "ABCDEF"
        "GHIJKL";
    return bytes;
}

}  // namespace wristoxtest
