#include "longrec/LongRecPassInputs.h"

#include <algorithm>

namespace longrec {

namespace {

// The passes look back up to two samples before first and on one after the last one they take.
constexpr int kPassReachBefore = 2;
constexpr int kPassReachAfter = 1;

// The first index of first..last without a time, or last + 1 when every one has one.
int inputTimesEnd(std::span<const QString> times, int first, int last) {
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

bool PassInputs::same(std::span<const int> spo2, std::span<const int> pulse,
                      const std::span<const QString>* times, int first, int last,
                      std::initializer_list<int> settings, const InputRevisions& revisions) {
    // The range and settings asked for, without the end that the times give.
    std::vector<int> request{first, last, int(times != nullptr)};
    request.insert(request.end(), settings);
    if (m_held && revisions.known && revisions == m_revisions && request == m_request) {
        return true;
    }
    m_revisions = revisions;
    m_request = std::move(request);
    const int end = times ? inputTimesEnd(*times, first, last) : std::max(first, last + 1);
    std::vector<int> key{first, last, end};
    key.insert(key.end(), settings);
    const qint64 from = qint64(first) - kPassReachBefore;
    // Past both series every value reads as 0: the values are taken up to their ends.
    const qint64 to = std::min(qint64(std::min(end, last)) + kPassReachAfter,
                               qint64(std::max(spo2.size(), pulse.size())));
    // Each series' stretch: zeros before its start, its values, zeros past its end.
    struct Stretch {
        std::size_t zerosBefore;
        const int* begin;
        const int* end;
        std::size_t zerosAfter;
    };
    const auto stretch = [&](std::span<const int> values) {
        const qint64 size = qint64(values.size());
        const qint64 heldFrom = std::clamp<qint64>(from, 0, size);
        const qint64 heldTo = std::clamp<qint64>(to + 1, heldFrom, size);
        return Stretch{
            std::size_t(std::clamp<qint64>(-from, 0, std::max<qint64>(to - from + 1, 0))),
            values.data() + heldFrom, values.data() + heldTo,
            std::size_t(std::max<qint64>(to + 1 - std::max(heldTo, from), 0))};
    };
    const Stretch stretches[] = {stretch(spo2), stretch(pulse)};
    std::size_t length = 0;
    for (const Stretch& s : stretches) {
        length += s.zerosBefore + std::size_t(s.end - s.begin) + s.zerosAfter;
    }
    if (m_held && key == m_key && length == m_values.size()) {
        auto held = m_values.cbegin();
        bool equal = true;
        const auto zeros = [&](std::size_t count) {
            equal = equal &&
                    std::all_of(held, held + std::ptrdiff_t(count), [](int v) { return v == 0; });
            held += std::ptrdiff_t(count);
        };
        for (const Stretch& s : stretches) {
            zeros(s.zerosBefore);
            equal = equal && std::equal(s.begin, s.end, held);
            held += s.end - s.begin;
            zeros(s.zerosAfter);
        }
        if (equal) {
            return true;
        }
    }
    m_values.clear();
    for (const Stretch& s : stretches) {
        m_values.insert(m_values.end(), s.zerosBefore, 0);
        m_values.insert(m_values.end(), s.begin, s.end);
        m_values.insert(m_values.end(), s.zerosAfter, 0);
    }
    m_key = key;
    m_held = false;
    return false;
}

}  // namespace longrec
