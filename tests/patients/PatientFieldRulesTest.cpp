/*
 * Checks the rules behind the patient fields, from the single key to the values worked out from
 * them. keyPasses filters keys, confirm tidies a finished entry, checkBox judges it together with
 * the rest of the birth date, and age and bmiCaption derive what is shown. fitName holds a name to
 * its record bytes while it is edited. The current year or day is passed in, so the results do not
 * depend on the day the tests run.
 */
#include <gtest/gtest.h>

#include "patients/PatientFieldRules.h"
#include "store/Cp932.h"

using namespace patients::fields;

namespace {

// A fixed current year for the year checks, which keeps their upper and lower bounds steady.
constexpr int kYear = 2026;

TEST(PatientFieldRules, EachBoxTakesItsOwnCharacters) {
    // These boxes hold free text, so even the point and a double-byte character pass.
    for (const int box : {Id, Name, Order}) {
        for (const int key : {int('a'), int('.'), 0x3042, 13, 8}) {
            EXPECT_TRUE(keyPasses(box, key, "")) << box << " " << key;
        }
    }
    for (const int box : {Year, Month, Day, Serial}) {
        EXPECT_TRUE(keyPasses(box, '7', "")) << box;
        EXPECT_TRUE(keyPasses(box, 8, "")) << box;
        EXPECT_TRUE(keyPasses(box, 13, "")) << box;
        EXPECT_FALSE(keyPasses(box, '.', "")) << box;
        EXPECT_FALSE(keyPasses(box, 'a', "")) << box;
        EXPECT_FALSE(keyPasses(box, '-', "")) << box;
    }
    // The third argument is the text before the key; it decides whether a point is the first one.
    // Unlike the date boxes, height and weight refuse Enter (13) here.
    for (const int box : {Height, Weight}) {
        EXPECT_TRUE(keyPasses(box, '0', "")) << box;
        EXPECT_TRUE(keyPasses(box, 8, "1.5")) << box;
        EXPECT_TRUE(keyPasses(box, '.', "170")) << box;
        EXPECT_FALSE(keyPasses(box, '.', "170.")) << box;
        EXPECT_FALSE(keyPasses(box, 13, "170")) << box;
        EXPECT_FALSE(keyPasses(box, 22, "")) << box;
        EXPECT_FALSE(keyPasses(box, 'e', "")) << box;
    }
    // Era 0 is the western calendar with four-digit years; the Japanese eras 1 to 4 take two
    // digits.
    EXPECT_EQ(yearLength(0), 4);
    for (const int era : {1, 2, 3, 4}) {
        EXPECT_EQ(yearLength(era), 2);
    }
}

// The text is cut two characters behind its first point, and only then is a second point looked
// for. "65.5.2" becomes "65.5." and is refused, whereas "1.23.4" becomes "1.23", has lost its
// second point and is accepted.
TEST(PatientFieldRules, ConfirmKeepsTwoDecimalsAndRefusesASecondPoint) {
    const std::tuple<const char*, const char*, bool> cases[] = {
        {" 170.456 ", "170.45", false},
        {"170.45", "170.45", false},
        {"170", "170", false},
        {"65.5.2", "65.5.", true},
        {"1..", "1..", true},
        {"1.23.4", "1.23", false},
        {"  ", "", false},
    };
    for (const auto& [text, kept, refused] : cases) {
        const Confirmed c = trimTwoDecimals(text);
        EXPECT_EQ(c.text, kept) << text;
        EXPECT_EQ(c.refused, refused) << text;
    }
    // confirm applies the two-decimal rule to height and weight; the month is only trimmed.
    EXPECT_EQ(confirm(Height, "170.456").text, "170.45");
    EXPECT_TRUE(confirm(Weight, "65.5.2").refused);
    EXPECT_EQ(confirm(Month, " 4 ").text, "4");
}

// Points are ordinary characters in these two boxes. Under the rule for measures, "1.2.840" would
// be cut to "1.2." and refused.
TEST(PatientFieldRules, ConfirmLeavesAnIdOrANameAsTyped) {
    const Confirmed name = confirm(Name, "  J.Smith Jr.  ");
    EXPECT_EQ(name.text, "J.Smith Jr.");
    EXPECT_FALSE(name.refused);
    const Confirmed id = confirm(Id, "1.2.840");
    EXPECT_EQ(id.text, "1.2.840");
    EXPECT_FALSE(id.refused);
}

TEST(PatientFieldRules, BirthYearHoldsToTheCalendarOfTheEra) {
    // Western years reach back 150 years from the current one and not beyond it. The eras end at
    // their own last year: 平成 31, 昭和 64, 大正 15 and 明治 45. The case kYear - 1988 is 平成 38, which
    // would be 2026 but lies past the era's end.
    const std::tuple<int, int, Check> cases[] = {
        {0, kYear - 150, Check::Passed},  {0, kYear, Check::Passed},
        {0, kYear - 151, Check::Failed},  {0, kYear + 1, Check::Failed},
        {1, 31, Check::Passed},           {1, 32, Check::Failed},
        {1, kYear - 1988, Check::Failed}, {2, 64, Check::Passed},
        {2, 65, Check::Failed},           {3, 15, Check::Passed},
        {3, 16, Check::Failed},           {4, 45, Check::Passed},
        {4, 46, Check::Failed},
    };
    for (const auto& [era, year, check] : cases) {
        EXPECT_EQ(checkYear(QString::number(year), era, kYear), check) << era << " " << year;
    }
    // A blank year is Empty and not Failed, so a box not yet filled in can be told from a wrong
    // entry.
    for (int era = 0; era <= 4; ++era) {
        EXPECT_EQ(checkYear("0", era, kYear), Check::Failed) << era;
        EXPECT_EQ(checkYear("  ", era, kYear), Check::Empty) << era;
        EXPECT_EQ(checkYear("x", era, kYear), Check::Failed) << era;
    }
    // In the first year of 平成 only its year 1 exists.
    EXPECT_EQ(checkYear("1", 1, 1989), Check::Passed);
    // 平成 2 is 1988 + 2 = 1990, still to come when the current year is 1989.
    EXPECT_EQ(checkYear("2", 1, 1989), Check::Failed);
}

TEST(PatientFieldRules, MonthAndDayRanges) {
    EXPECT_EQ(checkMonth("0"), Check::Failed);
    EXPECT_EQ(checkMonth("1"), Check::Passed);
    EXPECT_EQ(checkMonth("12"), Check::Passed);
    EXPECT_EQ(checkMonth("13"), Check::Failed);
    EXPECT_EQ(checkMonth(""), Check::Empty);
    EXPECT_EQ(checkDay("31"), Check::Passed);
    EXPECT_EQ(checkDay("32"), Check::Failed);
    EXPECT_EQ(checkDay("0"), Check::Failed);
    // With no year or month there is no date to check, so 31 passes on its own range alone.
    EXPECT_EQ(checkBox(Day, {"", "", "31"}, 0, kYear), Check::Passed);
    EXPECT_EQ(checkBox(Height, {}, 0, kYear), Check::Passed);
}

TEST(PatientFieldRules, BirthDateMustHaveExisted) {
    // Era years are converted before the leap day is checked: 昭和 63 is 1925 + 63 = 1988, a leap
    // year, and 昭和 62 is not. 1900 has no leap day under the Gregorian century rule. The other era
    // cases sit on either side of the day on which an era began or ended, so a valid year number
    // alone does not make a date valid.
    const std::tuple<int, BirthDate, bool> cases[] = {
        {0, {"2000", "2", "29"}, true},
        {0, {"1900", "2", "29"}, false},
        {0, {"2001", "2", "29"}, false},
        {0, {"2001", "2", "30"}, false},
        {0, {"1990", "4", "30"}, true},
        {0, {"1990", "4", "31"}, false},
        {0, {"1990", "12", "31"}, true},
        {2, {"63", "2", "29"}, true},
        {2, {"62", "2", "29"}, false},
        {2, {"64", "1", "7"}, true},
        {2, {"64", "1", "8"}, false},
        {2, {"1", "12", "25"}, true},
        {2, {"1", "12", "24"}, false},
        {1, {"1", "1", "8"}, true},
        {1, {"1", "1", "7"}, false},
        {1, {"31", "4", "30"}, true},
        {1, {"31", "5", "1"}, false},
        {3, {"1", "7", "30"}, true},
        {3, {"1", "7", "29"}, false},
        {3, {"15", "12", "24"}, true},
        {3, {"15", "12", "25"}, false},
        {4, {"45", "7", "29"}, true},
        {4, {"45", "7", "30"}, false},
        {4, {"1", "1", "1"}, true},
        // Not all filled in, or no number: left to the box checks.
        {0, {"2001", "2", ""}, true},
        {0, {"2001", "x", "30"}, true},
    };
    for (const auto& [era, date, exists] : cases) {
        EXPECT_EQ(birthDateExists(date, era), exists)
            << era << " " << date.year.toStdString() << "/" << date.month.toStdString() << "/"
            << date.day.toStdString();
    }
    // Whichever box completes a date that never was is refused; its own range comes first.
    EXPECT_EQ(checkBox(Day, {"2001", "2", "29"}, 0, kYear), Check::Failed);
    // April has 30 days, so the month is refused although 4 is in range.
    EXPECT_EQ(checkBox(Month, {"2001", "4", "31"}, 0, kYear), Check::Failed);
    EXPECT_EQ(checkBox(Year, {"2001", "2", "29"}, 0, kYear), Check::Failed);
    EXPECT_EQ(checkBox(Year, {"2004", "2", "29"}, 0, kYear), Check::Passed);
    // The box's own state wins: an empty day is Empty, and the incomplete date is not judged.
    EXPECT_EQ(checkBox(Day, {"2001", "2", ""}, 0, kYear), Check::Empty);
    // Height is no part of the date, so the impossible 30 February does not affect it.
    EXPECT_EQ(checkBox(Height, {"2001", "2", "30"}, 0, kYear), Check::Passed);
}

TEST(PatientFieldRules, AgeCountsTheNewYearOfLifeOnTheBirthday) {
    const QDate birthday(2026, 4, 10);
    const QDate eve(2026, 4, 9);
    // 1950 and 昭和 25 are the same year, so both must give 2026 - 1950 = 76 on the birthday and 75
    // the day before.
    for (const auto& [era, year] : {std::pair{0, "1950"}, std::pair{2, "25"}}) {
        EXPECT_EQ(age(year, "4", "10", era, birthday).years, 76) << era;
        EXPECT_EQ(age(year, "04", "10", era, eve).years, 75) << era;
        EXPECT_EQ(age(year, "4", "10", era, eve).kind, Age::Years);
    }
    // Even a day that February lacks gives an age: the year of life turns once month and day have
    // passed 2/31, that is on 1 March and not yet on 28 February.
    EXPECT_EQ(age("1950", "2", "31", 0, QDate(2026, 3, 1)).years, 76);
    EXPECT_EQ(age("1950", "2", "31", 0, QDate(2026, 2, 28)).years, 75);
    // 平成 10 is 1998, which makes 28 years; the next two start from 大正 1 = 1912 and 明治 1 = 1868.
    EXPECT_EQ(age("10", "1", "1", 1, QDate(2026, 1, 1)).years, 28);
    EXPECT_EQ(age("1", "1", "1", 3, QDate(2026, 1, 1)).years, 114);
    EXPECT_EQ(age("1", "1", "1", 4, QDate(2026, 1, 1)).years, 158);
    EXPECT_EQ(age("1950", "", "10", 0, birthday).kind, Age::Missing);
    EXPECT_EQ(age(" ", "4", "10", 0, birthday).kind, Age::Missing);
    // Text that is no number is kept apart from a field left blank, which gives Missing.
    EXPECT_EQ(age("1950", "4", "x", 0, birthday).kind, Age::Unreadable);
}

TEST(PatientFieldRules, ABirthdayStillToComeGivesNoAge) {
    const QDate today(2026, 4, 10);
    // A birthday that is today counts as born, with 0 years. 平成 38 is worked out as 2026 here
    // although checkYear refuses it, so 1 May is still ahead of 10 April.
    const std::tuple<const char*, const char*, const char*, int, Age::Kind> cases[] = {
        {"2026", "4", "11", 0, Age::Unborn}, {"2026", "12", "31", 0, Age::Unborn},
        {"2026", "4", "10", 0, Age::Years},  {"2026", "1", "1", 0, Age::Years},
        {"38", "5", "1", 1, Age::Unborn},
    };
    for (const auto& [year, month, day, era, kind] : cases) {
        const Age a = age(year, month, day, era, today);
        EXPECT_EQ(a.kind, kind) << year << "/" << month << "/" << day;
        // Years must not go negative even where the kind is Unborn.
        EXPECT_GE(a.years, 0);
    }
}

TEST(PatientFieldRules, BmiShowsFourCharactersOfTheIndex) {
    // The index is weight over height in metres squared, cut to four characters and not rounded:
    // 65 / 1.7² = 22.49 shows as "22.4". The point counts as a character, hence "104." for 104.17.
    // A blank or zero measure gives an empty caption, and one that cannot be read gives nullopt.
    const std::tuple<const char*, const char*, std::optional<QString>> cases[] = {
        {"170", "65", QStringLiteral("22.4")},
        {"170", "60", QStringLiteral("20.7")},
        {"180", "30", QStringLiteral("9.25")},
        {"165", "60", QStringLiteral("22.0")},
        {"175", "70", QStringLiteral("22.8")},
        {"150", "45", QStringLiteral("20")},
        {"160", "51.2", QStringLiteral("20")},
        {"120", "150", QStringLiteral("104.")},
        {"250", "20", QStringLiteral("3.2")},
        {"200", "39.5", QStringLiteral("9.87")},
        {"100", "100.2", QStringLiteral("100.")},
        {"0", "65", QString()},
        {"170", "0.00", QString()},
        {"", "65", QString()},
        {"170", " ", QString()},
        {"17x", "65", std::nullopt},
        {".", "65", std::nullopt},
    };
    for (const auto& [height, weight, caption] : cases) {
        EXPECT_EQ(bmiCaption(height, weight), caption) << height << " " << weight;
    }
}

TEST(PatientFieldRules, NameKeepsOnlyWhatFitsTheRecordField) {
    // No value means that the text fits and nothing has to be put back: 24 single-byte or 12
    // double-byte characters fill the field exactly.
    EXPECT_FALSE(fitName("", QString(24, u'a')).has_value());
    EXPECT_FALSE(fitName("", QString(12, u'山')).has_value());

    // A 13th full-width character typed at the end is dropped.
    const std::optional<NameFit> typed = fitName(QString(12, u'山'), QString(12, u'山') + u'田');
    ASSERT_TRUE(typed.has_value());
    EXPECT_EQ(typed->text, QString(12, u'山'));
    // The caret stays behind the twelfth character, where it was before the refused one.
    EXPECT_EQ(typed->caret, 12);

    // Of a name committed at once in the middle, as much as fits is kept, the tail stays.
    const QString before = QStringLiteral("山田") + QString(16, u'a');
    const QString after = QStringLiteral("山田太郎次郎") + QString(16, u'a');
    // The text before takes 4 + 16 = 20 bytes, which leaves room for 4. Of the four characters put
    // in behind 山田, 太郎 fits and 次郎 goes. The caret ends behind the part kept, at 4.
    const std::optional<NameFit> committed = fitName(before, after);
    ASSERT_TRUE(committed.has_value());
    EXPECT_EQ(committed->text, QStringLiteral("山田太郎") + QString(16, u'a'));
    EXPECT_EQ(committed->caret, 4);
    EXPECT_EQ(store::cp932::byteLength(committed->text), kNameBytes);

    // A single-byte character never splits a double-byte one at the limit.
    const std::optional<NameFit> odd = fitName(QString(23, u'a'), QString(23, u'a') + u'山');
    ASSERT_TRUE(odd.has_value());
    // One byte is still free, but 山 needs two, so the field stays at 23 bytes.
    EXPECT_EQ(odd->text, QString(23, u'a'));

    // A text set whole that is too long is cut from its end.
    const std::optional<NameFit> whole = fitName("", QString(13, u'山'));
    ASSERT_TRUE(whole.has_value());
    // With nothing there before, the whole text counts as new: 13 characters need 26 bytes and 12
    // of them fill the 24.
    EXPECT_EQ(whole->text, QString(12, u'山'));
}

}  // namespace
