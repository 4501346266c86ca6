#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

#include "patients/FieldOutcome.h"
#include "patients/PatientFieldRules.h"

// The birth-date fields of the patient entry panel: the calendar, the year counted in it, the
// month and the day, each checked when it is confirmed, and the check of the whole date that
// writes the age.
namespace patients::birth {

// The calendars in the order of their index: "西暦", "平成", "昭和", "大正", "明治".
const QStringList& eraNames();
// The index of a calendar name (already trimmed); nothing for any other text.
std::optional<int> eraOfName(const QString& name);

// The year field's check. `emptiesCutYear`: Enter's length step also empties a Gregorian year
// whose first four characters lie more than 150 years back or are no number.
FieldOutcome yearCheck(Trigger trigger, const QString& text, int era, int currentYear,
                       bool emptiesCutYear);
FieldOutcome monthCheck(Trigger trigger, const QString& text);
FieldOutcome dayCheck(Trigger trigger, const QString& text);

// The check of the whole birth date after a year, month or day passed. It runs only when all
// three hold a value. `age` is the new text of the age field when it changes (empty for a date
// yet to come or one that never was); `dayEmptied` for a date that never was; `future` asks
// for the warning that the date lies after today.
struct DateOutcome {
    bool ran = false;
    std::optional<QString> age;
    int beeps = 0;
    bool dayEmptied = false;
    bool future = false;
};
DateOutcome birthDateCheck(const patients::fields::BirthDate& date, int era, const QDate& today);

// The year list at loading: 1866 up to the current year, ascending.
QStringList loadedYearList(int currentYear);
// The year list a calendar pick puts in place, from its latest year down; empty for a
// calendar outside 0..4.
QStringList eraYearList(int era, int currentYear);

}  // namespace patients::birth
