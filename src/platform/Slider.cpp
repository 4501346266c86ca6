/*
 * Builds a horizontal slider and passes Qt's valueChanged and sliderMoved on as its own Change and
 * Scroll.
 */
#include "platform/Slider.h"

namespace platform {

Slider::Slider(QWidget* parent) : Control<QSlider>(Qt::Horizontal, parent) {
    setTickPosition(QSlider::TicksBelow);
    connect(this, &QSlider::valueChanged, this, [this] { emit Change(); });
    connect(this, &QSlider::sliderMoved, this, [this] { emit Scroll(); });
}

}  // namespace platform
