#include "platform/SSTab.h"

#include <QApplication>
#include <QFocusEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <algorithm>
#include <cstdint>

#include "platform/KeptPixels.h"
#include "platform/ThreedControl.h"
#include "platform/ThreedInput.h"
#include "platform/ThreedPaint.h"

namespace platform {

// A page paints the control's back colour inside a raised edge that stays open under the
// current tab, so that tab and page read as one. Its mouse events are the control's.
class SSTabPage : public ThreedControl {
public:
    explicit SSTabPage(SSTab* owner) : ThreedControl(owner), m_owner(owner) {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QColor back = toQColor(m_owner->backColor());
        painter.fillRect(rect(), back);
        threed::drawBevel(painter, rect(), threed::kBevelRaised, 1);
        const QRect current = m_owner->tabRect(m_owner->tab());
        if (!current.isEmpty()) {
            painter.setPen(back);
            painter.drawLine(current.left() + 1, 0, current.right() - 1, 0);
        }
    }

private:
    SSTab* m_owner;
};

struct SSTab::Kept {
    // What the pixels of an enabled tab's caption depend on.
    struct Look {
        WidgetLook widget;
        QString caption;
        std::uint32_t fore = 0;
        std::uint32_t back = 0;

        bool operator==(const Look&) const = default;
    };

    std::vector<KeptPixels<Look>> captions;
};

SSTab::SSTab(QWidget* parent) : Control<QWidget>(parent) {
    setMouseTracking(true);
    // Only a press that chooses a tab takes the focus (mousePressEvent): with click focus, Qt
    // would hand it the press on any control of a page that takes no focus itself.
    setFocusPolicy(Qt::TabFocus);
    setTabs(3);
}

SSTab::~SSTab() = default;

void SSTab::setTabs(int count) {
    count = std::max(1, count);
    if (m_current >= count) {
        setTab(count - 1);
    }
    while (tabs() > count) {
        delete m_tabs.back().page;
        m_tabs.pop_back();
    }
    while (tabs() < count) {
        TabInfo info;
        info.caption = QStringLiteral("Tab %1").arg(tabs());
        auto* page = new SSTabPage(this);
        connectPage(page);
        info.page = page;
        info.page->setVisible(tabs() == m_current);
        m_tabs.push_back(info);
    }
    layoutPages();
}

void SSTab::setTabsPerRow(int count) {
    m_tabsPerRow = std::max(1, count);
    layoutPages();
}

void SSTab::setTabHeight(int twips) {
    m_tabHeight = std::max(0, twips);
    layoutPages();
}

QString SSTab::tabCaption(int index) const {
    return valid(index) ? m_tabs[index].caption : QString();
}

void SSTab::setTabCaption(int index, const QString& caption) {
    if (valid(index)) {
        m_tabs[index].caption = caption;
        update();
    }
}

bool SSTab::tabEnabled(int index) const {
    return valid(index) && m_tabs[index].enabled;
}

void SSTab::setTabEnabled(int index, bool on) {
    if (valid(index)) {
        m_tabs[index].enabled = on;
        update();
    }
}

bool SSTab::tabVisible(int index) const {
    return valid(index) && m_tabs[index].visible;
}

void SSTab::setTabVisible(int index, bool on) {
    if (valid(index)) {
        m_tabs[index].visible = on;
        layoutPages();
    }
}

void SSTab::setTab(int index) {
    if (!valid(index) || index == m_current) {
        return;
    }
    const int previous = m_current;
    m_current = index;
    // A page that hides with the focus on one of its controls hands the focus to the tabs, as
    // a click on a tab does; left to Qt, the hide would search the window's whole focus chain
    // for the next control still shown.
    const QWidget* focused = QApplication::focusWidget();
    if (focused != nullptr && m_tabs[previous].page->isAncestorOf(focused) && isVisible() &&
        isEnabled()) {
        setFocus(Qt::TabFocusReason);
    }
    m_tabs[previous].page->hide();
    m_tabs[index].page->show();
    layoutPages();
    emit Click(previous);
}

QWidget* SSTab::page(int index) const {
    return valid(index) ? m_tabs[index].page : nullptr;
}

int SSTab::rowCount() const {
    const auto shown = std::count_if(m_tabs.begin(), m_tabs.end(),
                                     [](const TabInfo& info) { return info.visible; });
    return std::max<int>(1, (static_cast<int>(shown) + m_tabsPerRow - 1) / m_tabsPerRow);
}

int SSTab::rowsHeight() const {
    return rowCount() * twipsToPixels(m_tabHeight);
}

QRect SSTab::tabRect(int index) const {
    if (!valid(index) || !m_tabs[index].visible) {
        return {};
    }
    auto placeOf = [this](int tab) {
        int place = 0;
        for (int i = 0; i < tab; ++i) {
            place += m_tabs[i].visible ? 1 : 0;
        }
        return place;
    };
    const int rows = rowCount();
    const int currentRow = tabVisible(m_current) ? placeOf(m_current) / m_tabsPerRow : rows - 1;
    const int place = placeOf(index);
    const int row = (place / m_tabsPerRow + rows - 1 - currentRow) % rows;
    const int column = place % m_tabsPerRow;
    const int left = column * width() / m_tabsPerRow;
    const int right = (column + 1) * width() / m_tabsPerRow;
    const int height = twipsToPixels(m_tabHeight);
    return QRect(left, row * height, right - left, height);
}

int SSTab::tabAt(const QPoint& point) const {
    for (int i = 0; i < tabs(); ++i) {
        if (tabRect(i).contains(point)) {
            return i;
        }
    }
    return -1;
}

void SSTab::layoutPages() {
    const QRect area(0, rowsHeight(), width(), std::max(0, height() - rowsHeight()));
    for (const TabInfo& info : m_tabs) {
        info.page->setGeometry(area);
    }
    update();
    m_tabs[m_current].page->update();
}

void SSTab::applyColours() {
    update();
    for (const TabInfo& info : m_tabs) {
        info.page->update();
    }
}

// An enabled tab's caption, which its drawing keeps inside its place on the tab's face, is laid
// out and drawn once and then copied while it looks the same, as the tabs are repainted with
// every change of the current tab.
void SSTab::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QColor back = toQColor(backColor());
    painter.setFont(font());
    if (!m_kept) {
        m_kept = std::make_unique<Kept>();
    }
    m_kept->captions.resize(m_tabs.size());
    constexpr int flags = Qt::AlignCenter | Qt::TextSingleLine | Qt::TextShowMnemonic;
    for (int i = 0; i < tabs(); ++i) {
        QRect r = tabRect(i);
        if (r.isEmpty()) {
            continue;
        }
        if (i != m_current) {
            r.adjust(1, 2, -1, 0);
        }
        painter.fillRect(r, back);
        threed::drawBevel(painter, r.adjusted(0, 0, 0, 2), threed::kBevelRaised, 1);
        const QRect place = r.adjusted(2, 1, -2, 0);
        const QString& caption = m_tabs[i].caption;
        // A disabled caption's engraving reaches a pixel beyond its place.
        if (!isEnabled() || !m_tabs[i].enabled) {
            threed::drawCaption(painter, place, flags, caption, toQColor(foreColor()), false);
            continue;
        }
        const Kept::Look look{WidgetLook(*this), caption, foreColor(), backColor()};
        m_kept->captions[std::size_t(i)].paint(
            painter, *this, place, look, [this, place, back, &caption](QPainter& p) {
                p.fillRect(place, back);
                p.setFont(font());
                threed::drawCaption(p, place, flags, caption, toQColor(foreColor()), true);
            });
    }
}

