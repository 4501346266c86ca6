#pragma once

#include <QString>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "store/PlotArray.h"

// The index of the last hour panel that received a sample in the latest drawing of the strips.
extern int g_Hour_Panel_Last;

namespace longrec {

constexpr int kHourPanelLast = 36;

// Seconds past the full hour of a clock text "hh:mm:ss".
int hourSecond(const QString& time);

// Panels the strips set up for a recording of `count` samples `interval` seconds apart: its
// hours plus one, halves to the even neighbour.
int hourSetupCount(int count, int interval);

// Scale bounds of the strips when the scale captions hold no number: the tens just outside the
// recording's extremes, within 0..100 % and 0..500 bpm.
struct HourBounds {
    int spo2Top = 0;
    int spo2Bottom = 0;
    int pulseTop = 0;
    int pulseBottom = 0;
    bool operator==(const HourBounds&) const = default;
};
HourBounds hourFallbackBounds(int spo2Max, int spo2Min, int pulseMax, int pulseMin);

// Where one sample lands: its hour panel and its x in seconds past that panel's hour. A sample is
// drawn at the time of the sample before it, except the one that opens a panel.
struct HourPlace {
    int sample = 0;
    int panel = 0;
    int x = 0;
    bool opens = false;
};

// The clock marks a panel got: its hour prefix "hh:" (empty while no sample wrote them) and the
// mark at its right end.
struct HourMarks {
    QString prefix;
    QString endMark;
};

struct HourPass {
    std::vector<HourPlace> places;
    std::vector<HourMarks> marks;
    int lastPanel = 0;
};

// One pass over samples 1..count. A new panel opens when the sample before reached the last
// second of the current hour or when the clock went back. The pass ends at panel 36, at the
// first sample without a time, and at `rangeEnd` (-1 for none). A "24:00:00" is read as
// "00:00:00"; the times themselves are left as they are.
HourPass hourPass(std::span<const QString> times, int count, int rangeEnd);
// hourPass into a pass whose storage is kept from an earlier pass.
void hourPassInto(HourPass& pass, std::span<const QString> times, int count, int rangeEnd);

// The revision of the times' array, none while it is lent out.
inline std::optional<std::uint64_t> timesRevision(const store::PlotArray<QString>& times) {
    const std::uint64_t revision = times.revision();
    return revision == store::PlotArray<QString>::kUnsettled ? std::nullopt
                                                             : std::optional(revision);
}

// The hour pass of the latest inputs, made again only when the times up to `count`, the count
// or the range end differ from those of the pass it holds: the strips and their drop bars read
// a day's clocks once.
class HourPassKeeper {
public:
    // `revision`: that of the array the times are read from, where known. Times of the revision
    // the held pass was last found for are the same without a look at them, so the strips and
    // their drop bars look at a loaded day's clocks once.
    const HourPass& passFor(std::span<const QString> times, int count, int rangeEnd,
                            std::optional<std::uint64_t> revision = {});
    // The pass last found, kept as it is for whoever holds it: a later pass of other inputs is
    // found into storage of its own.
    std::shared_ptr<const HourPass> heldPass() const { return m_pass; }

private:
    static std::size_t readTimes(std::span<const QString> times, int count);
    void keepTimes(std::span<const QString> times, std::size_t read);
    bool sameInputs(std::span<const QString> times, int count, int rangeEnd) const;

    bool m_held = false;
    std::optional<std::uint64_t> m_revision;
    int m_count = 0;
    int m_rangeEnd = 0;
    // The texts read: where each is a shared clock text its seconds (m_byClock), otherwise
    // copies of them, one found again at the same place of its storage being unchanged.
    bool m_byClock = false;
    std::vector<int> m_clockSeconds;
    std::vector<QString> m_times;
    std::shared_ptr<HourPass> m_pass = std::make_shared<HourPass>();
};

}  // namespace longrec
