/*
 * Arranges widgets in rows, computing in twips and converting to pixels when a geometry is set.
 * Flow holds the running position: add places a widget and moves right, wrap moves down to a new
 * row. Pages runs a list of widgets through a Flow, either inside a captioned frame that is then
 * sized to fit or on a tab page. A frame has to be filled by group before it is placed itself,
 * since its size at that moment is what the row reserves.
 */
#include "settings/ParamPageFlow.h"

#include <algorithm>

#include "platform/Twips.h"
#include "settings/Form10.h"

namespace settings::pageflow {

namespace {

using platform::pixelsToTwips;
using platform::twipsToPixels;

// The size a control takes in a row, in twips.
QSize naturalSize(const QWidget* w) {
    if (const auto* o = qobject_cast<const platform::OptionButton*>(w)) {
        return {textWidth(o, o->caption()) + 450, 300};
    }
    if (const auto* c = qobject_cast<const platform::CheckBox*>(w)) {
        return {textWidth(c, c->caption()) + 450, 300};
    }
    if (qobject_cast<const platform::ComboBox*>(w)) {
        return {1500, 315};
    }
    if (qobject_cast<const platform::TextBox*>(w)) {
        return {2400, 315};
    }
    if (qobject_cast<const platform::ListBox*>(w)) {
        return {4800, 2400};
    }
    if (const auto* l = qobject_cast<const platform::Label*>(w)) {
        // A line of guidance is given its width beforehand.
        const int given = l->widthTwips() >= kWideLabel ? l->widthTwips() : 0;
        // A label preset to 5000 twips keeps 5000, while one preset to 2000 is below kWideLabel
        // and gets its text width plus 120, or 900 if that is larger.
        return {std::max({900, textWidth(l, l->caption()) + 120, given}), 300};
    }
    if (const auto* b = qobject_cast<const platform::SSCommand*>(w)) {
        return {std::max(1100, textWidth(b, b->text()) + 300), 375};
    }
    if (qobject_cast<const platform::Frame*>(w)) {
        return {pixelsToTwips(w->width()), pixelsToTwips(w->height())};
    }
    return {1200, 300};
}

}  // namespace

int textWidth(const QWidget* w, const QString& text) {
    return pixelsToTwips(w->fontMetrics().horizontalAdvance(text));
}

void Flow::add(QWidget* w, QSize size) {
    // The default QSize is invalid, which is how a caller asks for the natural size.
    if (!size.isValid()) {
        size = naturalSize(w);
    }
    // The first widget of a row is placed even if it is too wide, as wrapping would gain nothing.
    // With left 120 and width 6800 the edge is 6920: at 5000 a width of 1920 still fits, 1921
    // wraps.
    if (m_x > m_left && m_x + size.width() > m_maxRight) {
        wrap();
    }
    w->setParent(m_container);
    w->setGeometry(twipsToPixels(m_x), twipsToPixels(m_y), twipsToPixels(size.width()),
                   twipsToPixels(size.height()));
    // Needed because setParent hides the widget in Qt.
    w->show();
    m_x += size.width() + kGap;
    // Includes the gap after the widget, so group adds a margin at the bottom but none at the
    // right.
    m_right = std::max(m_right, m_x);
    m_rowHeight = std::max(m_rowHeight, size.height());
}

void Flow::wrap() {
    // An empty row takes no height, so two null entries in succession act like one.
    if (m_rowHeight > 0) {
        m_y += m_rowHeight + kGap;
    }
    m_x = m_left;
    m_rowHeight = 0;
}

platform::Frame* Pages::frame() const {
    return new platform::Frame(&m_window);
}

platform::Frame* Pages::group(const QString& caption, const std::vector<QWidget*>& contents,
                              platform::Frame* holder, int maxWidth) const {
    platform::Frame* f = holder ? holder : frame();
    f->setCaption(caption);
    Flow flow(f, kGap, kCaptionTop, maxWidth);
    for (QWidget* w : contents) {
        if (w == nullptr) {
            flow.wrap();
        } else {
            flow.add(w);
        }
    }
    f->resize(twipsToPixels(std::max(flow.right(), textWidth(f, caption) + 360)),
              twipsToPixels(flow.bottom() + kGap));
    return f;
}

int Pages::page(int tab, const std::vector<QWidget*>& contents, int top) const {
    Flow flow(m_window.SSTab1->page(tab), kGap, top, kPageWidth);
    for (QWidget* w : contents) {
        if (w == nullptr) {
            flow.wrap();
        } else {
            flow.add(w);
        }
    }
    return flow.bottom();
}

}  // namespace settings::pageflow
