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

bool SampleRecords::otherTimeIsBlank(std::size_t k) const {
    return isBlankText(time(k));
}

}  // namespace store
