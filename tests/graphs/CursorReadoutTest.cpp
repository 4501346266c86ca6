#include <gtest/gtest.h>

#include "graphs/CursorReadout.h"

TEST(CursorReadoutText, NumbersBorgAndPhaseCaptions) {
    struct {
        double value;
        const char* number;
        const char* borg;
    } const numbers[] = {
        {3, " 3", " 3"}, {0.5, " .5", "0.5"}, {0, " 0", " 0"}, {-2, "-2", "-2"}, {96, " 96", " 96"},
    };
    for (const auto& c : numbers) {
        EXPECT_EQ(graphs::readoutNumber(c.value), c.number) << c.value;
        EXPECT_EQ(graphs::borgText(c.value), c.borg) << c.value;
    }
    EXPECT_EQ(graphs::phaseCaption("P ", "00:04:30"), "P 04：30");
    EXPECT_EQ(graphs::phaseCaption("P ", "01:02:03"), "P 01:02:03");
}

namespace {

struct ReadoutCase {
    std::vector<QString> time;
    std::vector<int> spo2, pulse;
    std::vector<QString> cmpTime = time;
    std::vector<int> cmpSpo2 = spo2;
    std::vector<double> borg = std::vector<double>(10);
    graphs::CursorInputs in{.own = {time, spo2, pulse, borg, borg},
                            .cmp = {cmpTime, cmpSpo2, pulse, borg, borg},
                            .windowSamples = 6,
                            .preRestMinutes = "0",
                            .walkMinutes = "1",
                            .interval = 60};
};

}  // namespace

TEST(CursorReadoutText, RangeOverMidnightAndEmptyComparison) {
    ReadoutCase c{.time = {"23:59:30", "23:59:50", "00:00:40", ""},
                  .spo2 = {96, 96, 96, 96},
                  .pulse = {70, 70, 70, 70}};
    c.in.rangeState = 1;
    c.in.rangeStartIndex = 0;
    graphs::CursorTexts t;
    graphs::cursorReadout(c.in, 2, t);
    EXPECT_EQ(t.phase, "休憩範囲 _ 01：10");

    c.in.rangeState = 0;
    c.in.pastTestState = 1;
    t.phase = "old";
    graphs::cursorReadout(c.in, 3, t);
    EXPECT_EQ(t.time, "");
    EXPECT_EQ(t.phase, "   歩行後 _ 02：00") << "compared view: after the walk end";
}

TEST(CursorReadoutText, ComparedMarkKeepsTheComparedTime) {
    ReadoutCase c{.time = {"10:00:00", "10:00:02"},
                  .spo2 = {96, 96},
                  .pulse = {70, 70},
                  .cmpTime = {"11:00:00", "11:00:02"},
                  .cmpSpo2 = {450, 254}};
    c.in.pastTestState = 1;
    graphs::CursorTexts t{.cmpTime = "keep"};
    graphs::cursorReadout(c.in, 0, t);
    EXPECT_EQ(t.cmpSpo2, " ");
    EXPECT_EQ(t.cmpTime, "keep");
    graphs::cursorReadout(c.in, 1, t);
    EXPECT_EQ(t.cmpSpo2, " ---");
    EXPECT_EQ(t.cmpTime, "11:00:02");
}
