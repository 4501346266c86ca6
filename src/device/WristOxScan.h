#pragma once

#include <QByteArray>
#include <QDate>
#include <QStringList>
#include <array>
#include <functional>

// The scan of a WristOx or "2500" dump, cut at its first sync, into the download table
// (DownloadGlobals.h) and the rows of the download list.
namespace device {

struct RecordingScan {
    // The rows of the list in order; rowSession[r] is the recording shown in row r (from 1).
    QStringList rows;
    std::array<int, 252> rowSession{};
};

// Scans the digit text `text` (positions 1-based, three characters a byte) and fills the
// recording slots, g_DL_Session_Count (left at the last recording read or one above),
// g_DL_Count, g_Sample_Interval and the current-recording texts. A recording whose start day
// is 0 is dated back from `today`. `onStep` runs once per `step` sample groups with the
// progress position (text position / step).
RecordingScan scanRecordings(const QByteArray& text, bool wristox, const QDate& today, qint64 step,
                             const std::function<void(qint64 position)>& onStep = {});

}  // namespace device
