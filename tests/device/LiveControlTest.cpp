/*
 * Exercises the decisions of a live measurement as plain functions: captions, clock texts and
 * counters go in, and a state, a sample count, a message or an end decision comes out. The tests
 * go from opening a port, through planning the length and offering a return to waiting, to the
 * automatic end. Times are passed in as arguments, so no result depends on the real clock. The
 * automatic end tests start from one state that is due to end and change a few fields.
 */
#include "device/LiveControl.h"

#include <gtest/gtest.h>

using device::AutoEndState;
using device::LiveFailure;
using device::LiveState;

// Only outer blanks are trimmed. The blank inside 開 始 belongs to the caption, so 開始 without it
// maps to Other, as an empty caption does.
TEST(LiveControl, TheTrimmedCaptionIsTheState) {
    const struct {
        const char* caption;
        LiveState state;
    } cases[] = {
        {"開 始", LiveState::Idle},
        {"  接続中 ", LiveState::Connecting},
        {"測定開始", LiveState::MeasureReady},
        {"歩行開始", LiveState::WalkReady},
        {"測定中", LiveState::Measuring},
        {" 終 了", LiveState::Over},
        {"開始", LiveState::Other},
        {"", LiveState::Other},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        EXPECT_EQ(device::liveState(QString::fromUtf8(c.caption)), c.state);
    }
}

TEST(LiveControl, PortFailureMessagesNameSlotPortAndNumber) {
    const QString cr(QChar(13));
    EXPECT_EQ(
        device::portFailureMessage(8002, 0, 3),
        QStringLiteral("No_ 1 Com Port番号  3　は 既に使用済み、又は存在しない番号です。     ") +
            cr + cr +
            QStringLiteral("USBドングルまたはケーブル接続を確認の上、正しいComPort番号を設定"
                           "して下さい。　　　"));
    // 8002 and 8005 share one text, while 100 gets the other text with the number at its end.
    EXPECT_EQ(device::portFailureMessage(8005, 9, 12), device::portFailureMessage(8002, 9, 12));
    EXPECT_EQ(device::portFailureMessage(100, 1, 4),
              QStringLiteral("No_ 2 Com Port番号  4 は通信不能です。　　　　 ") + cr + cr +
                  QStringLiteral("接続機器、通信ケーブル 及び　通信設定を確認して下さい。") + cr +
                  cr + QStringLiteral("Error_No =  100"));
}

TEST(LiveControl, OpeningTimeBoundsTheConnectionWait) {
    EXPECT_EQ(device::openingSeconds(QString(), QString()), 0);
    EXPECT_FALSE(device::openingTooSlow(device::openingSeconds("10:00:00", "10:00:10")));
    EXPECT_TRUE(device::openingTooSlow(device::openingSeconds("10:00:00", "10:00:11")));
    // Across midnight the difference is negative and the wait runs.
    EXPECT_FALSE(device::openingTooSlow(device::openingSeconds("23:59:58", "00:00:15")));
}

TEST(LiveControl, PlannedSamplesUseSixteenBitMinutesAndRoundHalvesToEven) {
    // The three minute texts are added, turned into seconds and divided by the interval: (3 + 6 +
    // 3) × 60 / 4 = 180.
    EXPECT_EQ(device::plannedSamples("3", "6", "3", 4), 180);
    EXPECT_EQ(device::plannedSamples(" 3 ", "6", "3", 1), 720);
    EXPECT_EQ(device::plannedSamples("1", "1", "1", 2), 90);
    // 10 minutes at 80 s: 7.5 rounds to 8; 9 minutes: 6.75 to 7; 1 minute at 120 s: 0.5 to 0.
    EXPECT_EQ(device::plannedSamples("4", "3", "3", 80), 8);
    EXPECT_EQ(device::plannedSamples("0", "1", "0", 120), 0);

    // 40000 is a readable number but already beyond 16 bits, so it counts as overflow and not as a
    // type mismatch. With an interval of 0 the 720 seconds fit, and the failure comes from the
    // division.
    const struct {
        const char* pre;
        int interval;
        int number;
    } failures[] = {{"", 1, device::kFailureTypeMismatch},
                    {"abc", 1, device::kFailureTypeMismatch},
                    {"600", 1, device::kFailureOverflow},  // 609 × 60 passes 32767
                    {"40000", 1, device::kFailureOverflow},
                    {"3", 0, device::kFailureDivisionByZero}};
    for (const auto& f : failures) {
        SCOPED_TRACE(f.pre);
        try {
            device::plannedSamples(f.pre, "6", "3", f.interval);
            // Without this, a call that returns normally would let the row pass.
            ADD_FAILURE() << "no failure";
        } catch (const LiveFailure& failure) {
            EXPECT_EQ(failure.number(), f.number);
        }
    }
}

