#pragma once

#include <QString>

#include "common/RefDistance.h"

// The results of the long-recording window's walking-distance frame: the reference (predicted)
// six-minute walking distance with the achievement, and the walking speeds. They are worked
// out as the main window works them out; only what the frame shows differs.
namespace longrec {

struct ReferenceShown {
    // False when the test's formula is none of the three: the captions stay as they are.
    bool computed = false;
    // The reference as shown ("562.3", "570.8±82") and the achievement ("80.0", "80", ".5");
    // both empty when there is no reference or no walking distance.
    QString reference;
    QString achievement;
    // The warning is to be shown: it was asked for by the walking-distance box
    // (g_Distance_Entered, which is then cleared) and the reference was refused.
    bool warn = false;
};

// The reference for the patient and walking distance by `formula` (the current record's
// Ref_Distance_Formula), with g_Show_Ref_Distance, g_Walk_Minutes and the user's formulas.
// A reference that cannot be worked out shows nothing rather than a value of an earlier call.
ReferenceShown referenceDistance(const mainwindow::refdist::Patient& patient,
                                 const QString& walkDistance, int formula);

// The warning box of a refused reference: the system message box with the exclamation icon.
inline const QString kReferenceWarningTitle = QStringLiteral("歩行基準距離");
inline const QString kReferenceWarningText = QStringLiteral(
    "基準歩行距離 の 表示は 歩行時間 6分 の設定を対象に計算されます。\r"
    "また 同時に 身長、体重、年齢　の入力 が必要です。　　　");

// The speed labels "70.0 m" and "4.2 km" for a distance over the walk of g_Walk_Minutes; both
// empty without a distance.
struct SpeedLine {
    QString perMinute;
    QString perHour;
};
SpeedLine walkSpeedLine(const QString& walkDistance, const QString& walkMinutes);

}  // namespace longrec
