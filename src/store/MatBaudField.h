#pragma once

#include <QtGlobal>
#include <optional>

// The start mat's baud rate in its 16-bit field of the parameter record. Rates up to 32767 are
// stored as they are. The faster rates the start mat offers (38400 to 921600) do not fit, so
// they are stored as minus their hundreds: 115200 as -1152. No real rate is negative, so the
// two forms never meet, and files that hold only the slower rates read as before.
namespace store {

// The field for a rate; none for a rate the field cannot hold (negative, or above 32767 and
// not a whole number of hundreds), which then leaves the field as it was.
std::optional<qint16> matBaudField(int rate);

// The rate a stored field stands for.
int matBaudRate(qint16 field);

}  // namespace store
