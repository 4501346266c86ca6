#include "longrec/LongRecPassInputs.h"

#include <algorithm>

namespace longrec {

namespace {

// The passes look back up to two samples before first and on one after the last one they take.
constexpr int kPassReachBefore = 2;
constexpr int kPassReachAfter = 1;

int inputValueAt(const std::vector<int>& values, qint64 index) {
    return index >= 0 && index < qint64(values.size()) ? values[std::size_t(index)] : 0;
}

// The first index of first..last without a time, or last + 1 when every one has one.
int inputTimesEnd(const std::vector<QString>& times, int first, int last) {
    for (int i = first; i <= last; ++i) {
        if (i < 0 || i >= int(times.size()) || times[std::size_t(i)].isEmpty()) {
            return i;
        }
    }
    return std::max(first, last + 1);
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
        if (from >= 0 && to < qint64(values.size())) {
            m_taken.insert(m_taken.end(), values.begin() + from, values.begin() + to + 1);
            continue;
        }
        for (qint64 i = from; i <= to; ++i) {
            m_taken.push_back(inputValueAt(values, i));
        }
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
