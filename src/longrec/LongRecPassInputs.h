#pragma once

#include <QString>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

#include "store/PlotArray.h"

namespace longrec {

// The generations of the arrays a caller's series were taken from: series of the generations
// last taken are the same series without a look at their values.
struct SeriesGenerations {
    std::uint64_t spo2 = 0;
    std::uint64_t pulse = 0;
    std::uint64_t time = 0;
    bool known = false;
    bool operator==(const SeriesGenerations&) const = default;
};

inline SeriesGenerations generationsOf(const store::PlotArray<int>& spo2,
                                       const store::PlotArray<int>& pulse,
                                       const store::PlotArray<QString>& time) {
    SeriesGenerations g{spo2.generation(), pulse.generation(), time.generation(), true};
    g.known = g.spo2 != store::PlotArray<int>::kUnsettled &&
              g.pulse != store::PlotArray<int>::kUnsettled &&
              g.time != store::PlotArray<QString>::kUnsettled;
    return g;
}

// What the passes of the day's analyses read from their series (the SpO2 and pulse-rate values
// and which samples have no time), known by the series' generations: a file opened again, whose
// fill keeps them, is the same contents without a look at its values.
class SeriesContents {
public:
    // Stands for the contents found at a take: a take that finds them changed makes a new one,
    // and one still held is never given to other contents.
    using Version = std::shared_ptr<const int>;

    // The series as they stand. Series of unknown generations, written through a lent vector,
    // are taken as changed.
    void take(const SeriesGenerations& generations);
    const Version& version() const { return m_version; }

private:
    SeriesGenerations m_generations;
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
