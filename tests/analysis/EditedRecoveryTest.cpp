#include <gtest/gtest.h>

#include "SampleRecording.h"

#include "analysis/EditedRecovery.h"

using namespace analysis;

namespace {

using Q = RecoveryQuantity;

// A walk that varies between 85 and 95 % and 90 and 130 bpm around a steady rest; the
// recovery stays off any reference until the test sets samples.
struct panelRecording : analysistest::SampleRecording {
    panelRecording(qint32 first, const PhaseLengths& lengths)
        : SampleRecording(lengths.last(first) + 50, 90, 110) {
        set(lengths.walkStart(first) + 1, 95, 130);
        set(lengths.walkStart(first) + 2, 85, 90);
    }
};

EditedRecovery panelRun(Q q, const panelRecording& rec, qint32 first, const PhaseLengths& lengths,
                        int interval, int reference) {
    const PhaseStatistics stats = phaseStatistics(rec.series(), first, lengths, interval);
    return editedRecovery(q, rec.series(), first, lengths, interval, stats, reference);
}

}  // namespace

TEST(EditedRecovery, TheFirstRecoverySampleGivesOneIntervalAtEverySampling) {
    for (const auto& c : analysistest::kFirstRecoveryCases) {
        const qint32 f = 7;
        const qint32 firstRecovery = c.lengths.walkEnd(f) + 1;
        panelRecording rec(f, c.lengths);
        rec.set(firstRecovery, 97, 75);
        const EditedRecovery spo2 = panelRun(Q::Spo2, rec, f, c.lengths, c.interval, 96);
        const EditedRecovery pulse = panelRun(Q::Pulse, rec, f, c.lengths, c.interval, 80);
        for (const EditedRecovery& r : {spo2, pulse}) {
            EXPECT_EQ(r.point.text, c.text) << c.interval;
            EXPECT_TRUE(r.point.found);
            EXPECT_EQ(r.point.index, firstRecovery);
        }
        EXPECT_EQ(spo2.valueShown(), 97);
        EXPECT_EQ(pulse.valueShown(), 75);
    }
}

TEST(EditedRecovery, SearchCases) {
    const PhaseLengths lengths{180, 360, 180, 60};
    const qint32 f = 3;
    const qint32 walkEnd = lengths.walkEnd(f);
    const struct {
        const char* name;
        Q quantity;
        int reference;
        // Samples set by recovery ordinal: SpO2 and pulse rate.
        std::vector<std::pair<qint32, std::pair<int, int>>> samples;
        // The walk's readings: 0 varying, 1 all alike, 2 none.
        int walk;
        const char* text;
        qint32 index;
        int valueShown;
    } cases[] = {
        // A walk whose readings never changed ends at the walk end, unfound, whatever the
        // recovery holds; the value shown is the recovery's best.
        {"unchanged walk", Q::Spo2, 99, {{4, {93, 100}}}, 1, "00分00秒", walkEnd, 93},
        {"unchanged walk, pulse", Q::Pulse, 20, {{4, {93, 60}}}, 1, "00分00秒", walkEnd, 60},
        // A walk without readings has not stayed alike: the search goes on as usual.
        {"walk without readings", Q::Spo2, 96, {{4, {96, 100}}}, 2, "00分04秒", walkEnd + 4, 96},
        // Never back: no index, the best of the range rather than the last reading.
        {"never back", Q::Spo2, 97, {{5, {96, 100}}, {9, {94, 100}}}, 0, "*******", 0, 96},
        {"never back, pulse", Q::Pulse, 70, {{5, {93, 72}}, {9, {93, 80}}}, 0, "*******", 0, 72},
        // The range goes on behind the recovery phase; the time counts on from the walk end.
        {"in the extension", Q::Spo2, 96, {{200, {96, 100}}}, 0, "03分20秒", walkEnd + 200, 96},
        // Exactly at the reference is back, after a reading without a value that still counts.
        {"at the reference",
         Q::Pulse,
         80,
         {{2, {254, 60}}, {3, {93, 80}}},
         0,
         "00分03秒",
         walkEnd + 3,
         80},
    };
    for (const auto& c : cases) {
        panelRecording rec(f, lengths);
        for (qint32 i = lengths.walkStart(f) + 1; c.walk != 0 && i <= walkEnd; ++i) {
            rec.set(i, c.walk == 1 ? 90 : 254, 110);
        }
        for (const auto& [k, value] : c.samples) {
            rec.set(walkEnd + k, value.first, value.second);
        }
        const EditedRecovery r = panelRun(c.quantity, rec, f, lengths, 1, c.reference);
        EXPECT_EQ(r.point.text, c.text) << c.name;
        EXPECT_EQ(r.point.index, c.index) << c.name;
        EXPECT_EQ(r.valueShown(), c.valueShown) << c.name;
    }
}

