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

// MS_Form2 with its title, two lines and the buttons はい (answers 1) and キャンセル (0), each
// captioned and shown before the next, after a beep until it is answered or closed. The answer
// as g_Ms_Result leaves it: a box closed unanswered answers 0.
int showTwoLines(const QString& title, const std::array<QString, 2>& lines, const QString& yes,
                 const QString& cancel);
// MS_Form2 as a notice: its title, two lines and only はい with its caption, after a beep until it
// is closed; g_Ms_Result is not reset before it shows.
void noticeTwoLines(const QString& title, const std::array<QString, 2>& lines, const QString& ok);

}  // namespace messageboxes
