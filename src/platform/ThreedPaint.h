#pragma once

#include <QRect>
#include <QString>

class QColor;
class QPainter;

namespace platform::threed {

// Bevel styles of the 3-D controls.
constexpr int kBevelNone = 0;
constexpr int kBevelInset = 1;
constexpr int kBevelRaised = 2;

// Draws a bevel of `width` pixels just inside `rect` (light top-left and dark bottom-right edges
// for a raised bevel, the other way round for an inset one) and returns the rectangle inside it.
QRect drawBevel(QPainter& painter, const QRect& rect, int style, int width);

// Strokes the outline of `rect` in `colour` as a one-pixel pen's drawRect does: its columns
// left() and right() + 1, its rows top() and bottom() + 1.
void drawOutline(QPainter& painter, const QRect& rect, const QColor& colour);

// Captions may carry Windows line ends; the painter wants plain ones.
QString displayText(const QString& caption);

// Draws a caption in the control's colour, or engraved grey while the control is disabled.
void drawCaption(QPainter& painter, const QRect& rect, int flags, const QString& caption,
                 const QColor& colour, bool enabled);

}  // namespace platform::threed
