#include "platform/ComboBox.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QResizeEvent>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QWheelEvent>
#include <algorithm>
#include <optional>

#include "platform/ComboEntries.h"
#include "platform/KeyEvents.h"
#include "platform/ThreedInput.h"

namespace platform {

ComboBox::ComboBox(QWidget* parent) : Control<QComboBox>(parent) {
    setColours(syscolor::kWindowBackground, syscolor::kWindowText);
    setMaxVisibleItems(8);  // the rows a drop-down list shows at once
    setStyle(DropDownCombo);
    connect(this, &QComboBox::activated, this, &ComboBox::userChose);
    watchEntries();
}

// The editor outlives this part of the box; what it reports from now on has nowhere to go.
ComboBox::~ComboBox() {
    if (QLineEdit* edit = lineEdit()) {
        disconnect(edit, &QLineEdit::textChanged, this, nullptr);
    }
}

// A search of the list is answered afresh after any change of its entries.
void ComboBox::watchEntries() {
    const auto changed = [this] { m_searchesSinceChange = 0; };
    QAbstractItemModel* entries = model();
    connect(entries, &QAbstractItemModel::rowsInserted, this, changed);
    connect(entries, &QAbstractItemModel::rowsRemoved, this, changed);
    connect(entries, &QAbstractItemModel::rowsMoved, this, changed);
    connect(entries, &QAbstractItemModel::columnsInserted, this, changed);
    connect(entries, &QAbstractItemModel::columnsRemoved, this, changed);
    connect(entries, &QAbstractItemModel::dataChanged, this, changed);
    connect(entries, &QAbstractItemModel::layoutChanged, this, changed);
    connect(entries, &QAbstractItemModel::modelReset, this, changed);
}

// The list is built when it is first needed; it scrolls only while it is shown, with the scroll
// bar it has whenever its entries overflow.
void ComboBox::readyList() {
    view()->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    if (m_listLayoutStale) {
        m_listLayoutStale = false;
        view()->doItemsLayout();
    }
    if (m_scrollWatched) {
        return;
    }
    m_scrollWatched = true;
    connect(view()->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        if (view()->isVisible()) {
            emit Scroll();
        }
    });
}

void ComboBox::setStyle(int style) {
    const int index = listIndex();
    const QString kept = text();
    m_style = style == DropDownList ? DropDownList : DropDownCombo;
    const QSignalBlocker blocker(this);
    if (m_style == DropDownCombo) {
        makeEditable();
    } else {
        setEditable(false);
        m_hasEditor = false;
    }
    if (QLineEdit* edit = lineEdit()) {
        edit->setReadOnly(m_locked);
        edit->setCompleter(nullptr);
        setInsertPolicy(QComboBox::NoInsert);
        // Leaving a typed text that equals an entry would choose that entry and raise Click as
        // a pick from the list does; a typed text stays typed.
        disconnect(edit, &QLineEdit::editingFinished, this, nullptr);
        connect(edit, &QLineEdit::textEdited, this, &ComboBox::userTyped, Qt::UniqueConnection);
    }
    m_typed = m_style == DropDownCombo && index < 0 && !kept.isEmpty();
    restore(index, m_style == DropDownCombo ? kept : QString());
}

namespace {

// The completer every new editor comes with while Qt takes it: one made for the process, as
// making one per box costs more than the box's editor itself.
QCompleter* passingCompleter() {
    static QPointer<QCompleter> completer;
    if (!completer) {
        completer = new QCompleter(QCoreApplication::instance());
    }
    return completer;
}

}  // namespace

// Qt gives the editor it makes a completer over the list, which the box drops at once; an editor
// that comes with a completer keeps it, so the costly one is never built. The list itself is
// left to be built when it is first needed.
void ComboBox::makeEditable() {
    if (isEditable()) {
        return;
    }
    auto* edit = new QLineEdit(this);
    edit->setPalette(palette());
    edit->setCompleter(passingCompleter());
    setLineEdit(edit);
    edit->setCompleter(nullptr);
    m_editText = edit->text();
    m_hasEditor = true;
    connect(edit, &QLineEdit::textChanged, this, [this](const QString& now) { m_editText = now; });
}

void ComboBox::addItem(const QString& item, int index) {
    if (index < -1 || index > count()) {
        return;
    }
    const int position = index < 0 ? count() : index;
    const int chosen = currentIndex();
    const QString kept = text();
    {
        const QSignalBlocker blocker(this);
        insertItem(position, item);
    }
    restore(chosen >= position ? chosen + 1 : chosen, kept);
}

