#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace platform {

// The lines a wrapping report label breaks its text into for a width, as the layouts were
// designed around: a line breaks at a blank or beside a double-byte character (kanji, kana,
// full-width signs), never inside a run of single-byte characters (letters, digits, half-width
// kana) unless that run alone is wider than the line. Blanks at a break hang past the line's end
// and are dropped; CR LF, CR and LF always break. `advance` gives the width of a text.
QStringList reportTextLines(const QString& text, double width,
                            const std::function<double(const QString&)>& advance);

}  // namespace platform
