/*
 * Collects a page's items in the order they are added. Each add returns the item's index, which
 * stays valid because items are only appended.
 */
#include "ReportPage.h"

namespace reports {

int ReportPage::label(int x, int y, int w, int h, const QString& text, double points) {
    Item it;
    it.twips = QRect(x, y, w, h);
    it.text = text;
    it.points = points;
    m_items.push_back(it);
    return int(m_items.size()) - 1;
}

// Four characters at 9 points give 4 * 9 * 20 + 100 = 820 twips; the 100 is spare room.
int ReportPage::caption(int x, int y, int h, const QString& text, double points) {
    // A full-width character is about as wide as the font is high (20 twips to the point).
    return label(x, y, int(text.size() * points * 20) + 100, h, text, points);
}

// The item is an ordinary label until subscriptBase and subscriptAfter tie it to the label it
// follows.
int ReportPage::subscript(int x, int y, double points, const QString& baseText,
                          const QString& after) {
    const int index = label(x, y, 142, 142, QStringLiteral("2"), points);
    item(index).subscriptBase = baseText;
    item(index).subscriptAfter = after;
    return index;
}

int ReportPage::line(int x1, int y1, int x2, int y2, int weight, const QColor& colour) {
    Item it;
    it.kind = Kind::Line;
    // Built from two corners, so right() and bottom() give back x2 and y2, unlike the width and
    // height form used for the other items.
    it.twips = QRect(QPoint(x1, y1), QPoint(x2, y2));
    it.weight = weight;
    it.fore = colour;
    m_items.push_back(it);
    return int(m_items.size()) - 1;
}

int ReportPage::image(int x, int y, int w, int h) {
    Item it;
    it.kind = Kind::Image;
    it.twips = QRect(x, y, w, h);
    m_items.push_back(it);
    return int(m_items.size()) - 1;
}

int ReportPage::box(int x, int y, int w, int h) {
    Item it;
    it.kind = Kind::Box;
    it.twips = QRect(x, y, w, h);
    m_items.push_back(it);
    return int(m_items.size()) - 1;
}

}  // namespace reports
