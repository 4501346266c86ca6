#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>
#include <vector>

// How the up/down panel pairs of the parameter window step the value labels: which label
// index names which value in each pair's group, the bounds and steps, and what a press does.
namespace settings {

// The four panel pairs, each with its own group of value labels.
enum class SpinGroup { Lines, Scales, Adapter, StartMat };

enum class SpinRule {
    Bounded,      // steps up to the upper bound and down to the lower one
    BaseLine,     // starts from the label's number; reaching a bound already beeps
    ScaleTop,     // may not come down onto the bottom value of its pair
    ScaleBottom,  // may not go up onto the top value of its pair
};

struct SpinValue {
    int index = 0;
    SpinRule rule = SpinRule::Bounded;
    int down = 1;
    int up = 1;
    int lower = 0;
    int upper = 0;
    // The other value of a scale pair, by its label index; -1 for none.
    int partner = -1;
    // An up step that ends at the upper bound shows "OFF" (no line, or no fixed scale).
    bool offAtTop = false;
    // The caption keeps a blank where a sign would stand (" 10").
    bool signedCaption = false;
};

// The label indexes of a group, in the order the window lists them.
std::vector<int> spinGroupLabels(SpinGroup group);
// The value that a label index names in a group; none when the index is not the group's.
std::optional<SpinValue> spinValue(SpinGroup group, int index);

struct SpinStep {
    qint16 value = 0;
    int beeps = 0;
    QString caption;
};

// One press of "▲" (up) or "▼" (down). The value and the partner are 16-bit values as stored;
// the arithmetic is done wider, so a damaged value near the 16-bit limits cannot overflow.
SpinStep stepSpinValue(const SpinValue& spin, qint16 value, bool up, qint16 partner = 0);

}  // namespace settings
