#include "graphs/SnapshotReadout.h"

#include <gtest/gtest.h>

#include "platform/Dora.h"

using graphs::SnapshotInputs;
using graphs::SnapshotState;

namespace {

// A six-minute walk at 1 s between a 3-minute rest and a 3-minute recovery, from 10:00:00, and a
// past test of the same length from 09:00:00.
struct EvalBtnWalk {
    std::vector<QString> time, cmpTime;
    std::vector<int> spo2 = std::vector<int>(720, 96), pulse = std::vector<int>(720, 80);
    std::vector<int> cmpSpo2 = std::vector<int>(720, 93), cmpPulse = std::vector<int>(720, 88);
    std::vector<double> borg = std::vector<double>(2501), cmpBorg = std::vector<double>(2501);
    SnapshotInputs in{.own = {time, spo2, pulse, borg, borg},
                      .cmp = {cmpTime, cmpSpo2, cmpPulse, cmpBorg, cmpBorg},
                      .createCaption = QStringLiteral("作 成"),
                      .walkMinutes = QStringLiteral("6"),
                      .interval = 1,
                      .preRestSamples = 180,
                      .windowFirst = 0,
                      .windowSamples = 720,
                      .scaleWidth = 720};

    EvalBtnWalk() {
        for (int k = 0; k < 720; ++k) {
            time.push_back(platform::dora::Num2Time(36000 + k));
            cmpTime.push_back(platform::dora::Num2Time(32400 + k));
        }
    }

    SnapshotState move(double x, SnapshotState s = {}) const {
        graphs::snapshotReadout(in, x, s);
        return s;
    }
};

}  // namespace

TEST(SnapshotReadout, PhaseAroundTheWalkOfAThreeSixThreeTest) {
    const EvalBtnWalk w;
    struct {
        double x;
        const char* phase;
        const char* time;
    } const cases[] = {
        {179, "   歩行前 _ 00：01", "測定時刻 _ 10:02:59"},
        {180, "   歩行中 _ 00：00", "測定時刻 _ 10:03:00"},
        {540, "   歩行後 _ 00：00", "測定時刻 _ 10:09:00"},
        {541, "   歩行後 _ 00：01", "測定時刻 _ 10:09:01"},
        {0, "   歩行前 _ 03：00", "測定時刻 _ 10:00:00"},
    };
    for (const auto& c : cases) {
        const SnapshotState s = w.move(c.x);
        EXPECT_EQ(s.label[11], QString::fromUtf8(c.phase)) << c.x;
        EXPECT_EQ(s.label[0], QString::fromUtf8(c.time)) << c.x;
        EXPECT_TRUE(s.phaseShown);
        EXPECT_TRUE(s.linesShown);
        EXPECT_EQ(s.linePos, static_cast<int>(c.x));
    }
}

TEST(SnapshotReadout, PhaseBeforeAGraphIsMadeAndWhenHidden) {
    EvalBtnWalk w;
    w.in.plotWindowOffset = 5;
    w.in.createCaption = QStringLiteral("選 択");
    SnapshotState s = w.move(75);
    EXPECT_EQ(s.label[11], "経過時間 _ 01：10");
    EXPECT_TRUE(s.phaseShown);
    // A phase of an hour or more is shown whole.
    w.in.interval = 60;
    s = w.move(75);
    EXPECT_EQ(s.label[11], "経過時間 _ 01:10:00");
    w.in.createCaption = QStringLiteral("other");
    s = w.move(75);
    EXPECT_FALSE(s.phaseShown);
    EXPECT_TRUE(s.phaseBlack);
}

