#pragma once

#include <QString>
#include <optional>

// Lap times typed into the lap page's thirty lap-time boxes: the keys they take and the text an
// entry becomes when Enter confirms it.
namespace mainwindow::lapentry {

// Digits, Backspace, Enter, and a "." while the text holds none yet.
bool acceptsKey(int keyAscii, const QString& text);

struct LapEntry {
    enum Kind {
        // Already a lap time "mm分ss秒": nothing to change or recompute.
        Kept,
        // The lap time to show, empty for no lap.
        Changed,
        // 60 minutes or more, or characters that are no minutes and seconds: not a lap time.
        Refused,
    };
    Kind kind = Kept;
    QString text;
};

// Digits before a "." are minutes, after it seconds ("5.3" is 05分30秒); without a point the
// first two digits are minutes and the next two seconds, a shorter entry filled with zeros on
// the left ("130" is 01分30秒). Seconds of 60 or more carry into the minutes. A text with "秒"
// out of place is no lap.
LapEntry normaliseLapEntry(const QString& text);

// The box that Enter moves to; nothing after the last two.
std::optional<int> nextLapBox(int index);

}  // namespace mainwindow::lapentry
