/*
 * Checks the exact bytes of the Continua frames and the Nonin text lines that oxisim builds.
 */
#include <gtest/gtest.h>

#include "Frames.h"

namespace {
QByteArray bytes(std::initializer_list<int> values) {
    QByteArray result;
    for (int value : values) {
        result.append(char(value));
    }
    return result;
}
}  // namespace

TEST(Frames, ContinuaValuesCarryThePulseHighPartInTheStatus) {
    struct Case {
        int spo2;
        int pulse;
        QByteArray frame;
    };
    // The pulse is split at 128: 200 = 1 * 128 + 72 gives status 128 + 1 and low part 72. Pulses
    // above 383 are held there; 400 would otherwise need status 131, which the no-value frame
    // uses.
    const Case cases[] = {
        {98, 72, bytes({128, 72, 98, 36})},   {98, 127, bytes({128, 127, 98, 36})},
        {98, 200, bytes({129, 72, 98, 36})},  {98, 226, bytes({129, 98, 98, 36})},
        {98, 328, bytes({130, 72, 98, 36})},  {98, 383, bytes({130, 127, 98, 36})},
        {98, 400, bytes({130, 127, 98, 36})}, {0, 0, bytes({128, 0, 0, 36})},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(oxisim::continuaValue(c.spo2, c.pulse), c.frame) << c.pulse;
    }
    EXPECT_EQ(oxisim::continuaValue(97, 60, 4), bytes({128, 60, 97, 4}));
    EXPECT_EQ(oxisim::continuaNoValue(), bytes({131, 127, 127, 0}));
    // The event number travels as an ASCII digit, 1 as 49.
    EXPECT_EQ(oxisim::continuaEvent(1), bytes({83, 0, 0, 0, 0, 49}));
    EXPECT_EQ(oxisim::continuaEvent(2), bytes({83, 0, 0, 0, 0, 50}));
}

TEST(Frames, NoninLinesAreEighteenCharactersEndingInALineFeed) {
    EXPECT_EQ(oxisim::noninLine(97, 68), "SpO2=097 HR=068  \n");
    EXPECT_EQ(oxisim::noninLine(100, 203), "SpO2=100 HR=203  \n");
    // Three dashes replace the digits, so the length stays 18.
    EXPECT_EQ(oxisim::noninLine(oxisim::kNoValue, oxisim::kNoValue), "SpO2=--- HR=---  \n");
}
