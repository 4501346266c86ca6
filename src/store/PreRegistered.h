#pragma once

#include <QDate>

#include "store/TestRecord.h"

// A patient registered before the test has a record file whose test date is the literal text
// "yyyy/mm/dd"; the test fills it in later.
namespace store {

bool isPreRegistered(const Test_Record& record);

// Marks record as pre-registered on today: the unset date and time texts, a sample count of 1,
// the reception date, the phase minutes of the current protocol, and blank device and
// measurement fields, lap times, comments, walk-start settings and the reserved text at 9044.
void markPreRegistered(Test_Record& record, const QDate& today);

}  // namespace store
