#include "platform/ScrollBar.h"

#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionSlider>
#include <optional>

#include "platform/KeptPixels.h"

namespace platform {

struct ScrollBar::Kept {
    // Everything the pixels of a bar that is neither under the pointer nor held depend on.
    struct Look {
        WidgetLook widget;
        unsigned state = 0;
        Qt::Orientation orientation = Qt::Vertical;
        int minimum = 0;
        int maximum = 0;
        int position = 0;
        int value = 0;
        int singleStep = 0;
        int pageStep = 0;
        bool upsideDown = false;
        QImage::Format format = QImage::Format_Invalid;
        qreal pixelRatio = 1;

        bool operator==(const Look&) const = default;
    };
    Look look;
    QImage pixels;
};

ScrollBar::ScrollBar(Qt::Orientation orientation, QWidget* parent)
    : QScrollBar(orientation, parent) {}

ScrollBar::~ScrollBar() = default;

void ScrollBar::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const std::optional<QImage::Format> format = wholePixelRasterFormat(painter);
    // The parts under the pointer or held down are drawn as the bar's own state has them.
    if (!format || underMouse() || isSliderDown() || QWidget::mouseGrabber() == this) {
        painter.end();
        m_kept.reset();
        QScrollBar::paintEvent(event);
        return;
    }
    QStyleOptionSlider option;
    initStyleOption(&option);
    option.subControls = QStyle::SC_All;
    option.activeSubControls = QStyle::SC_None;
    const Kept::Look look{WidgetLook(*this),
                          option.state.toInt(),
                          option.orientation,
                          option.minimum,
                          option.maximum,
                          option.sliderPosition,
                          option.sliderValue,
                          option.singleStep,
                          option.pageStep,
                          option.upsideDown,
                          *format,
                          painter.device()->devicePixelRatio()};
    if (!m_kept || !(m_kept->look == look)) {
        QImage pixels = widgetSizedImage(*this, size(), look.format, look.pixelRatio);
        // What the style leaves unpainted shows the ground, as it would on the window.
        pixels.fill(Qt::transparent);
        {
            QPainter onPixels(&pixels);
            style()->drawComplexControl(QStyle::CC_ScrollBar, &option, &onPixels, this);
        }
        m_kept = std::make_unique<Kept>(Kept{look, std::move(pixels)});
    }
    painter.drawImage(0, 0, m_kept->pixels);
}

}  // namespace platform
