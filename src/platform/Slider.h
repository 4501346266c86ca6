#pragma once

#include <QSlider>

#include "platform/Control.h"

namespace platform {

// The horizontal slider of the common controls: Min, Max, Value and TickFrequency. Change is
// raised whenever the value really changes, by the user or by code; Scroll while the user drags
// the thumb, with the value it has reached.
class Slider : public Control<QSlider> {
    Q_OBJECT
public:
    explicit Slider(QWidget* parent = nullptr);

    int min() const { return minimum(); }
    void setMin(int value) { setMinimum(value); }
    int max() const { return maximum(); }
    void setMax(int value) { setMaximum(value); }
    // A value outside Min..Max is taken to the nearest bound.
    void setValue(int value) { QSlider::setValue(value); }
    int tickFrequency() const { return tickInterval(); }
    void setTickFrequency(int ticks) { setTickInterval(ticks); }

signals:
    void Change();
    void Scroll();
};

}  // namespace platform
