#include <QApplication>
#include <QLineEdit>
#include <array>
#include <vector>

#include "common/LongRecWindowSettings.h"
#include "common/MainWindowSettings.h"
#include "common/ParamWindowSettings.h"
#include "common/PickListWindow.h"
#include "common/SettingsGlobals.h"
#include "common/SkipOnFailure.h"
#include "platform/Clock.h"
#include "settings/ParamLoadControls.h"
#include "settings/ParamLoadRules.h"
#include "settings/ParamLoadRules_III_IV.h"
#include "settings/ParamLoad_III_IV_Steps.h"

namespace settings {

namespace {

using shell::skipOnFailure;

// Emptying a drop-down combo's list empties its text too, so the text is held aside and put
// back, trimmed.
void emptyKeepingText(platform::ComboBox& box) {
    const QString held = trimmed(box.text());
    box.clear();
    box.setText(held);
}

// What emptying the combo and filling it with the rows would leave: the rows, none chosen, the
// text trimmed with the caret at its start, nothing to undo. A focused editor may hold an input
// method's composition, which emptying ends; the undo queries answer only while it is editable.
bool holdsAlready(const platform::ComboBox& box, const QStringList& rows) {
    const QLineEdit* edit = box.lineEdit();
    // The focus is asked of the application: a widget's own answer first climbs to its window.
    const QWidget* focus = QApplication::focusWidget();
    if (edit == nullptr || box.currentIndex() != -1 || box.listCount() != rows.size() ||
        (focus != nullptr && (focus == &box || box.isAncestorOf(focus))) || edit->isReadOnly() ||
        edit->isModified() || edit->cursorPosition() != 0 || edit->hasSelectedText() ||
        edit->isUndoAvailable() || edit->isRedoAvailable()) {
        return false;
    }
    for (int row = 0; row < rows.size(); ++row) {
        if (box.list(row) != rows.at(row) || box.QComboBox::itemData(row).isValid()) {
            return false;
        }
    }
    const QString text = edit->text();
    return text == trimmed(text);
}

// Empties the combo keeping its text, unless it already holds exactly `rows`; whether it did.
bool emptyUnlessHolding(platform::ComboBox& box, const QStringList& rows) {
    if (holdsAlready(box, rows)) {
        return false;
    }
    emptyKeepingText(box);
    return true;
}

using PickColumns = std::array<QStringList, 5>;

// The staff, diagnosis and comment columns as the lists offer them.
PickColumns pickColumns() {
    PickColumns columns;
    for (int column = 0; column <= 4; ++column) {
        columns[column] = offeredRows(g_Pick_Lists.at(column));
    }
    return columns;
}

// The main window's lists are emptied before the windows catch up and filled after, like the
// others; one that already holds its rows is left as it is.
void emptyMainWindowCombos(const PickColumns& columns) {
    skipOnFailure([&] {
        common::MainWindowSettings& window = common::mainWindow();
        platform::ComboBox& diagnosisBox = *window.pickListCombo(3);
        const QString diagnosis = trimmed(diagnosisBox.text());
        diagnosisBox.setText(diagnosis);
        g_Diagnosis_Text = diagnosis;
        for (const int column : {3, 0, 2, 1}) {
            emptyUnlessHolding(*window.pickListCombo(column), columns[column]);
        }
    });
}

void emptyRtCaptureCombos(const PickColumns& columns) {
    skipOnFailure([&] {
        for (const auto& [column, box] : common::rtCapturePickLists().pickListBoxes().combos) {
            emptyUnlessHolding(*box, columns[column]);
        }
    });
}

// The editor lists every entry of its column, gaps passed over; one that lists them already is
// left as it is.
void fillEditor() {
    skipOnFailure([] {
        common::ParamWindowSettings& window = common::paramWindow();
        window.showPickListRows(offeredRows(g_Pick_Lists.at(g_Pick_List_Shown)));
    });
    skipOnFailure([] { common::paramWindow().showPickListChoice(g_Pick_List_Shown); });
}

// The staff and comment lists of the other windows, emptied and rebuilt row by row; a window
// that cannot be had is left out and the others are still filled. A combo or list that already
// holds its rows is left as it is.
void refillOtherWindows() {
    const PickColumns columns = pickColumns();
    std::array<std::vector<platform::ComboBox*>, 5> combos;
    std::vector<platform::ListBox*> lists;
    const auto offer = [&](int column, platform::ComboBox* box) {
        if (emptyUnlessHolding(*box, columns[column])) {
            combos[column].push_back(box);
        }
    };
    const auto offerComments = [&](platform::ListBox* list) {
        if (!list->holdsOnly(columns[4])) {
            list->clear();
            lists.push_back(list);
        }
    };
    const auto offerAll = [&](const common::PickListBoxes& boxes) {
        for (const auto& [column, box] : boxes.combos) {
            offer(column, box);
        }
        for (platform::ListBox* list : boxes.commentLists) {
            offerComments(list);
        }
    };
    // The main window's combos were emptied before the windows caught up.
    skipOnFailure([&] {
        common::MainWindowSettings& window = common::mainWindow();
        for (int column = 0; column < 4; ++column) {
            platform::ComboBox* box = window.pickListCombo(column);
            if (box->listCount() == 0) {
                combos[column].push_back(box);
            } else {
                offer(column, box);
            }
        }
    });
    skipOnFailure([&] { offerAll(common::rtCapturePickLists().pickListBoxes()); });
    // The registration windows keep what the operator typed, as the main window does.
    skipOnFailure([&] { offerAll(common::registrationPickLists().pickListBoxes()); });
    skipOnFailure([&] { offerAll(common::patientChangePickLists().pickListBoxes()); });
    skipOnFailure([&] { offerAll(common::liveCommentPickLists().pickListBoxes()); });
    skipOnFailure([&] { offerAll(common::longRecWindow().pickListBoxes()); });
    for (int column = 0; column <= 3; ++column) {
        for (platform::ComboBox* box : combos[column]) {
            box->addItems(columns[column]);
        }
    }
    for (platform::ListBox* list : lists) {
        list->addItems(columns[4]);
    }
}

}  // namespace

void loadPickListsIntoWindows() {
    const PickColumns columns = pickColumns();
    emptyMainWindowCombos(columns);
    emptyRtCaptureCombos(columns);
    fillEditor();
    // The windows catch up inside the load; no wait loop, so no pause.
    platform::YieldEvents();
    refillOtherWindows();
}

}  // namespace settings
