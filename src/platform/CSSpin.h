#pragma once

#include <QWidget>

#include "platform/Control.h"

class QToolButton;

namespace platform {

// The spin button: an up and a down arrow, one above the other. It holds no value of its own;
// a press of an arrow (held down, it repeats) raises SpinUp or SpinDown and the window steps
// whatever it shows.
class CSSpin : public Control<QWidget> {
    Q_OBJECT
public:
    explicit CSSpin(QWidget* parent = nullptr);

    QToolButton* upButton() const { return m_up; }
    QToolButton* downButton() const { return m_down; }

signals:
    void SpinUp();
    void SpinDown();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QToolButton* m_up;
    QToolButton* m_down;
};

}  // namespace platform