void ComboBox::addItems(const QStringList& items) {
    if (items.isEmpty()) {
        return;
    }
    const int chosen = currentIndex();
    const QString kept = text();
    {
        const QSignalBlocker blocker(this);
        // A long list goes into entries of its own, which take it without an item per entry;
        // the box changes its entries only while they are empty and unseen.
        if (m_entries == nullptr && count() == 0 && items.size() >= kLongList && !listBuilt()) {
            m_entries = new ComboEntries(this);
            setModel(m_entries);
            watchEntries();
        }
        if (m_entries != nullptr) {
            m_entries->appendTexts(items, maxCount());
        } else {
            insertItems(count(), items);
        }
    }
    restore(chosen, kept);
}

void ComboBox::removeItem(int index) {
    if (index < 0 || index >= count()) {
        return;
    }
    const int chosen = currentIndex();
    const QString kept = m_style == DropDownCombo ? text() : QString();
    {
        const QSignalBlocker blocker(this);
        QComboBox::removeItem(index);
    }
    const int after = chosen == index ? -1 : (chosen > index ? chosen - 1 : chosen);
    restore(after, m_style == DropDownCombo ? kept : QString());
}

void ComboBox::clear() {
    const bool hadText = !text().isEmpty();
    {
        const QSignalBlocker blocker(this);
        QComboBox::clear();
    }
    m_typed = false;
    restore(-1, QString());
    if (hadText && m_style == DropDownCombo) {
        emit Change();
    }
}

// Renaming the chosen entry leaves a drop-down combo's edit text as it was.
void ComboBox::setList(int index, const QString& text) {
    if (index < 0 || index >= count()) {
        return;
    }
    const QString kept = this->text();
    {
        const QSignalBlocker blocker(this);
        setItemText(index, text);
    }
    if (m_style == DropDownCombo) {
        restore(currentIndex(), kept);
    }
}

int ComboBox::itemData(int index) const {
    return QComboBox::itemData(index).toInt();
}

void ComboBox::setItemData(int index, int data) {
    QComboBox::setItemData(index, data);
}

int ComboBox::listIndex() const {
    return m_typed ? -1 : currentIndex();
}

bool ComboBox::setListIndex(int index) {
    if (index < -1 || index >= count()) {
        return false;
    }
    const int before = listIndex();
    m_typed = false;
    restore(index, index < 0 ? QString() : itemText(index));
    if (index != before) {
        emit Click();
    }
    return true;
}

QString ComboBox::text() const {
    return m_hasEditor ? m_editText : currentText();
}

bool ComboBox::setText(const QString& text) {
    // The list is searched only when the text changes: a long list costs a scan of its items.
    const auto match = [this, &text] { return findEntry(text); };
    if (m_style == DropDownList) {
        const int index = match();
        return index >= 0 && setListIndex(index);
    }
    if (text == this->text()) {
        return true;
    }
    const int index = match();
    m_typed = index < 0;
    restore(index, text);
    emit Change();
    return true;
}

void ComboBox::restore(int index, const QString& editText) {
    const QSignalBlocker blocker(this);
    if (currentIndex() != index) {
        QComboBox::setCurrentIndex(index);
    }
    if (QLineEdit* edit = lineEdit(); edit && edit->text() != editText) {
        edit->setText(editText);
        edit->setCursorPosition(0);
    }
}

// A list filled and searched once is scanned; one searched again before it changes is searched
// through the rows of its texts, the first row of each as the scan finds it.
int ComboBox::findEntry(const QString& text) {
    if (m_searchesSinceChange == 0) {
        m_searchesSinceChange = 1;
        return scanEntries(text);
    }
    if (m_searchesSinceChange == 1) {
        m_searchesSinceChange = 2;
        m_entriesIndexed = indexEntries();
    }
    if (!m_entriesIndexed) {
        return findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    }
    return m_entryRows.value(text, -1);
}

// A long list's own texts are read directly, without a copy of each row's value.
int ComboBox::scanEntries(const QString& text) const {
    if (m_entries != nullptr && model() == m_entries && modelColumn() == 0 &&
        !rootModelIndex().isValid()) {
        if (const std::optional<int> row = m_entries->rowOfText(text)) {
            return *row;
        }
    }
    return findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
}

// The scan compares whole values: an entry that holds no text leaves the list to it.
bool ComboBox::indexEntries() {
    m_entryRows.clear();
    const QAbstractItemModel* entries = model();
    const QModelIndex root = rootModelIndex();
    const int rows = entries->rowCount(root);
    m_entryRows.reserve(rows);
    for (int row = 0; row < rows; ++row) {
        const QVariant value = entries->index(row, modelColumn(), root).data(Qt::DisplayRole);
        if (value.metaType().id() != QMetaType::QString) {
            m_entryRows.clear();
            return false;
        }
        const QString entry = value.toString();
        if (!m_entryRows.contains(entry)) {
            m_entryRows.insert(entry, row);
        }
    }
    return true;
}

