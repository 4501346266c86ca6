#pragma once

#include <QString>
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

// The seconds of the day of a text that points into `clocks` (the table), or -1 for any other.
inline int sharedClockSeconds(const QString& text, const char16_t* clocks) {
    const auto offset = reinterpret_cast<std::uintptr_t>(text.constData()) -
                        reinterpret_cast<std::uintptr_t>(clocks);
    constexpr std::uintptr_t kTextBytes = kSharedClockLength * sizeof(char16_t);
    return text.size() == kSharedClockLength && offset % kTextBytes == 0 &&
                   offset / kTextBytes < std::uintptr_t(kSharedClockCount)
               ? int(offset / kTextBytes)
               : -1;
}
inline int sharedClockSeconds(const QString& text) {
    return sharedClockSeconds(text, clockCharacters());
}

// The shared text of the clock time `seconds` of the day (0 to 86,399): no text of its own, as
// QString::fromRawData makes it without its call.
inline QString clockTextOf(int seconds, const char16_t* clocks = clockCharacters()) {
    const char16_t* text = clocks + std::size_t(seconds) * kSharedClockLength;
    return QString(QString::DataPointer(nullptr, const_cast<char16_t*>(text), kSharedClockLength));
}

}  // namespace store
