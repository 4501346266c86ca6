#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "store/SampleFile.h"
#include "store/SampleRecords.h"
#include "store/SampleSeries.h"
#include "store/SharedClock.h"
#include "store/ShownSeries.h"
#include "store/TimeText.h"

namespace {

using store::Sample_Record;

// The series a writing leaves, and what it gives.
struct Series {
    std::vector<int> spo2;
    std::vector<int> pulse;
    std::vector<QString> time;
    std::vector<int> marked;
};

bool sameText(const QString& a, const QString& b) {
    return a == b && a.isNull() == b.isNull();
}

bool isClock(const QString& t) {
    return store::sharedClockSeconds(t) >= 0;
}

// What a writing must do, one sample at a time: the values, the texts (a shared clock text as
// that very text), whether any position written held something else, and the first longest run
// of clock times in steady steps, two neighbouring clock times always starting one.
store::SeriesWriting referenceWriting(const std::vector<Sample_Record>& records, Series& s,
                                      bool stopAtBlankTime) {
    std::size_t n = 0;
    while (n < records.size() &&
           !(stopAtBlankTime && !isClock(records[n].Time) && store::isBlankText(records[n].Time))) {
        ++n;
    }
    bool unchanged = true;
    for (std::size_t k = 0; k < n; ++k) {
        const Sample_Record& r = records[k];
        const bool sameTime =
            isClock(r.Time) ? s.time[k].constData() == r.Time.constData() && s.time[k].size() == 8
                            : sameText(s.time[k], r.Time);
        unchanged = unchanged && sameTime && s.spo2[k] == r.Spo2 && s.pulse[k] == r.Pulse &&
                    s.marked[k] == r.Spo2;
        s.spo2[k] = r.Spo2;
        s.pulse[k] = r.Pulse;
        s.marked[k] = r.Spo2;
        if (!sameTime) {
            s.time[k] = r.Time;
        }
    }
    std::vector<store::SharedClockStretch> runs;
    store::SharedClockStretch run;
    for (std::size_t k = 0; k < n; ++k) {
        const int seconds = store::sharedClockSeconds(records[k].Time);
        if (seconds < 0) {
            runs.push_back(run);
            run = {};
        } else if (run.count == 0) {
            run = {k, 1, seconds, 0};
        } else if (run.count == 1) {
            run = {run.first, 2, run.seconds, seconds - run.seconds};
        } else if (std::uint32_t(run.seconds) + std::uint32_t(run.count * run.delta) ==
                   std::uint32_t(seconds)) {
            ++run.count;
        } else {
            runs.push_back(run);
            const int before = store::sharedClockSeconds(records[k - 1].Time);
            run = {k - 1, 2, before, seconds - before};
        }
    }
    runs.push_back(run);
    store::SharedClockStretch longest;
    for (const store::SharedClockStretch& r : runs) {
        if (r.count > longest.count) {
            longest = r;
        }
    }
    return {n, unchanged, longest};
}

// heldClocks and nullTextsFrom: what the series' times are known to hold, true of `before`.
void expectWritingAsReference(const std::vector<Sample_Record>& records, const Series& before,
                              bool stopAtBlankTime, const std::string& what,
                              const store::SharedClockStretch& heldClocks = {},
                              std::size_t nullTextsFrom = std::size_t(-1)) {
    SCOPED_TRACE(what);
    // Texts of their own held by the writings alone, so that a text left held shows.
    Series start = before;
    for (QString& t : start.time) {
        if (t.capacity() > 0) {
            t = QString(t.constData(), t.size());
        }
    }
    Series expected = start;
    const store::SeriesWriting want = referenceWriting(records, expected, stopAtBlankTime);
    Series got = start;
    const store::SeriesWriting written = store::SampleRecords(records).writeSeries(
        {got.spo2.data(), got.pulse.data(), got.time.data(), got.marked.data(), heldClocks,
         nullTextsFrom},
        records.size(), stopAtBlankTime);
    EXPECT_EQ(written.count, want.count);
    EXPECT_EQ(written.unchanged, want.unchanged);
    EXPECT_EQ(written.clocks, want.clocks);
    EXPECT_EQ(got.spo2, expected.spo2);
    EXPECT_EQ(got.pulse, expected.pulse);
    EXPECT_EQ(got.marked, expected.marked);
    for (std::size_t k = 0; k < records.size(); ++k) {
        ASSERT_TRUE(sameText(got.time[k], expected.time[k])) << k;
        ASSERT_EQ(got.time[k].constData(), expected.time[k].constData()) << k;
        // A text of its own that the writing replaced was let go, not left held.
        const QString& held = start.time[k];
        if (held.capacity() > 0) {
            const bool stillRead = expected.time[k].constData() == held.constData() ||
                                   got.time[k].constData() == held.constData();
            ASSERT_EQ(held.isDetached(), !stillRead) << k;
        }
    }
}

Series emptySeries(std::size_t size) {
    return {std::vector<int>(size), std::vector<int>(size), std::vector<QString>(size),
            std::vector<int>(size)};
}

// The series as a writing of `records` leaves them, for a file opened again.
Series writtenSeries(const std::vector<Sample_Record>& records) {
    Series s = emptySeries(records.size());
    referenceWriting(records, s, false);
    return s;
}

std::vector<Sample_Record> steadyClocks(std::size_t count, int firstSeconds, int step) {
    std::vector<Sample_Record> records;
    for (std::size_t k = 0; k < count; ++k) {
        const int seconds = (firstSeconds + int(k) * step) % 86400;
        records.push_back({qint16(80 + k % 21), qint16(k % 3 == 0 ? -5 : 60 + k % 13),
                           store::clockTextOf(seconds), int(count) - 1});
    }
    return records;
}

// Steady clock times (at 1 s, 2 s and over midnight) written into empty series, into series that
// hold them already, and into series that differ in one place; each broken at every offset of
// a block of samples, by a jump, by a clock time of its own, by a blank and by an empty time.
TEST(SeriesWriting, WritesAsAPlainLoopDoes) {
    struct Case {
        const char* what;
        std::size_t count;
        int first;
        int step;
    };
    std::vector<Case> cases = {
        {"1 s", 203, 3600, 1}, {"2 s", 97, 100, 2},    {"2 s over midnight", 50, 86400 - 41, 2},
        {"short", 7, 0, 1},    {"back", 40, 5000, -1},
    };
    // The day's last clock time at every place of a block, then the first time of another kind.
    for (int before = 20; before < 36; ++before) {
        cases.push_back({"midnight", 40, 86400 - before, 1});
    }
    for (const Case& c : cases) {
        const std::vector<Sample_Record> steady = steadyClocks(c.count, c.first, c.step);
        for (const bool stop : {false, true}) {
            const std::string what =
                std::string(c.what) + " from " + std::to_string(c.first) + (stop ? " stop" : "");
            expectWritingAsReference(steady, emptySeries(c.count), stop, what + " empty");
            expectWritingAsReference(steady, writtenSeries(steady), stop, what + " again");
            for (std::size_t at = 0; at < std::min<std::size_t>(c.count, 33); ++at) {
                const std::string where = what + " at " + std::to_string(at);
                Series changed = writtenSeries(steady);
                changed.pulse[at] += 1;
                expectWritingAsReference(steady, changed, stop, where + " pulse");
                changed = writtenSeries(steady);
                changed.time[at] = QString(changed.time[at].constData(), 8);
                expectWritingAsReference(steady, changed, stop, where + " own text");
                const QString breaks[] = {store::clockTextOf((c.first + 500) % 86400),
                                          QStringLiteral("12:00:00"), QStringLiteral("  "),
                                          QString(""), QString()};
                for (const QString& b : breaks) {
                    std::vector<Sample_Record> broken = steady;
                    broken[at].Time = b;
                    expectWritingAsReference(broken, writtenSeries(steady), stop,
                                             where + " broken by '" + b.toStdString() + "'");
                    expectWritingAsReference(broken, writtenSeries(broken), stop,
                                             where + " broken again");
                }
            }
        }
    }
}

// Random mixes of steady stretches, jumps and other times, in series holding earlier values.
TEST(SeriesWriting, RandomRecordsWriteAsAPlainLoopDoes) {
    std::mt19937 random(76);
    for (int round = 0; round < 200; ++round) {
        const std::size_t count = 1 + random() % 150;
        std::vector<Sample_Record> records;
        int seconds = int(random() % 86400);
        int step = 1;
        for (std::size_t k = 0; k < count; ++k) {
            const unsigned pick = random() % 40;
            QString time;
            if (pick == 0) {
                time = QString();
            } else if (pick == 1) {
                time = QStringLiteral(" ");
            } else if (pick == 2) {
                time = QStringLiteral("x");
            } else {
                if (pick == 3) {
                    seconds = int(random() % 86400);
                    step = 1 + int(random() % 3);
                }
                seconds = (seconds + step) % 86400;
                time = store::clockTextOf(seconds);
            }
            records.push_back({qint16(random() % 300), qint16(random() % 300), time, 0});
        }
        Series before = writtenSeries(records);
        if (random() % 2 == 0) {
            before.spo2[random() % count] = 1;
        }
        expectWritingAsReference(records, before, round % 2 == 0, "round " + std::to_string(round));
    }
}

// Series whose times hold a stretch of clock texts known by its note, the others own texts, null
// texts and clock texts outside the stretch: a writing knows the stretch without reading it, and
// must still leave what a plain loop leaves, whether the records continue the stretch, step
// otherwise, leave it early at any offset of a block or run on past it.
TEST(SeriesWriting, TimesKnownByTheirNoteWriteAsAPlainLoopDoes) {
    struct Case {
        const char* what;
        std::size_t count;
        int first;
        int step;
        store::SharedClockStretch held;
    };
    const Case cases[] = {
        {"the same day again", 203, 3600, 1, {0, 203, 3600, 1}},
        {"another day", 203, 0, 1, {0, 203, 3600, 1}},
        {"a day a second on", 203, 3601, 1, {0, 203, 3600, 1}},
        {"another step", 203, 3600, 2, {0, 203, 3600, 1}},
        {"the same step backwards", 97, 5000, -1, {0, 97, 5000, -1}},
        {"over midnight", 120, 86400 - 50, 1, {0, 50, 86400 - 50, 1}},
        {"records that run on past", 203, 3600, 1, {0, 79, 3600, 1}},
        {"a stretch that begins later", 203, 3600, 1, {13, 150, 3613, 1}},
        {"a later stretch of another day", 203, 3600, 1, {21, 150, 100, 1}},
        {"a stretch shorter than a block", 203, 3600, 1, {5, 7, 3605, 1}},
        {"a stretch of one text", 203, 3600, 1, {5, 1, 3605, 0}},
    };
    for (const Case& c : cases) {
        const std::vector<Sample_Record> steady = steadyClocks(c.count, c.first, c.step);
        Series before = emptySeries(c.count);
        for (std::size_t k = 0; k < c.count; ++k) {
            before.spo2[k] = int(k % 7);
            before.time[k] = k % 3 == 0   ? QString()
                             : k % 3 == 1 ? QString("%1").arg(k)
                                          : store::clockTextOf(int(k * 11));
        }
        for (std::size_t k = 0; k < c.held.count; ++k) {
            before.time[c.held.first + k] =
                store::clockTextOf(c.held.seconds + int(k) * c.held.delta);
        }
        for (const bool stop : {false, true}) {
            const std::string what = std::string(c.what) + (stop ? " stop" : "");
            expectWritingAsReference(steady, before, stop, what, c.held);
            Series same = before;
            for (std::size_t k = 0; k < c.count; ++k) {
                same.spo2[k] = same.marked[k] = steady[k].Spo2;
                same.pulse[k] = steady[k].Pulse;
            }
            expectWritingAsReference(steady, same, stop, what + " same values", c.held);
            for (std::size_t at = 0; at < 24; ++at) {
                std::vector<Sample_Record> broken = steady;
                broken[c.held.first + at].Time = store::clockTextOf((c.first + 500) % 86400);
                expectWritingAsReference(broken, before, stop,
                                         what + " left at " + std::to_string(at), c.held);
                broken[c.held.first + at].Time = QStringLiteral("  ");
                expectWritingAsReference(broken, same, stop,
                                         what + " blank at " + std::to_string(at), c.held);
            }
        }
    }
}

// Series whose times are null from a place on, as a first opening grows them, and hold own texts,
// clock texts of other seconds and the wanted ones before it: from every place of a block, with
// the records steady, broken there, or taking another step.
TEST(SeriesWriting, TimesKnownNullFromAPlaceWriteAsAPlainLoopDoes) {
    constexpr std::size_t kCount = 90;
    for (std::size_t nullFrom = 0; nullFrom <= 34; ++nullFrom) {
        Series before = emptySeries(kCount);
        for (std::size_t k = 0; k < nullFrom; ++k) {
            before.time[k] = k % 3 == 0   ? QString("%1").arg(k)
                             : k % 3 == 1 ? store::clockTextOf(int(k * 11))
                                          : store::clockTextOf(7200 + int(k));
        }
        const std::string at = " null from " + std::to_string(nullFrom);
        const std::vector<Sample_Record> steady = steadyClocks(kCount, 7200, 1);
        std::vector<Sample_Record> broken = steady;
        broken[std::min(nullFrom + 3, kCount - 1)].Time = QStringLiteral("12:00:00");
        for (const bool stop : {false, true}) {
            expectWritingAsReference(steady, before, stop, "steady" + at, {}, nullFrom);
            expectWritingAsReference(broken, before, stop, "broken" + at, {}, nullFrom);
            expectWritingAsReference(steadyClocks(kCount, 100, 2), before, stop, "2 s" + at, {},
                                     nullFrom);
        }
    }
}

// The times' note, taken at an opening, holds only while nothing else wrote them: an edit, a live
// sample or a shrinking drops it. Every opening leaves the shown series as a plain loop writes
// the file, notes the stretch a plain search finds, and keeps the generations only for the same
// samples written over themselves.
TEST(SeriesWriting, OpeningsOverANotedDayWriteAsAPlainLoopDoes) {
    using Rows = std::vector<Sample_Record>;
    const auto day = [](int first, std::size_t count) {
        Rows rows = steadyClocks(count, first, 1);
        for (Sample_Record& r : rows) {
            r.Last_Index = qint32(count - 1);
        }
        return rows;
    };
    struct Case {
        const char* what;
        Rows first;
        void (*between)();
        Rows again;
        bool kept;
    };
    const Rows fromMidnight = day(0, 1203);
    Rows jumped = fromMidnight;
    for (std::size_t k = 700; k < jumped.size(); ++k) {
        jumped[k].Time = store::clockTextOf(int(k) + 9);
    }
    const Case cases[] = {
        {"the same day", fromMidnight, [] {}, fromMidnight, true},
        {"another day", day(3600, 1203), [] {}, fromMidnight, false},
        {"a longer day", day(0, 803), [] {}, fromMidnight, false},
        {"a shorter day", fromMidnight, [] {}, day(0, 803), false},
        {"a day that jumps", fromMidnight, [] {}, jumped, false},
        {"after a day that jumps", jumped, [] {}, fromMidnight, false},
        {"an edited time", fromMidnight, [] { g_Sample_Time[300] = QStringLiteral("09:00:00"); },
         fromMidnight, false},
        {"a time cleared", fromMidnight, [] { g_Sample_Time[64] = QString(); }, fromMidnight,
         false},
        {"a live sample", fromMidnight, [] { g_Sample_Time[1203] = store::clockTextOf(1203); },
         fromMidnight, false},
        {"the times shrunk", fromMidnight,
         [] {
             g_Sample_Time.resize(500);
             g_Sample_Time[499] = QStringLiteral("x");
         },
         fromMidnight, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(store::loadSampleSeries(
            store::decodeSampleFile(store::encodeSampleFile(c.first)), 7, false));
        c.between();
        const std::uint64_t before = g_Sample_Time.generation();
        ASSERT_TRUE(store::loadSampleSeries(
            store::decodeSampleFile(store::encodeSampleFile(c.again)), 7, false));
        EXPECT_EQ(g_Sample_Time.generation() == before, c.kept);
        Series expected = emptySeries(c.again.size());
        const store::SeriesWriting want = referenceWriting(c.again, expected, false);
        EXPECT_EQ(g_Sample_Time.knownClocks(), want.clocks);
        ASSERT_EQ(g_Sample_Time.size(), 10 * (c.again.size() - 1) + 8);
        for (std::size_t k = 0; k < g_Sample_Time.size(); ++k) {
            const QString& t = g_Sample_Time[k];
            if (k < c.again.size()) {
                ASSERT_EQ(t.constData(), expected.time[k].constData()) << k;
                ASSERT_EQ(t.size(), 8) << k;
                ASSERT_EQ(g_Sample_Spo2[k], expected.spo2[k]) << k;
                ASSERT_EQ(g_Sample_Pulse[k], expected.pulse[k]) << k;
                ASSERT_EQ(g_Sample_Spo2_Marked[k], expected.marked[k]) << k;
            } else {
                ASSERT_TRUE(t.isNull()) << k;
            }
        }
    }
}

// The end code is the first SpO2 of 260 with no blank time before it or at it; a pulse or a count
// of 260 is none.
TEST(SeriesWriting, EndCodeSampleAsAPlainSearch) {
    for (const qint16 others : {qint16(60), qint16(260)}) {
        for (std::size_t count : {1, 7, 8, 9, 31, 100}) {
            for (std::size_t code = 0; code <= count; ++code) {
                for (int blank = -1; blank < int(count); blank += 1 + int(count) / 5) {
                    std::vector<Sample_Record> records = steadyClocks(count, 0, 1);
                    for (Sample_Record& r : records) {
                        r.Pulse = others;
                        r.Last_Index = others + (others << 16);
                    }
                    if (code < count) {
                        records[code].Spo2 = 260;
                    }
                    if (blank >= 0) {
                        records[std::size_t(blank)].Time = QString("");
                    }
                    const int expected =
                        code < count && (blank < 0 || std::size_t(blank) > code) ? int(code) : -1;
                    EXPECT_EQ(store::endCodeSample(store::SampleRecords(records)), expected)
                        << others << " " << count << " " << code << " " << blank;
                }
            }
        }
    }
}

}  // namespace
