#pragma once

#include <QString>
#include <QtGlobal>
#include <array>

// The modified-Borg values of the walk-test phases, from the 75 per-minute boxes of one kind
// (chest or legs): the extremes of each phase with the minute that set them, and the Borg
// recovery, the first recovery minute back at the lowest value of the rest.
namespace analysis {

using BorgBoxTexts = std::array<QString, 75>;

// The phase steps of the boxes and the sample counts that decide which minutes lie inside the
// recording.
struct BorgPhaseLayout {
    int preSteps = 0;
    int walkSteps = 0;
    int postSteps = 0;
    int postStep = 1;
    int preSamples = 0;
    int preShortfall = 0;
    int postSamples = 0;
    qint32 tailShortfall = 0;
};

struct BorgExtremes {
    double max = -1.0;
    double min = 100.0;
    // "( nn:00 )": the box within its phase that set the extreme, the first one on a tie.
    QString maxMinute;
    QString minMinute;

    // No box of the phase took part.
    bool untouched() const { return max == -1.0 && min == 100.0; }
};

struct BorgValues {
    BorgExtremes rest;
    BorgExtremes walk;
    BorgExtremes recovery;
    // "mm分ss秒", "00分00秒" for a walk whose rated boxes all hold one value, "-----" when no box
    // came back to the rest minimum; empty before any recovery box was tested.
    QString recoveryTime;
    // The trimmed text of the box that came back, or of the last one tested.
    QString valueAtRecovery;
    bool found = false;
};

// The shortest decimal text of a Borg value: 0.5 and 3.
QString borgValueText(double value);
// A stored Borg table's slot as its box shows it: empty for a minute without a rating.
QString storedBorgBoxText(const std::array<double, 90>& table, int slot);
// A stored value as the past-test column shows it at the recovery point: ".25" without a leading
// zero, but 0.5 as "0.5".
QString storedBorgText(double value);

// Each phase's boxes take part by the layout; an empty box (a minute without a rating) takes
// no part, in the extremes or in the recovery test.
void restBorg(BorgBoxTexts& boxes, const BorgPhaseLayout& layout, BorgValues& values);
void walkBorg(BorgBoxTexts& boxes, const BorgPhaseLayout& layout, BorgValues& values);
void recoveryBorg(BorgBoxTexts& boxes, const BorgPhaseLayout& layout, BorgValues& values);
// The recovery test of every recovery box not yet found, against the walk's extremes as they
// stand: -1 and 100 before any walk box was read. Without a rated rest minute or a rated walk
// minute there is no Borg recovery: the recovery time stays empty.
void borgRecoveryTest(const BorgBoxTexts& boxes, const BorgPhaseLayout& layout,
                      const BorgExtremes& walk, BorgValues& values);

// The whole Borg stage over one kind's boxes in one go: rest, walk, recovery, then the test.
BorgValues borgValues(BorgBoxTexts& boxes, const BorgPhaseLayout& layout);

}  // namespace analysis
