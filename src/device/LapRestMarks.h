#pragma once

#include <QString>
#include <array>

// Texts and decisions of the rest and lap buttons of a live walk.
namespace device {

// A number as the number-to-text conversion writes it: a blank before a non-negative number.
QString signedNumber(int n);

// A running time "mm:ss" as a lap-time or rest-length field: "mm分ss秒".
QString minutesSecondsField(const QString& clockText);

// The lap button's caption while lap n runs in continuous mode: " n 周目".
QString lapCaption(int lapNumber);

// The laps completed at the end of a walk: in continuous mode the count itself (the lap
// running then is not counted yet); in single mode the count less a lap still running.
int completedLaps(int lapCount, const QString& lapForm, bool lapRunning);

// The lap frame's caption: "ラップタイム ［ n ］ 100 m 連続".
QString lapFrameCaption(int lapCount, const QString& lapLength, const QString& lapForm);

// The rest frame's caption for rest n: "休憩マーカー ［ n ］".
QString restFrameCaption(int restNumber);

// Seconds of the planned rest and walk not yet run, one sample a second.
int remainingWalkSeconds(const QString& walkMinutes, const QString& preRestMinutes,
                         int liveSampleNo, int windowFirst);

// The rest field (index of the ten fields: 2k-2 start of rest k, 2k-1 its length) the next
// press writes, chosen by the fields' contents; -1 when all five pairs are filled.
int restFieldToWrite(const std::array<QString, 10>& fields);

// The start field of a rest from the walk time "hh:mm:ss": "( mm:ss )".
QString restStartField(const QString& walkElapsed);

// The length field of a rest from the walk times at its end and its start: "mm分ss秒".
QString restLengthField(const QString& walkElapsed, const QString& restStartWalk);

}  // namespace device
