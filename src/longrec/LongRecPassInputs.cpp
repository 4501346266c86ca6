#include "longrec/LongRecPassInputs.h"

#include <algorithm>

namespace longrec {

namespace {

// The passes look back up to two samples before first and on one after the last one they take.
constexpr int kPassReachBefore = 2;
constexpr int kPassReachAfter = 1;

// The first index of first..last without a time, or last + 1 when every one has one.
int inputTimesEnd(const std::vector<QString>& times, int first, int last) {
    if (first < 0) {
        return first;
    }
    const int held = int(std::min<qint64>(last, qint64(times.size()) - 1));
    const QString* time = times.data();
    for (int i = first; i <= held; ++i) {
        if (time[i].isEmpty()) {
            return i;
        }
    }
    return std::max(first, held + 1);
}

}  // namespace

bool PassInputs::same(const std::vector<int>& spo2, const std::vector<int>& pulse,
                      const std::vector<QString>* times, int first, int last,
                      std::initializer_list<int> settings) {
    const int end = times ? inputTimesEnd(*times, first, last) : std::max(first, last + 1);
    std::vector<int> key{first, last, end};
    key.insert(key.end(), settings);
    const qint64 from = qint64(first) - kPassReachBefore;
    // Past both series every value reads as 0: the values are taken up to their ends.
    const qint64 to = std::min(qint64(std::min(end, last)) + kPassReachAfter,
                               qint64(std::max(spo2.size(), pulse.size())));
    m_taken.clear();
    m_taken.reserve(std::size_t(std::max<qint64>(2 * (to - from + 1), 0)));
    for (const std::vector<int>* series : {&spo2, &pulse}) {
        const std::vector<int>& values = *series;
        const qint64 size = qint64(values.size());
        const qint64 heldFrom = std::clamp<qint64>(from, 0, size);
        const qint64 heldTo = std::clamp<qint64>(to + 1, heldFrom, size);
        m_taken.insert(m_taken.end(), std::size_t(std::clamp<qint64>(-from, 0, to - from + 1)), 0);
        m_taken.insert(m_taken.end(), values.begin() + heldFrom, values.begin() + heldTo);
        m_taken.insert(m_taken.end(),
                       std::size_t(std::max<qint64>(to + 1 - std::max(heldTo, from), 0)), 0);
    }
    if (m_held && key == m_key && m_taken == m_values) {
        return true;
    }
    m_values.swap(m_taken);
    m_key = key;
    m_held = false;
    return false;
}

}  // namespace longrec
