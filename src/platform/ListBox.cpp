/*
 * Wraps Qt's list widget so that code and user change the selection through separate paths, each
 * deciding for itself when Click is raised. Changes from code run inside quietly(), which mutes
 * selectionMoved(); setListIndex() and setSelected() then raise Click themselves. Changes by key
 * reach selectionMoved() through Qt's signal, and those by left button wait for the release. The
 * paths share m_lastIndex, the listIndex last accounted for, which tells a real move from a
 * repeated one.
 */
#include "platform/ListBox.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>

#include "platform/KeyEvents.h"
#include "platform/ThreedInput.h"

namespace platform {

ListBox::ListBox(QWidget* parent) : Control<QListWidget>(parent) {
    setColours(syscolor::kWindowBackground, syscolor::kWindowText);
    setMouseTracking(true);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setMultiSelect(SingleSelect);
    connect(this, &QListWidget::itemSelectionChanged, this, &ListBox::selectionMoved);
}

// Calls must not nest: the inner one would lift m_quiet while the outer change is still running.
// Taking over the new listIndex afterwards keeps a later key or click from counting this change as
// the user's.
template <class Change>
void ListBox::quietly(Change change) {
    m_quiet = true;
    change();
    m_quiet = false;
    m_lastIndex = listIndex();
}

void ListBox::addItem(const QString& item, int index) {
    // -1 appends and count() is a valid place to insert; anything else outside the rows is
    // ignored.
    if (index < -1 || index > count()) {
        return;
    }
    quietly([&] { insertItem(index < 0 ? count() : index, item); });
}

void ListBox::addItems(const QStringList& items) {
    quietly([&] { QListWidget::addItems(items); });
}

void ListBox::removeItem(int index) {
    if (index < 0 || index >= count()) {
        return;
    }
    quietly([&] {
        // Dropping the current row first keeps Qt from moving it, and the selection with it, to a
        // neighbour of the removed row.
        if (currentRow() == index) {
            setCurrentRow(-1);
        }
        // takeItem() gives up ownership of the row, so it has to be deleted here.
        delete takeItem(index);
    });
}

void ListBox::clear() {
    quietly([&] { QListWidget::clear(); });
}

// Emptying ends a press, a hover, a focused search and the current row, resets the view's
// scrolling, and drops every role, flag, hidden row and widget the rows took after they were
// added.
bool ListBox::holdsOnly(const QStringList& rows) const {
    const QWidget* focus = QApplication::focusWidget();
    // The count is compared first, so every item(row) in the loop below exists.
    if (count() != rows.size() || m_lastIndex != -1 || m_mouseDown || m_doubleClicked ||
        state() != NoState || (focus != nullptr && (focus == this || isAncestorOf(focus))) ||
        underMouse() || currentIndex().isValid() || selectionModel()->hasSelection() ||
        verticalScrollBar()->value() != 0 || horizontalScrollBar()->value() != 0) {
        return false;
    }
    // The flags of a newly made item are the measure for a row that nobody changed.
    static const Qt::ItemFlags fresh = QListWidgetItem().flags();
    for (int row = 0; row < rows.size(); ++row) {
        const QListWidgetItem* entry = item(row);
        const QModelIndex at = model()->index(row, 0);
        const QVariant text = entry->data(Qt::DisplayRole);
        // A single role means the text alone; a row given a value by setItemData() holds a second
        // one and fails.
        if (text.metaType().id() != QMetaType::QString || text.toString() != rows.at(row) ||
            entry->flags() != fresh || isRowHidden(row) || indexWidget(at) != nullptr ||
            isPersistentEditorOpen(at) || model()->itemData(at).size() != 1) {
            return false;
        }
    }
    return true;
}

// item() gives null for an index outside the rows, so the readers by index return an empty text, 0
// or false, and the setters do nothing.
QString ListBox::list(int index) const {
    const QListWidgetItem* row = item(index);
    return row ? row->text() : QString();
}

void ListBox::setList(int index, const QString& text) {
    if (QListWidgetItem* row = item(index)) {
        row->setText(text);
    }
}

int ListBox::itemData(int index) const {
    const QListWidgetItem* row = item(index);
    return row ? row->data(Qt::UserRole).toInt() : 0;
}

void ListBox::setItemData(int index, int data) {
    if (QListWidgetItem* row = item(index)) {
        row->setData(Qt::UserRole, data);
    }
}

int ListBox::listIndex() const {
    if (m_multiSelect != SingleSelect) {
        return currentRow();
    }
    // The current row may be unselected, so a single-selection list asks the selection and not
    // currentRow().
    const QList<QListWidgetItem*> rows = selectedItems();
    return rows.isEmpty() ? -1 : row(rows.front());
}

bool ListBox::setListIndex(int index) {
    if (index < -1 || index >= count()) {
        return false;
    }
    // Read before the change, as quietly() overwrites m_lastIndex. With row 2 selected,
    // setListIndex(2) returns true without a Click, while setListIndex(3) raises one.
    const int before = listIndex();
    quietly([&] {
        if (m_multiSelect != SingleSelect) {
            // NoUpdate moves the focus row only and leaves the selected rows alone.
            setCurrentRow(index, QItemSelectionModel::NoUpdate);
        } else if (index < 0) {
            clearSelection();
            setCurrentRow(-1);
        } else {
            setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
        }
    });
    if (listIndex() != before) {
        emit Click();
    }
    return true;
}

bool ListBox::selected(int index) const {
    const QListWidgetItem* row = item(index);
    return row && row->isSelected();
}

// In a single-selection list, selecting a row makes it the listIndex; in a multi-selection
// list it adds the row to the selection. Click is raised when the selection changes.
void ListBox::setSelected(int index, bool on) {
    QListWidgetItem* row = item(index);
    if (!row || row->isSelected() == on) {
        return;
    }
    if (m_multiSelect == SingleSelect) {
        // setListIndex() raises the Click itself, hence the return before the one below.
        setListIndex(on ? index : -1);
        return;
    }
    quietly([&] { row->setSelected(on); });
    emit Click();
}

void ListBox::setMultiSelect(int mode) {
    // Unknown modes fall back to SingleSelect. The mode is stored before quietly() runs, because
    // listIndex(), read at its end, depends on it.
    m_multiSelect = (mode == SimpleSelect || mode == ExtendedSelect) ? mode : SingleSelect;
    quietly([&] {
        setSelectionMode(m_multiSelect == SimpleSelect     ? QAbstractItemView::MultiSelection
                         : m_multiSelect == ExtendedSelect ? QAbstractItemView::ExtendedSelection
                                                           : QAbstractItemView::SingleSelection);
    });
}

int ListBox::topIndex() const {
    // The row is -1 when none lies at the viewport's top-left corner, as in an empty list.
    return indexAt(QPoint(0, 0)).row();
}

void ListBox::setTopIndex(int index) {
    if (QListWidgetItem* row = item(index)) {
        scrollToItem(row, QAbstractItemView::PositionAtTop);
    }
}

// The keys move the selection; each move raises Click.
void ListBox::selectionMoved() {
    // While the left button is down, the Click is left to mouseReleaseEvent(), and m_lastIndex
    // keeps its value from before the press.
    if (m_quiet || m_mouseDown) {
        return;
    }
    const int now = listIndex();
    // With multiple selection a row can be toggled while the focus row stays, so there an
    // unchanged index still raises Click.
    if (m_multiSelect == SingleSelect && now == m_lastIndex) {
        return;
    }
    m_lastIndex = now;
    emit Click();
}

void ListBox::keyPressEvent(QKeyEvent* event) {
    keys::route(
        this, event, [this](int& code, int shift) { emit KeyDown(code, shift); },
        [this](int& ascii) { emit KeyPress(ascii); },
        [this](QKeyEvent* key) { QListWidget::keyPressEvent(key); });
}

void ListBox::keyReleaseEvent(QKeyEvent* event) {
    keys::routeRelease(
        this, event, [this](int& code, int shift) { emit KeyUp(code, shift); },
        [this](QKeyEvent* key) { QListWidget::keyReleaseEvent(key); });
}

void ListBox::focusInEvent(QFocusEvent* event) {
    QListWidget::focusInEvent(event);
    if (m_focusEvents.raises(event)) {
        emit GotFocus();
    }
}

void ListBox::focusOutEvent(QFocusEvent* event) {
    QListWidget::focusOutEvent(event);
    if (m_focusEvents.raises(event)) {
        emit LostFocus();
    }
}

namespace {
// Mouse positions arrive relative to the viewport; mapping them to the list counts its frame in
// before the change to twips.
QPointF twipsIn(const QListWidget* list, const QMouseEvent* event) {
    return QPointF(list->viewport()->mapTo(list, event->position().toPoint())) * kTwipsPerPixel;
}
}  // namespace

void ListBox::mousePressEvent(QMouseEvent* event) {
    // Set before Qt handles the press, since that is where the selection moves and
    // selectionMoved() would raise Click too early.
    if (event->button() == Qt::LeftButton) {
        m_mouseDown = true;
    }
    QListWidget::mousePressEvent(event);
    const QPointF at = twipsIn(this, event);
    emit MouseDown(threed::mouseButtonCode(event->button()), threed::shiftCode(event->modifiers()),
                   at.x(), at.y());
}

void ListBox::mouseMoveEvent(QMouseEvent* event) {
    QListWidget::mouseMoveEvent(event);
    const QPointF at = twipsIn(this, event);
    emit MouseMove(threed::mouseButtonCode(event->buttons()), threed::shiftCode(event->modifiers()),
                   at.x(), at.y());
}

// A left click on a row raises Click, also on the row already selected; so does a press that
// moved the selection and was released off the rows.
void ListBox::mouseReleaseEvent(QMouseEvent* event) {
    // m_mouseDown is still set here, so a selection change that Qt makes on release raises no
    // Click of its own.
    QListWidget::mouseReleaseEvent(event);
    const QPointF at = twipsIn(this, event);
    emit MouseUp(threed::mouseButtonCode(event->button()), threed::shiftCode(event->modifiers()),
                 at.x(), at.y());
    if (event->button() != Qt::LeftButton || !m_mouseDown) {
        return;
    }
    m_mouseDown = false;
    const int now = listIndex();
    // Pressing on row 1, dragging to row 3 and releasing below the last row still clicks, because
    // now is 3 and m_lastIndex is 1. The release that ends a double click raises none.
    const bool click =
        !m_doubleClicked && (itemAt(event->position().toPoint()) || now != m_lastIndex);
    m_doubleClicked = false;
    // The state is settled before Click, so a handler that changes the list starts from the new
    // index.
    m_lastIndex = now;
    if (click) {
        emit Click();
    }
}

void ListBox::mouseDoubleClickEvent(QMouseEvent* event) {
    QListWidget::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton) {
        // Qt sends this event in place of the second press, so the flag is set here too; without
        // it the release would return early and leave m_doubleClicked set for the next click.
        m_mouseDown = true;
        m_doubleClicked = true;
        emit DblClick();
    }
}

}  // namespace platform
