/*
 * Exercises the rules for a birth date entered in parts. yearCheck, monthCheck and dayCheck judge
 * one field and return the text to leave there, the beeps, whether the focus goes back and whether
 * the field passed; birthDateCheck works out the age once all three parts are filled. Calendars go
 * by number, 0 for the Gregorian one, 1 for 平成, 2 for 昭和 and 4 for 明治. The current year or day is
 * passed in, so results do not depend on the clock.
 */
#include <gtest/gtest.h>

#include "patients/BirthFieldRules.h"

using namespace patients;
using namespace patients::birth;

namespace {

struct YearCase {
    int era;
    const char* year;
    int thisYear;
    bool taken;
};

// A year is taken back to 150 years ago in the Gregorian calendar and up to an era's last year
// (its year now, for an era still running then); 0 never.
TEST(BirthYearRules, EachCalendarTakesItsOwnYears) {
    // With 2015 as the current year the oldest Gregorian year is 2015 - 150 = 1865. 平成 27 is 2015,
    // so 28 is still to come then; calendars that have ended keep a fixed last year.
    const YearCase cases[] = {
        {0, "1865", 2015, true},
        {0, "2015", 2015, true},
        {0, "1864", 2015, false},
        {0, "2016", 2015, false},
        {1, "27", 2015, true},
        {1, "28", 2015, false},
        {2, "64", 2015, true},
        {2, "65", 2015, false},
        {3, "15", 2015, true},
        {3, "16", 2015, false},
        {4, "45", 2015, true},
        {4, "46", 2015, false},
        // 平成 ended with its year 31, whatever year it is now.
        {1, "31", 2026, true},
        {1, "32", 2026, false},
    };
    for (const YearCase& c : cases) {
        // Whether a year within the length limit passes must not depend on how it was confirmed.
        for (const Trigger trigger : {Trigger::Enter, Trigger::Leave, Trigger::Pick}) {
            EXPECT_EQ(yearCheck(trigger, c.year, c.era, c.thisYear, true).passed, c.taken)
                << c.era << " " << c.year << " " << c.thisYear;
        }
    }
    for (int era = 0; era <= 4; ++era) {
        for (const char* zero : {"0", "00"}) {
            const FieldOutcome out = yearCheck(Trigger::Enter, zero, era, 2015, true);
            EXPECT_FALSE(out.passed) << era << " " << zero;
            EXPECT_EQ(out.text, QString()) << era;
            EXPECT_TRUE(out.focusBack) << era;
        }
    }
}

struct TriggerCase {
    const char* what;
    Trigger trigger;
    const char* text;
    int era;
    // Makes a difference only after a cut: "18151" becomes 1815, is out of range and is emptied
    // either way, but the focus goes back only when this is false.
    bool emptiesCutYear;
    const char* after;
    int beeps;
    bool focusBack;
    bool passed;
};

// The three ways of confirming differ in the length, digit and bounds steps; the registration
// window empties a cut Gregorian year out of range at once.
TEST(BirthYearRules, EnterLeaveAndPickDiffer) {
    // Enter cuts to four digits, or two in an era, with a beep, and then judges what is left.
    // Leave takes "1950.12" as 1950 without a beep. Pick does not shorten: "1950" in 昭和 is
    // emptied, where a cut to 19 would have passed. An empty box or a wrong character beeps but
    // does not call the focus back, and calendar 7 lets even five digits through unchanged.
    const TriggerCase cases[] = {
        {"era year", Trigger::Enter, "50", 2, true, "50", 0, false, true},
        {"era year cut", Trigger::Enter, "123", 2, true, "12", 1, false, true},
        {"five digits", Trigger::Enter, "19501", 0, true, "1950", 1, false, true},
        {"two decimals left", Trigger::Leave, "1950.12", 0, true, "1950", 0, false, true},
        {"era point", Trigger::Leave, "5.5", 2, true, "", 1, false, false},
        {"200 years back", Trigger::Enter, "1815", 0, true, "", 1, true, false},
        {"200 years back left", Trigger::Leave, "1815", 0, true, "", 1, false, false},
        {"cut and emptied", Trigger::Enter, "18151", 0, true, "", 2, false, false},
        {"cut then refused", Trigger::Enter, "18151", 0, false, "", 2, true, false},
        {"western pick in 昭和", Trigger::Pick, "1950", 2, true, "", 1, false, false},
        {"empty", Trigger::Enter, "  ", 0, true, "  ", 1, false, false},
        {"empty pick", Trigger::Pick, "", 0, true, "", 1, false, false},
        {"letter", Trigger::Enter, "19a0", 0, true, "", 1, false, false},
        {"full-width digit", Trigger::Leave, "１９５０", 0, true, "", 1, false, false},
        {"stored calendar out of range", Trigger::Enter, "12345", 7, true, "12345", 0, false, true},
    };
    for (const TriggerCase& c : cases) {
        const FieldOutcome out =
            yearCheck(c.trigger, QString::fromUtf8(c.text), c.era, 2015, c.emptiesCutYear);
        EXPECT_EQ(out.text, QString::fromUtf8(c.after)) << c.what;
        EXPECT_EQ(out.beeps, c.beeps) << c.what;
        EXPECT_EQ(out.focusBack, c.focusBack) << c.what;
        EXPECT_EQ(out.passed, c.passed) << c.what;
    }
}

struct PartCase {
    bool day;
    Trigger trigger;
    const char* text;
    const char* after;
    int beeps;
    bool focusBack;
    bool passed;
};

TEST(BirthMonthDayRules, RangeLengthAndDigits) {
    // A third digit is cut with a beep: "012" becomes 01 and passes. Month 13 is emptied with a
    // beep under each trigger, but the focus comes back on Enter alone. An empty pick is silent
    // for a month and beeps for a day.
    const PartCase cases[] = {
        {false, Trigger::Enter, "012", "01", 1, false, true},
        {false, Trigger::Enter, "13", "", 1, true, false},
        {false, Trigger::Leave, "13", "", 1, false, false},
        {false, Trigger::Pick, "13", "", 1, false, false},
        {false, Trigger::Enter, "0", "", 1, true, false},
        {false, Trigger::Enter, "00", "", 1, true, false},
        {false, Trigger::Enter, " 4", " 4", 0, false, true},
        {false, Trigger::Enter, "１", "", 1, false, false},
        {false, Trigger::Enter, "", "", 1, false, false},
        {false, Trigger::Pick, "", "", 0, false, false},
        {true, Trigger::Pick, "", "", 1, false, false},
        {true, Trigger::Enter, "31", "31", 0, false, true},
        {true, Trigger::Enter, "32", "", 1, true, false},
        {true, Trigger::Leave, "1x", "", 1, false, false},
    };
    for (const PartCase& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        const FieldOutcome out = c.day ? dayCheck(c.trigger, text) : monthCheck(c.trigger, text);
        EXPECT_EQ(out.text, QString::fromUtf8(c.after)) << c.day << " " << c.text;
        EXPECT_EQ(out.beeps, c.beeps) << c.day << " " << c.text;
        EXPECT_EQ(out.focusBack, c.focusBack) << c.day << " " << c.text;
        EXPECT_EQ(out.passed, c.passed) << c.day << " " << c.text;
    }
}

struct DateCase {
    const char* what;
    int era;
    patients::fields::BirthDate date;
    QDate today;
    // An empty string for a refused date, no value at all for a calendar number outside the list.
    std::optional<QString> age;
    int beeps;
    bool dayEmptied;
    bool future;
};

TEST(BirthDateCheck, AgeDaysThatNeverWereAndDatesToCome) {
    const QDate today(2026, 4, 10);
    // A day past the month's end runs on into the next month when compared with today. 30 February
    // 2026 becomes 2 March, already past, so it beeps once; 31 April becomes 1 May, still to come
    // on 10 April, so both faults count and it beeps twice.
    const DateCase cases[] = {
        {"thirty years ago tomorrow", 0, {"1996", "4", "11"}, today, "29", 0, false, false},
        {"thirty years ago today", 0, {"1996", "04", "10"}, today, "30", 0, false, false},
        {"born today", 0, {"2026", "4", "10"}, today, "0", 0, false, false},
        {"later this year", 0, {"2026", "5", "1"}, today, "", 1, false, true},
        {"31 April", 0, {"2000", "4", "31"}, today, "", 1, true, false},
        {"29 February of a leap year", 0, {"2000", "2", "29"}, today, "26", 0, false, false},
        {"29 February of another year", 0, {"2001", "2", "29"}, today, "", 1, true, false},
        {"30 February this year runs into March",
         0,
         {"2026", "2", "30"},
         today,
         "",
         1,
         true,
         false},
        {"31 April this year runs into May", 0, {"2026", "4", "31"}, today, "", 2, true, true},
        // The eras count from their first year: 平成 1 is 1989, 昭和 64 1989, 明治 45 1912.
        {"平成 1/1/8 on that day", 1, {"1", "1", "8"}, QDate(1989, 1, 8), "0", 0, false, false},
        {"平成 1/1/8 the day before", 1, {"1", "1", "8"}, QDate(1989, 1, 7), "", 1, false, true},
        {"昭和 64/1/7", 2, {"64", "1", "7"}, QDate(1989, 1, 7), "0", 0, false, false},
        {"明治 45/7/29", 4, {"45", "7", "29"}, QDate(2012, 7, 29), "100", 0, false, false},
        {"昭和 45 is 1970", 2, {"45", "4", "10"}, today, "56", 0, false, false},
        {"stored calendar out of range",
         7,
         {"45", "4", "10"},
         today,
         std::nullopt,
         0,
         false,
         false},
    };
    for (const DateCase& c : cases) {
        const DateOutcome out = birthDateCheck(c.date, c.era, c.today);
        // True even for calendar 7, where no age comes out, so a caller has to look at age as
        // well.
        EXPECT_TRUE(out.ran) << c.what;
        EXPECT_EQ(out.age, c.age) << c.what;
        EXPECT_EQ(out.beeps, c.beeps) << c.what;
        EXPECT_EQ(out.dayEmptied, c.dayEmptied) << c.what;
        EXPECT_EQ(out.future, c.future) << c.what;
    }
    // Year first, era second, the reverse of eraYearList; both are ints, so a swap would compile.
    // 明治 45 is 1867 + 45 = 1912.
    EXPECT_EQ(patients::fields::gregorianYear(1, 1), 1989);
    EXPECT_EQ(patients::fields::gregorianYear(45, 4), 1912);
    // With a part still empty nothing is checked and the age stays.
    EXPECT_FALSE(birthDateCheck({"1950", "4", " "}, 0, today).ran);
    EXPECT_FALSE(birthDateCheck({"", "4", "10"}, 0, today).ran);
}

TEST(BirthYearLists, TheListFollowsThePickedCalendar) {
    // The list at load runs upwards from 160 years back, 1866 to 2026 inclusive, hence 161
    // entries; the Gregorian list after a pick runs downwards and stops at 150 years back.
    const QStringList loaded = loadedYearList(2026);
    EXPECT_EQ(loaded.size(), 161);
    EXPECT_EQ(loaded.front(), "1866");
    EXPECT_EQ(loaded.back(), "2026");

    const QStringList western = eraYearList(0, 2026);
    EXPECT_EQ(western.size(), 151);
    EXPECT_EQ(western.front(), "2026");
    EXPECT_EQ(western.back(), "1876");
    const std::tuple<int, int, const char*> eras[] = {
        {1, 2015, "27"}, {1, 2026, "31"}, {2, 2026, "64"}, {3, 2026, "15"}, {4, 2026, "45"}};
    for (const auto& [era, year, first] : eras) {
        const QStringList years = eraYearList(era, year);
        EXPECT_EQ(years.front(), first) << era;
        // Counting down to 1 without gaps makes the length equal to the first entry.
        EXPECT_EQ(years.size(), years.front().toInt()) << era;
        EXPECT_EQ(years.back(), "1") << era;
    }
    EXPECT_TRUE(eraYearList(5, 2026).isEmpty());
    EXPECT_TRUE(eraYearList(-1, 2026).isEmpty());

    EXPECT_EQ(eraOfName(QStringLiteral("明治")), 4);
    EXPECT_EQ(eraOfName(QStringLiteral("西暦")), 0);
    // An unknown name gives no value rather than 0, because 0 is the Gregorian calendar.
    EXPECT_EQ(eraOfName(QStringLiteral("令和")), std::nullopt);
    EXPECT_EQ(eraOfName(QString()), std::nullopt);
}

}  // namespace
