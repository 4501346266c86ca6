#pragma once

#include <QString>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <vector>

#include "store/PlotArray.h"

namespace longrec {

// The revisions of the arrays a caller's series were taken from, where it has them: series of
// the revisions last looked at are the same series without a look at their values.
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

// What the passes of the day's analyses read from its series: the SpO2 and pulse-rate values
// and which samples have no time. The analyses share one look at them, so that a reload of the
// same file, which gives the arrays new revisions, has its values compared once and every later
// check of it costs no look at them.
class SeriesContents {
public:
    // Stands for the contents found at a look: a look that finds them changed makes a new one,
    // and one still held is never given to other contents.
    using Version = std::shared_ptr<const int>;

    // The series as they stand, looked at unless their `revisions` are known and those of the
    // last look.
    void take(std::span<const int> spo2, std::span<const int> pulse, std::span<const QString> times,
              const InputRevisions& revisions = {});
    const Version& version() const { return m_version; }
    // Before the first take: room written once for the copies of `samples` samples, so that a
    // take of up to that many finds its pages in memory.
    void prepare(std::size_t samples);

private:
    InputRevisions m_revisions;
    std::vector<int> m_spo2;
    std::vector<int> m_pulse;
    // The indexes of the empty times, ascending, and how many times there are.
    std::vector<int> m_noTimes;
    std::size_t m_times = 0;
    Version m_version;
};

// The inputs of one analysis' passes: the series' contents, the range first..last and the pass
// settings. An analysis that finds them as its last passes left them finds the same results, so
// the day is not passed over again for them.
class PassInputs {
public:
    // Takes the inputs of passes over first..last of `contents` as they stand; true when they
    // are those of the last passes that ended.
    bool same(const SeriesContents& contents, int first, int last,
              std::initializer_list<int> settings);
    // The passes over the inputs just taken have ended.
    void passed() { m_held = true; }

private:
    bool m_held = false;
    SeriesContents::Version m_version;
    std::vector<int> m_key;
};

}  // namespace longrec