TEST(LiveControl, ContinuousMeasurementLengths) {
    EXPECT_EQ(device::continuousSamples(0, 1, 5), 10800);
    EXPECT_EQ(device::continuousSamples(1, 2, 5), 10800);
    EXPECT_EQ(device::continuousSamples(2, 4, 5), 10800);
    EXPECT_EQ(device::continuousSamples(3, 1, 5), 86400);
    // Choice 4 and the index -1 return the last argument unchanged.
    EXPECT_EQ(device::continuousSamples(4, 1, 5), 5);
    EXPECT_EQ(device::continuousSamples(-1, 1, 7), 7);
}

TEST(LiveControl, BackToWaitingOnlyWithinTheRedoWindowOfAWaitingWalkTest) {
    device::RetryWindow w;
    w.phaseCaption = QStringLiteral(" 歩行開始より ： 00:20");
    w.walkStartTime = QStringLiteral("10:00:00");
    w.walkElapsedSec = 20;
    w.retryWindowSec = 30;
    w.walkStartMode = 0;
    w.nowSeconds = 10 * 3600 + 20;
    EXPECT_TRUE(device::backToWaitingOffered(w));

    // The walk counter still says 20 here, so the clock alone, 31 seconds after the start, closes
    // the window.
    auto late = w;
    late.nowSeconds = 10 * 3600 + 31;
    EXPECT_FALSE(device::backToWaitingOffered(late));
    auto walkedLong = w;
    // The clock is inside the window, but a counter of 30 already reaches the limit of 30.
    walkedLong.walkElapsedSec = 30;
    EXPECT_FALSE(device::backToWaitingOffered(walkedLong));
    for (const int mode : {1, 2}) {
        auto other = w;
        other.walkStartMode = mode;
        EXPECT_FALSE(device::backToWaitingOffered(other));
    }
    auto beforeWalk = w;
    beforeWalk.phaseCaption = QStringLiteral(" 歩行開始まで ： 01分00秒");
    EXPECT_FALSE(device::backToWaitingOffered(beforeWalk));
    auto noStart = w;
    noStart.walkStartTime = QStringLiteral("  ");
    EXPECT_FALSE(device::backToWaitingOffered(noStart));
}

TEST(LiveControl, WalkStopCaptionTakesTheWalkedTime) {
    EXPECT_EQ(device::walkStopCaption(QStringLiteral(" 歩行開始より ： 01:50 ")),
              QStringLiteral("歩行中止タイム： 01:50"));
}

TEST(LiveControl, RemainderQuestionText) {
    EXPECT_EQ(device::remainderPrompt(6, QString::number(device::walkedDistance("100", 6))),
              QStringLiteral("周回数 = 6回　  歩行距離 = 600 (m) を完了。") + QChar(13) +
                  QStringLiteral("コンボから端数距離(m)を設定し、[ はい ]を選択ます。"));
}

// The distance only informs the save's question: no lap length the box can hold stops the save.
TEST(LiveControl, WalkedDistanceOfAnyLapLength) {
    const struct {
        QString lapLength;
        int laps;
        int metres;
    } cases[] = {
        {" 50 ", 5, 250}, {"400", 100, 40000}, {"", 3, 0},
        {"abc", 3, 0},    {"12.5", 3, 38},     {"30", 0, 0},
    };
    // 400 × 100 = 40000 passes the 16-bit range without failing, unreadable or empty text counts
    // as 0 m, and 12.5 × 3 = 37.5 becomes 38.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lapLength.toStdString());
        EXPECT_EQ(device::walkedDistance(c.lapLength, c.laps), c.metres);
    }
}

namespace {

// A run whose end is due: 722 samples are two past the planned 720. One past, the 721 of the first
// check below, is not enough.
AutoEndState planned720() {
    AutoEndState s;
    s.testSamples = 720;
    s.elapsedSamples = 722;
    s.runMode = 3;
    s.nowSeconds = 10 * 3600;
    return s;
}

}  // namespace

