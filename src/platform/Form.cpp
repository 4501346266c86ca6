#include "platform/Form.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMetaObject>
#include <QPointer>
#include <QScreen>
#include <QWindow>
#include <algorithm>

#include "platform/EventPumps.h"
#include "platform/PaintWarmUp.h"
#include "platform/Twips.h"

namespace platform {

namespace {

// How many activation handlers of the windows are running. Qt still holds the window that lost
// the activation while they run; a handler that pumps events must not free an unloaded window
// under it, so the freeing waits until they have returned.
int activationHandlersRunning = 0;

// Frees the window once no activation handler runs; asked again from the event loop until then.
void freeAfterActivations(QPointer<Form> form) {
    QMetaObject::invokeMethod(
        qApp,
        [form] {
            if (form.isNull()) {
                return;
            }
            if (activationHandlersRunning > 0) {
                freeAfterActivations(form);
                return;
            }
            delete form.data();
        },
        Qt::QueuedConnection);
}

struct ActivationHandlerRun {
    ActivationHandlerRun() { ++activationHandlersRunning; }
    ~ActivationHandlerRun() { --activationHandlersRunning; }
    ActivationHandlerRun(const ActivationHandlerRun&) = delete;
    ActivationHandlerRun& operator=(const ActivationHandlerRun&) = delete;
};

std::vector<Form*>& registry() {
    static std::vector<Form*> forms;
    return forms;
}

void forget(Form* form) {
    auto& all = registry();
    all.erase(std::remove(all.begin(), all.end(), form), all.end());
}

QSize screenSize() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().size() : QSize(1024, 768);
}
}  // namespace

int screenWidthTwips() {
    return pixelsToTwips(screenSize().width());
}
int screenHeightTwips() {
    return pixelsToTwips(screenSize().height());
}

Form::Form(QWidget* parent) : QWidget(parent, Qt::Window) {
    registry().push_back(this);
}

Form::~Form() {
    forget(this);
}

void Form::load() {
    if (m_loaded || m_loading) {
        return;
    }
    m_loading = true;
    Form_Load();
    m_loading = false;
    m_loaded = true;
}

void Form::showForm(bool modal) {
    if (m_released) {
        return;
    }
    if (!modal) {
        show();
        raise();
        activateWindow();
        return;
    }
    QPointer<Form> self(this);
    setWindowModality(Qt::ApplicationModal);
    show();
    raise();
    activateWindow();
    QEventLoop loop;
    connect(this, &Form::hidden, &loop, &QEventLoop::quit);
    connect(this, &QObject::destroyed, &loop, &QEventLoop::quit);
    ++m_modalDepth;
    if (isVisible()) {
        const pumps::ModalLoop modal;
        loop.exec();
    }
    if (self) {
        --m_modalDepth;
        setWindowModality(Qt::NonModal);
    }
}

void Form::hideForm() {
    hide();
}

bool Form::unload(UnloadMode mode) {
    if (m_released) {
        return true;
    }
    int cancel = 0;
    Form_QueryUnload(cancel, mode);
    if (cancel) {
        return false;
    }
    Form_Unload(cancel);
    if (cancel) {
        return false;
    }
    m_released = true;
    forget(this);
    hide();
    emit hidden();
    deleteLater();
    return true;
}

void Form::closeEvent(QCloseEvent* event) {
    if (m_released) {
        event->accept();
        return;
    }
    event->ignore();
    if (pumps::handlerPumping()) {
        // A handler pumping events may be this window's own: the window closes once it is done,
        // never under it.
        pumps::afterHandlers(this, [this] { unload(FromControlMenu); });
        return;
    }
    unload(FromControlMenu);
}

void Form::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    m_active = false;
    emit hidden();
}

void Form::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (m_loaded && !m_released) {
        Form_Resize();
    }
}

bool Form::event(QEvent* event) {
    if (event->type() == QEvent::DeferredDelete) {
        if (activationHandlersRunning > 0) {
            freeAfterActivations(this);
            return true;
        }
        // The base deletes this form: nothing of it may be read afterwards.
        return QWidget::event(event);
    }
    const bool handled = QWidget::event(event);
    if (m_released) {
        return handled;
    }
    if (event->type() == QEvent::Show && m_warmUpPending) {
        m_warmUpPending = false;
        // Queued, so that the window goes to the screen first.
        QMetaObject::invokeMethod(
            this, [this] { warmHiddenCaptionsInSteps(*this, captionsToCome()); },
            Qt::QueuedConnection);
    } else if (event->type() == QEvent::WindowActivate && !m_active) {
        m_active = true;
        const ActivationHandlerRun run;
        Form_Activate();
    } else if (event->type() == QEvent::WindowDeactivate && m_active) {
        m_active = false;
        const ActivationHandlerRun run;
        Form_Deactivate();
    }
    return handled;
}

