#pragma once

#include <QFrame>
#include <QPointF>

#include "platform/Control.h"

namespace platform {

// The mouse side of the controls that take no keyboard focus (label, frame, picture box,
// image): Click and DblClick for the left button, and the mouse events with the position in
// twips from the control's top-left corner, or in the units a control gives its inside.
class StaticControl : public Control<QFrame> {
    Q_OBJECT
public:
    explicit StaticControl(QWidget* parent = nullptr);

signals:
    void Click();
    void DblClick();
    void MouseDown(int button, int shift, double x, double y);
    void MouseMove(int button, int shift, double x, double y);
    void MouseUp(int button, int shift, double x, double y);

protected:
    // Where a point of the widget lies in the units of the mouse events.
    virtual QPointF mouseUnits(const QPointF& pixels) const;

    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    bool m_leftPressed = false;
};

}  // namespace platform
