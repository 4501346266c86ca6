#pragma once

#include <QString>
#include <functional>
#include <vector>

namespace platform {

// Buttons, icon, default button and modality of the system message box, or-ed together.
constexpr int vbOKOnly = 0;
constexpr int vbOKCancel = 1;
constexpr int vbAbortRetryIgnore = 2;
constexpr int vbYesNoCancel = 3;
constexpr int vbYesNo = 4;
constexpr int vbRetryCancel = 5;
constexpr int vbCritical = 16;
constexpr int vbQuestion = 32;
constexpr int vbExclamation = 48;
constexpr int vbInformation = 64;
constexpr int vbDefaultButton1 = 0;
constexpr int vbDefaultButton2 = 256;
constexpr int vbDefaultButton3 = 512;
constexpr int vbSystemModal = 4096;

// Answers.
constexpr int vbOK = 1;
constexpr int vbCancel = 2;
constexpr int vbAbort = 3;
constexpr int vbRetry = 4;
constexpr int vbIgnore = 5;
constexpr int vbYes = 6;
constexpr int vbNo = 7;

// Shows the system message box modally and returns the answer. A CR in the prompt breaks the
// line. Without a title the box bears the program's name. Closing the box by its frame or with
// Esc gives the answer msgBoxCloseAnswer(buttons).
int MsgBox(const QString& prompt, int buttons = vbOKOnly, const QString& title = QString());

// The answer of a box closed without a button: Cancel where the box has one, otherwise No,
// Abort or OK.
int msgBoxCloseAnswer(int buttons);

struct MsgBoxRequest {
    QString prompt;
    int buttons = vbOKOnly;
    QString title;
};

// For tests: while one lives, MsgBox shows nothing; it records each request and returns the
// responder's answer. Responders nest; the innermost answers.
class MsgBoxResponder {
public:
    using Answer = std::function<int(const MsgBoxRequest&)>;

    // Answers every box as if it were closed by its frame.
    MsgBoxResponder();
    explicit MsgBoxResponder(int answer);
    explicit MsgBoxResponder(Answer answer);
    ~MsgBoxResponder();
    MsgBoxResponder(const MsgBoxResponder&) = delete;
    MsgBoxResponder& operator=(const MsgBoxResponder&) = delete;

    const std::vector<MsgBoxRequest>& requests() const { return m_requests; }

private:
    friend int MsgBox(const QString&, int, const QString&);
    int respond(const MsgBoxRequest& request);

    Answer m_answer;
    std::vector<MsgBoxRequest> m_requests;
    MsgBoxResponder* m_outer = nullptr;
};

}  // namespace platform
