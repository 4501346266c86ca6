#pragma once

#include <QString>
#include <QWidget>
#include <memory>
#include <vector>

#include "platform/Control.h"
#include "platform/ThreedInput.h"

namespace platform {

class ThreedControl;

// The tabbed dialog control: rows of equal-width tabs (tabsPerRow to a row, the row of the
// current tab next to the page) above one page per tab. Controls go on page(i), placed in twips
// relative to the page, which is the client area below the tab rows; a page and its controls
// are shown only while its tab is the current one.
// Every change of the current tab, by a click or by code, raises Click with the tab that was
// left, once; choosing the tab that is already current raises nothing. A Click handler may set
// the tab again; that change raises its own Click inside the running one.
// A press that chooses a tab takes the keyboard focus; a press on a page, or on a control of it
// that takes no focus, leaves the focus where it was.
class SSTab : public Control<QWidget> {
    Q_OBJECT
public:
    explicit SSTab(QWidget* parent = nullptr);
    ~SSTab() override;

    int tabs() const { return static_cast<int>(m_tabs.size()); }
    // At least one tab; the pages of removed tabs go with their controls.
    void setTabs(int count);
    int tabsPerRow() const { return m_tabsPerRow; }
    void setTabsPerRow(int count);
    // Height of one tab row in twips.
    int tabHeight() const { return m_tabHeight; }
    void setTabHeight(int twips);

    // Tab properties; an index outside 0..tabs()-1 reads empty or false and sets nothing.
    QString tabCaption(int index) const;
    void setTabCaption(int index, const QString& caption);
    bool tabEnabled(int index) const;
    void setTabEnabled(int index, bool on);
    bool tabVisible(int index) const;
    void setTabVisible(int index, bool on);

    int tab() const { return m_current; }
    void setTab(int index);
    QWidget* page(int index) const;

signals:
    void Click(int previousTab);
    // Over the tab rows or the empty part of a page, in twips of the whole control.
    void MouseDown(int button, int shift, double x, double y);
    void MouseMove(int button, int shift, double x, double y);
    void MouseUp(int button, int shift, double x, double y);
    void GotFocus();
    void LostFocus();

protected:
    void applyColours() override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    struct TabInfo {
        QString caption;
        bool enabled = true;
        bool visible = true;
        QWidget* page = nullptr;
    };
    struct Kept;
    friend class SSTabPage;

    bool valid(int index) const { return index >= 0 && index < tabs(); }
    int rowCount() const;
    int rowsHeight() const;
    // Where a tab is drawn; empty for a hidden tab.
    QRect tabRect(int index) const;
    int tabAt(const QPoint& point) const;
    void layoutPages();
    void connectPage(ThreedControl* page);

    std::vector<TabInfo> m_tabs;
    int m_current = 0;
    int m_tabsPerRow = 3;
    int m_tabHeight = 500;
    threed::FocusEvents m_focusEvents;
    // The pixels of the enabled tabs' captions, while nothing they depend on changed.
    std::unique_ptr<Kept> m_kept;
};

}  // namespace platform
