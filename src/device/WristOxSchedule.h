#pragma once

#include <QString>

// The waiting and total times of a programmed WristOx recording, from the schedule labels
// ("yyyy/mm/dd", "hh:mm:ss") and the device clock. "00:00" stands for a program that has
// started, is not in the future or cannot be read.
namespace device::wristox {

// "HH:MM" of h hours and x seconds; minutes to the nearest, a half to even. A remainder that
// rounds to 60 minutes is carried into the hours, so the minutes never read 60.
QString durationText(qint64 hours, qint64 seconds);

QString waitingTime(const QString& startDate, const QString& startTime, const QString& deviceDate,
                    const QString& deviceTime);

QString totalTime(const QString& startDate, const QString& startTime, const QString& stopDate,
                  const QString& stopTime, const QString& deviceDate, const QString& deviceTime);

}  // namespace device::wristox
