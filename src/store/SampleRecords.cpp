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
    for (std::size_t k = 0; k < count; ++k) {
        const Packed& r = records[k];
        if (r.time < std::uint32_t(kSharedClockCount)) {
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
                return {k, !timesDiffer && valuesDiffer == 0};
            }
            timesDiffer |= time[k] != other || time[k].isNull() != other.isNull();
            time[k] = other;
        }
        valuesDiffer |= unsigned(spo2[k] ^ r.spo2) | unsigned(pulse[k] ^ r.pulse) |
                        unsigned(marked[k] ^ r.spo2);
        spo2[k] = r.spo2;
        pulse[k] = r.pulse;
        marked[k] = r.spo2;
    }
    return {count, !timesDiffer && valuesDiffer == 0};
}

bool SampleRecords::otherTimeIsBlank(std::size_t k) const {
    return isBlankText(time(k));
}

}  // namespace store
