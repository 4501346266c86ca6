/*
 * Gives a text box two interchangeable Qt editors, a line editor for one line and a plain text
 * editor for several, with the current one filling the box as its child. The editor hands key,
 * focus and mouse events to the box, which raises its own signals from them, and its text changes
 * reach editorChanged, which raises Change. Callers count a line break as CR LF while the plain
 * editor holds one character, so texts and positions are converted on the way. A text set while a
 * line editor is hidden waits in m_unplacedText, and placeUnplacedText must run before the
 * editor's caret or selection is used.
 */
#include "platform/TextBox.h"

#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextCursor>
#include <QValidator>
#include <limits>
#include <utility>

#include "platform/KeyEvents.h"
#include "platform/ThreedInput.h"

namespace platform {

namespace {

// The editors hold line breaks as "\n"; the box shows them to its callers as CR LF.
QString toEditor(QString text) {
    // The pairs go first: replacing single CRs first would turn "a\r\nb" into "a\n\nb", with two
    // breaks for one.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QChar('\r'), QChar('\n'));
    return text;
}

QString fromEditor(QString text) {
    text.replace(QChar(0x2029), QChar('\n'));  // paragraph ends of a selection
    text.replace(QChar('\n'), QStringLiteral("\r\n"));
    return text;
}

// A position counted with CR LF as two characters, turned into one of the editor's text.
int editorPosition(const QString& plain, int position) {
    // For "a\nb", which callers see as four characters, position 3 gives 2, the place before "b".
    // A position between CR and LF gives the place after the break, and one past the end gives the
    // end.
    int counted = 0;
    for (int i = 0; i < plain.size(); ++i) {
        if (counted >= position) {
            return i;
        }
        counted += plain.at(i) == QChar('\n') ? 2 : 1;
    }
    return static_cast<int>(plain.size());
}

// The inverse of editorPosition: each break before the position adds one, so in "a\nb" position 2
// gives 3.
int boxPosition(const QString& plain, int position) {
    return position + static_cast<int>(plain.left(position).count(QChar('\n')));
}

// Lets the user make the text longer only within the maximum length; text set by code, and
// edits that do not lengthen an over-long text, pass.
class LengthValidator : public QValidator {
public:
    // Keeps references to the box's fields, not copies, so a new maximum length or a raised
    // m_settingText counts from the next edit without a new validator. The box must outlive it,
    // which holds because the editor that owns it is the box's child.
    LengthValidator(const int& maxLength, const bool& settingText, const QString& lastText,
                    QObject* parent)
        : QValidator(parent),
          m_maxLength(maxLength),
          m_settingText(settingText),
          m_lastText(lastText) {}

