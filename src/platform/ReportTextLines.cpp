#include "platform/ReportTextLines.h"

#include <QRegularExpression>

namespace platform {

namespace {

bool isBlank(QChar c) {
    return c == u' ' || c == QChar(0x3000);
}

// A character of one byte in the layouts' code page: ASCII and the half-width kana.
bool isSingleByte(QChar c) {
    return c.unicode() < 0x80 || (c.unicode() >= 0xFF61 && c.unicode() <= 0xFF9F);
}

// Closing marks and the like that never begin a line: they stay with what they close.
bool neverStartsALine(QChar c) {
    static const QString kMarks =
        QStringLiteral("、。，．・：；？！ー）］｝」』】〕〉》”’々ゝゞヽヾ｡｣､･");
    return kMarks.contains(c);
}

// The pieces between which a line may break: a blank, a double-byte character, or a run of
// single-byte characters that are not blanks; a mark that never begins a line joins the piece
// before it.
QStringList breakUnits(const QString& paragraph) {
    QStringList units;
    for (qsizetype i = 0; i < paragraph.size();) {
        qsizetype end = i + 1;
        if (!isBlank(paragraph[i]) && isSingleByte(paragraph[i])) {
            while (end < paragraph.size() && !isBlank(paragraph[end]) &&
                   isSingleByte(paragraph[end])) {
                ++end;
            }
        } else if (paragraph[i].isHighSurrogate() && end < paragraph.size()) {
            ++end;
        }
        const QString unit = paragraph.mid(i, end - i);
        if (!units.isEmpty() && !isBlank(units.back().back()) && neverStartsALine(unit[0])) {
            units.back() += unit;
        } else {
            units << unit;
        }
        i = end;
    }
    return units;
}

QString withoutTrailingBlanks(QString line) {
    while (!line.isEmpty() && isBlank(line.back())) {
        line.chop(1);
    }
    return line;
}

}  // namespace

QStringList reportTextLines(const QString& text, double width,
                            const std::function<double(const QString&)>& advance) {
    static const QRegularExpression kLineEnd(QStringLiteral("\r\n|\r|\n"));
    QStringList lines;
    for (const QString& paragraph : text.split(kLineEnd)) {
        QString line;
        // A line of blanks alone is no line: the text goes on beside them.
        const auto flush = [&](bool paragraphEnd) {
            const QString kept = withoutTrailingBlanks(line);
            if (!kept.isEmpty() || paragraphEnd) {
                lines << kept;
            }
            line.clear();
        };
        for (const QString& unit : breakUnits(paragraph)) {
            if (isBlank(unit[0]) || advance(line + unit) <= width) {
                line += unit;
                continue;
            }
            if (!line.isEmpty()) {
                flush(false);
            }
            // A single-byte run wider than a whole line is broken where the line is full.
            QString rest = unit;
            while (isSingleByte(rest[0]) && rest.size() > 1 && advance(rest) > width) {
                qsizetype fits = 1;
                while (fits < rest.size() && advance(rest.left(fits + 1)) <= width) {
                    ++fits;
                }
                lines << rest.left(fits);
                rest = rest.mid(fits);
            }
            line = rest;
        }
        flush(true);
    }
    return lines;
}

}  // namespace platform
