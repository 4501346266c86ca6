#include <gtest/gtest.h>

#include "patients/BodyFieldRules.h"

using namespace patients;
using namespace patients::body;

namespace {

struct MeasureCase {
    bool weight;
    const char* text;
    const char* after;
    int beeps;
    bool focusBack;
    bool passed;
};

// Completed to two decimals within the bounds; out of range back into the field, a wrong form
// emptied where the focus is.
TEST(BodyFieldRules, HeightAndWeightAreConfirmedWithTwoDecimals) {
    const MeasureCase cases[] = {
        {false, "165", "165.00", 0, false, true},
        {false, "165.", "165.00", 0, false, true},
        {false, "165.5", "165.50", 0, false, true},
        {false, "165.55", "165.55", 0, false, true},
        {false, "0165", "0165.00", 0, false, true},
        {false, "100", "100.00", 0, false, true},
        {false, "250", "250.00", 0, false, true},
        {false, "99.99", "", 1, true, false},
        {false, "250.01", "", 1, true, false},
        {false, ".5", "", 1, false, false},
        {false, "1.6.5", "", 1, false, false},
        {false, "16a", "", 1, false, false},
        {false, "172.555", "172.55", 1, false, true},
        {false, "0165.00", "0165.00", 1, false, true},
        {false, "", "", 1, false, false},
        {true, "20", "20.00", 0, false, true},
        {true, "150", "150.00", 0, false, true},
        {true, "19.99", "", 1, true, false},
        {true, "150.01", "", 1, true, false},
        {true, "65.555", "65.555", 0, false, true},
    };
    for (const MeasureCase& c : cases) {
        const FieldOutcome out = measureCheck(c.text, c.weight ? kWeight : kHeight);
        EXPECT_EQ(out.text, c.after) << c.weight << " " << c.text;
        EXPECT_EQ(out.beeps, c.beeps) << c.weight << " " << c.text;
        EXPECT_EQ(out.focusBack, c.focusBack) << c.weight << " " << c.text;
        EXPECT_EQ(out.passed, c.passed) << c.weight << " " << c.text;
    }
}

}  // namespace
