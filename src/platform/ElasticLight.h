#pragma once

#include <QLineF>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <optional>
#include <vector>

class QWidget;

namespace platform {

// The elastic resizer of a window: while it is on, every control of the window keeps its
// position, size and font in proportion to the window's client area. Switching it on takes the
// present layout as the one to scale; switching it off leaves the controls where they are. A
// line's end points, which code reads as the window's guides, scale with it.
class ElasticLight : public QObject {
    Q_OBJECT
public:
    explicit ElasticLight(QWidget* window);

    bool enabled() const { return m_enabled; }
    void setEnabled(bool on);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Design {
        QPointer<QWidget> widget;
        QRect geometry;
        double pointSize = 0;
        // The end points in twips of a line placed in twips; empty for every other control.
        std::optional<QLineF> points;
    };
    void capture();
    void captureChildren(QWidget* container);
    void rescale();

    QWidget* m_window;
    bool m_enabled = false;
    bool m_rescaling = false;
    QSize m_designSize;
    // In the order of the widget tree: a container comes before the controls it holds.
    std::vector<Design> m_design;
};

}  // namespace platform
