#pragma once

#include <QString>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

#include "store/PlotArray.h"

namespace longrec {

// The revisions of the arrays a caller's series were taken from, where it has them: series of
// the revisions the last passes took are the same series without a look at their values.
struct InputRevisions {
    std::uint64_t spo2 = 0;
    std::uint64_t pulse = 0;
    std::uint64_t time = 0;
    bool known = false;
    bool operator==(const InputRevisions&) const = default;
};

inline InputRevisions revisionsOf(const store::PlotArray<int>& spo2,
                                  const store::PlotArray<int>& pulse,
                                  const store::PlotArray<QString>& time) {
    InputRevisions r{spo2.revision(), pulse.revision(), time.revision(), true};
    r.known = r.spo2 != store::PlotArray<int>::kUnsettled &&
              r.pulse != store::PlotArray<int>::kUnsettled &&
              r.time != store::PlotArray<QString>::kUnsettled;
    return r;
}

// What the passes of an analysis read from the day: the SpO2 and pulse-rate values over
// first..last and a few samples either side (0 outside a series, as the passes read them), where
// the first sample without a time lies when the passes stop there, and the pass settings. An
// analysis that finds them as its last passes left them finds the same results, so the day is not
// passed over again for them.
class PassInputs {
public:
    // Takes the inputs of passes over first..last (stopping at the first sample without a time
    // when `times` is given); true when they are those of the last passes that ended. The series
    // are always those of the arrays whose `revisions` are given, when they are known.
    bool same(std::span<const int> spo2, std::span<const int> pulse,
              const std::span<const QString>* times, int first, int last,
              std::initializer_list<int> settings, const InputRevisions& revisions = {});
    // The passes over the inputs just taken have ended.
    void passed() { m_held = true; }

private:
    bool m_held = false;
    InputRevisions m_revisions;
    std::vector<int> m_request;
    std::vector<int> m_key;
    std::vector<int> m_values;
};

}  // namespace longrec
