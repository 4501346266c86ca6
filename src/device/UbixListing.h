#pragma once

#include <QByteArray>
#include <QStringList>
#include <functional>
#include <vector>

#include "device/UbixImage.h"

// The list of a Ubix download: recordings without a usable time, shorter than a minute or
// holding almost only invalid SpO2 codes are dropped, the rest ordered newest first.
namespace device {

constexpr int kUbixListLimit = 200;

struct UbixListing {
    // The listed recordings; after ordering, row k shows recording k of the table.
    int listed = 0;
    // The screening stopped at the limit.
    bool full = false;
    QStringList rows;
};

// True when (invalid + 1) / (all + 1) reaches 0.9 over the SpO2 codes of the recording.
bool ubixRecordingEmpty(const QByteArray& digitText, const UbixRecording& recording);

// Screens recordings 1.. of `table` in dump order, moves the kept ones down to 1..m and orders
// them newest first (on equal starts the one earlier in the dump first). `measure` gives the
// duration of recording i ("hh:mm:ss") before it is screened.
UbixListing listUbixRecordings(std::vector<UbixRecording>& table, const QByteArray& digitText,
                               const std::function<QString(int index)>& measure);

}  // namespace device
