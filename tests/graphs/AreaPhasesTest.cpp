/*
 * Checks how the protocol minutes and the sample interval become phase lengths in samples, and how
 * setAreaPhasePositions turns those lengths into the global x positions of the page.
 */
#include <gtest/gtest.h>

#include "graphs/AreaPhases.h"
#include "graphs/EvalGraphGlobals.h"

namespace {

struct PhaseCase {
    const char* pre;
    const char* walk;
    const char* post;
    int interval;
    graphs::AreaPhases expected;
};

// Three minutes at 2 s are 90 samples. Blanks around a number are ignored, text that is no number
// counts as 0 minutes, and interval 0 makes every length 0.
TEST(AreaPhases, LengthsInSamplesFollowProtocolAndInterval) {
    const PhaseCase cases[] = {
        {"3", "6", "3", 1, {20, 180, 360, 180}}, {"3", "6", "3", 2, {10, 90, 180, 90}},
        {"3", "6", "3", 4, {5, 45, 90, 45}},     {" 2 ", "6", "2", 2, {10, 60, 180, 60}},
        {"3", "x", "", 1, {20, 180, 0, 0}},      {"3", "6", "3", 0, {0, 0, 0, 0}},
    };
    for (const PhaseCase& c : cases) {
        const graphs::AreaPhases p = graphs::areaPhases(c.pre, c.walk, c.post, c.interval);
        SCOPED_TRACE(QStringLiteral("%1-%2-%3 at %4 s")
                         .arg(c.pre, c.walk, c.post)
                         .arg(c.interval)
                         .toStdString());
        EXPECT_EQ(p.third, c.expected.third);
        EXPECT_EQ(p.preRest, c.expected.preRest);
        EXPECT_EQ(p.walk, c.expected.walk);
        EXPECT_EQ(p.recovery, c.expected.recovery);
    }
}

TEST(AreaPhases, PositionsMarkLeadInWalkAndRecovery) {
    // The positions add up from the lead-in of 10: the walk ends at 10 + 180 = 190 and recovery at
    // 190 + 90 = 280.
    graphs::setAreaPhasePositions(graphs::areaPhases("3", "6", "3", 2));
    EXPECT_EQ(g_Area_X_Lead_Start, 1);
    EXPECT_EQ(g_Area_X_Walk_Start, 10);
    EXPECT_EQ(g_Area_X_Walk_End, 190);
    EXPECT_EQ(g_Area_X_Recovery_End, 280);
}

}  // namespace
