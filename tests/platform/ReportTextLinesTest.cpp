/*
 * Checks how platform::reportTextLines breaks a text into lines no wider than a given width. A
 * table pairs a UTF-8 text and a width with the lines expected, and one loop runs it with unitsOf
 * as the measure, so the widths are small whole numbers that don't depend on a font.
 */
#include "platform/ReportTextLines.h"

#include <gtest/gtest.h>

namespace {

// A measure of the test's own: a single-byte character is one unit wide, any other two.
double unitsOf(const QString& text) {
    double width = 0;
    for (const QChar c : text) {
        // U+FF61 to U+FF9F are the half-width forms, one unit though not single-byte: "Borg ｽｹｰﾙ"
        // is 4 + 1 + 4 = 9 units, just fitting width 9.
        width += c.unicode() < 0x80 || (c.unicode() >= 0xFF61 && c.unicode() <= 0xFF9F) ? 1 : 2;
    }
    return width;
}

TEST(ReportTextLines, BreakAtBlanksAndBesideDoubleByteCharactersOnly) {
    const struct {
        const char* name;
        const char* text;
        double width;
        QStringList lines;
    } cases[] = {
        {"half-width kana stay one word", "Borg ｽｹｰﾙ", 6, {"Borg", "ｽｹｰﾙ"}},
        {"a text that fits is one line", "Borg ｽｹｰﾙ", 9, {"Borg ｽｹｰﾙ"}},
        {"kanji break anywhere", "今日は良い天気", 6, {"今日は", "良い天", "気"}},
        {"a closing mark never begins a line", "良い天気。明日", 8, {"良い天", "気。明日"}},
        {"a word goes whole beside kanji", "体重 62kg測定", 8, {"体重", "62kg測定"}},
        {"blanks at a break are dropped", "ab   cd", 3, {"ab", "cd"}},
        {"a run wider than a line is cut", "ABCDEFGHIJ", 4, {"ABCD", "EFGH", "IJ"}},
        {"every line end breaks", "a\r\nb\rc\nd", 10, {"a", "b", "c", "d"}},
        {"an empty line stays", "a\n\nb", 10, {"a", "", "b"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platform::reportTextLines(QString::fromUtf8(c.text), c.width, unitsOf), c.lines)
            << c.name;
    }
}

}  // namespace
