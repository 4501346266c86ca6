/*
 * Draws the controls of a report section in twips and makes the frozen copies that a laid-out page
 * keeps. A live control is first copied by snapshot(); placeSubscripts() then measures the copied
 * labels and writes text positions into them, and paint() later reads those positions, so the
 * three steps must run in that order. Fonts, pens and gaps are all converted to twips here,
 * because the painter's scale alone decides the size on paper or screen. No paint method looks at
 * the visible flag, so the caller has to leave hidden controls out.
 */
#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "platform/Colors.h"
#include "platform/ReportComponent.h"
#include "platform/ReportTextLines.h"
#include "platform/VSDraw.h"
#include "platform/VSFlexGrid.h"

namespace platform {

namespace {

// One pixel at 96 dpi.
constexpr int kReportPixelTwips = 15;

// A font whose size is in twips, so that it scales with the painter like everything else.
QFont reportTwipsFont(const QFont& font) {
    // A point is 20 twips, so 9 points become a pixel size of 180. pointSizeF() is not positive
    // for a font that was sized in pixels, and 9 points stand in then. The size is kept at 1 or
    // more because Qt refuses a pixel size of 0.
    QFont scaled(font);
    const double points = font.pointSizeF() > 0 ? font.pointSizeF() : 9.0;
    scaled.setPixelSize(std::max(1, static_cast<int>(std::lround(points * 20))));
    return scaled;
}

// Between a subscript and the letters that go on after it.
constexpr double kSubscriptGap = kReportPixelTwips;

// Advances do not scale exactly with the size: the size steps down until the text fits.
void shrinkToWidth(QFont& font, const QString& text, double width) {
    // Each round scales the size by the ratio of room to text: at size 180 a text 2000 wide in a
    // width of 1500 goes to 135. If it is still slightly too wide, the size drops by at least 1,
    // so the loop ends. At size 1 it stops even if the text does not fit.
    for (double advance = QFontMetricsF(font).horizontalAdvance(text);
         advance > width && font.pixelSize() > 1;
         advance = QFontMetricsF(font).horizontalAdvance(text)) {
        font.setPixelSize(
            std::max(1, std::min(font.pixelSize() - 1, int(font.pixelSize() * width / advance))));
    }
}

bool reportBlank(QChar c) {
    // Counts the ordinary and the full-width space only; a tab or another kind of space is taken
    // as a letter.
    return c == u' ' || c == QChar(0x3000);
}

// Where a text line of the width starts in the box by the alignment.
double alignedTextLeft(const QRectF& box, int alignment, double width) {
    // For a box from 100 to 1100 and a text 400 wide, the start is 700 for right, 400 for centre
    // and 100 for left. An unknown alignment counts as left. A text wider than the box starts left
    // of it when aligned right or centred.
    switch (alignment) {
        case ReportLabel::AlignRight:
            return box.right() - width;
        case ReportLabel::AlignCenter:
            return box.left() + (box.width() - width) / 2;
        default:
            return box.left();
    }
}

QPen reportPen(std::uint32_t colour, int weight) {
    QPen pen(toQColor(colour));
    // Weight 1 gives 15 twips and weight 2 gives 30. Zero or less is drawn as 1, since Qt takes a
    // pen of width 0 as one device pixel whatever the scale.
    pen.setWidthF(std::max(1, weight) * kReportPixelTwips);
    return pen;
}

}  // namespace

void ReportControl::move(int left, int top, int width, int height) {
    m_left = left;
    m_top = top;
    m_width = width;
    m_height = height;
}

ReportLabel& ReportLabel::setCaption(const QString& text) {
    m_caption = text;
    return *this;
}

ReportLabel& ReportLabel::setForeColour(std::uint32_t colour) {
    m_fore = colour;
    return *this;
}

ReportLabel& ReportLabel::setBackColour(std::uint32_t colour) {
    m_back = colour;
    return *this;
}

ReportLabel& ReportLabel::setBackStyle(int style) {
    m_backStyle = style;
    return *this;
}

ReportLabel& ReportLabel::setEnabled(bool on) {
    m_enabled = on;
    return *this;
}

ReportLabel& ReportLabel::setAlignment(int alignment) {
    m_alignment = alignment;
    return *this;
}

ReportLabel& ReportLabel::setWordWrap(bool on) {
    m_wordWrap = on;
    return *this;
}

ReportLabel& ReportLabel::setBorder(bool on) {
    m_border = on;
    return *this;
}

ReportLabel& ReportLabel::setShrinkToFit(bool on) {
    m_shrinkToFit = on;
    return *this;
}

ReportLabel& ReportLabel::setFont(const QString& family, double points, bool bold) {
    // Starts from a new font, so nothing set earlier survives; leaving out the bold argument turns
    // bold off.
    m_font = QFont(family);
    m_font.setPointSizeF(points);
    m_font.setBold(bold);
    return *this;
}

ReportLabel& ReportLabel::setSummary(int summary) {
    m_summary = summary;
    return *this;
}

ReportLabel& ReportLabel::setSubscriptOf(const QString& baseName, const QString& after) {
    // Only the names are stored. The base is looked up in placeSubscripts(), so it may be added to
    // the section later than this label.
    m_subscriptBase = baseName;
    m_subscriptAfter = after;
    return *this;
}

void ReportLabel::paint(QPainter& painter) const {
    paintText(painter, m_caption);
}

void ReportLabel::paintText(QPainter& painter, const QString& text) const {
    QRectF rect(m_left, m_top, m_width, m_height);
    // A negative value means that no place was worked out. Otherwise the whole box moves, back
    // colour and border included, and keeps its width.
    if (m_textLeft >= 0) {
        rect.moveLeft(m_textLeft);
    }
    if (m_backStyle == Opaque) {
        painter.fillRect(rect, toQColor(m_back));
    }
    if (m_border) {
        painter.setPen(reportPen(0, 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect);
    }
    // The moved box already begins where the subscript's text must start, so the label's own
    // alignment would push the text away from its letter.
    const int alignment = m_textLeft >= 0 ? AlignLeft : m_alignment;
    const int horizontal = alignment == AlignRight    ? Qt::AlignRight
                           : alignment == AlignCenter ? Qt::AlignHCenter
                                                      : Qt::AlignLeft;
    QFont font = reportTwipsFont(m_font);
    // A label with room for a subscript is not shrunk: the room and the subscript's place were
    // measured at the full font size and would no longer match.
    if (m_shrinkToFit && !m_wordWrap && m_room <= 0) {
        shrinkToWidth(font, text, rect.width());
    }
    painter.setFont(font);
    painter.setPen(toQColor(m_fore));
    if (!m_wordWrap && m_room <= 0) {
        painter.drawText(rect, Qt::AlignTop | horizontal, text);
        return;
    }
    const QFontMetricsF metrics(font);
    painter.save();
    // The drawing calls below do not clip by themselves. Intersecting keeps a clip the painter
    // already has, and restore() brings that one back.
    painter.setClipRect(rect, Qt::IntersectClip);
    if (m_wordWrap) {
        const double step = metrics.lineSpacing();
        double y = rect.top();
        const auto advance = [&metrics](const QString& s) { return metrics.horizontalAdvance(s); };
        for (const QString& line : reportTextLines(text, rect.width(), advance)) {
            // A line that starts inside the box is still drawn and cut by the clip. With a height
            // of 425 and a step of 200, lines start at 0, 200 and 400, and the third shows only
            // its top 25 twips.
            if (y >= rect.bottom()) {
                break;
            }
            painter.drawText(QRectF(rect.left(), y, rect.width(), step),
                             Qt::AlignTop | horizontal | Qt::TextDontClip, line);
            y += step;
        }
    } else {
        // The letters before the room, the room for a subscript, the rest.
        const QString head = text.left(m_roomAt);
        const QString tail = text.mid(m_roomAt);
        const double headWidth = metrics.horizontalAdvance(head);
        // This sum must stay the same as the one in placeSubscripts(), or the subscript misses the
        // gap left for it.
        const double left = alignedTextLeft(rect, m_alignment,
                                            headWidth + m_room + metrics.horizontalAdvance(tail));
        // Drawing at a point takes the baseline, not the top, so the ascent is added to match the
        // top-aligned text of the other branches.
        const double baseline = rect.top() + metrics.ascent();
        painter.drawText(QPointF(left, baseline), head);
        painter.drawText(QPointF(left + headWidth + m_room, baseline), tail);
    }
    painter.restore();
}

// Pairs each subscript label with its base label, then sets where the subscript starts and how
// much room the base leaves. Only horizontal places change; the subscript's height in the section
// stays as laid out. A base holds one room, so the last subscript naming it decides.
void placeSubscripts(const std::vector<std::unique_ptr<ReportControl>>& controls) {
    const auto baseNamed = [&controls](const QString& name) -> ReportLabel* {
        for (const auto& control : controls) {
            if (control->name() == name) {
                // The first control of that name settles the search; if it is not a label, the
                // result is null.
                return dynamic_cast<ReportLabel*>(control.get());
            }
        }
        return nullptr;
    };
    for (const auto& control : controls) {
        auto* sub = dynamic_cast<ReportLabel*>(control.get());
        if (sub == nullptr || sub->m_subscriptBase.isEmpty() || sub->m_subscriptAfter.isEmpty()) {
            continue;
        }
        ReportLabel* base = baseNamed(sub->m_subscriptBase);
        const qsizetype at = base ? base->m_caption.indexOf(sub->m_subscriptAfter) : -1;
        // A missing base also gives -1, so this test must come first to keep the null pointer from
        // being used. A wrapped caption has no single line to measure. A subscript skipped here
        // prints at its own laid-out place.
        if (at < 0 || base->m_wordWrap) {
            continue;
        }
        const qsizetype cut = at + sub->m_subscriptAfter.size();
        const QString head = base->m_caption.left(cut);
        const QString tail = base->m_caption.mid(cut);
        // Blanks already typed after the letters count towards the space the subscript needs.
        qsizetype blanks = 0;
        while (blanks < tail.size() && reportBlank(tail[blanks])) {
            ++blanks;
        }
        // The same twips fonts as in paintText(), so that measured and drawn widths agree.
        const QFontMetricsF baseMetrics(reportTwipsFont(base->m_font));
        const QFontMetricsF subMetrics(reportTwipsFont(sub->m_font));
        // The letters after the blanks start clear of the subscript.
        const double needed = subMetrics.horizontalAdvance(sub->m_caption) + kSubscriptGap;
        // With 75 needed and blanks 50 wide the room is 25; with blanks 90 wide it is 0. When only
        // blanks or nothing follow, no letters have to be pushed aside.
        const double room =
            blanks < tail.size()
                ? std::max(0.0, needed - baseMetrics.horizontalAdvance(tail.left(blanks)))
                : 0.0;
        const double headWidth = baseMetrics.horizontalAdvance(head);
        const QRectF box(base->m_left, base->m_top, base->m_width, base->m_height);
        // The room counts as part of the line, since it shifts right-aligned and centred text. For
        // a right-aligned box from 0 to 1000 with a head of 300, room of 25 and tail of 200, the
        // line starts at 475, the subscript at 775 and the tail at 800.
        const double left = alignedTextLeft(box, base->m_alignment,
                                            headWidth + room + baseMetrics.horizontalAdvance(tail));
        sub->m_textLeft = left + headWidth;
        base->m_roomAt = cut;
        base->m_room = room;
    }
}

std::unique_ptr<ReportControl> ReportLabel::snapshot() const {
    return std::make_unique<ReportLabel>(*this);
}

void ReportLine::setEnds(int x1, int y1, int x2, int y2) {
    m_x1 = x1;
    m_y1 = y1;
    m_x2 = x2;
    m_y2 = y2;
    // The ends keep their direction while the box is normalised: (500, 300) to (100, 300) gives
    // left 100, top 300, width 400 and height 0. Painting and bottom() read the ends, not the box.
    m_left = std::min(x1, x2);
    m_top = std::min(y1, y2);
    m_width = std::abs(x2 - x1);
    m_height = std::abs(y2 - y1);
}

ReportLine& ReportLine::setLineWeight(int weight) {
    m_weight = weight;
    return *this;
}

ReportLine& ReportLine::setLineColour(std::uint32_t colour) {
    m_colour = colour;
    return *this;
}

void ReportLine::paint(QPainter& painter) const {
    // A rule shrunk to a point prints nothing, where a pen would still mark a dot.
    if (m_x1 == m_x2 && m_y1 == m_y2) {
        return;
    }
    painter.setPen(reportPen(m_colour, m_weight));
    painter.drawLine(QPointF(m_x1, m_y1), QPointF(m_x2, m_y2));
}

int ReportLine::bottom() const {
    return std::max(m_y1, m_y2);
}

std::unique_ptr<ReportControl> ReportLine::snapshot() const {
    return std::make_unique<ReportLine>(*this);
}

void ReportImage::setPicture(const QImage& picture) {
    m_picture = picture;
}

void ReportImage::setPicture(const VSDraw& surface) {
    m_picture = surface.picture();
}

void ReportImage::paint(QPainter& painter) const {
    if (!m_picture.isNull()) {
        painter.drawImage(QRectF(m_left, m_top, m_width, m_height), m_picture);
    }
}

std::unique_ptr<ReportControl> ReportImage::snapshot() const {
    return std::make_unique<ReportImage>(*this);
}

ReportBox& ReportBox::setLineColour(std::uint32_t colour) {
    m_line = colour;
    return *this;
}

ReportBox& ReportBox::setLineWeight(int weight) {
    m_weight = weight;
    return *this;
}

ReportBox& ReportBox::setBackColour(std::uint32_t colour) {
    m_back = colour;
    return *this;
}

ReportBox& ReportBox::setBackStyle(int style) {
    m_backStyle = style;
    return *this;
}

void ReportBox::paint(QPainter& painter) const {
    painter.setPen(reportPen(m_line, m_weight));
    // The brush is set in both cases because the painter still holds the one used by an earlier
    // control.
    painter.setBrush(m_backStyle == Opaque ? QBrush(toQColor(m_back)) : QBrush(Qt::NoBrush));
    painter.drawRect(QRectF(m_left, m_top, m_width, m_height));
}

std::unique_ptr<ReportControl> ReportBox::snapshot() const {
    return std::make_unique<ReportBox>(*this);
}

void ReportGridCells::paint(QPainter& painter) const {
    painter.save();
    painter.setClipRect(QRectF(m_left, m_top, m_width, m_height));
    const QFont font = reportTwipsFont(m_font);
    painter.setFont(font);
    // Rows as high as the font needs, as the designed pages count them (9 points: 225 twips).
    const double rowHeight = std::ceil(font.pixelSize() * 1.25);
    const QPen gridPen = reportPen(0x808080, 1);
    double y = m_top;
    // Rows starting below the rectangle are skipped, and one that starts inside is cut by the
    // clip. With rows of 225 in a height of 500, the third starts at 450 and shows 50 twips.
    for (int row = 0; row < m_rows && y < m_top + m_height; ++row, y += rowHeight) {
        double x = m_left;
        for (int col = 0; col < m_cols; ++col) {
            const double width = m_colWidths[col];
            const QRectF rect(x, y, width, rowHeight);
            const Cell& c = cell(row, col);
            // The fill comes first because it covers half of the border shared with the
            // neighbouring cell, which the rectangle then redraws.
            painter.fillRect(rect, toQColor(c.back));
            painter.setPen(gridPen);
            painter.drawRect(rect);
            int flags = Qt::AlignVCenter;
            switch (m_colAlignments[col]) {
                case VSFlexGrid::AlignCenterCenter:
                    flags |= Qt::AlignHCenter;
                    break;
                case VSFlexGrid::AlignRightCenter:
                    flags |= Qt::AlignRight;
                    break;
                default:
                    flags |= Qt::AlignLeft;
                    break;
            }
            painter.setPen(toQColor(c.fore));
            // The text keeps 30 twips clear of each side, so a column of 1000 leaves 940 for it.
            painter.drawText(rect.adjusted(kReportPixelTwips * 2, 0, -kReportPixelTwips * 2, 0),
                             flags, c.text);
            x += width;
        }
    }
    painter.restore();
}

std::unique_ptr<ReportControl> ReportGridCells::snapshot() const {
    return std::make_unique<ReportGridCells>(*this);
}

ReportGrid::ReportGrid() : m_grid(std::make_unique<VSFlexGrid>()) {
    m_grid->hide();
}

// Defined here because the header only declares VSFlexGrid, and the unique_ptr needs the complete
// type to delete it.
ReportGrid::~ReportGrid() = default;

void ReportGrid::paint(QPainter& painter) const {
    // Painting goes through a fresh copy, so the live grid and a page's copy look the same; each
    // call reads all cells again.
    snapshot()->paint(painter);
}

// The copy is a ReportGridCells, not a ReportGrid: it holds plain values, so the grid can be
// refilled for the next band without changing pages already laid out. Name, place and visibility
// are carried over by hand, as the types differ.
std::unique_ptr<ReportControl> ReportGrid::snapshot() const {
    auto cells = std::make_unique<ReportGridCells>();
    cells->m_name = m_name;
    cells->move(m_left, m_top, m_width, m_height);
    cells->m_visible = m_visible;
    cells->m_rows = m_grid->rows();
    cells->m_cols = m_grid->cols();
    cells->m_font = m_grid->font();
    cells->m_cells.resize(static_cast<std::size_t>(cells->m_rows) * cells->m_cols);
    for (int col = 0; col < cells->m_cols; ++col) {
        cells->m_colWidths.push_back(m_grid->colWidth(col));
        cells->m_colAlignments.push_back(m_grid->colAlignment(col));
    }
    for (int row = 0; row < cells->m_rows; ++row) {
        for (int col = 0; col < cells->m_cols; ++col) {
            // Cells lie row after row, as cell() reads them: with 4 columns, row 2 and column 1 is
            // index 9.
            ReportGridCells::Cell& cell = cells->m_cells[row * cells->m_cols + col];
            cell.text = m_grid->textMatrix(row, col);
            cell.fore = m_grid->cellForeColorAt(row, col);
            cell.back = m_grid->cellBackColorAt(row, col);
        }
    }
    return cells;
}

}  // namespace platform
