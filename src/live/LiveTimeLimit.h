#pragma once

#include <QString>

// The maximum measuring time of a measurement that goes on beyond the walk test.
namespace live {

// Whether the measurement is over its maximum measuring time: only in run modes 2 (continuous
// measurement) and 4 (the connection check, or measuring on after the walk test), when the
// stored samples are more than the limit. The limit is the hours chosen, in samples, once for
// the whole measurement: added to the planned length, which a walk test measured on moves
// forward with its samples, it would never be reached.
bool measuringTimeOver(int runMode, int storedSamples, int limitSamples);

// The time-over line, "タイムオーバー" with the hours of choice 0..3 (3, 6, 12 or 24 hours).
QString timeOverText(int hoursChoice);

}  // namespace live