TEST(LiveControl, AutomaticEndChecks) {
    auto early = planned720();
    early.elapsedSamples = 721;
    EXPECT_FALSE(device::autoEndStep(early, "10:00:00").runOn);
    EXPECT_FALSE(device::autoEndStep(early, "10:00:00").reachedEnd);

    const auto end = device::autoEndStep(planned720(), "10:00:00");
    EXPECT_FALSE(end.runOn);
    EXPECT_TRUE(end.reachedEnd);
    EXPECT_TRUE(end.endSequence);

    // In run mode 2 neither switch holds the end back.
    auto continuous = planned720();
    continuous.runMode = 2;
    continuous.autoStopOff = 1;
    continuous.stopAfterRecovery = 1;
    EXPECT_TRUE(device::autoEndStep(continuous, "10:00:00").endSequence);

    // In run mode 3 with both switches set, the caption shows that the switched-off stop comes
    // before the wait for recovery.
    auto off = planned720();
    off.autoStopOff = 1;
    off.stopAfterRecovery = 1;
    const auto runOn = device::autoEndStep(off, "10:00:00");
    EXPECT_TRUE(runOn.runOn);
    EXPECT_TRUE(runOn.autoStopOff);
    EXPECT_EQ(runOn.statusCaption, QStringLiteral("自動停止OFF　連続測定中 "));
    EXPECT_FALSE(runOn.reachedEnd);

    // Stopped by the operator before the planned time: the checks still pass, nothing is saved.
    auto stopped = planned720();
    stopped.elapsedSamples = 10;
    stopped.liveEnded = 1;
    const auto left = device::autoEndStep(stopped, "10:00:00");
    EXPECT_TRUE(left.reachedEnd);
    EXPECT_FALSE(left.endSequence);
}

TEST(LiveControl, AutomaticEndWaitsForBothRecoveries) {
    const struct {
        int spo2;
        int pulse;
        const char* caption;
    } cases[] = {
        {0, 0, "SpO2 / PR　回復時刻の取得まで測定 "},
        {5, 0, "PR　回復時刻の取得まで測定 "},
        {0, 5, "SpO2 回復時刻の取得まで測定 "},
    };
    // An index of 0 means that this recovery has not been found, and the caption names just what
    // is still missing.
    for (const auto& c : cases) {
        auto s = planned720();
        s.stopAfterRecovery = 1;
        s.spo2RecoveryIndex = c.spo2;
        s.pulseRecoveryIndex = c.pulse;
        const auto step = device::autoEndStep(s, "10:00:00");
        EXPECT_TRUE(step.runOn);
        EXPECT_EQ(step.statusCaption, QString::fromUtf8(c.caption));
        EXPECT_TRUE(step.recoveryDoneTime.isEmpty());
        EXPECT_FALSE(step.reachedEnd);
    }

    auto both = planned720();
    both.stopAfterRecovery = 1;
    both.spo2RecoveryIndex = 4;
    both.pulseRecoveryIndex = 9;
    // The step that first sees both indices returns the current time as the start of the 30 second
    // wait. That time has to come back in the next state, or the wait would start again.
    const auto found = device::autoEndStep(both, "10:00:00");
    EXPECT_EQ(found.statusCaption, QStringLiteral("SpO2 / PR 回復時刻の取得完了　30 秒後に終了"));
    EXPECT_EQ(found.recoveryDoneTime, QStringLiteral("10:00:00"));
    EXPECT_FALSE(found.reachedEnd);

    // The wait must be exceeded: 30 seconds do not end the run, 31 do.
    both.recoveryDoneTime = QStringLiteral("09:59:30");
    EXPECT_FALSE(device::autoEndStep(both, "10:00:00").reachedEnd);
    both.recoveryDoneTime = QStringLiteral("09:59:29");
    const auto over = device::autoEndStep(both, "10:00:00");
    // runOn stays true even at the end, so endSequence is what tells the end here.
    EXPECT_TRUE(over.runOn);
    EXPECT_EQ(over.recoveryDoneTime, QStringLiteral("09:59:29"));
    EXPECT_TRUE(over.endSequence);
}

TEST(LiveControl, EndWaitsForTheSecondsPastThirty) {
    // The seconds must be above 30, so 30 itself still waits, and an empty time counts as not
    // reached.
    EXPECT_FALSE(device::endSecondReached("00:12:30"));
    EXPECT_TRUE(device::endSecondReached(" 00:12:31 "));
    EXPECT_FALSE(device::endSecondReached(""));
    EXPECT_EQ(device::endWaitCaption(722), QStringLiteral("経過時間 ：12分02秒"));
    EXPECT_EQ(device::continuousEndText(QStringLiteral(" 3 時間")),
              QStringLiteral("連続測定を終了しました。  [   3 時間　］"));
}