TEST(SnapshotReadout, ValuesBorgAndPositions) {
    EvalBtnWalk w;
    w.spo2[3] = 254;
    w.spo2[4] = 0;
    w.spo2[5] = 450;
    w.spo2[6] = 97;
    w.pulse[6] = 72;
    w.borg[7] = 0.5;
    w.borg[12] = 3;
    w.in.borgChestDrawn = 1;
    struct {
        double x;
        const char* spo2;
        const char* pulse;
        const char* chest;
    } const cases[] = {
        {3, " _ ---", "PR _ ---", "Borg _ 0"},
        {4, " _ ---", "PR _ ---", "Borg _ 0"},
        {5, " _", "PR _", "Borg _ 0"},
        {6, " _ 97", "PR _ 72", "Borg _0.5"},
        // The fraction is cut for the position but not for the Borg values' position.
        {10.7, " _ 96", "PR _ 80", "Borg _ 3"},
    };
    for (const auto& c : cases) {
        const SnapshotState s = w.move(c.x);
        EXPECT_EQ(s.label[4], QString::fromUtf8(c.spo2)) << c.x;
        EXPECT_EQ(s.label[6], QString::fromUtf8(c.pulse)) << c.x;
        EXPECT_EQ(s.label[9], QString::fromUtf8(c.chest)) << c.x;
        EXPECT_EQ(s.label[8], "胸部");
        EXPECT_EQ(s.label[2] + s.label[3], "SpO2");
    }
    EXPECT_EQ(w.move(10.7).mousePlotPos, 11);
    EXPECT_EQ(w.move(0.5).label[0], "測定時刻 _ 10:00:00");
    EXPECT_EQ(w.move(0.7).label[0], "測定時刻 _ 10:00:01");

    // Beyond the plot the row takes its empty state.
    SnapshotState s = w.move(900);
    EXPECT_EQ(s.label[0], "測定時刻 _ ");
    EXPECT_EQ(s.label[6], "PR_");
    EXPECT_EQ(s.label[9], "Borg_");
    EXPECT_EQ(s.label[11], "");

    // At 1000 and beyond the stored cursor position, the shown test's Borg words are emptied.
    w.in.windowSamples = 3600;
    SnapshotState far;
    far.mousePlotPos = 1000;
    far = w.move(6, far);
    EXPECT_FALSE(far.linesShown);
    EXPECT_EQ(far.mousePlotPos, 1000);
    EXPECT_EQ(far.label[9], "");
    EXPECT_EQ(far.label[8], "");
}

TEST(SnapshotReadout, RangeLengthAcrossMidnightAndMirrored) {
    EvalBtnWalk w;
    w.time[100] = "23:59:30";
    w.time[160] = "00:00:30";
    w.time[20] = "22:57:27";
    w.in.rangeState = 1;
    w.in.rangeStartIndex = 100;
    SnapshotState s = w.move(160);
    EXPECT_EQ(s.label[11], "休憩範囲 _ 01：00");
    EXPECT_EQ(s.range.left, 100);
    EXPECT_EQ(s.range.right, 160);
    EXPECT_EQ(s.range.minutes, 1);
    EXPECT_EQ(s.range.seconds, 0);

    // Mouse left of the first point: the same length as the mirrored range, hours kept unseen.
    s = w.move(20);
    EXPECT_EQ(s.label[11], "休憩範囲 _ 02：03");
    EXPECT_EQ(s.range.hours, 1);
    EXPECT_EQ(s.range.left, 20);
    EXPECT_EQ(s.range.right, 100);
    EXPECT_EQ(s.range.swapStart, 100);
    EXPECT_EQ(s.range.swapMouse, 20);

    // With a past test loaded its phase text takes the label over.
    w.in.pastTestState = 1;
    EXPECT_EQ(w.move(160).label[11], "   歩行前 _ 00：20");

    // A completed range keeps the shown test's row; the compared row shows only the phase
    // after the walk.
    w.in.rangeState = 2;
    SnapshotState kept;
    kept.label[0] = "kept";
    kept = w.move(160, kept);
    EXPECT_EQ(kept.label[0], "kept");
    EXPECT_EQ(kept.label[11], "");
    EXPECT_EQ(w.move(541, kept).label[11], "   歩行後 _ 00：01");
}

TEST(SnapshotReadout, PastTestRow) {
    EvalBtnWalk w;
    w.in.pastTestState = 1;
    w.in.borgChestDrawn = 1;
    w.cmpSpo2[8] = 450;
    w.cmpSpo2[9] = 254;
    w.cmpBorg[11] = 5;
    // The Borg value comes from one after the rounded cursor, the rest from the cut position.
    SnapshotState s = w.move(10.2);
    EXPECT_EQ(s.label[5], " 93");
    EXPECT_EQ(s.label[7], " 88");
    EXPECT_EQ(s.label[1], "09:00:10");
    EXPECT_EQ(s.label[10], " 5");

    // 450 keeps the time; 254 empties it and so the Borg value too.
    s = w.move(8, s);
    EXPECT_EQ(s.label[5], "");
    EXPECT_EQ(s.label[1], "09:00:10");
    s = w.move(9, s);
    EXPECT_EQ(s.label[1], "");
    EXPECT_EQ(s.label[10], "");

    // Beyond the compared series its labels keep their captions.
    w.cmpSpo2.resize(50);
    s.label[5] = "kept";
    EXPECT_EQ(w.move(60, s).label[5], "kept");

    // Without the cursor line the past Borg value is emptied.
    w.in.windowFirst = -1;
    s = w.move(10);
    EXPECT_EQ(s.label[10], "");
}
