#include <array>
#include <functional>
#include <vector>

#include "common/SkipOnFailure.h"
#include "live/Form7.h"
#include "live/form5.h"
#include "longrec/Form22.h"
#include "mainwindow/Form2.h"
#include "mainwindow/MainWindowGlobals.h"
#include "patients/Form15.h"
#include "patients/Form9.h"
#include "platform/Clock.h"
#include "settings/Form10.h"
#include "settings/ParamLoadControls.h"
#include "settings/ParamLoadRules.h"
#include "settings/ParamLoadRules_III_IV.h"
#include "settings/ParamLoad_III_IV_Steps.h"
#include "settings/SettingsGlobals.h"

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

void emptyMainWindowCombos() {
    skipOnFailure([] {
        Form2& f2 = Forms::Form2();
        const QString diagnosis = trimmed(f2.Combo15->text());
        f2.Combo15->setText(diagnosis);
        g_Diagnosis_Text = diagnosis;
        f2.Combo15->clear();
        const QString department = trimmed(f2.Combo1->text());
        const QString doctor = trimmed(f2.Combo4->text());
        const QString therapist = trimmed(f2.Combo10->text());
        f2.Combo1->clear();
        f2.Combo4->clear();
        f2.Combo10->clear();
        f2.Combo1->setText(department);
        f2.Combo4->setText(doctor);
        f2.Combo10->setText(therapist);
        f2.Combo15->setText(diagnosis);
    });
}

void emptyRtCaptureCombos() {
    skipOnFailure([] {
        form5& f5 = Forms::form5();
        for (platform::ComboBox* box : {f5.Combo2, f5.Combo3, f5.Combo4}) {
            emptyKeepingText(*box);
        }
    });
}

// The editor lists every entry of its column, gaps passed over.
void fillEditor() {
    skipOnFailure([] {
        Form10& f10 = Forms::Form10();
        f10.List3->clear();
        f10.List3->addItems(offeredRows(g_Pick_Lists.at(g_Pick_List_Shown)));
    });
    skipOnFailure([] { selectOption(Forms::Form10().Option2, g_Pick_List_Shown); });
}

// The staff and comment lists of the other windows, emptied and rebuilt row by row; a window
// that cannot be had is left out and the others are still filled.
void refillOtherWindows() {
    using AddRows = std::function<void(const QStringList&)>;
    std::array<std::vector<AddRows>, 5> columns;
    const auto offer = [&columns](int column, auto* list) {
        columns[column].push_back([list](const QStringList& rows) { list->addItems(rows); });
    };
    skipOnFailure([&] {
        Form2& f2 = Forms::Form2();
        offer(0, f2.Combo1);
        offer(1, f2.Combo10);
        offer(2, f2.Combo4);
        offer(3, f2.Combo15);
    });
    skipOnFailure([&] {
        form5& f5 = Forms::form5();
        for (platform::ComboBox* box : {f5.Combo2, f5.Combo3, f5.Combo4}) {
            emptyKeepingText(*box);
        }
        f5.List1->clear();
        offer(0, f5.Combo2);
        offer(1, f5.Combo3);
        offer(2, f5.Combo4);
        offer(4, f5.List1);
    });
    // The registration windows keep what the operator typed, as the main window does.
    skipOnFailure([&] {
        Form9& f9 = Forms::Form9();
        for (platform::ComboBox* box : {f9.Combo2, f9.Combo3, f9.Combo4}) {
            emptyKeepingText(*box);
        }
        offer(0, f9.Combo2);
        offer(1, f9.Combo3);
        offer(2, f9.Combo4);
    });
    skipOnFailure([&] {
        Form15& f15 = Forms::Form15();
        for (platform::ComboBox* box : {f15.Combo2, f15.Combo3, f15.Combo4}) {
            emptyKeepingText(*box);
        }
        offer(0, f15.Combo2);
        offer(1, f15.Combo3);
        offer(2, f15.Combo4);
    });
    skipOnFailure([&] {
        Form7& f7 = Forms::Form7();
        f7.List1->clear();
        offer(4, f7.List1);
    });
    skipOnFailure([&] {
        Form22& f22 = Forms::Form22();
        emptyKeepingText(*f22.Combo15);
        offer(3, f22.Combo15);
    });
    for (int column = 0; column <= 4; ++column) {
        QStringList rows;
        for (int row = 1; row <= 30; ++row) {
            const QString& text = g_Pick_Lists[column][row];
            if (!trimmed(text).isEmpty()) {
                rows.append(text);
            }
        }
        for (const AddRows& add : columns[column]) {
            add(rows);
        }
    }
}

}  // namespace

void loadPickListsIntoWindows() {
    emptyMainWindowCombos();
    emptyRtCaptureCombos();
    fillEditor();
    // The windows catch up inside the load; no wait loop, so no pause.
    platform::YieldEvents();
    refillOtherWindows();
}

}  // namespace settings
