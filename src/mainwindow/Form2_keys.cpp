#include <QApplication>
#include <QKeyEvent>

#include "graphs/GraphPanel.h"
#include "mainwindow/Form2.h"
#include "platform/ThreedInput.h"

namespace {

// The main window previews the keys: whichever of its controls has the focus, the key also
// reaches the window's key-down, and is not consumed. The application filter sees a propagated
// key once per receiver, so only its first receiver, the focus widget, is taken.
class KeyPreview : public QObject {
public:
    explicit KeyPreview(Form2* form) : QObject(form), m_form(form) {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) {
            return false;
        }
        auto* widget = static_cast<QWidget*>(watched);
        const QWidget* first = QApplication::focusWidget();
        if (widget->window() != m_form || (first != nullptr && widget != first)) {
            return false;
        }
        if (first == nullptr && widget != m_form) {
            return false;
        }
        const auto* key = static_cast<QKeyEvent*>(event);
        const int code = platform::threed::keyCode(key);
        if (code != 0) {
            m_form->Form_KeyDown(code, platform::threed::shiftCode(key->modifiers()));
        }
        return false;
    }

private:
    Form2* m_form;
};

}  // namespace

void Form2::installKeyPreview() {
    new KeyPreview(this);
}

void Form2::Form_KeyDown(int KeyCode, int /*Shift*/) {
    graph().Cursor_Keys(KeyCode);
}
