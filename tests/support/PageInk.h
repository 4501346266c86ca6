#pragma once

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QRect>
#include <QString>
#include <algorithm>
#include <functional>

#include "PdfProbe.h"

// A printed page looked at as a reader sees it: rendered from its PDF by poppler, its ink told
// apart by colour.
namespace testsupport {

// The dots of a rendered page per twip.
inline double dotsPerTwip(int dpi) {
    return dpi / 1440.0;
}

// An area of one page (from 1) of the PDF, given in twips from the paper's top left corner, as
// pdftoppm renders it at `dpi` dots per inch; the image's first dot is the area's corner.
inline QImage renderedPdfArea(const QString& pdf, int page, int dpi, const QRect& twips) {
    const QString stem = QDir::current().filePath(QStringLiteral("rendered-area"));
    QFile::remove(stem + QStringLiteral(".png"));
    const double k = dotsPerTwip(dpi);
    const auto dots = [k](int t) { return QString::number(int(t * k)); };
    runPdfTool(
        QStringLiteral("pdftoppm"),
        {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-f"), QString::number(page),
         QStringLiteral("-l"), QString::number(page), QStringLiteral("-x"), dots(twips.left()),
         QStringLiteral("-y"), dots(twips.top()), QStringLiteral("-W"), dots(twips.width()),
         QStringLiteral("-H"), dots(twips.height()), QStringLiteral("-png"),
         QStringLiteral("-singlefile"), pdf, stem});
    return QImage(stem + QStringLiteral(".png"));
}

// Ink of a red text: red well above green and blue, its pale edges included.
inline bool isRedInk(QColor c) {
    return c.red() - std::max(c.green(), c.blue()) > 60;
}

// Ink of a black text: dark and without colour.
inline bool isBlackInk(QColor c) {
    const int high = std::max({c.red(), c.green(), c.blue()});
    const int low = std::min({c.red(), c.green(), c.blue()});
    return high - low < 40 && high < 170;
}

// The smallest rectangle of the dots in `area` that pass the test; empty when none does.
inline QRect inkBox(const QImage& image, const QRect& area,
                    const std::function<bool(QColor)>& test) {
    QRect box;
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if (test(image.pixelColor(x, y))) {
                box |= QRect(x, y, 1, 1);
            }
        }
    }
    return box;
}

// The dots in `area` that pass the test.
inline int inkDots(const QImage& image, const QRect& area,
                   const std::function<bool(QColor)>& test) {
    int found = 0;
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            found += test(image.pixelColor(x, y)) ? 1 : 0;
        }
    }
    return found;
}

// The longest run of black dots along any row of the image: a rule, where it runs through text.
inline int longestBlackRun(const QImage& image) {
    int longest = 0;
    for (int y = 0; y < image.height(); ++y) {
        int run = 0;
        for (int x = 0; x < image.width(); ++x) {
            run = isBlackInk(image.pixelColor(x, y)) ? run + 1 : 0;
            longest = std::max(longest, run);
        }
    }
    return longest;
}

}  // namespace testsupport
