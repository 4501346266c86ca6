/*
 * Works out clock and remaining times of a walk from time texts.
 */
#include "mainwindow/OpenWalkClock.h"

#include <optional>

#include "common/FieldNumbers.h"
#include "platform/Dora.h"
#include "store/TimeText.h"

namespace openwalk {

using platform::dora::Num2Time;
using platform::dora::Time2Num;

// Empty when either text cannot be read. A first sample at "10:00:00" with "3" minutes of rest
// gives 36000 + 180 s, 10:03:00.
QString walkStartAfterRest(const QString& firstSampleTime, const QString& preRestMinutes) {
    const std::optional<qint32> first = platform::dora::ClockTime2Num(firstSampleTime);
    const std::optional<int> minutes = mainwindow::wholeNumber16(preRestMinutes.trimmed());
    if (!first || !minutes) {
        return {};
    }
    return store::clockTimeText(*first + qint32(*minutes) * 60);
}

QString remainingWalkTime(int walkMinutes, const QString& stopAfterStart) {
    const qint32 stop = Time2Num(stopAfterStart);
    // A negative stop counts as zero; 6 minutes stopped at "00:04:10" leave 110 s.
    return Num2Time(qint32(walkMinutes) * 60 - (stop < 0 ? 0 : stop));
}

}  // namespace openwalk
