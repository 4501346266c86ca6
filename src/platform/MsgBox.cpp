#include "platform/MsgBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include "platform/EventPumps.h"

namespace platform {

namespace {

MsgBoxResponder*& currentResponder() {
    static MsgBoxResponder* responder = nullptr;
    return responder;
}

struct BoxButton {
    int answer;
    QMessageBox::StandardButton standard;
    const char* caption;
};

const BoxButton kOk{vbOK, QMessageBox::Ok, "OK"};
const BoxButton kCancel{vbCancel, QMessageBox::Cancel, "キャンセル"};
const BoxButton kAbort{vbAbort, QMessageBox::Abort, "中止"};
const BoxButton kRetry{vbRetry, QMessageBox::Retry, "再試行"};
const BoxButton kIgnore{vbIgnore, QMessageBox::Ignore, "無視"};
const BoxButton kYes{vbYes, QMessageBox::Yes, "はい"};
const BoxButton kNo{vbNo, QMessageBox::No, "いいえ"};

// The buttons of a box in the order that the default-button choice counts them.
std::vector<BoxButton> buttonSet(int buttons) {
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

QString displayText(const QString& prompt) {
    QString text = prompt;
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

}  // namespace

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

    QMessageBox box(icon(buttons), title.isNull() ? QApplication::applicationDisplayName() : title,
                    displayText(prompt), QMessageBox::NoButton, QApplication::activeWindow());
    // The prompt is shown as it stands, never read as markup.
    box.setTextFormat(Qt::PlainText);
    const std::vector<BoxButton> set = buttonSet(buttons);
    for (const BoxButton& entry : set) {
        box.addButton(entry.standard)->setText(QString::fromUtf8(entry.caption));
    }
    const std::size_t defaultIndex = static_cast<std::size_t>((buttons >> 8) & 0x03);
    box.setDefaultButton(set[defaultIndex < set.size() ? defaultIndex : 0].standard);
    const int closeAnswer = msgBoxCloseAnswer(buttons);
    for (const BoxButton& entry : set) {
        if (entry.answer == closeAnswer) {
            box.setEscapeButton(entry.standard);
        }
    }
    box.setWindowModality(Qt::ApplicationModal);
    if (buttons & vbSystemModal) {
        box.setWindowFlag(Qt::WindowStaysOnTopHint);
    }
    {
        const pumps::ModalLoop modal;
        box.exec();
    }

    const QMessageBox::StandardButton clicked = box.standardButton(box.clickedButton());
    for (const BoxButton& entry : set) {
        if (entry.standard == clicked) {
            return entry.answer;
        }
    }
    return closeAnswer;
}

MsgBoxResponder::MsgBoxResponder()
    : MsgBoxResponder(
          [](const MsgBoxRequest& request) { return msgBoxCloseAnswer(request.buttons); }) {}

MsgBoxResponder::MsgBoxResponder(int answer)
    : MsgBoxResponder([answer](const MsgBoxRequest&) { return answer; }) {}

MsgBoxResponder::MsgBoxResponder(Answer answer)
    : m_answer(std::move(answer)), m_outer(currentResponder()) {
    currentResponder() = this;
}

MsgBoxResponder::~MsgBoxResponder() {
    currentResponder() = m_outer;
}

int MsgBoxResponder::respond(const MsgBoxRequest& request) {
    m_requests.push_back(request);
    return m_answer(request);
}

}  // namespace platform
