#pragma once

#include <gtest/gtest.h>

#include <QString>

#include "TestFolder.h"
#include "store/DeviceRecord.h"
#include "store/Globals.h"

namespace road {

// The oximeter registry as the oximeter window leaves it with the clinic's device on COM3,
// chosen by hand.
inline void chooseOximeter(const QString& maker, const QString& model) {
    Device_Record = {};
    Device_Record.Com_Port = 3;
    Device_Record.Device_Com_Port[0] = 3;
    Device_Record.Maker[0] = store::deviceFixed(maker, store::kDeviceNameBytes);
    Device_Record.Model[0] = store::deviceFixed(model, store::kDeviceNameBytes);
    Device_Record.Data_Bits[0] = 8;
    Device_Record.Stop_Bits[0] = 1;
    Device_Record.Baud[0] = 9600;
    Device_Record.Parity[0] = "N";
    Device_Record.Interval_Sec[0] = 2;
    Device_Record.Com_Port_By_Hand = 1;
    Device_Record.Clock_Valid_Days = 30;
    ASSERT_TRUE(store::writeDeviceRecord(testsupport::pathInProgramFolder("Pulse_Model.FIL")));
}

}  // namespace road
