#pragma once

#include <QComboBox>
#include <QHash>
#include <QString>
#include <QStringList>

#include "platform/Control.h"
#include "platform/ThreedInput.h"

namespace platform {

class ComboEntries;

// The combo box: a drop-down combo with an editable text (style 0) or a drop-down list
// (style 2). listIndex is the chosen entry, -1 for none; in a drop-down combo typing a text makes
// it -1. Click is raised when the user chooses an entry (even the one already chosen) and when
// code sets another listIndex; Change when the user types and when code sets another text.
// Adding and removing entries keep the chosen entry; removing it leaves none chosen.
class ComboBox : public Control<QComboBox> {
    Q_OBJECT
public:
    enum Style { DropDownCombo = 0, DropDownList = 2 };

    explicit ComboBox(QWidget* parent = nullptr);
    ~ComboBox() override;

    int style() const { return m_style; }
    void setStyle(int style);

    // Inserts at index (0 to listCount); without one, appends.
    void addItem(const QString& item, int index = -1);
    // Appends the items in order, as addItem for each would, in one insertion.
    void addItems(const QStringList& items);
    void removeItem(int index);
    // Empties the list and the text.
    void clear();
    int listCount() const { return count(); }
    QString list(int index) const { return itemText(index); }
    void setList(int index, const QString& text);
    int itemData(int index) const;
    void setItemData(int index, int data);

    int listIndex() const;
    // False, with nothing changed, for an index outside -1 to listCount - 1.
    bool setListIndex(int index);
    QString text() const;
    // A drop-down list takes only the text of one of its entries and chooses that entry; for
    // any other text it returns false and keeps its choice.
    bool setText(const QString& text);
    // A locked combo shows its text and raises its events but takes no choice or edit.
    bool locked() const { return m_locked; }
    void setLocked(bool on);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void Click();
    void Change();
    void DropDown();
    // The open list was scrolled.
    void Scroll();
    void GotFocus();
    void LostFocus();
    // A handler that sets the code to 0 drops the key.
    void KeyDown(int& keyCode, int shift);
    // 0 drops the typed character; another code types that character instead.
    void KeyPress(int& keyAscii);
    void KeyUp(int& keyCode, int shift);

protected:
    void showPopup() override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Lists from this length on are held in ComboEntries.
    static constexpr int kLongList = 64;

    void watchEntries();
    void makeEditable();
    void readyList();
    bool listBuilt() const;
    // Puts the widget's own current entry and edit text back as this control has them.
    void restore(int index, const QString& editText);
    void userChose(int index);
    void userTyped();
    int findEntry(const QString& text);
    int scanEntries(const QString& text) const;
    bool indexEntries();

    int m_style = DropDownCombo;
    // The typed text of a drop-down combo is chosen from no entry.
    bool m_typed = false;
    bool m_locked = false;
    bool m_scrollWatched = false;
    // The editor's text as the editor last reported it, while there is an editor: reading the
    // editor itself walks through several of Qt's objects.
    bool m_hasEditor = false;
    QString m_editText;
    // Qt keeps the size it first works out until the font changes.
    mutable bool m_sizeTaken = false;
    // The closed list was laid out for a new font with every row of one size.
    bool m_listLayoutStale = false;
    // Searches of the list since it last changed, and the row of each text once searched again.
    int m_searchesSinceChange = 0;
    bool m_entriesIndexed = false;
    QHash<QString, int> m_entryRows;
    ComboEntries* m_entries = nullptr;
    threed::FocusEvents m_focusEvents;
};

}  // namespace platform
