#include "store/SampleRecords.h"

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

SeriesWriting SampleRecords::writeSeries(const SeriesRoom& room, std::size_t count,
                                         bool stopAtBlankTime) const {
    // Held apart, so that no write is taken to change where the next one goes.
    const Packed* records = m_records.data();
    const char16_t* clocks = clockCharacters();
    int* const spo2 = room.spo2;
    int* const pulse = room.pulse;
    QString* const time = room.time;
    int* const marked = room.marked;
    // Gathered as the values are written: a file opened again writes what the series hold.
    bool timesDiffer = false;
    unsigned valuesDiffer = 0;
    ClockStretchFinder clocksFound;
    for (std::size_t k = 0; k < count; ++k) {
        const Packed& r = records[k];
        if (r.time < std::uint32_t(kSharedClockCount)) {
            if (!clocksFound.follows(r.time)) {
                const bool clockBefore =
                    k > 0 && records[k - 1].time < std::uint32_t(kSharedClockCount);
                clocksFound.restart(k, int(r.time), clockBefore ? int(records[k - 1].time) : -1);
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
                return {k, !timesDiffer && valuesDiffer == 0, clocksFound.longest(k)};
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
    return {count, !timesDiffer && valuesDiffer == 0, clocksFound.longest(count)};
}

bool SampleRecords::otherTimeIsBlank(std::size_t k) const {
    return isBlankText(time(k));
}

}  // namespace store
