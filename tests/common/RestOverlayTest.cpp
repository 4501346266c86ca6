/*
 * Checks how rests during a walk are recorded and how they become bars and marker lines on the
 * graph. Walk owns the state: recordRestEdge writes starts and ends into its table, and
 * restOverlay then reads the table and the series, fills marked and returns the bars. Table slots
 * count from 1 but bars from 0, so the rest in start[1] appears in barStart[0]. Edges have to be
 * recorded before the overlay is made.
 */
#include <gtest/gtest.h>

#include "common/RestOverlay.h"
#include "platform/Dora.h"

namespace {

// The rest-marker table and a live series of `samples` readings one second apart.
struct Walk {
    int count = 0;
    // Rests use slots 1 to 10, hence eleven entries.
    std::array<int, 11> start{};
    std::array<int, 11> end{};
    // 1 while a rest is open and 0 once it is closed; it decides whether the next edge is an end
    // or a start.
    int edge = 0;
    int drawCount = 0;
    std::vector<int> spo2;
    std::vector<int> pulse;
    std::vector<QString> time;
    std::vector<int> marked;

    explicit Walk(int samples) {
        for (int i = 0; i < samples; ++i) {
            spo2.push_back(97);
            pulse.push_back(80);
            time.push_back(platform::dora::Num2Time(36000 + i));
        }
        // The series are longer than what was recorded: twenty entries with zero readings and
        // empty times follow the last sample.
        spo2.resize(samples + 20, 0);
        pulse.resize(samples + 20, 0);
        time.resize(samples + 20);
    }
    // The table refers to this object's members, so edges recorded through the temporary value end
    // up in Walk.
    live::RestTable table() { return {count, start, end, edge, drawCount}; }
    // A `to` of 0 leaves the rest open.
    void rest(int from, int to) {
        live::recordRestEdge(table(), from);
        if (to != 0) {
            live::recordRestEdge(table(), to);
        }
    }
    live::RestOverlay overlay(live::RestOverlaySettings settings = defaults()) {
        return live::restOverlay(spo2, time, pulse, table(), marked, settings);
    }
    static live::RestOverlaySettings defaults() {
        live::RestOverlaySettings s;
        // 720 samples are the 3 + 6 + 3 minutes below at one sample a second.
        s.windowSamples = 720;
        s.preMinutes = "3";
        s.walkMinutes = "6";
        s.postMinutes = "3";
        return s;
    }
};

TEST(RestEdge, StartThenEnd) {
    Walk walk(0);
    EXPECT_TRUE(live::recordRestEdge(walk.table(), 200));
    EXPECT_EQ(walk.count, 1);
    EXPECT_EQ(walk.start[1], 200);
    EXPECT_EQ(walk.edge, 1);
    EXPECT_EQ(walk.drawCount, 1);
    EXPECT_TRUE(live::recordRestEdge(walk.table(), 230));
    EXPECT_EQ(walk.end[1], 230);
    EXPECT_EQ(walk.edge, 0);
}

TEST(RestEdge, FullTableRefusesAStartButClosesTheLastRest) {
    Walk walk(0);
    for (int n = 1; n <= 10; ++n) {
        walk.rest(n * 10, n * 10 + 5);
    }
    // All ten rests are closed here, so this edge would be an eleventh start. It is refused, and
    // the tenth end stays at 105.
    live::recordRestEdge(walk.table(), 200);
    ASSERT_EQ(walk.count, 10);
    EXPECT_EQ(walk.end[10], 105);
    EXPECT_FALSE(live::recordRestEdge(walk.table(), 300));
    EXPECT_EQ(walk.count, 10);

    // Nine closed rests and an open tenth also fill the table, but the next edge is an end and
    // needs no new slot.
    Walk open(0);
    for (int n = 1; n <= 9; ++n) {
        open.rest(n * 10, n * 10 + 5);
    }
    open.rest(150, 0);
    // The tenth rest's end is still recorded.
    EXPECT_TRUE(live::recordRestEdge(open.table(), 170));
    EXPECT_EQ(open.end[10], 170);
}

TEST(RestOverlay, NoRestNoBar) {
    Walk walk(100);
    const live::RestOverlay overlay = walk.overlay();
    EXPECT_EQ(overlay.barStart, (std::array<int, 11>{}));
    EXPECT_EQ(overlay.barEnd, (std::array<int, 11>{}));
    EXPECT_EQ(std::count(walk.marked.begin(), walk.marked.end(), live::kRestCode), 0);
    // Outside rests, marked repeats the SpO2 reading.
    EXPECT_EQ(walk.marked[5], 97);
    // Room for the window and the series behind it.
    EXPECT_EQ(walk.marked.size(), 721u);
}

TEST(RestOverlay, OpenRestGrowsFromItsStart) {
    Walk walk(250);
    walk.rest(240, 0);
    const live::RestOverlay overlay = walk.overlay();
    // After the overlay is made, an open rest has its own start as its end, so only sample 240
    // carries the rest code. The bar's end stays 0 as long as the rest is open.
    EXPECT_EQ(walk.end[1], 240);
    EXPECT_EQ(walk.marked[240], live::kRestCode);
    EXPECT_EQ(walk.marked[241], 97);
    EXPECT_EQ(overlay.barStart[0], 240);
    EXPECT_EQ(overlay.barEnd[0], 0);
}

TEST(RestOverlay, RestsInTheirOrderAndCappedAtTheWalkEnd) {
    Walk walk(700);
    walk.rest(200, 210);
    walk.rest(300, 320);
    walk.rest(500, 600);
    const live::RestOverlay overlay = walk.overlay();
    EXPECT_EQ(overlay.barStart[0], 200);
    EXPECT_EQ(overlay.barEnd[0], 210);
    EXPECT_EQ(overlay.barStart[1], 300);
    EXPECT_EQ(overlay.barEnd[1], 320);
    EXPECT_EQ(overlay.barStart[2], 500);
    // (3 + 6) minutes: the walk ends at 540 s.
    EXPECT_EQ(overlay.barEnd[2], 540);
    // The end sample belongs to the rest and is marked as well.
    EXPECT_EQ(walk.marked[320], live::kRestCode);
}

TEST(RestOverlay, AStartOfZeroEndsTheList) {
    Walk walk(400);
    walk.rest(200, 210);
    walk.rest(300, 320);
    // The count still says two rests, but the list is read only up to the first start of 0, so the
    // sound rest at 300 is neither drawn nor marked.
    walk.start[1] = 0;
    const live::RestOverlay overlay = walk.overlay();
    EXPECT_EQ(overlay.barStart[0], 0);
    EXPECT_EQ(walk.marked[300], 97);
}

TEST(RestOverlay, MarkerLines) {
    Walk walk(400);
    live::RestOverlaySettings settings = Walk::defaults();
    // The stop sample counts from 1 and is drawn one to the left, at 300, whereas the recovery
    // index is used as it stands. A pulse index of 0 gives no line, which leaves two markers.
    settings.walkStopSample = 301;
    settings.showRecoveryMarkers = true;
    settings.spo2RecoveryIndex = 350;
    settings.pulseRecoveryIndex = 0;
    const live::RestOverlay overlay = walk.overlay(settings);
    ASSERT_EQ(overlay.markers.size(), 2u);
    EXPECT_EQ(overlay.markers[0].kind, live::MarkerLine::Kind::WalkStop);
    EXPECT_EQ(overlay.markers[0].x, 300);
    EXPECT_EQ(overlay.markers[1].kind, live::MarkerLine::Kind::Spo2Recovery);
    EXPECT_EQ(overlay.markers[1].x, 350);
    // A stop at sample 1 gives no line, and with the switch off the recovery index of 350, still
    // set, gives none either.
    settings.walkStopSample = 1;
    settings.showRecoveryMarkers = false;
    EXPECT_TRUE(walk.overlay(settings).markers.empty());
}

TEST(RestOverlay, MarkerWidthByMinutesPerInterval) {
    // The line gets thinner as more minutes share an interval, from 3 down to 1, and stays at 1
    // for the longer intervals.
    const std::pair<int, int> cases[] = {{1, 3}, {2, 2}, {4, 1}, {5, 1}, {12, 1}};
    for (const auto& [interval, width] : cases) {
        Walk walk(10);
        live::RestOverlaySettings settings = Walk::defaults();
        settings.sampleInterval = interval;
        EXPECT_EQ(walk.overlay(settings).markerWidth, width) << interval;
    }
}

TEST(RestOverlay, MidnightKeepsPositionsIncreasing) {
    // The clock falls back from 23:59:59 to 00:00:00 between samples 1 and 2. Bars must follow the
    // sample positions, so the rest still runs from 2 to 3.
    Walk walk(4);
    walk.time[0] = "23:59:58";
    walk.time[1] = "23:59:59";
    walk.time[2] = "00:00:00";
    walk.time[3] = "00:00:01";
    walk.rest(2, 3);
    const live::RestOverlay overlay = walk.overlay();
    EXPECT_EQ(overlay.barStart[0], 2);
    EXPECT_EQ(overlay.barEnd[0], 3);
}

}  // namespace
