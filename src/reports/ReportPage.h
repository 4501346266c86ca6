#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>
#include <vector>

namespace reports {

// One printed page laid out in twips: labels, lines, images and boxes at fixed places. A report
// lays out its fixed captions once and then fills its fields, reached by the index each add
// returns; the report component prints it.
class ReportPage {
public:
    enum class Kind { Label, Line, Image, Box };
    struct Item {
        Kind kind = Kind::Label;
        QRect twips;  // a line: from the top-left to the bottom-right corner
        QString text;
        QColor fore = Qt::black;
        QColor back;  // invalid: transparent
        int weight = 1;
        double points = 9;
        Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter;
        QImage image;
        // A subscript: the caption of the label whose letters it follows, and those letters.
        QString subscriptBase;
        QString subscriptAfter;
    };

    int label(int x, int y, int w, int h, const QString& text, double points = 9);
    // A fixed caption as wide as its text needs at its size.
    int caption(int x, int y, int h, const QString& text, double points);
    // The small "2" of a formula at (x, y), printed right after `after` in the label captioned
    // `baseText`.
    int subscript(int x, int y, double points, const QString& baseText, const QString& after);
    int line(int x1, int y1, int x2, int y2, int weight = 1, const QColor& colour = Qt::black);
    int image(int x, int y, int w, int h);
    int box(int x, int y, int w, int h);

    Item& item(int index) { return m_items.at(std::size_t(index)); }
    const Item& item(int index) const { return m_items.at(std::size_t(index)); }
    void setText(int index, const QString& text) { item(index).text = text; }
    QString text(int index) const { return item(index).text; }
    const std::vector<Item>& items() const { return m_items; }

private:
    std::vector<Item> m_items;
};

}  // namespace reports
