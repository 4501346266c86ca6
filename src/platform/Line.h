#pragma once

#include <QPointF>
#include <cstdint>

#include "platform/Control.h"

namespace platform {

// The line shape from (x1, y1) to (x2, y2), in twips from its container's top-left corner, or in
// the container's own scale when it has one (ScaleSpace). It takes no mouse input: the events
// go to what lies beneath it.
class Line : public Control<QWidget> {
    Q_OBJECT
public:
    enum BorderStyle {
        Transparent = 0,
        Solid = 1,
        Dash = 2,
        Dot = 3,
        DashDot = 4,
        DashDotDot = 5,
        InsideSolid = 6
    };

    explicit Line(QWidget* parent = nullptr);

    double x1() const { return m_from.x(); }
    double y1() const { return m_from.y(); }
    double x2() const { return m_to.x(); }
    double y2() const { return m_to.y(); }
    void setX1(double x);
    void setY1(double y);
    void setX2(double x);
    void setY2(double y);
    void setPoints(double x1, double y1, double x2, double y2);

    std::uint32_t borderColor() const { return m_color; }
    void setBorderColor(std::uint32_t colour);
    // In pixels.
    int borderWidth() const { return m_width; }
    void setBorderWidth(int pixels);
    int borderStyle() const { return m_style; }
    void setBorderStyle(int style);

    // Follows the container's size and scale; containers with a scale call it when it changes.
    void place();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPointF pixelsOf(const QPointF& point) const;

    QPointF m_from;
    QPointF m_to;
    std::uint32_t m_color = syscolor::kWindowText;
    int m_width = 1;
    int m_style = Solid;
};

}  // namespace platform
