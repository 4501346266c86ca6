#pragma once

#include <QScrollArea>
#include <cstdint>

namespace platform {

// A view port over a column taller than the window: the content widget holds the controls, its
// height is the scrollable height, and the scroll position is the content's top edge that lies
// at the top of the port. Both are in twips.
// A press in the page area takes no keyboard focus unless it lands on a control that takes it.
class ScrollPort : public QScrollArea {
    Q_OBJECT
public:
    explicit ScrollPort(QWidget* parent = nullptr);

    QWidget* content() const { return m_content; }
    int scrollHeight() const;
    void setScrollHeight(int twips);
    int scrollTop() const;
    // Clamped to the heights the port can show.
    void setScrollTop(int twips);
    void setGeometryTwips(int left, int top, int width, int height);
    int widthTwips() const;

    // The scrollable width: 0 (the default) keeps the content as wide as the port and never
    // scrolls sideways; a width scrolls sideways where the port is narrower.
    int scrollWidth() const { return m_scrollWidth; }
    void setScrollWidth(int twips);
    // The colour of the page behind the controls (a colour number).
    std::uint32_t backColor() const { return m_backColor; }
    void setBackColor(std::uint32_t colour);

signals:
    // A mouse button went down anywhere in the page area, on a control in it or between them.
    void Click();

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void watch(QObject* object);
    int contentWidthPixels() const;

    QWidget* m_content;
    int m_scrollWidth = 0;
    std::uint32_t m_backColor = 0x8000000F;
    quint64 m_lastPressAt = 0;
};

}  // namespace platform
