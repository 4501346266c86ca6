#pragma once

#include <QString>

#include "store/DeviceRecord.h"

namespace testsupport {

// The oximeter registry as the oximeter window leaves it with one device chosen by hand on COM3
// at 9600,N,8,1 recording every 2 s, written as Pulse_Model.FIL of folder (ending with "/").
inline bool writeByHandOximeter(const QString& folder, const QString& maker, const QString& model,
                                const QString& memo = QString()) {
    constexpr int kComPort = 3;
    Device_Record = {};
    Device_Record.Com_Port = kComPort;
    Device_Record.Device_Com_Port[0] = kComPort;
    Device_Record.Maker[0] = store::deviceFixed(maker, store::kDeviceNameBytes);
    Device_Record.Model[0] = store::deviceFixed(model, store::kDeviceNameBytes);
    if (!memo.isEmpty()) {
        Device_Record.Memo[0] = store::deviceFixed(memo, store::kDeviceMemoBytes);
    }
    Device_Record.Data_Bits[0] = 8;
    Device_Record.Stop_Bits[0] = 1;
    Device_Record.Baud[0] = 9600;
    Device_Record.Parity[0] = "N";
    Device_Record.Interval_Sec[0] = 2;
    Device_Record.Com_Port_By_Hand = 1;
    Device_Record.Clock_Valid_Days = 30;
    return store::writeDeviceRecord(folder + QStringLiteral("Pulse_Model.FIL"));
}

}  // namespace testsupport
