#pragma once

#include <QImage>
#include <optional>

class QFont;
class QPainter;
class QWidget;

namespace platform {

// The pixel format of the raster image that `painter` paints on, when it paints there unscaled at
// whole pixels; none for any other target (a printer, a picture, a scaled painter), which is
// drawn on as ever.
std::optional<QImage::Format> wholePixelRasterFormat(const QPainter& painter);

// Whether text in `font` comes out the same wherever it is drawn: glyphs up to the raster
// engine's cached size are copied from one rasterisation, larger ones are filled as outlines
// whose edge pixels shift with the place on the window.
bool textDrawnAlikeAnywhere(const QFont& font, qreal pixelRatio);

// An image on which `widget` paints its rectangle as it would on its window: the window's pixel
// format, its pixel ratio and its screen's font resolution.
QImage widgetSizedImage(const QWidget& widget, QImage::Format format, qreal pixelRatio);

}  // namespace platform