void SSTab::resizeEvent(QResizeEvent* event) {
    Control<QWidget>::resizeEvent(event);
    layoutPages();
}

void SSTab::connectPage(ThreedControl* page) {
    const auto below = [this](double y) { return y + pixelsToTwips(rowsHeight()); };
    connect(page, &ThreedControl::MouseDown, this,
            [this, below](int b, int s, double x, double y) { emit MouseDown(b, s, x, below(y)); });
    connect(page, &ThreedControl::MouseMove, this,
            [this, below](int b, int s, double x, double y) { emit MouseMove(b, s, x, below(y)); });
    connect(page, &ThreedControl::MouseUp, this,
            [this, below](int b, int s, double x, double y) { emit MouseUp(b, s, x, below(y)); });
}

void SSTab::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    const int index = tabAt(at);
    const bool choosesTab =
        event->button() == Qt::LeftButton && index >= 0 && m_tabs[index].enabled;
    // The focus moves before the press is reported, as it does for any control that takes it.
    if (choosesTab) {
        setFocus(Qt::MouseFocusReason);
    }
    const QPointer<SSTab> alive(this);
    emit MouseDown(threed::mouseButtonCode(event->button()), threed::shiftCode(event->modifiers()),
                   pixelsToTwips(at.x()), pixelsToTwips(at.y()));
    if (alive && choosesTab) {
        setTab(index);
    }
}

void SSTab::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    emit MouseMove(threed::mouseButtonCode(event->buttons()), threed::shiftCode(event->modifiers()),
                   pixelsToTwips(at.x()), pixelsToTwips(at.y()));
}

void SSTab::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    emit MouseUp(threed::mouseButtonCode(event->button()), threed::shiftCode(event->modifiers()),
                 pixelsToTwips(at.x()), pixelsToTwips(at.y()));
}

void SSTab::focusInEvent(QFocusEvent* event) {
    Control<QWidget>::focusInEvent(event);
    if (m_focusEvents.raises(event)) {
        emit GotFocus();
    }
}

void SSTab::focusOutEvent(QFocusEvent* event) {
    Control<QWidget>::focusOutEvent(event);
    if (m_focusEvents.raises(event)) {
        emit LostFocus();
    }
}

}  // namespace platform