void Form::warmHiddenCaptionsAtFirstShowing() {
    m_warmUpPending = true;
}

int Form::leftTwips() const {
    return pixelsToTwips(frameGeometry().x());
}
int Form::topTwips() const {
    return pixelsToTwips(frameGeometry().y());
}
int Form::widthTwips() const {
    return pixelsToTwips(frameGeometry().width());
}
int Form::heightTwips() const {
    return pixelsToTwips(frameGeometry().height());
}

void Form::setLeftTwips(int twips) {
    moveTwips(twips, topTwips());
}
void Form::setTopTwips(int twips) {
    moveTwips(leftTwips(), twips);
}
void Form::setWidthTwips(int twips) {
    resizeTwips(twips, heightTwips());
}
void Form::setHeightTwips(int twips) {
    resizeTwips(widthTwips(), twips);
}

void Form::moveTwips(int leftTwips, int topTwips) {
    QWidget::move(twipsToPixels(leftTwips), twipsToPixels(topTwips));
}

void Form::resizeTwips(int widthTwips, int heightTwips) {
    // The frame is not ours to size on every platform; the client area takes the difference.
    const QSize frameExtra = frameGeometry().size() - geometry().size();
    QWidget::resize(std::max(1, twipsToPixels(widthTwips) - frameExtra.width()),
                    std::max(1, twipsToPixels(heightTwips) - frameExtra.height()));
}

void Form::setClientSize(int widthTwips, int heightTwips) {
    QWidget::resize(twipsToPixels(widthTwips), twipsToPixels(heightTwips));
}

void Form::centre() {
    moveTwips((screenWidthTwips() - widthTwips()) / 2, (screenHeightTwips() - heightTwips()) / 2);
}

QRect Form::screenRoomTwips() const {
    const QScreen* shownOn = screen() ? screen() : QGuiApplication::primaryScreen();
    const QRect room = shownOn ? shownOn->availableGeometry() : QRect(QPoint(0, 0), screenSize());
    return {pixelsToTwips(room.x()), pixelsToTwips(room.y()), pixelsToTwips(room.width()),
            pixelsToTwips(room.height())};
}

void Form::moveTwipsWithinScreen(int leftTwips, int topTwips) {
    const QRect room = screenRoomTwips();
    const int left =
        std::max(room.left(), std::min(leftTwips, room.x() + room.width() - widthTwips()));
    const int top =
        std::max(room.top(), std::min(topTwips, room.y() + room.height() - heightTwips()));
    moveTwips(left, top);
}

void Form::setMousePointer(int pointer) {
    const bool waited = m_pointer == Hourglass;
    m_pointer = pointer;
    // Every change of the window's cursor goes to the window system; an opening sets the
    // hourglass again and again while it already shows.
    if ((pointer == Hourglass) == waited) {
        return;
    }
    if (pointer == Hourglass) {
        setCursor(Qt::WaitCursor);
    } else {
        unsetCursor();
    }
}

void Form::setKeepOnTop(bool on) {
    keepOnTop(*this, on);
}

void keepOnTop(QWidget& window, bool on) {
    Qt::WindowFlags flags = window.windowFlags();
    flags.setFlag(Qt::WindowStaysOnTopHint, on);
    if (flags == window.windowFlags()) {
        return;
    }
    QWindow* native = window.windowHandle();
    if (window.isVisible() && native) {
        // Changing the flags of a shown widget hides it first, which would end a modal show;
        // the native window takes them in place.
        window.overrideWindowFlags(flags);
        native->setFlags(flags);
    } else {
        window.setWindowFlags(flags);
    }
}

namespace forms {

std::vector<Form*> loaded() {
    return registry();
}

void unloadAll() {
    const std::vector<Form*> all = registry();
    for (Form* form : all) {
        if (form->isReleased() || form->isLoading()) {
            continue;
        }
        form->unload(Form::FromAppWindows);
    }
}

}  // namespace forms

}  // namespace platform
