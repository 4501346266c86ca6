#pragma once

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QWidget>
#include <optional>
#include <utility>

#include "platform/ShownBack.h"

class QStyle;

namespace platform {

// The pixel format of the raster image that `painter` paints on, when it paints there unscaled at
// whole pixels; none for any other target (a printer, a picture, a scaled painter), which is
// drawn on as ever.
std::optional<QImage::Format> wholePixelRasterFormat(const QPainter& painter);

// Whether text in `font` comes out the same wherever it is drawn: glyphs up to the raster
// engine's cached size are copied from one rasterisation, larger ones are filled as outlines
// whose edge pixels shift with the place on the window.
bool textDrawnAlikeAnywhere(const QFont& font, qreal pixelRatio);

// An image of `size` on which `widget` paints as it would on its window: the window's pixel
// format, its pixel ratio and its screen's font resolution.
QImage widgetSizedImage(const QWidget& widget, const QSize& size, QImage::Format format,
                        qreal pixelRatio);

// What the pixels of any widget's paint depend on besides its own properties. The palette is
// compared by its colours: setting the same colours again makes a palette with a new key.
struct WidgetLook {
    QSize size;
    QFont font;
    bool enabled = false;
    QPalette palette;
    QPalette::ColorGroup group = QPalette::Active;
    qint64 applicationPalette = 0;
    const QStyle* style = nullptr;
    Qt::LayoutDirection direction = Qt::LeftToRight;

    explicit WidgetLook(const QWidget& widget)
        : size(widget.size()),
          font(widget.font()),
          enabled(widget.isEnabled()),
          palette(widget.palette()),
          group(widget.palette().currentColorGroup()),
          applicationPalette(QGuiApplication::palette().cacheKey()),
          style(widget.style()),
          direction(widget.layoutDirection()) {}
    bool operator==(const WidgetLook&) const = default;
};

// The pixels of the last paint of an area of a widget, kept with the look they show and copied
// while the widget looks the same there; `Look` holds everything they depend on, and
// `paintLook` paints in the widget's coordinates everything that ends up in the area. Kept only
// on a raster image painted unscaled at whole pixels, in its format: any other target is painted
// on as ever, and so is text in a font whose glyphs come out differently at another place.
// On its window, a look is kept only when it is painted a second time: a read-out whose figures
// change at every opening would pay for an image it never copies. A paint ahead, off the window,
// keeps at once, so that the first showing copies.
template <class Look>
class KeptPixels {
public:
    template <class PaintLook>
    void paint(QPainter& painter, const QWidget& widget, const QRect& area, const Look& look,
               PaintLook&& paintLook) {
        const std::optional<QImage::Format> format = wholePixelRasterFormat(painter);
        const qreal ratio = painter.device()->devicePixelRatio();
        if (!format || area.isEmpty() || !textDrawnAlikeAnywhere(widget.font(), ratio)) {
            reset();
            paintLook(painter);
            return;
        }
        const Painted painted{look, area, *format, ratio};
        const bool again = m_last && *m_last == painted;
        if (!again || m_pixels.isNull()) {
            m_last.emplace(painted);
            if (!again && paintsOnWindow(widget, painter)) {
                m_pixels = QImage();
                painter.save();
                painter.setClipRect(area, Qt::IntersectClip);
                paintLook(painter);
                painter.restore();
                return;
            }
            m_pixels = widgetSizedImage(widget, area.size(), *format, ratio);
            QPainter onPixels(&m_pixels);
            onPixels.setLayoutDirection(widget.layoutDirection());
            onPixels.translate(-area.topLeft());
            paintLook(onPixels);
        }
        painter.drawImage(area.topLeft(), m_pixels);
    }
    void reset() {
        m_last.reset();
        m_pixels = QImage();
    }

private:
    struct Painted {
        Look look;
        QRect area;
        QImage::Format format;
        qreal ratio;
        bool operator==(const Painted&) const = default;
    };
    // The look of the last paint, and its pixels once it is kept.
    std::optional<Painted> m_last;
    QImage m_pixels;
};

}  // namespace platform
