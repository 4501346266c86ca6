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

// Each font that `window`'s controls show a caption in, once. Qt fixes how many subpixel places
// a font's glyphs are made at from the first glyph it makes in that font, so figures drawn ahead
// go only where a caption came first: drawn first, they could move that font's text elsewhere.
std::vector<QFont> fontsWrittenIn(const QWidget& window);

// Draws `characters` in `font` at each of the quarter-pixel offsets that Qt rasterises a glyph
// at apart, so that later text in that font finds its glyphs made wherever it falls.
void drawAtEveryQuarterPixel(QPainter& painter, const QFont& font, const QString& characters);

}  // namespace platform
