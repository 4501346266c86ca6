/*
 * Turns a word of or-ed flags into a modal box of 3D buttons and returns the number of the button
 * chosen, or lets the innermost live responder answer with nothing shown. The flag word is read in
 * separate fields: the low four bits pick the buttons, the next three the icon, bits 8 and 9 the
 * default button. The chosen set and the widgets made from it share one index, which leads from
 * the clicked widget back to its answer. Responders form a stack through one static pointer, read
 * at the start of each request.
 */
#include "platform/MsgBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>

#include "platform/BoxLook.h"
#include "platform/Colors.h"
#include "platform/EventPumps.h"
#include "platform/SSCommand.h"
#include "platform/Twips.h"

namespace platform {

namespace {

// Returns a reference so that the responder's constructor and destructor can reassign the pointer;
// null means that real boxes are shown. Nothing locks it.
MsgBoxResponder*& currentResponder() {
    static MsgBoxResponder* responder = nullptr;
    return responder;
}

// The role only tells Qt what kind of button this is; the returned number comes from answer. The
// caption holds UTF-8 bytes.
struct BoxButton {
    int answer;
    QMessageBox::ButtonRole role;
    const char* caption;
};

const BoxButton kOk{vbOK, QMessageBox::AcceptRole, "OK"};
const BoxButton kCancel{vbCancel, QMessageBox::RejectRole, "キャンセル"};
const BoxButton kAbort{vbAbort, QMessageBox::RejectRole, "中止"};
const BoxButton kRetry{vbRetry, QMessageBox::AcceptRole, "再試行"};
const BoxButton kIgnore{vbIgnore, QMessageBox::AcceptRole, "無視"};
const BoxButton kYes{vbYes, QMessageBox::YesRole, "はい"};
const BoxButton kNo{vbNo, QMessageBox::NoRole, "いいえ"};

// The buttons of a box in the order that the default-button choice counts them.
std::vector<BoxButton> buttonSet(int buttons) {
    // Compares the whole field: 292 (4 + 32 + 256) leaves 4, Yes and No. A value without a case,
    // such as 6, gives OK alone.
    switch (buttons & 0x0F) {
        case vbOKCancel:
            return {kOk, kCancel};
        case vbAbortRetryIgnore:
            return {kAbort, kRetry, kIgnore};
        case vbYesNoCancel:
            return {kYes, kNo, kCancel};
        case vbYesNo:
            return {kYes, kNo};
        case vbRetryCancel:
            return {kRetry, kCancel};
        default:
            return {kOk};
    }
}

QMessageBox::Icon icon(int buttons) {
    // The icon is a number, not a set of bits: 48 contains both 16 and 32, so testing single bits
    // would mistake an exclamation for a critical box.
    switch (buttons & 0x70) {
        case vbCritical:
            return QMessageBox::Critical;
        case vbQuestion:
            return QMessageBox::Question;
        case vbExclamation:
            return QMessageBox::Warning;
        case vbInformation:
            return QMessageBox::Information;
        default:
            return QMessageBox::NoIcon;
    }
}

// A button as the program's own boxes draw theirs.
SSCommand* boxButton(QMessageBox& box, const QString& caption) {
    auto* button = new SSCommand(&box);
    button->setCaption(caption);
    button->setFontAll(boxlook::kFontFamily, boxlook::kFontSize);
    button->setBackColor(syscolor::kButtonFace);
    button->setFixedSize(twipsToPixels(boxlook::kButtonWidthTwips),
                         twipsToPixels(boxlook::kButtonHeightTwips));
    // The button is also the context of both connections, so they end with it and the captured
    // pointer cannot outlive it.
    QObject::connect(button, &SSCommand::MouseMove, button,
                     [button] { button->setBackColor(boxlook::kHoverFace); });
    QObject::connect(button, &SSCommand::MouseLeave, button,
                     [button] { button->setBackColor(syscolor::kButtonFace); });
    return button;
}

// Enter answers with the button that has the focus, as a system box does; the 3D buttons take
// only the blank themselves.
class EnterPresses : public QObject {
public:
    explicit EnterPresses(QMessageBox& box) : QObject(&box), m_box(box) {
        box.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        // Accepting the override keeps Enter from being used as a shortcut, so it comes back as a
        // key press; only that second event clicks, which gives one answer per key.
        if (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                auto* focused = qobject_cast<QAbstractButton*>(m_box.focusWidget());
                if (focused && m_box.buttons().contains(focused)) {
                    if (event->type() == QEvent::KeyPress) {
                        focused->click();
                    }
                    event->accept();
                    return true;
                }
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QMessageBox& m_box;
};

QString displayText(const QString& prompt) {
    QString text = prompt;
    // The pair must go first: replacing the lone CR first would turn one CR LF into two line
    // breaks.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

}  // namespace

// Each answer here belongs to a button that buttonSet gives for the same flags; MsgBox relies on
// this to find its escape button.
int msgBoxCloseAnswer(int buttons) {
    switch (buttons & 0x0F) {
        case vbOKCancel:
        case vbYesNoCancel:
        case vbRetryCancel:
            return vbCancel;
        case vbYesNo:
            return vbNo;
        case vbAbortRetryIgnore:
            return vbAbort;
        default:
            return vbOK;
    }
}

int MsgBox(const QString& prompt, int buttons, const QString& title) {
    if (MsgBoxResponder* responder = currentResponder()) {
        return responder->respond({prompt, buttons, title});
    }

    // Only a null title is replaced; an empty one that is not null is passed on.
    QMessageBox box(icon(buttons), title.isNull() ? QApplication::applicationDisplayName() : title,
                    displayText(prompt), QMessageBox::NoButton, QApplication::activeWindow());
    // The prompt is shown as it stands, never read as markup.
    box.setTextFormat(Qt::PlainText);
    box.setFont(QFont(boxlook::kFontFamily, int(boxlook::kFontSize)));
    const std::vector<BoxButton> set = buttonSet(buttons);
    std::vector<SSCommand*> shown;
    for (const BoxButton& entry : set) {
        shown.push_back(boxButton(box, QString::fromUtf8(entry.caption)));
        box.addButton(shown.back(), entry.role);
    }
    const int closeAnswer = msgBoxCloseAnswer(buttons);
    for (std::size_t i = 0; i < set.size(); ++i) {
        if (set[i].answer == closeAnswer) {
            box.setEscapeButton(shown[i]);
        }
    }
    // The box owns the filter as its child, so it needs no delete here.
    new EnterPresses(box);
    box.setWindowModality(Qt::ApplicationModal);
    // Set before exec, since changing window flags hides a window already shown.
    if (buttons & vbSystemModal) {
        box.setWindowFlag(Qt::WindowStaysOnTopHint);
    }
    // The field gives 0 to 3, which can pass the end of the set: vbDefaultButton3 with vbYesNo
    // gives 2 of two buttons and falls back to the first.
    const std::size_t defaultIndex = static_cast<std::size_t>((buttons >> 8) & 0x03);
    SSCommand* firstFocus = shown[defaultIndex < shown.size() ? defaultIndex : 0];
    // Queued so that it runs inside the loop of exec, after the box has been shown and has placed
    // its own initial focus.
    QMetaObject::invokeMethod(
        firstFocus, [firstFocus] { firstFocus->setFocus(); }, Qt::QueuedConnection);
    {
        const pumps::ModalLoop modal;
        box.exec();
    }

    for (std::size_t i = 0; i < set.size(); ++i) {
        if (box.clickedButton() == shown[i]) {
            return set[i].answer;
        }
    }
    return closeAnswer;
}

MsgBoxResponder::MsgBoxResponder()
    : MsgBoxResponder(
          [](const MsgBoxRequest& request) { return msgBoxCloseAnswer(request.buttons); }) {}

MsgBoxResponder::MsgBoxResponder(int answer)
    : MsgBoxResponder([answer](const MsgBoxRequest&) { return answer; }) {}

// The outer responder is read in the initializer list, before the body puts this one in its place.
MsgBoxResponder::MsgBoxResponder(Answer answer)
    : m_answer(std::move(answer)), m_outer(currentResponder()) {
    currentResponder() = this;
}

// Responders must end in the reverse order of their making, or the pointer would be set back to
// one already destroyed.
MsgBoxResponder::~MsgBoxResponder() {
    currentResponder() = m_outer;
}

int MsgBoxResponder::respond(const MsgBoxRequest& request) {
    // Recorded before the answer is worked out, so an Answer that reads requests() finds the
    // current one last.
    m_requests.push_back(request);
    return m_answer(request);
}

}  // namespace platform
