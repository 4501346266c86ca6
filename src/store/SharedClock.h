#pragma once

#include <QString>
#include <algorithm>
#include <cstddef>
#include <cstdint>

// The clock times of the day as texts shared by the whole program: a sample file's "hh:mm:ss"
// reads as a text that points into one table of them, so that a day of samples makes no text of
// its own and its times are known without reading their characters.
namespace store {

constexpr int kSharedClockLength = 8;
constexpr int kSharedClockCount = 86400;

// Every "hh:mm:ss" of the day side by side, in the order of their seconds; never freed.
const char16_t* clockCharacters();

// Where a text's characters are held, as constData() gives them but for a null text, whose
// null pointer no clock text has either: without constData()'s branch to the empty text.
inline std::uintptr_t heldTextAddress(const QString& text) {
    return reinterpret_cast<std::uintptr_t>(text.data_ptr().data());
}

// The seconds of the day of a text that points into `clocks` (the table), or -1 for any other.
inline int sharedClockSeconds(const QString& text, const char16_t* clocks) {
    const auto offset = heldTextAddress(text) - reinterpret_cast<std::uintptr_t>(clocks);
    constexpr std::uintptr_t kTextBytes = kSharedClockLength * sizeof(char16_t);
    return text.size() == kSharedClockLength && offset % kTextBytes == 0 &&
                   offset / kTextBytes < std::uintptr_t(kSharedClockCount)
               ? int(offset / kTextBytes)
               : -1;
}
inline int sharedClockSeconds(const QString& text) {
    return sharedClockSeconds(text, clockCharacters());
}

// Where a series of texts holds shared clock texts `delta` seconds apart: `count` of them from
// position `first` on, the first one's `seconds` of the day. As its writer found them, so that a
// reader of the same texts knows them without a look.
struct SharedClockStretch {
    std::size_t first = 0;
    std::size_t count = 0;
    int seconds = 0;
    int delta = 0;

    friend bool operator==(const SharedClockStretch&, const SharedClockStretch&) = default;
};

// The shared clock texts that follow one another `delta` seconds apart from the one after
// `seconds` on, each known by its place in the table alone: a steady stretch's texts are checked
// without their seconds.
class SharedClockRun {
public:
    SharedClockRun(int seconds, int delta, const char16_t* clocks)
        : m_seconds(seconds),
          m_delta(delta),
          m_step(std::uintptr_t(std::intptr_t(delta) * std::intptr_t(kTextBytes))),
          m_clocks(reinterpret_cast<std::uintptr_t>(clocks)),
          m_next(m_clocks + std::uintptr_t(std::intptr_t(seconds) * std::intptr_t(kTextBytes)) +
                 m_step) {}

    // How many of the texts, at most `most`, the table holds: none lies past the day's last
    // clock time or before its first.
    std::size_t within(std::size_t most) const {
        const int room = m_delta > 0   ? std::max(kSharedClockCount - 1 - m_seconds, 0) / m_delta
                         : m_delta < 0 ? std::max(m_seconds, 0) / -m_delta
                                       : -1;
        return room < 0 ? most : std::min(most, std::size_t(room));
    }
    // Whether `text` is the next one.
    bool isNext(const QString& text) const {
        return text.size() == kSharedClockLength && heldTextAddress(text) == m_next;
    }
    // Whether the `count` texts from `texts` on are the next ones, looked at in a loop that only
    // gathers what differs.
    bool nextAre(const QString* texts, std::size_t count) const {
        std::uintptr_t differs = 0;
        std::uintptr_t expected = m_next;
        for (std::size_t k = 0; k < count; ++k, expected += m_step) {
            differs |= (heldTextAddress(texts[k]) ^ expected) |
                       std::uintptr_t(texts[k].size() ^ kSharedClockLength);
        }
        return differs == 0;
    }
    // Where the texts from position `at` on stop being known to be the next ones by `known`: its
    // end when the text at `at` is the next one and `known` steps by the same delta, else `at`.
    std::size_t knownEnd(const SharedClockStretch& known, std::size_t at) const {
        if (at < known.first || at - known.first >= known.count || known.delta != m_delta) {
            return at;
        }
        const std::intptr_t seconds =
            std::intptr_t(known.seconds) + std::intptr_t(at - known.first) * known.delta;
        return m_clocks + std::uintptr_t(seconds * std::intptr_t(kTextBytes)) == m_next
                   ? known.first + known.count
                   : at;
    }
    void advance(std::size_t texts = 1) { m_next += texts * m_step; }

private:
    static constexpr std::uintptr_t kTextBytes = kSharedClockLength * sizeof(char16_t);
    int m_seconds;
    int m_delta;
    std::uintptr_t m_step;
    std::uintptr_t m_clocks;
    std::uintptr_t m_next;
};

// The shared text of the clock time `seconds` of the day (0 to 86,399): no text of its own, as
// QString::fromRawData makes it without its call.
inline QString clockTextOf(int seconds, const char16_t* clocks = clockCharacters()) {
    const char16_t* text = clocks + std::size_t(seconds) * kSharedClockLength;
    return QString(QString::DataPointer(nullptr, const_cast<char16_t*>(text), kSharedClockLength));
}

}  // namespace store
