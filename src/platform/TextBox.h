#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

#include "platform/Control.h"
#include "platform/ThreedInput.h"

namespace platform {

class TextBoxLineEditor;
class TextBoxPlainEditor;

// The text box, single-line or multi-line. Its text keeps line breaks as CR LF, and lengths and
// positions count them as two characters. The maximum length bounds what the user types (in
// characters, 0 for no limit); text set by code is taken whole. Change is raised on every change
// of the text, by the user or by code. Enter raises KeyDown and KeyPress with 13; a single-line
// box takes no other action on it, a multi-line one breaks the line.
class TextBox : public Control<QWidget> {
    Q_OBJECT
public:
    enum ScrollBars { NoScrollBars = 0, Horizontal = 1, Vertical = 2, Both = 3 };
    enum Alignment { AlignLeft = 0, AlignRight = 1, AlignCenter = 2 };
    enum BorderStyle { NoBorder = 0, FixedSingle = 1 };

    explicit TextBox(QWidget* parent = nullptr);
    ~TextBox() override;

    QString text() const;
    void setText(const QString& text);
    // The state setText(QString()) and then setText(text) leave: the text, the caret at the start,
    // no selection and no undo history. The text is laid out only when it changes, and Change is
    // raised once for a changed text, not for an unchanged one.
    void setTextAfresh(const QString& text);
    int maxLength() const { return m_maxLength; }
    void setMaxLength(int length);
    bool multiLine() const { return m_multiLine; }
    void setMultiLine(bool on);
    // Shown by multi-line boxes only; without a horizontal bar long lines wrap.
    int scrollBars() const { return m_scrollBars; }
    void setScrollBars(int bars);
    // A locked box shows its text and raises its events but takes no edit.
    bool locked() const { return m_locked; }
    void setLocked(bool on);
    // Any character hides the typed text (single-line boxes).
    QString passwordChar() const { return m_passwordChar; }
    void setPasswordChar(const QString& character);
    int alignment() const { return m_alignment; }
    void setAlignment(int alignment);
    int borderStyle() const { return m_borderStyle; }
    void setBorderStyle(int style);

    // The selection: its start (the caret when nothing is selected), its length and its text.
    // A negative start or length is refused; values past the end stop at the end.
    int selStart() const;
    void setSelStart(int start);
    int selLength() const;
    void setSelLength(int length);
    QString selText() const;
    // Replaces the selection (or inserts at the caret).
    void setSelText(const QString& text);

signals:
    void Change();
    void Click();
    void DblClick();
    void GotFocus();
    void LostFocus();
    // A handler that sets the code to 0 drops the key.
    void KeyDown(int& keyCode, int shift);
    // Raised for every typed character, also those an input method commits; 0 drops it, another
    // code types that character instead.
    void KeyPress(int& keyAscii);
    void KeyUp(int& keyCode, int shift);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    friend class TextBoxLineEditor;
    friend class TextBoxPlainEditor;

    void buildEditor();
    void configureEditor();
    void putInEditor(const QString& text) const;
    // Gives the line editor the text set while the box was hidden.
    void placeUnplacedText() const;
    // The line editor already holds what setting its own text again would leave.
    bool lineIsFresh() const;
    void editorChanged();
    // What the editor itself holds, read from it.
    QString editorText() const;
    // The part of an insertion that the maximum length leaves room for.
    QString fitting(const QString& insertion) const;
    int length() const;
    void routeKeyPress(QKeyEvent* event, const std::function<void(QKeyEvent*)>& own);
    void routeKeyRelease(QKeyEvent* event, const std::function<void(QKeyEvent*)>& own);
    void focusChanged(const QFocusEvent* event);
    QString routeCommitted(const QString& text);
    void mousePressed(const QMouseEvent* event);
    void mouseReleased(const QMouseEvent* event, const QRect& area);
    void mouseDoubleClicked(const QMouseEvent* event);

    TextBoxLineEditor* m_line = nullptr;
    TextBoxPlainEditor* m_plain = nullptr;
    // The text as last reported by Change; an editor's text is never null.
    QString m_lastText = QString::fromLatin1("");
    // Text set while the box was hidden, which its line editor has yet to take.
    mutable std::optional<QString> m_unplacedText;
    mutable bool m_settingText = false;
    bool m_leftPressed = false;
    int m_maxLength = 0;
    bool m_multiLine = false;
    int m_scrollBars = NoScrollBars;
    bool m_locked = false;
    QString m_passwordChar;
    int m_alignment = AlignLeft;
    int m_borderStyle = FixedSingle;
    threed::FocusEvents m_focusEvents;
};

}  // namespace platform
