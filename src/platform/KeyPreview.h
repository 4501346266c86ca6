#pragma once

#include <QObject>
#include <functional>

class QWidget;

namespace platform {

// A window that previews the keys: whichever of its controls has the focus, each key also
// reaches the window's key-down first, with its key code and shift state, and is not consumed.
// The application filter sees a propagated key once per receiver, so only its first receiver,
// the focus widget, is taken.
class KeyPreview : public QObject {
public:
    KeyPreview(QWidget* window, std::function<void(int keyCode, int shift)> keyDown);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_window;
    std::function<void(int, int)> m_keyDown;
};

}  // namespace platform
