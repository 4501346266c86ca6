#pragma once

#include <QString>
#include <vector>

#include "store/PlotRead.h"

// The texts under the trend graphs' cursor: the clock time, the phase with the time in it, the
// values, the Borg values, a marked range's length and a compared test's values. Pure text work
// on the plotted series, so one mouse move costs the same on any length of recording.
namespace graphs {

// The labels the read-out writes; they come in holding their current texts, since several steps
// leave a label as it was.
struct CursorTexts {
    QString time;   // Label19(0)
    QString phase;  // Label19(1)
    bool phaseShown = false;
    // Set when the phase caption was written, which gives it black text.
    bool phaseBlack = false;
    QString spo2;       // Label19(2)
    QString pulse;      // Label19(3)
    QString spo2Word;   // Label19(8)
    QString spo2Sub;    // Label19(9)
    QString chestBorg;  // Label19(13)
    QString chestWord;  // Label19(10)
    QString legsBorg;   // SSPanel13
    QString legsWord;   // SSPanel14
    QString cmpSpo2;    // Label19(6)
    QString cmpPulse;   // Label19(5)
    QString cmpTime;    // Label19(7)
    QString cmpChest;   // Label19(14)
    QString cmpLegs;    // Label19(4)
};

enum class CursorSetting { WalkTest, LiveContinuous, Elapsed };

struct CursorSeries {
    store::PlotRead<QString> time;
    store::PlotRead<int> spo2;
    store::PlotRead<int> pulse;
    const std::vector<double>& borgChest;
    const std::vector<double>& borgLegs;
};

struct CursorInputs {
    CursorSeries own;
    CursorSeries cmp;
    CursorSetting setting = CursorSetting::WalkTest;
    int windowSamples = 0;
    int windowFirst = 0;
    int plotWindowOffset = 0;
    int preRestSamples = 0;
    QString preRestMinutes;
    QString walkMinutes;
    int interval = 1;
    int walkStopSample = 0;
    int walkStopMode = 0;
    int stopFillCount = 0;
    int rangeState = 0;
    int rangeStartIndex = 0;
    int pastTestState = 0;
    int borgChestDrawn = 0;
    int borgLegsDrawn = 0;
    // The cursor's whole plot position, which the Borg values are read one after.
    int mousePlotPos = 0;
    // A step of the cursor reads at mousePlotPos with its own wording and Borg conditions.
    bool step = false;
    // After a step the phase caption is shown only while a recording or a walk-test graph is
    // on show (the creation button reads "作 成", "選 択" or "開 始").
    bool stepShowsPhase = false;
};

// The setting the phase caption is read in, from the live graph's status caption, the caption
// of the graph-creation button and whether the live patient frame is shown. After a step the
// elapsed time does not depend on the frame and the measuring point wins over it.
CursorSetting cursorSetting(bool step, const QString& status, const QString& createCaption,
                            bool frame4Visible);
// Whether the creation button's caption shows a recording or a walk-test graph.
bool creationShown(const QString& createCaption);

// " 5", "-5", " .5": a blank or the sign, no zero before the point.
QString readoutNumber(double value);
// "0.5" for a fraction, " 3" for a whole value.
QString borgText(double value);
// "prefix" + "mm：ss" below an hour, else "prefix" + "hh:mm:ss".
QString phaseCaption(const QString& prefix, const QString& time);

void cursorReadout(const CursorInputs& in, double x, CursorTexts& out);

// The walk-stop fill's time text: a press there is refused.
inline const QString kStopFillTime = QStringLiteral("-------");

}  // namespace graphs
