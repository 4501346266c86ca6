#pragma once

#include <QString>

// What the per-minute Borg boxes of the main window accept and how Enter walks through them.
// Box layout: pre-walk rest 0..24 (minute 0 first), walk 25..49, recovery 50..74.
namespace borg {

// The phase lengths in minutes; the blocks are 0..pre, 25..walk+24 and 50..post+49.
struct Blocks {
    int pre = 0;
    int walk = 0;
    int post = 0;
};

// The top of the scale: 10 for the 10-point scale setting (0), 20 for the 20-point one (1), 0
// for any other setting.
int scaleMax(int scaleSetting);

// Digits, the point and Backspace may be typed.
bool keyPasses(int keyAscii);

// The check 100 ms after a key: true when the box is to be emptied with a beep (a whole value
// above the top, a fraction other than 0.5, or no number at all). An empty box passes.
bool delayedRejects(const QString& text, int top);

// The chest table's check on keys other than Enter, on the text before the key.
bool keyDownRejects(const QString& text, int top);

// Enter: the text the box takes, and whether it is accepted (else it is emptied with a beep).
struct EnterCheck {
    bool accepted = false;
    QString text;
};
EnterCheck enterCheck(const QString& text, const QString& focusText, int top);

bool inBlock(int box, const Blocks& blocks);

// Where Enter (or a value button) goes from box `from`. Leaving past the last recovery minute
// hands the focus to another field: the patient fields when the next box is open beyond the
// recovery block, the test items after the last recovery minute.
enum class Leave { None, ToPatient, ToTestItems };
struct Move {
    int box = 0;
    Leave leave = Leave::None;
};
Move moveOn(int from, bool nextOpen, const Blocks& blocks);

// The phase and minute captions of a box ("歩行前安静" and " 3 分"); empty outside the blocks.
struct PhaseCaption {
    QString phase;
    QString minute;
};
PhaseCaption phaseCaption(int box, const Blocks& blocks);

}  // namespace borg
