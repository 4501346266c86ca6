#include "common/ScreenModeWindow.h"

#include <QEvent>
#include <QScreen>
#include <QWindow>
#include <algorithm>

#include "common/ScreenModes.h"
#include "platform/ElasticLight.h"
#include "platform/Form.h"
#include "platform/Twips.h"

namespace shell::screen {

namespace {

// The fixed dialog border: a title with a close box, no minimize or maximize box. A change of
// border hides a shown window, so it is changed only when it differs.
void useFixedDialogBorder(platform::Form& window) {
    const Qt::WindowFlags wanted = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (window.windowFlags() == wanted) {
        return;
    }
    const bool shown = window.isVisible();
    window.setWindowFlags(wanted);
    if (shown) {
        window.show();
    }
}

// Keeps a window of the standard display whole on a screen smaller than its design size: each time
// it is shown, a client area larger than the screen leaves gives up the free margin beside its
// controls, which keep their design size and place, and a window that then fits is moved onto
// the screen. A window whose controls alone are larger than the screen is left as it is.
class StandardFit : public QObject {
public:
    static constexpr const char* kName = "standardFit";

    explicit StandardFit(QWidget& window) : QObject(&window), m_window(window) {
        setObjectName(QString::fromLatin1(kName));
        window.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &m_window && event->type() == QEvent::Show) {
            fit();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void fit() {
        const QScreen* screen = m_window.screen();
        if (!screen) {
            return;
        }
        const QMargins frame =
            m_window.windowHandle() ? m_window.windowHandle()->frameMargins() : QMargins();
        const QRect room = screen->availableGeometry().marginsRemoved(frame);
        QRect controls;
        for (const QWidget* child : m_window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!child->isWindow()) {
                controls |= child->geometry();
            }
        }
        const QSize client = m_window.size().boundedTo(room.size());
        if (controls.right() >= client.width() || controls.bottom() >= client.height()) {
            return;
        }
        if (client != m_window.size()) {
            m_window.resize(client);
        }
        const QPoint topLeft = m_window.geometry().topLeft();
        const int left = std::clamp(topLeft.x(), room.left(), room.right() + 1 - client.width());
        const int top = std::clamp(topLeft.y(), room.top(), room.bottom() + 1 - client.height());
        if (QPoint(left, top) != topLeft) {
            m_window.move(left - frame.left(), top - frame.top());
        }
    }

    QWidget& m_window;
};

void fitStandardWindowToScreen(QWidget& window) {
    if (!window.findChild<QObject*>(QString::fromLatin1(StandardFit::kName),
                                    Qt::FindDirectChildrenOnly)) {
        new StandardFit(window);
    }
}

}  // namespace

void applyScreenMode(platform::Form& window, platform::ElasticLight& elastic, const QString& name,
                     int mode) {
    const Rule* rule = ruleOf(name);
    if (!rule) {
        return;
    }
    if (mode == kMaximum) {
        elastic.setEnabled(true);
        useFixedDialogBorder(window);
        window.setCaption(rule->maximumTitle);
        const int sw = platform::screenWidthTwips();
        const int sh = platform::screenHeightTwips();
        window.setHeightTwips(heightFor(*rule, sh));
        window.setWidthTwips(widthFor(*rule, sw, sh, window.heightTwips()));
        window.moveTwips(leftFor(*rule, sw, window.widthTwips()),
                         topFor(*rule, sh, window.heightTwips()));
    } else if (mode == kStandard) {
        elastic.setEnabled(false);
        useFixedDialogBorder(window);
        window.setCaption(rule->standardTitle);
        window.setWindowState(window.windowState() &
                              ~(Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
        fitStandardWindowToScreen(window);
    }
}

}  // namespace shell::screen