    State validate(QString& input, int&) const override {
        // m_lastText is still the text before the edit here, as editorChanged updates it only
        // afterwards. With a maximum of 5 and 8 characters held, an edit leaving 7 passes and one
        // leaving 9 is refused. A maximum of 0 means no limit.
        if (m_settingText || m_maxLength <= 0 || input.size() <= m_maxLength ||
            input.size() <= m_lastText.size()) {
            return Acceptable;
        }
        return Invalid;
    }

private:
    const int& m_maxLength;
    const bool& m_settingText;
    const QString& m_lastText;
};

// The reasons for which QLineEdit selects its whole text on gaining focus.
bool isTabFocus(Qt::FocusReason reason) {
    return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
           reason == Qt::ShortcutFocusReason;
}

bool isEnter(const QKeyEvent* event) {
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

}  // namespace

// The single-line editor. It calls back into the box around QLineEdit's own handling, and the
// order in each handler decides what a signal's receiver finds in the editor.
class TextBoxLineEditor : public QLineEdit {
public:
    explicit TextBoxLineEditor(TextBox* box) : QLineEdit(box), m_box(box) {
        // Lifts QLineEdit's own limit of 32767 characters, which would also cut text set by code;
        // the validator keeps the box's limit instead.
        setMaxLength(std::numeric_limits<int>::max());
        setValidator(
            new LengthValidator(box->m_maxLength, box->m_settingText, box->m_lastText, this));
    }

protected:
    // Shown, or reached by the operator or by a posted key, the editor holds the box's text.
    bool event(QEvent* event) override {
        switch (event->type()) {
            case QEvent::Show:
            case QEvent::FocusIn:
            case QEvent::KeyPress:
            case QEvent::KeyRelease:
            case QEvent::ShortcutOverride:
            case QEvent::InputMethod:
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick:
                // This must come before the base handles the event: a key typed into a stale
                // editor would change the old text, and the waiting text would then overwrite the
                // result.
                m_box->placeUnplacedText();
                break;
            default:
                break;
        }
        return QLineEdit::event(event);
    }
    void keyPressEvent(QKeyEvent* event) override {
        m_box->routeKeyPress(event, [this](QKeyEvent* key) {
            // Enter still goes through the box's key routing, but QLineEdit does not get it, so it
            // emits no returnPressed.
            if (!isEnter(key)) {
                QLineEdit::keyPressEvent(key);
            }
        });
    }
    void keyReleaseEvent(QKeyEvent* event) override {
        m_box->routeKeyRelease(event, [this](QKeyEvent* key) { QLineEdit::keyReleaseEvent(key); });
    }
    void inputMethodEvent(QInputMethodEvent* event) override {
        if (event->commitString().isEmpty()) {
            QLineEdit::inputMethodEvent(event);
            return;
        }
        // KeyPress receivers run inside routeCommitted and may destroy the box together with this
        // editor, so nothing of either is touched afterwards unless the pointer still holds.
        const QPointer<QLineEdit> alive(this);
        const QString kept = m_box->routeCommitted(event->commitString());
        if (!alive) {
            return;
        }
        // The event's commit string is replaced by what the receivers kept, cut to the room left.
        // The preedit text, its attributes and the replacement range are carried over.
        QInputMethodEvent changed(event->preeditString(), event->attributes());
        changed.setCommitString(m_box->fitting(kept), event->replacementStart(),
                                event->replacementLength());
        QLineEdit::inputMethodEvent(&changed);
    }
    // A box entered with Tab keeps its caret; it does not select its whole text.
    void focusInEvent(QFocusEvent* event) override {
        QFocusEvent plain(event->type(),
                          isTabFocus(event->reason()) ? Qt::OtherFocusReason : event->reason());
        QLineEdit::focusInEvent(&plain);
        // The box gets the original event with its true reason; only QLineEdit sees the changed
        // one.
        m_box->focusChanged(event);
    }
    void focusOutEvent(QFocusEvent* event) override {
        QLineEdit::focusOutEvent(event);
        m_box->focusChanged(event);
    }
    void mousePressEvent(QMouseEvent* event) override {
        m_box->mousePressed(event);
        QLineEdit::mousePressEvent(event);
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        QLineEdit::mouseReleaseEvent(event);
        // QLineEdit finishes the release first, so a Click receiver finds the caret and selection
        // settled. The call stays last because the receiver may destroy the editor.
        m_box->mouseReleased(event, rect());
    }
    void mouseDoubleClickEvent(QMouseEvent* event) override {
        QLineEdit::mouseDoubleClickEvent(event);
        m_box->mouseDoubleClicked(event);
    }

private:
    TextBox* m_box;
};

// The multi-line editor. It has no validator, so the maximum length is kept where text comes in:
// typed keys, input method commits and pasted or dropped text.
class TextBoxPlainEditor : public QPlainTextEdit {
public:
    explicit TextBoxPlainEditor(TextBox* box) : QPlainTextEdit(box), m_box(box) {
        // Tab moves on to the next control instead of putting a tab character in the text.
        setTabChangesFocus(true);
    }

protected:
    // Enter breaks the line here before any window shortcut takes it.
    bool event(QEvent* event) override {
        // Accepting the override makes Qt deliver the key as an ordinary key press, not as a
        // shortcut.
        if (event->type() == QEvent::ShortcutOverride && isEnter(static_cast<QKeyEvent*>(event))) {
            event->accept();
            return true;
        }
        return QPlainTextEdit::event(event);
    }
    void keyPressEvent(QKeyEvent* event) override {
        m_box->routeKeyPress(event, [this](QKeyEvent* key) {
            // Enter is measured as two characters: with one place left, fitting cuts it to a lone
            // CR, drops that too, and the key is ignored. Keys without printable text, such as
            // Backspace and the arrows, skip the check, so they still work in a full box.
            const QString typed = isEnter(key) ? QStringLiteral("\r\n") : key->text();
            const bool types = isEnter(key) || (!typed.isEmpty() && typed.at(0).isPrint());
            if (types && m_box->fitting(typed) != typed) {
                return;
            }
            QPlainTextEdit::keyPressEvent(key);
        });
    }
    void keyReleaseEvent(QKeyEvent* event) override {
        m_box->routeKeyRelease(event,
                               [this](QKeyEvent* key) { QPlainTextEdit::keyReleaseEvent(key); });
    }
    void inputMethodEvent(QInputMethodEvent* event) override {
        if (event->commitString().isEmpty()) {
            QPlainTextEdit::inputMethodEvent(event);
            return;
        }
        const QPointer<QPlainTextEdit> alive(this);
        const QString kept = m_box->routeCommitted(event->commitString());
        if (!alive) {
            return;
        }
        QInputMethodEvent changed(event->preeditString(), event->attributes());
        changed.setCommitString(toEditor(m_box->fitting(fromEditor(kept))),
                                event->replacementStart(), event->replacementLength());
        QPlainTextEdit::inputMethodEvent(&changed);
    }
    void insertFromMimeData(const QMimeData* source) override {
        if (source->hasText()) {
            // Breaks are made uniform before CR LF is counted, as fromEditor would turn an
            // existing CR LF into CR CR LF. With room for two characters, "a\nb" is measured as
            // "a\r\nb" and only "a" goes in.
            insertPlainText(toEditor(m_box->fitting(fromEditor(toEditor(source->text())))));
        }
    }
    void focusInEvent(QFocusEvent* event) override {
        QPlainTextEdit::focusInEvent(event);
        m_box->focusChanged(event);
    }
    void focusOutEvent(QFocusEvent* event) override {
        QPlainTextEdit::focusOutEvent(event);
        m_box->focusChanged(event);
    }
    void mousePressEvent(QMouseEvent* event) override {
        m_box->mousePressed(event);
        QPlainTextEdit::mousePressEvent(event);
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        QPlainTextEdit::mouseReleaseEvent(event);
        // A scroll area's mouse events carry viewport positions, so the click is tested against
        // the viewport and not the whole editor with its frame and scroll bars.
        m_box->mouseReleased(event, viewport()->rect());
    }
    void mouseDoubleClickEvent(QMouseEvent* event) override {
        QPlainTextEdit::mouseDoubleClickEvent(event);
        m_box->mouseDoubleClicked(event);
    }

private:
    TextBox* m_box;
};

TextBox::TextBox(QWidget* parent) : Control<QWidget>(parent) {
    setColours(syscolor::kWindowBackground, syscolor::kWindowText);
    buildEditor();
}

// The editors go while this box is whole: a focused editor hands its focus loss to the box, and
// the base's destructor would take the focus from it after the box's own part is gone.
TextBox::~TextBox() {
    delete m_line;
    delete m_plain;
}

// The line editor reports every change of its text at once, so its last report is what it holds,
// read without going through the editor.
QString TextBox::text() const {
    return m_line ? m_lastText : editorText();
}

QString TextBox::editorText() const {
    return m_line ? m_line->text() : fromEditor(m_plain->toPlainText());
}

// Setting the text already held does nothing and raises no Change. The caret moves only when a
// different text is placed.
void TextBox::setText(const QString& text) {
    if (text == this->text()) {
        return;
    }
    // A hidden line editor takes its text when the box is shown: boxes written again and again on
    // a page nobody looks at lay out only the text they show in the end.
    if (m_line && !isVisible()) {
        m_unplacedText = text;
        // text() reads m_lastText, so callers see the new text at once. When it is placed later,
        // editorChanged finds it equal and raises no second Change.
        m_lastText = text;
        emit Change();
        return;
    }
    // An older waiting text must go, or the next placeUnplacedText would put it over this one.
    m_unplacedText.reset();
    putInEditor(text);
}

// The text in the editor as code sets it: a line editor's caret at the start.
void TextBox::putInEditor(const QString& text) const {
    // While the flag is up the validator accepts a text of any length.
    m_settingText = true;
    if (m_line) {
        m_line->setText(text);
        m_line->setCursorPosition(0);
    } else {
        m_plain->setPlainText(toEditor(text));
    }
    m_settingText = false;
}

// Leaves the editor as if the text had just been set, even when it is the text already held.
void TextBox::setTextAfresh(const QString& text) {
    if (!m_line) {
        // Emptied first because setText skips an equal text. A box that held text therefore raises
        // Change for the emptying, and again for a text that is not empty.
        setText(QString());
        setText(text);
        return;
    }
    if (text != this->text() || text.isEmpty()) {
        setText(text);
        return;
    }
    // Placing a text leaves the fresh state.
    if (m_unplacedText || lineIsFresh()) {
        return;
    }
    // Setting the same text again drops the caret, the selection and the undo history without a
    // new layout.
    putInEditor(text);
}

// The undo queries answer only for an editable editor; a focused one may hold an input method's
// composition, which setting the text ends.
bool TextBox::lineIsFresh() const {
    return !m_line->isReadOnly() && !m_line->hasFocus() && m_line->cursorPosition() == 0 &&
           !m_line->hasSelectedText() && !m_line->isUndoAvailable() && !m_line->isRedoAvailable() &&
           !m_line->isModified();
}

void TextBox::setMaxLength(int length) {
    // A negative length becomes 0, no limit. Text already longer than the new maximum is not cut.
    m_maxLength = qMax(0, length);
}

void TextBox::setMultiLine(bool on) {
    if (on == m_multiLine) {
        return;
    }
    // Read before the old editor goes, and it includes a waiting text. That one must then be
    // dropped, since placeUnplacedText works on the line editor, which may no longer exist. Caret,
    // selection and undo history do not carry over.
    const QString kept = text();
    m_multiLine = on;
    m_unplacedText.reset();
    buildEditor();
    putInEditor(kept);
}

void TextBox::setScrollBars(int bars) {
    m_scrollBars = bars;
    configureEditor();
}

void TextBox::setLocked(bool on) {
    m_locked = on;
    configureEditor();
}

void TextBox::setPasswordChar(const QString& character) {
    // Only the first character is kept, and configureEditor looks only at whether there is one:
    // the line editor then masks with Qt's own character, and the multi-line editor ignores it.
    m_passwordChar = character.left(1);
    configureEditor();
}

void TextBox::setAlignment(int alignment) {
    m_alignment = alignment;
    configureEditor();
}

void TextBox::setBorderStyle(int style) {
    // A value other than NoBorder counts as FixedSingle.
    m_borderStyle = style == NoBorder ? NoBorder : FixedSingle;
    configureEditor();
}

// Const because the getters for the selection call it too. Only setText leaves a waiting text, and
// only for a line editor, so m_line is not null past the first check.
void TextBox::placeUnplacedText() const {
    if (!m_unplacedText) {
        return;
    }
    // Taken out before it is placed, so a call that comes back here meanwhile finds nothing
    // waiting.
    const QString text = *std::exchange(m_unplacedText, std::nullopt);
    // The editor is as fresh as setting the text again would leave it.
    if (text == m_line->text() && lineIsFresh()) {
        return;
    }
    putInEditor(text);
}

int TextBox::selStart() const {
    placeUnplacedText();
    if (m_line) {
        // With a selection the caret may stand at its end, so the start is asked for separately.
        return m_line->hasSelectedText() ? m_line->selectionStart() : m_line->cursorPosition();
    }
    return boxPosition(m_plain->toPlainText(), m_plain->textCursor().selectionStart());
}

// A negative start is ignored and one past the end goes to the end. Moving the caret also drops
// the selection.
void TextBox::setSelStart(int start) {
    if (start < 0) {
        return;
    }
    start = qMin(start, length());
    placeUnplacedText();
    if (m_line) {
        m_line->setCursorPosition(start);
        return;
    }
    QTextCursor cursor = m_plain->textCursor();
    cursor.setPosition(editorPosition(m_plain->toPlainText(), start));
    m_plain->setTextCursor(cursor);
}

int TextBox::selLength() const {
    return static_cast<int>(selText().size());
}

void TextBox::setSelLength(int length) {
    if (length < 0) {
        return;
    }
    // selStart also places a waiting text, so the editor is current from here on.
    const int start = selStart();
    // The selection is cut at the end of the text: in a text of 4 with the start at 1, a length of
    // 10 becomes 3.
    length = qMin(length, this->length() - start);
    if (m_line) {
        m_line->setSelection(start, length);
        return;
    }
    const QString plain = m_plain->toPlainText();
    QTextCursor cursor = m_plain->textCursor();
    cursor.setPosition(editorPosition(plain, start));
    // Both ends are converted, not the length: in "a\r\nb", start 1 and length 2 become editor
    // positions 1 and 2, exactly the break.
    cursor.setPosition(editorPosition(plain, start + length), QTextCursor::KeepAnchor);
    m_plain->setTextCursor(cursor);
}

QString TextBox::selText() const {
    placeUnplacedText();
    return m_line ? m_line->selectedText() : fromEditor(m_plain->textCursor().selectedText());
}

void TextBox::setSelText(const QString& text) {
    placeUnplacedText();
    if (m_line) {
        m_line->insert(text);
        return;
    }
    // textCursor() returns a copy. Inserting through it changes the document, replacing a
    // selection, and setting it back puts the caret after the new text.
    QTextCursor cursor = m_plain->textCursor();
    cursor.insertText(toEditor(text));
    m_plain->setTextCursor(cursor);
}

void TextBox::resizeEvent(QResizeEvent* event) {
    Control<QWidget>::resizeEvent(event);
    // No layout manages the editor, so it must be resized with the box here.
    QWidget* editor = m_line ? static_cast<QWidget*>(m_line) : m_plain;
    editor->setGeometry(rect());
}

void TextBox::buildEditor() {
    // Both pointers are null on the first call, from the constructor, and there is nothing to
    // remove.
    QWidget* old = m_line ? static_cast<QWidget*>(m_line) : m_plain;
    if (old) {
        old->hide();
        old->setParent(nullptr);
        // Not deleted at once, because a receiver may switch the editor from inside one of the old
        // editor's own event handlers, which still has to return.
        old->deleteLater();
    }
    m_line = nullptr;
    m_plain = nullptr;
    QWidget* editor = nullptr;
    if (m_multiLine) {
        m_plain = new TextBoxPlainEditor(this);
        connect(m_plain, &QPlainTextEdit::textChanged, this, &TextBox::editorChanged);
        editor = m_plain;
    } else {
        m_line = new TextBoxLineEditor(this);
        connect(m_line, &QLineEdit::textChanged, this, &TextBox::editorChanged);
        editor = m_line;
    }
    editor->setMouseTracking(true);
    editor->setGeometry(rect());
    // Focus given to the box goes to the editor; this must be set again for each new editor.
    setFocusProxy(editor);
    configureEditor();
    // A child made after its parent was shown stays hidden until it is shown itself.
    editor->show();
}

// Applies all stored settings to the current editor, so the setters and buildEditor can share it,
// and settings made for one kind of editor survive a switch to the other.
void TextBox::configureEditor() {
    Qt::Alignment align = Qt::AlignLeft;
    if (m_alignment == AlignRight) {
        align = Qt::AlignRight;
    } else if (m_alignment == AlignCenter) {
        align = Qt::AlignHCenter;
    }
    if (m_line) {
        m_line->setReadOnly(m_locked);
        m_line->setEchoMode(m_passwordChar.isEmpty() ? QLineEdit::Normal : QLineEdit::Password);
        m_line->setAlignment(align | Qt::AlignVCenter);
        m_line->setFrame(m_borderStyle == FixedSingle);
        return;
    }
    m_plain->setReadOnly(m_locked);
    m_plain->setFrameShape(m_borderStyle == FixedSingle ? QFrame::StyledPanel : QFrame::NoFrame);
    const bool horizontal = m_scrollBars == Horizontal || m_scrollBars == Both;
    const bool vertical = m_scrollBars == Vertical || m_scrollBars == Both;
    m_plain->setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOn
                                                     : Qt::ScrollBarAlwaysOff);
    m_plain->setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    // Long lines run on where there is a horizontal scroll bar to reach them, and wrap at the
    // box's width otherwise.
    m_plain->setLineWrapMode(horizontal ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
    QTextOption option = m_plain->document()->defaultTextOption();
    option.setAlignment(align);
    m_plain->document()->setDefaultTextOption(option);
}

void TextBox::editorChanged() {
    const QString now = editorText();
    // Qt's signal can come without a new text, as when a waiting text is placed; Change is raised
    // only for a real difference.
    if (now == m_lastText) {
        return;
    }
    // Stored before the signal, so a receiver reading text() gets the new text and one setting it
    // again ends at setText's comparison.
    m_lastText = now;
    emit Change();
}

QString TextBox::fitting(const QString& insertion) const {
    if (m_maxLength <= 0) {
        return insertion;
    }
    // Selected text will be replaced, so its length counts as free: a maximum of 10 with 8 held
    // and 3 of them selected leaves room for 5. An over-long text can make this negative, and then
    // nothing fits.
    const int room = m_maxLength - (length() - selLength());
    if (room <= 0) {
        return {};
    }
    QString kept = insertion.left(room);
    if (kept.endsWith(QChar('\r'))) {
        kept.chop(1);  // never half a line break
    }
    return kept;
}

int TextBox::length() const {
    return static_cast<int>(text().size());
}

// The editor passes its base class's handling in as `own`, since that handler is protected and the
// box can't call it.
void TextBox::routeKeyPress(QKeyEvent* event, const std::function<void(QKeyEvent*)>& own) {
    keys::route(
        this, event, [this](int& code, int shift) { emit KeyDown(code, shift); },
        [this](int& ascii) { emit KeyPress(ascii); }, own);
}

void TextBox::routeKeyRelease(QKeyEvent* event, const std::function<void(QKeyEvent*)>& own) {
    keys::routeRelease(
        this, event, [this](int& code, int shift) { emit KeyUp(code, shift); }, own);
}

QString TextBox::routeCommitted(const QString& text) {
    // Committed text does not come as key presses, so KeyPress is raised for it here, and the
    // result is what the editor may insert.
    return keys::routeCommitted(this, text, [this](int& ascii) { emit KeyPress(ascii); });
}

void TextBox::focusChanged(const QFocusEvent* event) {
    if (!m_focusEvents.raises(event)) {
        return;
    }
    if (event->gotFocus()) {
        emit GotFocus();
    } else {
        emit LostFocus();
    }
}

void TextBox::mousePressed(const QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        m_leftPressed = true;
    }
}

void TextBox::mouseReleased(const QMouseEvent* event, const QRect& area) {
    if (event->button() != Qt::LeftButton) {
        return;
    }
    const bool click = m_leftPressed && area.contains(event->position().toPoint());
    // Cleared before Click is raised, as the receiver may run its own event loop or destroy the
    // box.
    m_leftPressed = false;
    if (click) {
        emit Click();
    }
}

void TextBox::mouseDoubleClicked(const QMouseEvent* event) {
    // The release that ends a double click then finds no press and raises no second Click.
    m_leftPressed = false;
    if (event->button() == Qt::LeftButton) {
        emit DblClick();
    }
}

}  // namespace platform
