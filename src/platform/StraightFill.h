#pragma once

class QColor;
class QPainter;
class QRect;

namespace platform {

// Fills `rect` with `colour` as QPainter::fillRect does. Qt's raster engine fills straight only
// under a clip of one rectangle; under the region a panel paints (its rectangle without the
// opaque controls over it) it first lays that region out line by line, then cuts every line of
// the fill against it, at many times the cost. Clipped to `rect` as well, the region left is
// mostly one rectangle again.
void fillStraight(QPainter& painter, const QRect& rect, const QColor& colour);

}  // namespace platform