void ComboBox::userChose(int) {
    m_typed = false;
    emit Click();
}

void ComboBox::userTyped() {
    m_typed = true;
    emit Change();
}

void ComboBox::setLocked(bool on) {
    m_locked = on;
    if (QLineEdit* edit = lineEdit()) {
        edit->setReadOnly(on);
    }
}

QSize ComboBox::sizeHint() const {
    m_sizeTaken = true;
    return QComboBox::sizeHint();
}

QSize ComboBox::minimumSizeHint() const {
    m_sizeTaken = true;
    return QComboBox::minimumSizeHint();
}

// The list's frame is a window of its own among the box's children.
bool ComboBox::listBuilt() const {
    const QObjectList& kids = children();
    return std::any_of(kids.cbegin(), kids.cend(), [](const QObject* child) {
        return child->isWidgetType() && static_cast<const QWidget*>(child)->isWindow();
    });
}

// Qt passes the box's colours on to its editor only once the list is built; the editor shows
// them from the start. A font change before then leaves the list to be built when it is first
// needed, when it takes the box's font as it is then; Qt would build it at once only to give it
// the font. The edit field is placed again for the new font as Qt places it. Once built, a closed
// list would be laid out again row by row at each font change, thousands of rows in some boxes:
// it is laid out as rows of the first row's size then, and laid out truly when it opens.
void ComboBox::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange && !m_sizeTaken && !listBuilt()) {
        QResizeEvent same(size(), size());
        QComboBox::resizeEvent(&same);
        QWidget::changeEvent(event);
        return;
    }
    auto* list = event->type() == QEvent::FontChange ? qobject_cast<QListView*>(view()) : nullptr;
    if (list != nullptr && !list->isVisible() && !list->uniformItemSizes()) {
        list->setUniformItemSizes(true);
        QComboBox::changeEvent(event);
        list->setUniformItemSizes(false);
        m_listLayoutStale = true;
        return;
    }
    QComboBox::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) {
        if (QLineEdit* edit = lineEdit()) {
            edit->setPalette(palette());
        }
    }
}

void ComboBox::showPopup() {
    readyList();
    emit DropDown();
    if (!m_locked) {
        QComboBox::showPopup();
    }
}

// Enter takes no action of the combo's own: it neither chooses an entry nor adds one.
void ComboBox::keyPressEvent(QKeyEvent* event) {
    keys::route(
        this, event, [this](int& code, int shift) { emit KeyDown(code, shift); },
        [this](int& ascii) { emit KeyPress(ascii); },
        [this](QKeyEvent* key) {
            if (!m_locked && key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) {
                QComboBox::keyPressEvent(key);
            }
        });
}

void ComboBox::keyReleaseEvent(QKeyEvent* event) {
    keys::routeRelease(
        this, event, [this](int& code, int shift) { emit KeyUp(code, shift); },
        [this](QKeyEvent* key) { QComboBox::keyReleaseEvent(key); });
}

void ComboBox::inputMethodEvent(QInputMethodEvent* event) {
    if (m_locked) {
        event->ignore();
        return;
    }
    if (event->commitString().isEmpty()) {
        QComboBox::inputMethodEvent(event);
        return;
    }
    const QPointer<ComboBox> alive(this);
    const QString kept = keys::routeCommitted(this, event->commitString(),
                                              [this](int& ascii) { emit KeyPress(ascii); });
    if (!alive) {
        return;
    }
    QInputMethodEvent changed(event->preeditString(), event->attributes());
    changed.setCommitString(kept, event->replacementStart(), event->replacementLength());
    QComboBox::inputMethodEvent(&changed);
}

// Opening the list moves the keyboard focus into it for a while; the combo keeps the focus as
// far as the windows are concerned.
void ComboBox::focusInEvent(QFocusEvent* event) {
    QComboBox::focusInEvent(event);
    if (!view()->isVisible() && m_focusEvents.raises(event)) {
        emit GotFocus();
    }
}

void ComboBox::focusOutEvent(QFocusEvent* event) {
    QComboBox::focusOutEvent(event);
    if (!view()->isVisible() && m_focusEvents.raises(event)) {
        emit LostFocus();
    }
}

// The wheel goes to the control that has the focus; a combo the pointer merely passes over
// keeps its choice.
void ComboBox::wheelEvent(QWheelEvent* event) {
    if (!hasFocus() || m_locked) {
        event->ignore();
        return;
    }
    QComboBox::wheelEvent(event);
}

}  // namespace platform
