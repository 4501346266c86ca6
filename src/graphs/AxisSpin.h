#pragma once

// One press of an axis-limit spinner: which limit moves, by how much and within which bounds.
namespace graphs {

// Spinner elements, in the order of their control array.
enum class AxisSpinner { Spo2Top = 0, Spo2Bottom = 1, PulseTop = 2, PulseBottom = 3 };

struct AxisSpinStep {
    // False when the gap to the other limit of the axis forbids the step: nothing changes.
    bool taken = false;
    // The new value of the moved limit (its old value when refused).
    int value = 0;
    // A refused step or a step that met its bound.
    bool beep = false;
};

// The step of one spinner's arrow from the axis's current top and bottom; the gap is checked on
// the values before the step.
AxisSpinStep axisSpinStep(AxisSpinner spinner, bool up, int top, int bottom);

}  // namespace graphs
