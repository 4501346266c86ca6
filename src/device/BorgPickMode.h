#pragma once

#include <QString>

// How a Borg value picked during the live walk is taken, by the chest and legs settings
// (0 on, 1 off, 2 on during the rests only) and the prompt line's caption.
namespace device {

enum class BorgPickMode {
    NoTable = 1,
    ChestOnly = 2,
    LegsOnly = 3,
    ChestFirst = 4,
    LegsSecond = 5,
};

inline const QString kBorgLegsPrompt = QStringLiteral("下肢部 修正ボルグ値を入力します");

BorgPickMode borgPickMode(int chestMode, int legsMode, const QString& prompt);

// The value a label of the Borg row stands for (elements 0..9 "11".."20", 12..23 "10".."0"
// with 22 "0.5"); the Borg window's button k stands for element 23 - k.
int borgWindowButtonToLabel(int button);

// Whether the hover highlight may move over the value labels: the prompt is empty (a dark phase
// of its blinking) or asks for a value.
bool borgHoverAllowed(const QString& prompt);

}  // namespace device
