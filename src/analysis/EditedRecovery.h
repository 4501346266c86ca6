#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "analysis/PhaseWindows.h"
#include "analysis/RecoveryTimes.h"

// The recovery of SpO2 or pulse rate judged against a rest reference the operator tries out in
// the recovery-edit panel, in place of the one the analysis took.
namespace analysis {

enum class RecoveryQuantity { Spo2, Pulse };

struct EditedRecovery {
    // Found, "00分00秒" for a walk whose values never changed, "*******" when the values stay
    // off the reference, or an empty text when the recovery range holds no reading.
    RecoveryPoint point;
    // The recovery range's highest SpO2 or lowest pulse rate; 0 or 330 without a reading.
    int best = 0;

    // What the panel shows as the value reached: the point's, else the best of the range.
    int valueShown() const { return point.found ? point.value : best; }
};

// The walk extremes and the recovery range come from stats, taken over the same range.
EditedRecovery editedRecovery(RecoveryQuantity quantity, const SampleSeries& series, qint32 first,
                              const PhaseLengths& lengths, int interval,
                              const PhaseStatistics& stats, int reference);

// The number a panel caption holds: blanks ignored, halves to the even neighbour; none for a
// caption that holds no number.
std::optional<int> captionNumber(const QString& caption);

// A recovery at the first recovery sample (one sampling interval, whatever the interval) cannot
// come earlier: a reference stepped beyond the value reached there (below it for SpO2, above it
// for the pulse rate) is put back to that value.
bool steppedPastFirstSample(RecoveryQuantity quantity, const QString& valueCaption,
                            const QString& resultText, const QString& earlierTime,
                            const QString& referenceCaption);

// The seconds of the recovery phase that a recovery time can take: the post-walk minutes times
// 60, rounded half to even; 0 for a text that is no number.
int recoveryPhaseSeconds(const QString& postRestMinutes);

// The panel's recovery-time list: "-----", then every second from 0 to recoverySeconds.
QStringList recoveryTimeList(int recoverySeconds);

// The seconds of a time "mm分ss秒" as far as its digits go; "-----" and other texts without
// digits in those places count 0.
int recoveryTimeSeconds(const QString& time);

// A time typed into the panel, as the box takes it on Enter: "130" is 1 min 30 s, "1.5" is
// 1 min 50 s, ".30" is 30 s, a too large number of seconds carries into the minutes, and a text
// already in the form "mm分ss秒" stays as it is. A typed time past the recovery phase is refused
// rather than wrapped round to another time, and so is a text whose minute or second places are
// not digits.
struct TypedRecoveryTime {
    enum Outcome { Accepted, NotATime, PastRecovery };
    Outcome outcome = NotATime;
    // The text the box shows when accepted.
    QString text;
};
TypedRecoveryTime typedRecoveryTime(const QString& typed, int recoverySeconds);

// Whether a text is a time as the operator types it: digits and decimal points only.
bool typedByHand(const QString& text);

}  // namespace analysis
