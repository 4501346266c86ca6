#pragma once

#include <QString>
#include <array>

// The shared message boxes as functions that show a box and return its answer, defined with each
// box, so that a caller needs no window header.
namespace messageboxes {

// A button of a box: its caption and whether it is shown.
struct Button {
    QString caption;
    bool shown = true;
};

// MS_Form5 with its title, three lines and the buttons はい (answers 1), キャンセル (0) and いいえ
// (2), shown after a beep until it is answered or closed. The answer as g_Ms_Result leaves it:
// a box closed unanswered answers 0, never an earlier box's answer.
int showThreeLines(const QString& title, const std::array<QString, 3>& lines, const Button& yes,
                   const Button& cancel, const Button& no);

}  // namespace messageboxes
