#pragma once

#include <QString>
#include <initializer_list>
#include <span>
#include <vector>

namespace longrec {

// What the passes of an analysis read from the day: the SpO2 and pulse-rate values over
// first..last and a few samples either side (0 outside a series, as the passes read them), where
// the first sample without a time lies when the passes stop there, and the pass settings. An
// analysis that finds them as its last passes left them finds the same results, so the day is not
// passed over again for them.
class PassInputs {
public:
    // Takes the inputs of passes over first..last (stopping at the first sample without a time
    // when `times` is given); true when they are those of the last passes that ended.
    bool same(std::span<const int> spo2, std::span<const int> pulse,
              const std::span<const QString>* times, int first, int last,
              std::initializer_list<int> settings);
    // The passes over the inputs just taken have ended.
    void passed() { m_held = true; }

private:
    bool m_held = false;
    std::vector<int> m_key;
    std::vector<int> m_values;
};

}  // namespace longrec
