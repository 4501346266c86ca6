#include "store/SampleRecords.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstring>

#include "platform/WideLoops.h"
#include "store/TimeText.h"

namespace store {

SampleRecords::SampleRecords(const std::vector<Sample_Record>& records) {
    m_records.reserve(records.size());
    for (const Sample_Record& r : records) {
        push_back(r);
    }
}

void SampleRecords::push_back(const Sample_Record& r) {
    const int seconds = sharedClockSeconds(r.Time);
    m_records.emplace_back(r.Spo2, r.Pulse,
                           seconds >= 0 ? std::uint32_t(seconds) : otherCode(r.Time), r.Last_Index);
}

std::uint32_t SampleRecords::otherCode(const QString& time) {
    m_others.push_back(time);
    return std::uint32_t(kSharedClockCount) + std::uint32_t(m_others.size() - 1);
}

char* SampleRecords::makeRecordRoom(std::size_t bytes) {
    m_records.clear();
    m_others.clear();
    m_records.resize((bytes + sizeof(Packed) - 1) / sizeof(Packed));
    return recordRoom();
}

namespace {

// The longest stretch of clock times in steady steps among the samples written, followed as they
// are written: a sample that keeps the step costs a compare and an add.
class ClockStretchFinder {
public:
    // Whether sample k's clock time, `seconds`, keeps the stretch going.
    bool follows(std::uint32_t seconds) {
        const bool kept = seconds == m_next;
        m_next += m_delta;
        return kept;
    }
    // Sample k's clock time `seconds` ends the stretch; a new one begins at the sample before it
    // when that one's clock time `before` is known (negative when not).
    void restart(std::size_t k, int seconds, int before) {
        end(k);
        if (before >= 0) {
            m_run = {k - 1, 2, before, seconds - before};
            m_delta = std::uint32_t(m_run.delta);
            m_next = std::uint32_t(seconds) + m_delta;
        } else {
            m_run = {k, 1, seconds, 0};
            m_delta = 0;
            m_next = kNone;
        }
    }
    // Sample k's time is no clock time: no stretch holds it.
    void stop(std::size_t k) {
        end(k);
        m_run.count = 0;
        m_delta = 0;
        m_next = kNone;
    }
    // The clock time that keeps the stretch going next, and the step after it.
    std::uint32_t next() const { return m_next; }
    std::uint32_t delta() const { return m_delta; }
    // The next `samples` samples kept the stretch going.
    void followed(std::size_t samples) { m_next += std::uint32_t(samples) * m_delta; }
    SharedClockStretch longest(std::size_t end) {
        this->end(end);
        return m_longest;
    }

private:
    // No clock time is this.
    static constexpr std::uint32_t kNone = std::uint32_t(-1);
    // The stretch begun holds the samples up to `k`.
    void end(std::size_t k) {
        if (m_run.count != 0 && k - m_run.first > m_longest.count) {
            m_longest = m_run;
            m_longest.count = k - m_run.first;
        }
    }
    SharedClockStretch m_run;
    SharedClockStretch m_longest;
    std::uint32_t m_next = kNone;
    std::uint32_t m_delta = 0;
};

}  // namespace

namespace {

// A day's samples mostly keep a stretch going: they are written a block at a time, each series
// in whole vectors.
constexpr std::size_t kBlock = 8;
using Words [[gnu::vector_size(kBlock * sizeof(std::uint32_t))]] = std::uint32_t;
using Values [[gnu::vector_size(kBlock * sizeof(int))]] = int;
// A block's texts as the words of their data pointers: where each is held, and its size.
using Quads [[gnu::vector_size(4 * sizeof(std::uint64_t))]] = std::uint64_t;
constexpr std::size_t kTextWords = 3;
constexpr std::size_t kBlockQuads = kBlock * kTextWords / 4;
static_assert(sizeof(QString) == kTextWords * sizeof(std::uint64_t) &&
              offsetof(QString::DataPointer, ptr) == sizeof(std::uint64_t) &&
              offsetof(QString::DataPointer, size) == 2 * sizeof(std::uint64_t));
constexpr std::size_t kRecordBytes = 12;

template <class Lanes>
bool anyLane(const Lanes& lanes) {
    static_assert(sizeof lanes == sizeof(Quads));
    const auto& quads = reinterpret_cast<const Quads&>(lanes);
    // Folded in halves first: one wide or instead of three words taken out of the vector.
    const Quads folded = quads | __builtin_shufflevector(quads, quads, 2, 3, 0, 1);
    return (folded[0] | folded[1]) != 0;
}

// Vectors are copied in and out, never passed: a function outside the wide loops would pass
// them another way.
template <class Lanes>
void takeLanes(Lanes& lanes, const void* at) {
    std::memcpy(&lanes, at, sizeof lanes);
}

// What the blocks of the writing gather, and where they write.
struct BlockWriting {
    const char* records;
    const char16_t* clocks;
    SeriesRoom room;
    bool timesDiffer;
    Values valuesDiffer;
};

// How many clock times from `next` on in steps of `delta` (the seconds a stretch takes) lie
// within the day, at most `most`.
std::size_t clocksWithinDay(std::uint32_t next, std::int32_t delta, std::size_t most) {
    if (next >= std::uint32_t(kSharedClockCount)) {
        return 0;
    }
    const std::int64_t room = delta > 0   ? (kSharedClockCount - 1 - std::int64_t(next)) / delta
                              : delta < 0 ? std::int64_t(next) / -std::int64_t(delta)
                                          : std::int64_t(most);
    return std::size_t(std::min<std::int64_t>(room + 1, std::int64_t(most)));
}

// Writes the whole blocks from `from` on, below `end`, whose samples all keep the stretch going
// with clock times, and gives where the first other one begins. A text that points at its clock
// text already is left alone.
PEDION_WIDE_LOOP std::size_t writeSteadyBlocks(BlockWriting& w, ClockStretchFinder& clocksFound,
                                               std::size_t from, std::size_t end) {
    std::uint32_t next = clocksFound.next();
    const std::uint32_t delta = clocksFound.delta();
    // A clock time past the day's ends no stretch: the samples that do are left to the caller.
    end = from + clocksWithinDay(next, std::int32_t(delta), end - from);
    if (end - from < kBlock) {
        return from;
    }
    constexpr Words kLane = {0, 1, 2, 3, 4, 5, 6, 7};
    Words expectedTimes = next + kLane * delta;
    // The clock texts step by the delta as a signed count of seconds.
    constexpr std::uint64_t kTextBytes = kSharedClockLength * sizeof(char16_t);
    const std::uint64_t textStep = std::uint64_t(std::int64_t(std::int32_t(delta)) * kTextBytes);
    // The words of a block's texts when right, from the first one's address: each text's
    // address, and its size; the data words count not. The counted words repeat every four texts.
    const std::uint64_t clocksAddress = reinterpret_cast<std::uintptr_t>(w.clocks);
    Quads textsFromFirst[kBlockQuads];
    Quads addressWords[kBlockQuads];
    Quads countedWords[kTextWords];
    for (std::size_t i = 0; i < kBlockQuads * 4; ++i) {
        const std::size_t word = i % kTextWords;
        textsFromFirst[i / 4][i % 4] = word == 1   ? (i / kTextWords) * textStep
                                       : word == 2 ? kSharedClockLength
                                                   : 0;
        addressWords[i / 4][i % 4] = word == 1 ? ~std::uint64_t(0) : 0;
        countedWords[i / 4 % kTextWords][i % 4] = word == 0 ? 0 : ~std::uint64_t(0);
    }
    // Held apart, so that no write is taken to change where the next one goes.
    const char* const records = w.records;
    const char16_t* const clocks = w.clocks;
    int* const spo2Room = w.room.spo2;
    int* const pulseRoom = w.room.pulse;
    QString* const timeRoom = w.room.time;
    int* const markedRoom = w.room.marked;
    Values valuesDiffer = w.valuesDiffer;
    // The blocks whose texts are known to be the stretch of clock texts the room holds: whether
    // they are the ones wanted is known without reading them, the steps being the same at each.
    const SharedClockStretch known = w.room.heldClocks;
    const std::size_t knownBlocks = known.count >= kBlock ? known.count - kBlock + 1 : 0;
    const std::uint32_t knownAtFrom =
        std::uint32_t(known.seconds) +
        std::uint32_t(from - known.first) * std::uint32_t(known.delta);
    const bool knownWanted = std::uint32_t(known.delta) == delta && knownAtFrom == next;
    const std::size_t nullFrom = w.room.nullTextsFrom;
    std::size_t k = from;
    for (; end - k >= kBlock; k += kBlock) {
        const char* block = records + k * kRecordBytes;
        Words words0;
        Words words1;
        Words words2;
        takeLanes(words0, block);
        takeLanes(words1, block + sizeof(Words));
        takeLanes(words2, block + 2 * sizeof(Words));
        const Words times01 = __builtin_shufflevector(words0, words1, 1, 4, 7, 10, 13, -1, -1, -1);
        const Words times = __builtin_shufflevector(times01, words2, 0, 1, 2, 3, 4, 8, 11, 14);
        if (anyLane(times ^ expectedTimes)) {
            break;
        }

        QString* const time = timeRoom + k;
        const bool textsKnown = k - known.first < knownBlocks;
        if (!(textsKnown && knownWanted)) {
            // Made afresh, not carried from block to block: most blocks need them not.
            const Quads firstText = Quads{} + (clocksAddress + std::uint64_t(next) * kTextBytes);
            Quads expectedTexts[kBlockQuads];
#pragma GCC unroll 6
            for (std::size_t v = 0; v < kBlockQuads; ++v) {
                expectedTexts[v] = textsFromFirst[v] + (firstText & addressWords[v]);
            }
            if (textsKnown || k >= nullFrom) {
                // Shared clock texts and null ones own nothing: they are replaced whole.
                w.timesDiffer = true;
                std::memcpy(static_cast<void*>(time), expectedTexts, sizeof expectedTexts);
            } else {
                Quads differ[kBlockQuads];
#pragma GCC unroll 6
                for (std::size_t v = 0; v < kBlockQuads; ++v) {
                    Quads held;
                    takeLanes(held, reinterpret_cast<const char*>(time) + v * sizeof(Quads));
                    differ[v] = expectedTexts[v] - held;
                }
                const Quads textsDiffer = ((differ[0] | differ[3]) & countedWords[0]) |
                                          ((differ[1] | differ[4]) & countedWords[1]) |
                                          ((differ[2] | differ[5]) & countedWords[2]);
                // The data words of texts that hold characters of their own, which a write must
                // let go.
                const Quads ownData = ((differ[0] | differ[3]) & ~countedWords[0]) |
                                      ((differ[1] | differ[4]) & ~countedWords[1]) |
                                      ((differ[2] | differ[5]) & ~countedWords[2]);
                if (anyLane(textsDiffer)) {
                    w.timesDiffer = true;
                    // Texts that own nothing, as a first opening finds them, are replaced whole.
                    if (!anyLane(ownData)) {
                        std::memcpy(static_cast<void*>(time), expectedTexts, sizeof expectedTexts);
                    } else {
                        for (std::size_t j = 0; j < kBlock; ++j) {
                            const int seconds = int(next + std::uint32_t(j) * delta);
                            const char16_t* text =
                                clocks + std::size_t(seconds) * kSharedClockLength;
                            if (heldTextAddress(time[j]) !=
                                    reinterpret_cast<std::uintptr_t>(text) ||
                                time[j].size() != kSharedClockLength) {
                                time[j] = clockTextOf(seconds, clocks);
                            }
                        }
                    }
                }
            }
        }
        next += std::uint32_t(kBlock) * delta;
        expectedTimes += std::uint32_t(kBlock) * delta;

        const Words values01 = __builtin_shufflevector(words0, words1, 0, 3, 6, 9, 12, 15, -1, -1);
        const Words values = __builtin_shufflevector(values01, words2, 0, 1, 2, 3, 4, 5, 10, 13);
        // The SpO2 is the half of its word that the record holds first, the pulse the other.
        constexpr int kSpo2Shift = std::endian::native == std::endian::little ? 16 : 0;
        const Values spo2 = reinterpret_cast<Values>(values << kSpo2Shift) >> 16;
        const Values pulse = reinterpret_cast<Values>(values << (16 - kSpo2Shift)) >> 16;
        Values heldSpo2;
        Values heldPulse;
        Values heldMarked;
        takeLanes(heldSpo2, spo2Room + k);
        takeLanes(heldPulse, pulseRoom + k);
        takeLanes(heldMarked, markedRoom + k);
        valuesDiffer |= (heldSpo2 ^ spo2) | (heldPulse ^ pulse) | (heldMarked ^ spo2);
        std::memcpy(spo2Room + k, &spo2, sizeof spo2);
        std::memcpy(pulseRoom + k, &pulse, sizeof pulse);
        std::memcpy(markedRoom + k, &spo2, sizeof spo2);
    }
    clocksFound.followed(k - from);
    w.valuesDiffer = valuesDiffer;
    return k;
}

}  // namespace

SeriesWriting SampleRecords::writeSeries(const SeriesRoom& room, std::size_t count,
                                         bool stopAtBlankTime) const {
    static_assert(sizeof(Packed) == kRecordBytes && offsetof(Packed, spo2) == 0 &&
                  offsetof(Packed, pulse) == 2 && offsetof(Packed, time) == 4);
    // Held apart, so that no write is taken to change where the next one goes.
    const Packed* records = m_records.data();
    const char16_t* clocks = clockCharacters();
    int* const spo2 = room.spo2;
    int* const pulse = room.pulse;
    QString* const time = room.time;
    int* const marked = room.marked;
    // Gathered as the values are written: a file opened again writes what the series hold.
    BlockWriting blocks{reinterpret_cast<const char*>(records), clocks, room, false, Values{}};
    bool timesDiffer = false;
    unsigned valuesDiffer = 0;
    ClockStretchFinder clocksFound;
    const auto unchanged = [&] {
        return !timesDiffer && !blocks.timesDiffer && valuesDiffer == 0 &&
               !anyLane(blocks.valuesDiffer);
    };
    for (std::size_t k = 0; k < count;) {
        k = writeSteadyBlocks(blocks, clocksFound, k, count);
        for (const std::size_t end = std::min(count, k + kBlock); k < end; ++k) {
            const Packed& r = records[k];
            if (r.time < std::uint32_t(kSharedClockCount)) {
                if (!clocksFound.follows(r.time)) {
                    const bool clockBefore =
                        k > 0 && records[k - 1].time < std::uint32_t(kSharedClockCount);
                    clocksFound.restart(k, int(r.time),
                                        clockBefore ? int(records[k - 1].time) : -1);
                }
                // A shared clock text is known by where it points; one already there stays.
                const char16_t* text = clocks + std::size_t(r.time) * kSharedClockLength;
                if (heldTextAddress(time[k]) != reinterpret_cast<std::uintptr_t>(text) ||
                    time[k].size() != kSharedClockLength) {
                    timesDiffer = true;
                    time[k] = clockTextOf(int(r.time), clocks);
                }
            } else {
                const QString& other = m_others[r.time - kSharedClockCount];
                if (stopAtBlankTime && isBlankText(other)) {
                    return {k, unchanged(), clocksFound.longest(k)};
                }
                clocksFound.stop(k);
                timesDiffer |= time[k] != other || time[k].isNull() != other.isNull();
                time[k] = other;
            }
            valuesDiffer |= unsigned(spo2[k] ^ r.spo2) | unsigned(pulse[k] ^ r.pulse) |
                            unsigned(marked[k] ^ r.spo2);
            spo2[k] = r.spo2;
            pulse[k] = r.pulse;
            marked[k] = r.spo2;
        }
    }
    return {count, unchanged(), clocksFound.longest(count)};
}

namespace {

// SpO2 values are looked for sixteen records at a time, in the halves of their words: a
// record's first half is its SpO2.
constexpr std::size_t kSearchBlock = 16;
using Halves [[gnu::vector_size(kSearchBlock * sizeof(qint16))]] = qint16;
constexpr std::size_t kHalvesPerRecord = kRecordBytes / sizeof(qint16);
// The halves of eight records fill this many vectors, the SpO2 in the same places each time.
constexpr std::size_t kSearchPeriod = 3;

// Where the first block of records from `from` on begins that may hold `value` as an SpO2: the
// block holding it, or the records after the whole blocks.
PEDION_WIDE_LOOP std::size_t firstBlockWithSpo2(const char* records, std::size_t from,
                                                std::size_t count, qint16 value) {
    Halves spo2Halves[kSearchPeriod];
    for (std::size_t i = 0; i < kSearchPeriod * kSearchBlock; ++i) {
        spo2Halves[i / kSearchBlock][i % kSearchBlock] = i % kHalvesPerRecord == 0 ? -1 : 0;
    }
    std::size_t k = from;
    for (; count - k >= kSearchBlock; k += kSearchBlock) {
        Halves found[2 * kSearchPeriod];
#pragma GCC unroll 6
        for (std::size_t v = 0; v < 2 * kSearchPeriod; ++v) {
            Halves halves;
            takeLanes(halves, records + k * kRecordBytes + v * sizeof(Halves));
            found[v] = halves == value;
        }
        const Halves any = ((found[0] | found[3]) & spo2Halves[0]) |
                           ((found[1] | found[4]) & spo2Halves[1]) |
                           ((found[2] | found[5]) & spo2Halves[2]);
        if (anyLane(any)) {
            break;
        }
    }
    return k;
}

}  // namespace

std::size_t SampleRecords::firstWithSpo2(qint16 value) const {
    std::size_t k =
        firstBlockWithSpo2(reinterpret_cast<const char*>(m_records.data()), 0, size(), value);
    while (k < size() && m_records[k].spo2 != value) {
        ++k;
    }
    return k;
}

bool SampleRecords::anyBlankTimeBefore(std::size_t end) const {
    // Only a time kept aside may be blank: most files keep none that is.
    if (std::none_of(m_others.begin(), m_others.end(), isBlankText)) {
        return false;
    }
    for (std::size_t k = 0; k < end; ++k) {
        if (hasBlankTime(k)) {
            return true;
        }
    }
    return false;
}

bool SampleRecords::otherTimeIsBlank(std::size_t k) const {
    return isBlankText(time(k));
}

}  // namespace store
