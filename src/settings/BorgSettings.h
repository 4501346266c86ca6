#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

// The modified Borg scale page of the parameter window: which prompt cells the phase lengths
// open, the chime counts and the wording of the twelve scale values.
namespace settings {

// The prompt cells a protocol opens. The phases are read in order and the first length that is
// no whole number ends the reading: that phase and the later ones stay closed.
struct BorgPromptCells {
    std::array<bool, 75> open{};
    // All three lengths were numbers.
    bool complete = false;
};
BorgPromptCells borgPromptCells(const QString& preRest, const QString& walk,
                                const QString& postRest);

// A chime choice as its count: "OFF" 0, "1 回".."8 回" 1..8, "連続" 3600; none for other text.
std::optional<int> chimeCount(const QString& text);

// The bytes of code page 932 a scale value's wording may take.
constexpr int kBorgWordingBytes = 20;
// Whether a wording, without its outer blanks, is empty or fits the byte limit.
bool wordingFits(const QString& text);
// One step of the cut: the wording without outer blanks and without its last character.
QString wordingCutByOne(const QString& text);
// A confirmed wording: without outer blanks, and cut from its end, one character at a time,
// until it fits the byte limit.
QString confirmedWording(const QString& text);
// The wording of the values 0, 0.5, 1 .. 10 as the program ships it.
const QStringList& defaultBorgWording();

}  // namespace settings
