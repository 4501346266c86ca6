#pragma once

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QWidget>
#include <optional>
#include <utility>

class QStyle;

namespace platform {

// The pixel format of the raster image that `painter` paints on, when it paints there unscaled at
// whole pixels; none for any other target (a printer, a picture, a scaled painter), which is
// drawn on as ever.
std::optional<QImage::Format> wholePixelRasterFormat(const QPainter& painter);

// An image on which `widget` paints its rectangle as it would on its window: the window's pixel
// format, its pixel ratio and its screen's font resolution.
QImage widgetSizedImage(const QWidget& widget, QImage::Format format, qreal pixelRatio);

// What the pixels of any widget's paint depend on besides its own properties.
struct WidgetLook {
    QSize size;
    QFont font;
    bool enabled = false;
    qint64 palette = 0;
    QPalette::ColorGroup group = QPalette::Active;
    qint64 applicationPalette = 0;
    const QStyle* style = nullptr;
    Qt::LayoutDirection direction = Qt::LeftToRight;

    explicit WidgetLook(const QWidget& widget)
        : size(widget.size()),
          font(widget.font()),
          enabled(widget.isEnabled()),
          palette(widget.palette().cacheKey()),
          group(widget.palette().currentColorGroup()),
          applicationPalette(QGuiApplication::palette().cacheKey()),
          style(widget.style()),
          direction(widget.layoutDirection()) {}
    bool operator==(const WidgetLook&) const = default;
};

// The pixels of a widget's last paint, kept with the look they show and copied while the widget
// looks the same; `Look` holds everything they depend on. Kept only on a raster image painted
// unscaled at whole pixels, in its format: any other target is painted on as ever.
template <class Look>
class KeptPixels {
public:
    template <class PaintLook>
    void paint(QPainter& painter, const QWidget& widget, const Look& look, PaintLook&& paintLook) {
        const std::optional<QImage::Format> format = wholePixelRasterFormat(painter);
        if (!format) {
            m_kept.reset();
            paintLook(painter);
            return;
        }
        const qreal ratio = painter.device()->devicePixelRatio();
        if (!m_kept || !(m_kept->look == look) || m_kept->format != *format ||
            m_kept->ratio != ratio) {
            QImage pixels = widgetSizedImage(widget, *format, ratio);
            {
                QPainter onPixels(&pixels);
                onPixels.setLayoutDirection(widget.layoutDirection());
                paintLook(onPixels);
            }
            m_kept.emplace(Kept{look, *format, ratio, std::move(pixels)});
        }
        painter.drawImage(0, 0, m_kept->pixels);
    }
    void reset() { m_kept.reset(); }

private:
    struct Kept {
        Look look;
        QImage::Format format;
        qreal ratio;
        QImage pixels;
    };
    std::optional<Kept> m_kept;
};

}  // namespace platform
