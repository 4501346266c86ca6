#pragma once

#include "device/DeviceTableRules.h"
#include "platform/Beep.h"
#include "platform/Colors.h"
#include "platform/ControlArray.h"
#include "platform/OptionButton.h"

// The focus colours and key filter the cells of both device tables follow.
namespace device::tables {

// The cell being edited takes the current colour, the rest of its column the normal one.
template <class T>
void markCurrent(const platform::ControlArray<T>& column, int index) {
    for (const auto& [k, cell] : column) {
        cell->setBackColor(k == index ? kCurrentColour : platform::syscolor::kWindowBackground);
    }
}

// A cell leaving the focus keeps the current colour only in the selected row, which the row
// buttons record by their colour.
template <class T>
void markLeft(T& cell, const platform::OptionButton& rowButton) {
    cell.setBackColor(rowButton.backColor() == kSelectedRowColour
                          ? kCurrentColour
                          : platform::syscolor::kWindowBackground);
}

// Values come from the lists only: a typed key is refused.
inline void refuseKey(int& keyAscii) {
    platform::Beep();
    keyAscii = 0;
}

}  // namespace device::tables
