/*
 * Tells a plausible measured test from noise by range checks on interval and count and a time
 * check on start and end.
 */
#include "store/TestRecordCheck.h"

#include "platform/Dora.h"
#include "store/SampleFile.h"
#include "store/TimeText.h"

namespace store {

namespace {

bool blankOrTimeOfDay(const QString& text) {
    // Characters from the first NUL on do not count, so a field of NULs passes as blank.
    const qsizetype nul = text.indexOf(QChar(u'\0'));
    const QString shown = trimBlanks(nul < 0 ? text : text.left(nul));
    return shown.isEmpty() || platform::dora::ClockTime2Num(shown).has_value();
}

}  // namespace

bool canBeMeasuredTest(const Test_Record& record) {
    return record.Interval_Sec >= 0 && record.Interval_Sec <= kLongestSampleInterval &&
           record.Sample_Count >= 0 && record.Sample_Count <= kSampleIndexLimit &&
           blankOrTimeOfDay(record.Start_Time) && blankOrTimeOfDay(record.End_Time);
}

}  // namespace store
