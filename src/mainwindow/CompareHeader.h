#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "store/TestRecord.h"

// What the comparison takes over from a past test's record: its file, rests, date caption,
// reference distance and achievement, time texts and the places of its per-minute Borg values.
namespace mainwindow::cmpheader {

// The past test's record file: folder, the trimmed name part made safe, "-", the key's digits
// and ".KPF".
QString pastRecordPath(const QString& folder, const QString& name, double key);

// "検査日：" with the year, month and day of a "yyyy/mm/dd" text; a shorter text gives shorter
// pieces.
QString pastDateCaption(const QString& testDate);

// Marks 355 over every stored rest of the record, rests 1 to 10 up to the first that starts at
// 0; samples outside the series are left alone.
void markPastRests(const store::Test_Record& record, std::vector<int>& series);

// The past test's walking distance, reference distance and achievement as the store labels
// show them ("___" for none), and the two texts the reports print (empty for none).
struct PastReference {
    QString distanceCaption;
    QString referenceCaption;
    QString achievementCaption;
    QString reference;
    QString achievement;
};

struct PastReferenceSettings {
    QString walkMinutes;
    QString maleFormula;
    QString femaleFormula;
};

// Nothing for a formula the program does not know: the labels then keep what they show.
std::optional<PastReference> pastReference(const store::Test_Record& record,
                                           const PastReferenceSettings& settings);

// A duration "hh時間mm分ss秒", without the hours while they are 00.
QString pastDurationText(int seconds);

// The samples of a whole protocol of pre, walk and post minutes; 0 without a usable interval.
int pastWindowLength(int preMinutes, int walkMinutes, int postMinutes, int interval);

struct PastBorgInputs {
    int interval = 1;
    QString walkMinutes;
    int preRestSteps = 0;
    int walkSteps = 0;
    int postRestSteps = 0;
    int preRestSamples = 0;
    int postRestSamples = 0;
    int preRestShortfall = 0;
    int tailShortfall = 0;
};

struct PastBorgSlot {
    int slot = 0;
    // Position from the start of the window; the value covers `position` to `position + length`.
    int position = 0;
    int length = 0;
};

// The slots that get a mark, in slot order: the pre-walk minutes from the window start (those
// before the recording left out), each walk minute's end and each recovery minute's end that
// the recording reaches.
std::vector<PastBorgSlot> pastBorgSlots(const PastBorgInputs& in);

// How far a mark reaches left and right of its position on a window of `windowLength` samples.
struct MarkSpan {
    double before = 0;
    double after = 0;
};
MarkSpan pastChestSpan(int windowLength);
// A legs mark equal to the chest mark of its slot is drawn narrower, inside it.
MarkSpan pastLegsSpan(int windowLength, bool equalsChest);

}  // namespace mainwindow::cmpheader
