#include <gtest/gtest.h>

#include "patients/DeferredCheckRules.h"

using namespace patients;
using namespace patients::deferred;

namespace {

struct LaterCase {
    const char* what;
    int field;
    int era;
    const char* text;
    const char* after;
    int beeps;
    bool focusBack;
};

// A tenth of a second after a key: a year after this one, a month or day out of range, a
// height or weight of the wrong form or over its top value.
TEST(DeferredCheckRules, TheFieldAsItStandsAfterTheKey) {
    const LaterCase cases[] = {
        {"empty Gregorian year", 0, 0, "", "0", 1, false},
        {"a year to come", 0, 0, "2027", "", 1, true},
        {"a year to come in an era", 0, 2, "2027", "", 1, true},
        {"four digits far back stay", 0, 0, "1850", "1850", 0, false},
        {"five characters cut", 0, 0, " 1950", "1950", 1, false},
        {"five characters cut far back", 0, 0, "01950", "", 1, false},
        {"平成 ended with 31", 0, 1, "32", "", 1, true},
        {"平成 31", 0, 1, "31", "31", 0, false},
        {"昭和 65", 0, 2, "65", "", 1, true},
        {"era year 0", 0, 3, "0", "", 1, true},
        {"empty era year", 0, 4, "", "", 2, true},
        {"month 13", 1, 0, "13", "", 1, true},
        {"month 0", 1, 0, "0", "", 1, true},
        {"empty month", 1, 0, "", "", 1, false},
        {"month 12", 1, 0, "12", "12", 0, false},
        {"day 32", 2, 0, "32", "", 1, true},
        {"day 31", 2, 0, "31", "31", 0, false},
        {"height 0", 3, 0, "0", "", 1, false},
        {"empty height", 3, 0, "", "", 1, false},
        {"leading point", 3, 0, ".5", "", 1, false},
        {"two points", 3, 0, "1.2.3", "", 1, false},
        {"height over its top", 3, 0, "251", "", 1, false},
        {"three decimals", 3, 0, "12.345", "12.34", 1, true},
        {"seven digits", 3, 0, "0000123", "00", 1, true},
        {"a height as confirmed", 3, 0, "170.00", "170.00", 0, false},
        {"weight over its top", 4, 0, "151", "", 1, false},
        {"weight at its top", 4, 0, "150", "150", 0, false},
        {"calendar", 5, 0, "x", "x", 0, false},
    };
    for (const LaterCase& c : cases) {
        const FieldOutcome out = deferredCheck(c.field, c.text, c.era, 2026);
        EXPECT_EQ(out.text, c.after) << c.what;
        EXPECT_EQ(out.beeps, c.beeps) << c.what;
        EXPECT_EQ(out.focusBack, c.focusBack) << c.what;
    }
}

}  // namespace
