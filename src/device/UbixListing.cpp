#include "device/UbixListing.h"

#include "device/DigitText.h"
#include "device/DownloadRows.h"
#include "platform/Dora.h"

namespace device {

namespace {

constexpr int kUbixListingMinSeconds = 60;

bool ubixInvalidCode(int code) {
    switch (code) {
        case 101:
        case 102:
        case 103:
        case 251:
        case 252:
        case 253:
            return true;
        default:
            return false;
    }
}

// Start date and time as the number yyyymmddhhmmss; 0 when they hold no digits.
qint64 ubixListingKey(const UbixRecording& recording) {
    QString digits = recording.startDate.trimmed() + recording.startTime.trimmed();
    digits.remove(QLatin1Char('/'));
    digits.remove(QLatin1Char(':'));
    bool ok = false;
    const qint64 key = digits.toLongLong(&ok);
    return ok ? key : 0;
}

bool ubixListingDropped(const QByteArray& digitText, const UbixRecording& recording) {
    const QString endTime = recording.endTime.trimmed();
    return platform::dora::Time2Num(recording.length) < kUbixListingMinSeconds ||
           endTime == QLatin1String("55:55:55") || endTime.isEmpty() ||
           !platform::dora::ClockTime2Num(recording.endTime) ||
           ubixRecordingEmpty(digitText, recording);
}

}  // namespace

bool ubixRecordingEmpty(const QByteArray& digitText, const UbixRecording& recording) {
    qint64 invalid = 0;
    qint64 valid = 0;
    for (qint64 p = recording.startPos; p <= recording.endPos; p += 6) {
        // A recording from offset 0 without a marker starts off its groups; its codes are
        // read from the group that holds that position.
        if (p == 9) {
            p = 7;
        }
        // A group beyond the text reads as 0, which is a valid code.
        if (ubixInvalidCode(groupValue(digitText, p))) {
            ++invalid;
        } else {
            ++valid;
        }
    }
    return double(invalid + 1) / double(invalid + valid + 1) >= 0.9;
}

UbixListing listUbixRecordings(std::vector<UbixRecording>& table, const QByteArray& digitText,
                               const std::function<QString(int index)>& measure) {
    UbixListing listing;
    int skipped = 0;
    for (int i = 1; i < int(table.size()); ++i) {
        table[i].length = measure(i);
        if (ubixListingDropped(digitText, table[i])) {
            ++skipped;
            continue;
        }
        table[i - skipped] = table[i];
        if (++listing.listed == kUbixListLimit) {
            listing.full = true;
            break;
        }
    }
    const int kept = listing.listed;
    std::vector<UbixRecording> ordered(kept + 1);
    std::vector<bool> placed(kept + 1, false);
    std::vector<qint64> keys(kept + 1, 0);
    for (int i = 1; i <= kept; ++i) {
        keys[i] = ubixListingKey(table[i]);
    }
    for (int row = 1; row <= kept; ++row) {
        // A key of 0 (no start date) is still placed, after every dated recording.
        int best = 0;
        qint64 bestKey = -1;
        for (int i = 1; i <= kept; ++i) {
            const qint64 key = keys[i];
            if (!placed[i] && key > bestKey) {
                best = i;
                bestKey = key;
            }
        }
        placed[best] = true;
        ordered[row] = table[best];
        const UbixRecording& shown = ordered[row];
        listing.rows << downloadRow(row, shown.startDate, shown.startTime, shown.endTime,
                                    shown.length, shown.interval);
    }
    for (int row = 1; row <= kept; ++row) {
        table[row] = ordered[row];
    }
    return listing;
}

}  // namespace device
