#include "Reachability.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QImage>
#include <QPainter>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>
#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/CSSpin.h"
#include "platform/CheckBox.h"
#include "platform/ComboBox.h"
#include "platform/CommandButton.h"
#include "platform/Form.h"
#include "platform/Frame.h"
#include "platform/Label.h"
#include "platform/ListBox.h"
#include "platform/OptionButton.h"
#include "platform/SSFrame.h"
#include "platform/SSOption.h"
#include "platform/SSPanel.h"
#include "platform/SSTab.h"
#include "platform/TextBox.h"
#include "platform/ThreedButton.h"
#include "platform/VSDraw.h"
#include "platform/VSFlexGrid.h"

namespace reach {

namespace {

QString rectText(const QRect& r) {
    return QStringLiteral("(%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Text a control shows as its caption, with what the painter drops (line-break pairs, the
// mnemonic marker) taken out; empty for a control that shows none.
QString captionOf(const QWidget& w) {
    QString text;
    if (const auto* label = qobject_cast<const platform::Label*>(&w)) {
        text = label->caption();
    } else if (const auto* panel = qobject_cast<const platform::SSPanel*>(&w)) {
        text = panel->caption();
    } else if (const auto* frame = qobject_cast<const platform::Frame*>(&w)) {
        text = frame->caption();
    } else if (const auto* ssframe = qobject_cast<const platform::SSFrame*>(&w)) {
        text = ssframe->caption();
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(&w)) {
        text = button->text();
        text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    }
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

bool isControl(const QWidget& w) {
    return qobject_cast<const platform::Label*>(&w) || qobject_cast<const platform::SSPanel*>(&w) ||
           qobject_cast<const platform::Frame*>(&w) || qobject_cast<const platform::SSFrame*>(&w) ||
           qobject_cast<const QAbstractButton*>(&w) || qobject_cast<const platform::TextBox*>(&w) ||
           qobject_cast<const QComboBox*>(&w) || qobject_cast<const platform::ListBox*>(&w) ||
           qobject_cast<const platform::VSFlexGrid*>(&w) ||
           qobject_cast<const platform::CSSpin*>(&w) || qobject_cast<const platform::SSTab*>(&w) ||
           qobject_cast<const platform::VSDraw*>(&w);
}

// A control that only holds others: its centre may well be one of them.
bool isContainer(const QWidget& w) {
    return qobject_cast<const platform::Frame*>(&w) || qobject_cast<const platform::SSFrame*>(&w) ||
           qobject_cast<const platform::SSTab*>(&w) ||
           (qobject_cast<const platform::SSPanel*>(&w) && !w.findChildren<QWidget*>().isEmpty());
}

// Read-outs and buttons with nothing written in them offer nothing to read yet; a label with
// no text is a painted shape.
bool offersNothing(const QWidget& w) {
    if (qobject_cast<const platform::Label*>(&w) || qobject_cast<const platform::SSPanel*>(&w) ||
        qobject_cast<const platform::Frame*>(&w) || qobject_cast<const platform::SSFrame*>(&w)) {
        return captionOf(w).trimmed().isEmpty() && !isContainer(w);
    }
    return false;
}

// Where the caption is painted inside the control, with the flags it is painted with; an
// empty rectangle when the control paints no caption of its own.
struct CaptionPlace {
    QRect rect;
    int flags = 0;
    bool oneLineWidthOnly = false;
};

CaptionPlace captionPlaceOf(const QWidget& w) {
    if (const auto* label = qobject_cast<const platform::Label*>(&w)) {
        int flags = Qt::AlignTop;
        if (!label->autoSize() || label->wordWrap()) {
            flags |= Qt::TextWordWrap;
        }
        return {label->contentsRect(), flags};
    }
    if (const auto* panel = qobject_cast<const platform::SSPanel*>(&w)) {
        int inset = panel->bevelOuter() != 0 ? panel->bevelWidth() : 0;
        if (panel->bevelInner() != 0) {
            inset += panel->borderWidth() + panel->bevelWidth();
        }
        const QRect inside = panel->rect().adjusted(inset + 1, inset, -inset - 1, -inset);
        return {inside, Qt::AlignCenter | Qt::TextWordWrap};
    }
    if (qobject_cast<const platform::Frame*>(&w) || qobject_cast<const platform::SSFrame*>(&w)) {
        // The caption stands in the top edge, one line, between the corners.
        return {w.rect().adjusted(8, 0, -8, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                true};
    }
    if (qobject_cast<const QCheckBox*>(&w) || qobject_cast<const QRadioButton*>(&w)) {
        const int indicator = w.style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, &w);
        return {w.rect().adjusted(indicator + 4, 0, 0, 0),
                Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap};
    }
    if (qobject_cast<const platform::SSOption*>(&w)) {
        const int indicator =
            w.style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, &w);
        return {w.rect().adjusted(indicator + 5, 0, 0, 0),
                Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap};
    }
    if (qobject_cast<const platform::ThreedButton*>(&w)) {
        return {w.rect().adjusted(2, 2, -2, -2), Qt::AlignCenter | Qt::TextWordWrap};
    }
    if (qobject_cast<const QPushButton*>(&w)) {
        return {w.rect().adjusted(3, 3, -3, -3), Qt::AlignCenter};
    }
    return {};
}

// Fits when the text laid out in the caption's place needs no more room than the place gives.
// The pixels the caption inks when painted in its place without clipping, relative to the place.
// The canvas serves caption after caption, grown when a place needs more room; only the part
// that this place needs is cleared and read.
QRect inkOf(const QWidget& w, const CaptionPlace& place, const QString& text, QImage& canvas) {
    constexpr int kRoom = 300;
    // Only solid strokes count: a faint edge pixel of smoothing is no part of a glyph.
    constexpr int kSolidInk = 96;
    const QRgb paper = QColor(Qt::white).rgb();
    const QSize size = place.rect.size() + QSize(2 * kRoom, 2 * kRoom);
    if (canvas.width() < size.width() || canvas.height() < size.height()) {
        canvas = QImage(size.expandedTo(canvas.size()), QImage::Format_RGB32);
    }
    const int width = size.width();
    const int height = size.height();
    for (int y = 0; y < height; ++y) {
        std::fill_n(reinterpret_cast<QRgb*>(canvas.scanLine(y)), width, paper);
    }
    {
        QPainter painter(&canvas);
        painter.setFont(w.font());
        painter.setPen(Qt::black);
        painter.drawText(QRect(QPoint(kRoom, kRoom), place.rect.size()),
                         place.flags | Qt::TextDontClip, text);
    }
    // Nearly every line of the room stays white: such a line is passed over in one comparison.
    const std::vector<QRgb> white(std::size_t(width), paper);
    const std::size_t lineBytes = white.size() * sizeof(QRgb);
    int left = width, top = height, right = -1, bottom = -1;
    for (int y = 0; y < height; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(canvas.constScanLine(y));
        if (std::memcmp(line, white.data(), lineBytes) == 0) {
            continue;
        }
        for (int x = 0; x < width; ++x) {
            if (qGray(line[x]) < kSolidInk) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    if (right < 0) {
        return {};
    }
    return QRect(QPoint(left, top), QPoint(right, bottom)).translated(-kRoom, -kRoom);
}

// Fits when what the caption inks stays inside the place it is painted in: the glyphs, not the
// room the font keeps around them, have to show.
bool captionFits(const QWidget& w, QImage& canvas, QString* needed) {
    const QString text = captionOf(w);
    if (text.trimmed().isEmpty()) {
        return true;
    }
    const CaptionPlace place = captionPlaceOf(w);
    if (place.rect.isNull() || place.rect.isEmpty()) {
        return true;
    }
    const QRect ink = inkOf(w, place, text, canvas);
    if (ink.isNull()) {
        return true;
    }
    *needed = QStringLiteral("inked %1 in %2x%3")
                  .arg(rectText(ink))
                  .arg(place.rect.width())
                  .arg(place.rect.height());
    // A pixel of rounding between twips and pixels is no cut.
    const QRect room = QRect(QPoint(0, 0), place.rect.size()).adjusted(-1, -1, 1, 1);
    if (place.oneLineWidthOnly) {
        return ink.left() >= 0 && ink.right() <= room.right();
    }
    return room.contains(ink);
}

// A grid cuts a cell when its text is wider than its column: the view elides it. The first
// cut cell names the grid's fault; hidden and zero-width columns show nothing.
QString cutCell(const QWidget& w) {
    const auto* grid = qobject_cast<const platform::VSFlexGrid*>(&w);
    if (!grid || !grid->model()) {
        return QString();
    }
    const QAbstractItemModel& model = *grid->model();
    const int margin =
        2 * (grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1);
    for (int c = 0; c < model.columnCount(); ++c) {
        const int width = grid->columnWidth(c);
        if (grid->isColumnHidden(c) || width <= 0) {
            continue;
        }
        const auto fits = [&](const QString& text, const QVariant& font) {
            const QFontMetrics metrics(font.isValid() ? font.value<QFont>() : grid->font());
            return metrics.horizontalAdvance(text) + margin <= width + 1;
        };
        const QString header = model.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
        if (!grid->horizontalHeader()->isHidden() && !header.trimmed().isEmpty() &&
            !fits(header, model.headerData(c, Qt::Horizontal, Qt::FontRole))) {
            return QStringLiteral("header \"%1\" in %2 px").arg(header.trimmed()).arg(width);
        }
        for (int r = 0; r < model.rowCount(); ++r) {
            if (grid->isRowHidden(r) || grid->rowHeight(r) <= 0) {
                continue;
            }
            const QModelIndex at = model.index(r, c);
            const QString text = model.data(at, Qt::DisplayRole).toString();
            if (!text.trimmed().isEmpty() && !fits(text, model.data(at, Qt::FontRole))) {
                return QStringLiteral("row %1 column %2 \"%3\" in %4 px")
                    .arg(r)
                    .arg(c)
                    .arg(text.trimmed())
                    .arg(width);
            }
        }
    }
    return QString();
}

QString kindOf(const QWidget& w) {
    QString name = QString::fromLatin1(w.metaObject()->className());
    name.remove(QStringLiteral("platform::"));
    return name;
}

bool isDescendantOrSelf(const QWidget* found, const QWidget& control) {
    for (const QWidget* w = found; w; w = w->parentWidget()) {
        if (w == &control) {
            return true;
        }
    }
    return false;
}

bool insideScrolledContent(const QWidget& w) {
    for (const QWidget* p = w.parentWidget(); p; p = p->parentWidget()) {
        if (qobject_cast<const QAbstractScrollArea*>(p)) {
            return true;
        }
    }
    return false;
}

// An empty combo box lying wholly under a later sibling that is found at its centre has nothing
// to show, and every press lands on the sibling: it is covered by design, not by a fault.
bool emptyBoxUnderSibling(const QWidget& w, const QWidget* found) {
    const auto* box = qobject_cast<const QComboBox*>(&w);
    if (!box || box->count() != 0 || !box->currentText().isEmpty() || !w.parentWidget()) {
        return false;
    }
    const QObjectList& siblings = w.parentWidget()->children();
    for (qsizetype i = siblings.indexOf(const_cast<QWidget*>(&w)) + 1; i < siblings.size(); ++i) {
        const auto* above = qobject_cast<const QWidget*>(siblings[i]);
        if (above && !above->isHidden() && above->geometry().contains(w.geometry()) &&
            isDescendantOrSelf(found, *above)) {
            return true;
        }
    }
    return false;
}

class WindowWalk {
public:
    explicit WindowWalk(QWidget& window) : m_window(window) {}

    std::vector<Finding> run() {
        checkWindowOnScreen();
        for (QObject* child : m_window.children()) {
            if (auto* w = qobject_cast<QWidget*>(child); w && !w->isWindow()) {
                walk(*w);
            }
        }
        return std::move(m_findings);
    }

private:
    void add(const QWidget& w, const QString& problem) {
        m_findings.push_back({describe(w), problem});
    }

    void checkWindowOnScreen() {
        const QScreen* screen = m_window.screen();
        if (!screen) {
            return;
        }
        const QRect frame = m_window.frameGeometry();
        if (!screen->geometry().contains(frame)) {
            m_findings.push_back(
                {describe(m_window), QStringLiteral("window %1 leaves the screen %2")
                                         .arg(rectText(frame))
                                         .arg(rectText(screen->geometry()))});
        }
    }

    void walk(QWidget& w) {
        if (w.isHidden()) {
            return;
        }
        if (isControl(w)) {
            check(w);
        }
        // A list, grid or scrolled page owns what it scrolls; the clinician reaches it by
        // scrolling, so only the scrolling control itself is checked.
        if (qobject_cast<QAbstractScrollArea*>(&w) || qobject_cast<QComboBox*>(&w) ||
            qobject_cast<platform::TextBox*>(&w) || qobject_cast<platform::CSSpin*>(&w)) {
            return;
        }
        for (QObject* child : w.children()) {
            if (auto* c = qobject_cast<QWidget*>(child); c && !c->isWindow()) {
                walk(*c);
            }
        }
    }

    void check(QWidget& w) {
        if (offersNothing(w)) {
            return;
        }
        if (w.width() <= 0 || w.height() <= 0) {
            add(w, QStringLiteral("has no size"));
            return;
        }
        const QRect inWindow(w.mapTo(&m_window, QPoint(0, 0)), w.size());
        if (!m_window.rect().contains(inWindow)) {
            add(w, QStringLiteral("leaves its window %1").arg(rectText(m_window.rect())));
            return;
        }
        if (!insideScrolledContent(w)) {
            for (const QWidget* p = w.parentWidget(); p && p != &m_window; p = p->parentWidget()) {
                // A scaled window rounds each control's edges on its own: a pixel is rounding.
                const QRect parentInWindow =
                    QRect(p->mapTo(&m_window, QPoint(0, 0)), p->size()).adjusted(-1, -1, 1, 1);
                if (!parentInWindow.contains(inWindow)) {
                    add(w, QStringLiteral("leaves the visible area of %1").arg(describe(*p)));
                    return;
                }
            }
        }
        if (!isContainer(w) && !w.testAttribute(Qt::WA_TransparentForMouseEvents)) {
            const QPoint centre = w.mapToGlobal(w.rect().center());
            const QWidget* found = QApplication::widgetAt(centre);
            // Windows stack: one in front of this one is the clinician's to close first.
            if (found && found->window() != &m_window) {
                return;
            }
            if (!isDescendantOrSelf(found, w) && !emptyBoxUnderSibling(w, found)) {
                add(w, QStringLiteral("is covered at its centre by %1")
                           .arg(found ? describe(*found) : QStringLiteral("nothing")));
                return;
            }
        }
        QString needed;
        if (!captionFits(w, m_canvas, &needed)) {
            add(w, QStringLiteral("cuts its caption (%1)").arg(needed));
        }
        if (const QString cell = cutCell(w); !cell.isEmpty()) {
            add(w, QStringLiteral("cuts a cell (%1)").arg(cell));
        }
    }

    QWidget& m_window;
    std::vector<Finding> m_findings;
    QImage m_canvas;
};

}  // namespace

QString describe(const QWidget& control) {
    QStringList path;
    for (const QWidget* w = &control; w; w = w->parentWidget()) {
        const QString caption = captionOf(*w).simplified();
        QString part = kindOf(*w);
        if (!caption.isEmpty()) {
            part += QStringLiteral(" \"%1\"").arg(caption.left(40));
        }
        if (w == &control || w->isWindow()) {
            path.prepend(part);
        } else if (!caption.isEmpty()) {
            path.prepend(part);
        }
        if (w->isWindow()) {
            break;
        }
    }
    const QWidget* window = control.window();
    const QRect place(control.mapTo(window, QPoint(0, 0)), control.size());
    return path.join(QStringLiteral(" > ")) + QLatin1Char(' ') + rectText(place);
}

std::vector<Finding> checkWindow(QWidget& window) {
    return WindowWalk(window).run();
}

std::vector<Finding> checkShownWindows() {
    std::vector<Finding> all;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible() || window->windowType() == Qt::ToolTip ||
            window->windowType() == Qt::Popup) {
            continue;
        }
        for (Finding& f : checkWindow(*window)) {
            all.push_back(std::move(f));
        }
    }
    return all;
}

}  // namespace reach
