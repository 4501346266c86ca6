#pragma once

#include <QScrollArea>

namespace platform {

// A view port over a column taller than the window: the content widget holds the controls, its
// height is the scrollable height, and the scroll position is the content's top edge that lies
// at the top of the port. Both are in twips.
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

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* m_content;
};

}  // namespace platform
