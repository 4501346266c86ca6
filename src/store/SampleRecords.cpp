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

void SampleRecords::valuesInto(int* spo2, int* pulse, std::size_t count) const {
    const Packed* records = m_records.data();
    for (std::size_t k = 0; k < count; ++k) {
        spo2[k] = records[k].spo2;
        pulse[k] = records[k].pulse;
    }
}

std::size_t SampleRecords::timesInto(QString* to, std::size_t count, bool stopAtBlankTime) const {
    const Packed* records = m_records.data();
    const char16_t* clocks = clockCharacters();
    for (std::size_t k = 0; k < count; ++k) {
        const std::uint32_t time = records[k].time;
        if (time < std::uint32_t(kSharedClockCount)) {
            to[k] = clockTextOf(int(time), clocks);
            continue;
        }
        const QString& other = m_others[time - kSharedClockCount];
        if (stopAtBlankTime && isBlankText(other)) {
            return k;
        }
        to[k] = other;
    }
    return count;
}

bool SampleRecords::otherTimeIsBlank(std::size_t k) const {
    return isBlankText(time(k));
}

}  // namespace store
