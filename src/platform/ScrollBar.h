#pragma once

#include <QScrollBar>
#include <memory>

namespace platform {

// A scroll bar that keeps the pixels of its last paint and copies them while nothing they depend
// on changed: a page shown again repaints its tall bar as it was, and the style's gradients over
// the bar's whole height are costly to paint. While the pointer is on the bar or holds a part of
// it, the bar is painted as ever.
class ScrollBar : public QScrollBar {
    Q_OBJECT
public:
    explicit ScrollBar(Qt::Orientation orientation, QWidget* parent = nullptr);
    ~ScrollBar() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Kept;
    std::unique_ptr<Kept> m_kept;
};

}  // namespace platform
