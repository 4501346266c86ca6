#pragma once

#include <QDate>
#include <QString>
#include <optional>

// The rules of the patient boxes of the main and long-recording windows (Text2 0..8: ID, name,
// birth year, month and day, oximeter serial number, order number, height, weight): what each
// box takes, how a value is confirmed, and the age and body-mass index derived from them. The
// patient entry panel of the registration and change windows shares the calendar, the date, the
// age, the body-mass index and the two-decimal rule.
namespace patients::fields {

enum Box {
    Id = 0,
    Name = 1,
    Year = 2,
    Month = 3,
    Day = 4,
    Serial = 5,
    Order = 6,
    Height = 7,
    Weight = 8
};

// The name field of the test record holds 24 bytes of code page 932.
constexpr int kNameBytes = 24;

// Length limit of the birth-year box for the calendar g_Birth_Era (0 Gregorian, 1..4 eras).
int yearLength(int era);

// Whether a box takes a typed character code: the ID and name boxes take everything; the date
// and serial boxes digits and control characters; height and weight the decimal keys.
bool keyPasses(int box, int keyAscii, const QString& boxText);
// Digits, Backspace and one "." (not while the box already holds one); Enter is refused.
bool decimalKeyPasses(int keyAscii, const QString& boxText);

// Trims the ordinary blanks; a value with a "." keeps at most two digits behind it (cut, not
// rounded). A second "." refuses the value.
struct Confirmed {
    QString text;
    bool refused = false;
};
Confirmed trimTwoDecimals(const QString& text);
// The confirmation of a box's value on Enter or leaving. Only the number boxes get the
// two-decimal rule: an ID or a name that holds a "." is kept as typed.
Confirmed confirm(int box, const QString& text);

// The birth years a calendar takes in `currentYear`: Gregorian ones back to 150 years ago; an era
// from its year 1 to its last year, which is its current year for an era that has not ended
// (平成 ended with its year 31). Nothing for a calendar outside 0..4.
struct YearRange {
    int first = 0;
    int last = 0;
};
std::optional<YearRange> yearRange(int era, int currentYear);
// The Gregorian year of a year counted in the calendar `era`; nothing outside 0..4.
std::optional<int> gregorianYear(int year, int era);

enum class Check { Empty, Failed, Passed };
// The birth year in the calendar of `era`, against the current Gregorian year.
Check checkYear(const QString& text, int era, int currentYear);
Check checkMonth(const QString& text);
Check checkDay(const QString& text);

// The three birth-date boxes as they stand.
struct BirthDate {
    QString year, month, day;
};
// Whether the birth date names a day that existed in the calendar of `era`: a day its month
// has, within the era's span (昭和 64 ends on 1/7, 平成 31 on 4/30). A date with an empty box or
// a part that is no number is left to the box checks and counts as existing.
bool birthDateExists(const BirthDate& date, int era);
// The check of the box `box`: a date box by its own range and then, once all three hold a
// value, by the existence of the date; every other box passes.
Check checkBox(int box, const BirthDate& date, int era, int currentYear);

// The age on `today` from the three birth-date boxes: Missing when one is empty, Unreadable
// when one is no number, Unborn for a birthday still to come (never a negative age), else the
// whole years, the new year of life counting on the birthday.
struct Age {
    enum Kind { Missing, Unreadable, Unborn, Years } kind = Missing;
    int years = 0;
};
Age age(const QString& year, const QString& month, const QString& day, int era, const QDate& today);

// The caption of the BMI label: empty without a height or a weight or when one is 0, else the
// first four characters of weight / (height in m)²; nothing (keep the label) when a value is no
// number.
std::optional<QString> bmiCaption(const QString& height, const QString& weight);

// The name box after an edit, held to kNameBytes: of what the edit inserted, only as much as
// fits is kept, and the caret goes behind it. Nothing when the edited text fits.
struct NameFit {
    QString text;
    int caret = 0;
};
std::optional<NameFit> fitName(const QString& before, const QString& after);

}  // namespace patients::fields
