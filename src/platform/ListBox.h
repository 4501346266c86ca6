#pragma once

#include <QListWidget>
#include <QString>
#include <QStringList>

#include "platform/Control.h"
#include "platform/ThreedInput.h"

namespace platform {

// The list box. listIndex is the selected row, -1 for none (with multiSelect, the row that has
// the focus). Click is raised when the user clicks a row (the selected one too) or moves the
// selection with the keys, and when code selects another row; DblClick on a double click, after
// its first Click. Removing the selected row leaves none selected.
class ListBox : public Control<QListWidget> {
    Q_OBJECT
public:
    enum MultiSelect { SingleSelect = 0, SimpleSelect = 1, ExtendedSelect = 2 };

    explicit ListBox(QWidget* parent = nullptr);

    // Inserts at index (0 to listCount); without one, appends.
    void addItem(const QString& item, int index = -1);
    // Appends the rows in order, all in one change of the list.
    void addItems(const QStringList& items);
    void removeItem(int index);
    void clear();
    // Whether clear() and then addItems(rows) would leave the list as it is: those rows as plain
    // texts, none current or selected, scrolled to the start, nothing pressed, hovered or focused.
    bool holdsOnly(const QStringList& rows) const;
    int listCount() const { return count(); }
    QString list(int index) const;
    void setList(int index, const QString& text);
    int itemData(int index) const;
    void setItemData(int index, int data);

    int listIndex() const;
    // False, with nothing changed, for an index outside -1 to listCount - 1.
    bool setListIndex(int index);
    bool selected(int index) const;
    void setSelected(int index, bool on);
    int multiSelect() const { return m_multiSelect; }
    void setMultiSelect(int mode);
    // The row shown at the top.
    int topIndex() const;
    void setTopIndex(int index);

signals:
    void Click();
    void DblClick();
    void GotFocus();
    void LostFocus();
    // A handler that sets the code to 0 drops the key.
    void KeyDown(int& keyCode, int shift);
    void KeyPress(int& keyAscii);
    void KeyUp(int& keyCode, int shift);
    void MouseDown(int button, int shift, double x, double y);
    void MouseMove(int button, int shift, double x, double y);
    void MouseUp(int button, int shift, double x, double y);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    // Changes the rows or the selection without raising Click.
    template <class Change>
    void quietly(Change change);
    void selectionMoved();

    int m_multiSelect = SingleSelect;
    int m_lastIndex = -1;
    bool m_quiet = false;
    bool m_mouseDown = false;
    bool m_doubleClicked = false;
    threed::FocusEvents m_focusEvents;
};

}  // namespace platform
