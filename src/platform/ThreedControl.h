#pragma once

#include <QWidget>

#include "platform/Control.h"

namespace platform {

// The mouse side shared by the 3-D panel and frame: both are containers that paint themselves
// and raise the click, double-click, mouse, hover and leave events of the windows.
class ThreedControl : public Control<QWidget> {
    Q_OBJECT
public:
    explicit ThreedControl(QWidget* parent = nullptr);

signals:
    void Click();
    void DblClick();
    void MouseDown(int button, int shift, double x, double y);
    void MouseMove(int button, int shift, double x, double y);
    void MouseUp(int button, int shift, double x, double y);
    // The pointer has come onto the control (hover) / has left it.
    void MouseEnter();
    void MouseLeave();

protected:
    void applyColours() override { update(); }
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    bool fromChild(const QMouseEvent* event) const;

    bool m_leftPressed = false;
    bool m_childPress = false;
    bool m_hovered = false;
};

}  // namespace platform
