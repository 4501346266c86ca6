#pragma once

#include <QFont>
#include <QString>
#include <vector>

class QPainter;
class QWidget;

namespace platform {

// The characters that figures are written in: digits, their signs and the units of dates and
// times. A window writes them anew into its controls whenever it shows other data.
QString figureCharacters();

// Each font that `window`'s controls write in, once: every
// control's own font and the font each drawing surface writes its text in at its present scale.
std::vector<QFont> fontsWrittenIn(const QWidget& window);

// Draws `characters` in `font` at each of the quarter-pixel offsets that Qt rasterises a glyph
// at apart, so that later text in that font finds its glyphs made wherever it falls.
void drawAtEveryQuarterPixel(QPainter& painter, const QFont& font, const QString& characters);

}  // namespace platform