TEST(EditedRecovery, ARangeWithoutReadingsGivesNoTextAndTheStartValues) {
    const PhaseLengths lengths{180, 360, 180, 0};
    panelRecording rec(0, lengths);
    for (qint32 k = 1; k <= 180; ++k) {
        rec.set(lengths.walkEnd(0) + k, 255, 70);
    }
    const EditedRecovery spo2 = panelRun(Q::Spo2, rec, 0, lengths, 1, 96);
    const EditedRecovery pulse = panelRun(Q::Pulse, rec, 0, lengths, 1, 80);
    EXPECT_EQ(spo2.point.text, "");
    EXPECT_EQ(spo2.valueShown(), 0);
    EXPECT_EQ(pulse.valueShown(), 330);
}

TEST(EditedRecovery, AReferenceSteppedPastAFirstSampleRecovery) {
    const struct {
        Q quantity;
        const char* value;
        const char* result;
        const char* earlier;
        const char* reference;
        bool putBack;
    } cases[] = {
        {Q::Spo2, "98", "00分01秒", "00分01秒", " 96", true},
        {Q::Spo2, " 98", "00分04秒", "00分02秒", "97", true},
        {Q::Spo2, "98", "00分01秒", "00分01秒", "98", false},
        {Q::Pulse, "75", "00分01秒", "00分04秒", " 76", true},
        {Q::Pulse, "75", "00分01秒", "00分04秒", " 74", false},
        // Not after a one-interval recovery, or nothing to compare with.
        {Q::Spo2, "98", "00分01秒", "00分05秒", "96", false},
        {Q::Spo2, "****", "00分01秒", "00分01秒", "96", false},
        {Q::Spo2, "98", "*******", "00分01秒", "96", false},
        {Q::Spo2, "", "00分01秒", "00分01秒", "96", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(steppedPastFirstSample(c.quantity, c.value, c.result, c.earlier, c.reference),
                  c.putBack)
            << c.value << " " << c.earlier << " " << c.reference;
    }
}

TEST(EditedRecovery, TypedTimesBecomeRecoveryTimesWithinTheRecoveryPhase) {
    using T = TypedRecoveryTime;
    const struct {
        const char* typed;
        int recoverySeconds;
        T::Outcome outcome;
        const char* shown;
    } cases[] = {
        {"130", 360, T::Accepted, "01分30秒"},
        {"1.5", 360, T::Accepted, "01分50秒"},
        {"1.05", 360, T::Accepted, "01分05秒"},
        {".30", 360, T::Accepted, "00分30秒"},
        {"75", 360, T::Accepted, "01分15秒"},
        {"0290", 360, T::Accepted, "03分30秒"},
        {"5", 360, T::Accepted, "00分05秒"},
        {"", 360, T::Accepted, "00分00秒"},
        {"  130 ", 360, T::Accepted, "01分30秒"},
        {"03分00秒", 360, T::Accepted, "03分00秒"},
        {"1分30秒", 360, T::Accepted, "00分00秒"},
        {"12345秒", 3000, T::Accepted, "12分34秒"},
        {"0600", 360, T::Accepted, "06分00秒"},
        // The last second of the recovery is the list's last entry; one more is past it.
        {"0300", 180, T::Accepted, "03分00秒"},
        {"0301", 180, T::PastRecovery, ""},
        {"0290", 180, T::PastRecovery, ""},
        // These wrapped round to 00分00秒 and 00分39秒 and were stored as such.
        {"6000", 180, T::PastRecovery, ""},
        {"9999", 180, T::PastRecovery, ""},
        {"6000", 7200, T::PastRecovery, ""},
        {"123.4", 360, T::PastRecovery, ""},
        // A time in form is the analysis's or the list's own and is left as it is.
        {"09分00秒", 360, T::Accepted, "09分00秒"},
        {"ab分cd秒", 360, T::Accepted, "ab分cd秒"},
        {"-----", 360, T::NotATime, ""},
        {"03分00", 360, T::NotATime, ""},
    };
    for (const auto& c : cases) {
        const T result = typedRecoveryTime(QString::fromUtf8(c.typed), c.recoverySeconds);
        EXPECT_EQ(result.outcome, c.outcome) << c.typed << " in " << c.recoverySeconds;
        EXPECT_EQ(result.text, QString::fromUtf8(c.shown)) << c.typed;
    }
}

TEST(EditedRecovery, TheListHoldsEverySecondOfTheRecoveryAndItsTimesReadBack) {
    const QStringList list = recoveryTimeList(recoveryPhaseSeconds(" 3"));
    ASSERT_EQ(list.size(), 182);
    EXPECT_EQ(list[0], "-----");
    EXPECT_EQ(list[1], "00分00秒");
    EXPECT_EQ(list[92], "01分31秒");
    EXPECT_EQ(list[181], "03分00秒");
    EXPECT_EQ(recoveryPhaseSeconds("2.5"), 150);
    EXPECT_EQ(recoveryPhaseSeconds("x"), 0);
    EXPECT_EQ(recoveryTimeSeconds("02分30秒"), 150);
    EXPECT_EQ(recoveryTimeSeconds("-----"), 0);
    EXPECT_TRUE(typedByHand(" 1.5"));
    EXPECT_FALSE(typedByHand("01分30秒"));
    EXPECT_FALSE(typedByHand("*******"));
    EXPECT_FALSE(typedByHand(""));
}
