#include "longrec/LongRecPassInputs.h"

#include <algorithm>

namespace longrec {

namespace {

bool sameEmptyTimes(std::span<const QString> times, const std::vector<int>& noTimes) {
    auto held = noTimes.cbegin();
    for (std::size_t i = 0; i < times.size(); ++i) {
        if (times[i].isEmpty() && (held == noTimes.cend() || std::size_t(*held++) != i)) {
            return false;
        }
    }
    return held == noTimes.cend();
}

}  // namespace

void SeriesContents::take(std::span<const int> spo2, std::span<const int> pulse,
                          std::span<const QString> times, const InputRevisions& revisions) {
    if (m_version && revisions.known && revisions == m_revisions) {
        return;
    }
    m_revisions = revisions;
    if (m_version && std::ranges::equal(spo2, m_spo2) && std::ranges::equal(pulse, m_pulse) &&
        times.size() == m_times && sameEmptyTimes(times, m_noTimes)) {
        return;
    }
    m_spo2.assign(spo2.begin(), spo2.end());
    m_pulse.assign(pulse.begin(), pulse.end());
    m_noTimes.clear();
    for (std::size_t i = 0; i < times.size(); ++i) {
        if (times[i].isEmpty()) {
            m_noTimes.push_back(int(i));
        }
    }
    m_times = times.size();
    m_version = std::make_shared<const int>(0);
}

void SeriesContents::prepare(std::size_t samples) {
    for (std::vector<int>* copy : {&m_spo2, &m_pulse}) {
        copy->resize(samples);
        copy->clear();
    }
}

bool PassInputs::same(const SeriesContents& contents, int first, int last,
                      std::initializer_list<int> settings) {
    // Where the first sample without a time lies follows from the contents and the range.
    std::vector<int> key{first, last};
    key.insert(key.end(), settings);
    if (m_held && contents.version() == m_version && key == m_key) {
        return true;
    }
    m_version = contents.version();
    m_key = std::move(key);
    m_held = false;
    return false;
}

}  // namespace longrec
