#include <gtest/gtest.h>

#include <vector>

#include "live/RtMerge.h"
#include "platform/Dora.h"

namespace {

using namespace live::rtmerge;

// Sample times every `interval` seconds from `start` "hh:mm:ss" of the recording's day, the
// first `invalid` of them without a time.
std::vector<QString> mergeTimes(const QString& start, int count, int interval, int invalid = 0) {
    std::vector<QString> times;
    const int t0 = platform::dora::Time2Num(start);
    for (int i = 0; i < count; ++i) {
        times.push_back(i < invalid ? QStringLiteral("--:--:--")
                                    : platform::dora::Num2Time((t0 + i * interval) % 86400));
    }
    return times;
}

Recording mergeRecording(const std::vector<QString>& times, int interval,
                         const QString& date = QStringLiteral("2024/03/01")) {
    return {date, &times, int(times.size()) - 1, interval};
}

TEST(RtMergeMatch, DateStartAndDelayDecideInThisOrder) {
    const std::vector<QString> times = mergeTimes("10:00:00", 600, 1);
    const Recording rec = mergeRecording(times, 1);
    struct Case {
        QString date;
        QString restStart;
        Match outcome;
        qint64 offset;
    } cases[] = {
        {"2024/03/01", "10:00:05", Match::Ok, 5},
        {"2024/03/02", "10:00:05", Match::DateMismatch, 0},
        {"2024/02/29", "10:00:05", Match::DateMismatch, 0},
        {"", "10:00:05", Match::DateMismatch, 0},
        // The oximeter's first sample at the very second of the capture's start is late.
        {"2024/03/01", "10:00:00", Match::Late, 0},
        {"2024/03/01", "09:59:00", Match::Late, -60},
        // A capture begun after the recording's last sample, or with no start time at all.
        {"2024/03/01", "11:00:00", Match::NoStart, 3600},
        {"2024/03/01", "", Match::NoStart, 0},
    };
    for (const Case& c : cases) {
        const MatchResult m = matchCapture(c.date, c.restStart, rec);
        EXPECT_EQ(m.outcome, c.outcome) << c.date.toStdString() << ' ' << c.restStart.toStdString();
        EXPECT_EQ(m.offset, c.offset) << c.restStart.toStdString();
    }
}

TEST(RtMergeMatch, FirstValidSampleAndLastIndex) {
    // Samples without a time are passed over; D counts from the first one with a time.
    const std::vector<QString> late = mergeTimes("10:00:00", 100, 2, 3);
    const MatchResult m = matchCapture("2024/03/01", "10:00:20", mergeRecording(late, 2));
    EXPECT_EQ(m.outcome, Match::Ok);
    EXPECT_EQ(m.firstValid, 3);
    EXPECT_EQ(m.offset, 14);

    const std::vector<QString> none = mergeTimes("10:00:00", 50, 1, 50);
    EXPECT_EQ(matchCapture("2024/03/01", "10:00:20", mergeRecording(none, 1)).outcome,
              Match::NoStart);

    // A start met only by the sample at the last index counts as absent.
    const std::vector<QString> times = mergeTimes("10:00:00", 11, 2);
    EXPECT_EQ(matchCapture("2024/03/01", "10:00:21", mergeRecording(times, 2)).outcome,
              Match::NoStart);
    EXPECT_EQ(matchCapture("2024/03/01", "10:00:18", mergeRecording(times, 2)).outcome, Match::Ok);
}

TEST(RtMergeMatch, CaptureAfterMidnightOnARecordingBeforeIt) {
    const std::vector<QString> times = mergeTimes("23:50:00", 1800, 1);
    const Recording rec = mergeRecording(times, 1);
    const MatchResult m = matchCapture("2024/03/02", "00:05:00", rec);
    EXPECT_EQ(m.outcome, Match::Ok);
    EXPECT_EQ(m.offset, 900);
    // The day the recording never reached, and a capture on the start day before midnight.
    EXPECT_EQ(matchCapture("2024/03/03", "00:05:00", rec).outcome, Match::DateMismatch);
    const MatchResult before = matchCapture("2024/03/01", "23:55:00", rec);
    EXPECT_EQ(before.outcome, Match::Ok);
    EXPECT_EQ(before.offset, 300);

    // The walk start after midnight is found among the plotted points past it.
    std::vector<QString> plot{QString()};
    plot.insert(plot.end(), times.begin(), times.end());
    const std::optional<Moment> walk = walkStartMoment(m.restStart, "00:08:00");
    ASSERT_TRUE(walk);
    EXPECT_EQ(*walk - m.restStart, 180);
    EXPECT_EQ(walkStartPoint(plot, rec.windowSamples, m, rec, *walk), 1081);
}

TEST(RtMergePlacement, WorkedRestMarkers) {
    // Rest from RT second 92 to 150 after 20 s of waiting, D = 5: the log's interval is not the
    // recording's, and only the recording's places the samples.
    struct Case {
        int logInterval;
        int recordingInterval;
        int firstValid;
        int start;
        int end;
    } cases[] = {
        {2, 2, 0, 58, 88},    // 58.5 and 87.5 go to the even neighbours
        {1, 2, 0, 58, 88},    // the log assumed 1 s
        {2, 1, 0, 117, 175},  // the log assumed 2 s
        {2, 2, 4, 62, 92},    // four samples without a time before the first
    };
    for (const Case& c : cases) {
        store::Test_Record r;
        r.RT_Interval_Sec = qint16(c.logInterval);
        r.RT_Rest_Start_Sec[1] = 92;
        r.RT_Rest_End_Sec[1] = 150;
        r.RT_Rest_Start_Text[1] = " 00:01:12 ";
        r.RT_Rest_Length_Text[1] = "00:00:58";
        const Placement p{20, 5, c.firstValid, c.recordingInterval};
        const RestMarks marks = restMarks(r, p);
        EXPECT_EQ(marks.count, 1);
        EXPECT_EQ(marks.start[1], c.start);
        EXPECT_EQ(marks.end[1], c.end);

        std::vector<int> marked(200, 0);
        markRests(marked, marks);
        for (int i = 0; i < 200; ++i) {
            EXPECT_EQ(marked[std::size_t(i)], i >= c.start && i <= c.end ? 355 : 0) << i;
        }
    }
}

TEST(RtMergePlacement, RestListEndsAtAMissingLengthAndEdgesAreSkipped) {
    store::Test_Record r;
    r.RT_Rest_Start_Sec = {0, 10, 40, 0, 90};
    r.RT_Rest_End_Sec = {0, 20, 50, 0, 95};
    r.RT_Rest_Start_Text[1] = "00:01:40";
    r.RT_Rest_Length_Text[1] = "00:00:10";
    r.RT_Rest_Start_Text[2] = "00:02:10";
    const Placement p{0, -15, 0, 1};
    const RestMarks marks = restMarks(r, p);
    EXPECT_EQ(marks.count, 1);
    EXPECT_EQ(marks.start[2], 25);
    EXPECT_EQ(marks.end[4], 0);

    // A negative offset reaches before the first sample: only the samples in the series marked.
    std::vector<int> marked(10, 0);
    markRests(marked, marks);
    EXPECT_EQ(marked, (std::vector<int>{355, 355, 355, 355, 355, 355, 0, 0, 0, 0}));

    const std::array<QString, 10> captions = restListCaptions(marks);
    EXPECT_EQ(captions[0], "( 01:40 )");
    EXPECT_EQ(captions[1], "00分10秒");
    EXPECT_EQ(captions[2], "( 02:10 )");
    EXPECT_EQ(captions[3], "分秒");
    EXPECT_EQ(captions[4], "");

    r.RT_Rest_Length_Text[1].clear();
    EXPECT_EQ(restMarks(r, p).count, 0);
}

TEST(RtMergePlacement, CommentsAndStop) {
    store::Test_Record r;
    r.RT_Comment_Sec = {0, 30, 0, 70};
    std::array<int, 11> comments{};
    comments[3] = 99;
    placeComments(r, {10, 5, 0, 1}, comments);
    EXPECT_EQ(comments[1], 45);
    EXPECT_EQ(comments[3], 99);

    // A stop at RT second 120 after 10 s of waiting, D = 30, 2 s a sample: (160 / 2) = 80, the
    // stop's own sample, not 82.
    EXPECT_EQ(samplePosition(120, {10, 30, 0, 2}), 80);
    EXPECT_EQ(stopCaption("00:05:42"), "歩行中止タイム： 05分42秒");
    EXPECT_EQ(stopRemaining(6, "00:05:42"), "00:00:18");
}

TEST(RtMergeFields, BorgSlots) {
    const std::pair<QString, QString> cases[] = {
        // A rating of zero shows 0; a minute without a rating stays empty, unrated.
        {"0.1", "0"}, {"0", "0"},     {"100", ""},  {"200", ""},  {"", ""},     {"  ", ""},
        {"abc", ""},  {"2.5", "2.5"}, {" 7 ", "7"}, {".5", ".5"}, {"20", "20"}, {"20.5", ""},
    };
    for (const auto& [stored, shown] : cases) {
        const BorgSlot slot = borgSlot(stored);
        EXPECT_EQ(slot.text, shown) << stored.toStdString();
        EXPECT_EQ(slot.value, shown.toDouble()) << stored.toStdString();
    }
}

TEST(RtMergeFields, DistanceSum) {
    EXPECT_EQ(distanceSum(" 300 ", "25"), "325");
    EXPECT_EQ(distanceSum("", ""), "0");
    EXPECT_EQ(distanceSum("400", "12.5"), "412");
    EXPECT_EQ(distanceSum("40O", "0"), std::nullopt);
    EXPECT_EQ(distanceSum("32767", "1"), std::nullopt);
}

TEST(RtMergeFields, WalkStart) {
    EXPECT_EQ(walkStartMoment(36000, "00:00:00"), std::nullopt);
    EXPECT_EQ(walkStartMoment(36000, ""), std::nullopt);
    EXPECT_EQ(walkStartMoment(36000, "10:03:00"), 36180);

    const std::vector<QString> times = mergeTimes("10:00:00", 100, 2);
    const Recording rec = mergeRecording(times, 2);
    const MatchResult m = matchCapture("2024/03/01", "10:00:10", rec);
    std::vector<QString> plot{QString()};
    plot.insert(plot.end(), times.begin(), times.end());
    // Point k holds sample k - 1; the second point is the first examined.
    EXPECT_EQ(walkStartPoint(plot, rec.windowSamples, m, rec, m.restStart + 31), 22);
    EXPECT_EQ(walkStartPoint(plot, rec.windowSamples, m, rec, m.restStart - 10), 2);
    EXPECT_EQ(walkStartPoint(plot, rec.windowSamples, m, rec, m.restStart + 9999), std::nullopt);
}

}  // namespace
