/*
 * Wires the patient entry panel's controls to their handlers and runs focus, picks and Enter for
 * its fields. A date or measure field is confirmed by a pick, by leaving it or by Enter; these
 * paths meet in Combo1_Check, after the calendar name has been read into Era_Index. Enter moves
 * the focus before it checks, and m_enterLeaving and m_leavePending hold back the lost-focus
 * handling that this move sets off. The two configurations defined here decide how each window's
 * panel differs.
 */
#include "patients/PatientPanel.h"

#include <QApplication>
#include <QLineEdit>
#include <algorithm>

#include "common/FieldColours.h"
#include "common/MainWindowGlobals.h"
#include "patients/BirthFieldRules.h"
#include "patients/PatientFieldRules.h"
#include "patients/PatientFileFields.h"
#include "platform/Beep.h"
#include "platform/KeyCodes.h"
#include "store/TimeText.h"

namespace patients {

namespace {

using platform::keys::kEnter;
using store::trimBlanks;

// A combo's editor is a child widget and may hold the focus in its place, so descendants count
// too. With no focused widget the result is false.
bool panelHoldsFocus(const QWidget& field) {
    const QWidget* focused = QApplication::focusWidget();
    return focused == &field || field.isAncestorOf(focused);
}

// The trim and the two-decimal rule that a pick and a leave start with; false when a second
// "." refused the text, which empties the field and keeps the focus there.
bool panelPointRuleKeeps(platform::ComboBox& field) {
    const patients::fields::Confirmed confirmed = patients::fields::trimTwoDecimals(field.text());
    if (confirmed.refused) {
        field.setText(QString());
        platform::Beep();
        field.setFocus();
        return false;
    }
    field.setText(confirmed.text);
    return true;
}

}  // namespace

const PanelConfig kRegistrationPanel{.birthCaption = QStringLiteral("生年月日"),
                                     .calendarTakesKeys = false,
                                     .comment = false,
                                     .searchButtons = true,
                                     .variantFutureLineOnEnter = false,
                                     .emptiesCutYearOnEnter = true,
                                     .newNameCheck = true};
const PanelConfig kChangePanel{.birthCaption = QStringLiteral("誕生日"),
                               .calendarTakesKeys = true,
                               .comment = true,
                               .searchButtons = false,
                               .variantFutureLineOnEnter = true,
                               .emptiesCutYearOnEnter = false,
                               .newNameCheck = false};

// The configuration is kept by reference and must outlive the panel, as the two constants above
// do. connectHandlers needs the controls, whose pointers start as null, so it follows the layout.
PatientPanel::PatientPanel(QWidget* parent, const PanelConfig& config)
    : platform::Frame(parent), m_config(config) {
    layoutFields();
    setTabOrder();
    setInputModes();
    connectHandlers();
}

void PatientPanel::connectHandlers() {
    using platform::ComboBox;
    Combo1.connectEach(&ComboBox::GotFocus, [this](int i) { Combo1_GotFocus(i); });
    Combo1.connectEach(&ComboBox::DropDown, [this](int i) { Combo1_DropDown(i); });
    Combo1.connectEach(&ComboBox::Click, [this](int i) { Combo1_Click(i); });
    Combo1.connectEach(&ComboBox::KeyDown,
                       [this](int i, int& code, int shift) { Combo1_KeyDown(i, code, shift); });
    Combo1.connectEach(&ComboBox::KeyPress,
                       [this](int i, int& ascii) { Combo1_KeyPress(i, ascii); });
    Combo1.connectEach(&ComboBox::LostFocus, [this](int i) { Combo1_LostFocus(i); });
    connect(Timer4, &platform::Timer::Tick, this, &PatientPanel::Timer4_Timer);

    using platform::TextBox;
    Text2.connectEach(&TextBox::Click, [this](int i) { Text2_Click(i); });
    Text2.connectEach(&TextBox::GotFocus, [this](int i) { Text2_GotFocus(i); });
    Text2.connectEach(&TextBox::KeyDown,
                      [this](int i, int& code, int shift) { Text2_KeyDown(i, code, shift); });
    Text2.connectEach(&TextBox::KeyPress, [this](int i, int& ascii) { Text2_KeyPress(i, ascii); });
    Text2.connectEach(&TextBox::LostFocus, [this](int i) { Text2_LostFocus(i); });
    connect(&Text2[1], &TextBox::Change, this, &PatientPanel::Name_Typed);
    connect(Text3, &TextBox::KeyPress, this, &PatientPanel::Text3_KeyPress);

    // The three staff boxes share their handlers; each lambda copies the pointer, because the loop
    // variable is gone when a signal arrives.
    for (ComboBox* staff : {Combo2, Combo3, Combo4}) {
        connect(staff, &ComboBox::GotFocus, this, [this, staff] { Staff_GotFocus(*staff); });
        connect(staff, &ComboBox::DropDown, this,
                [staff] { staff->setBackColor(mainwindow::kFieldFocusColour); });
        connect(staff, &ComboBox::Click, this, [this, staff] { Staff_Click(*staff); });
        connect(staff, &ComboBox::KeyDown, this,
                [this, staff](int& code, int) { Staff_KeyDown(*staff, code); });
        connect(staff, &ComboBox::KeyPress, this, &PatientPanel::Storable_KeyPress);
        connect(staff, &ComboBox::LostFocus, this, [this, staff] { Staff_LostFocus(*staff); });
    }

    SSOption2.connectEach(&platform::SSOption::Click, [this](int i) { SSOption2_Click(i); });
    SSOption2.connectEach(&platform::SSOption::KeyDown, [this](int i, int& code, int shift) {
        SSOption2_KeyDown(i, code, shift);
    });

    // A panel without the comment box has a null Text1.
    if (Text1 != nullptr) {
        connect(Text1, &TextBox::GotFocus, this, &PatientPanel::Text1_GotFocus);
        connect(Text1, &TextBox::KeyDown, this, &PatientPanel::Text1_KeyDown);
        connect(Text1, &TextBox::KeyPress, this, &PatientPanel::Storable_KeyPress);
        connect(Text1, &TextBox::LostFocus, this, &PatientPanel::Text1_LostFocus);
    }
}

// The Enter chain is a ring: ID, name, calendar, year, month, day, height, weight, (comment),
// department, doctor, physiotherapist and back to the ID.
QWidget* PatientPanel::Enter_Next(QWidget* field) {
    std::vector<QWidget*> ring{&Text2[0],  &Text2[1],  &Combo1[5], &Combo1[0],
                               &Combo1[1], &Combo1[2], &Combo1[3], &Combo1[4]};
    if (Text1 != nullptr) {
        ring.push_back(Text1);
    }
    // Combo4 stands before Combo3 because the doctor comes before the physiotherapist. With a
    // comment box the weight leads to Text1 and then to Combo2; without one it leads straight to
    // Combo2.
    ring.insert(ring.end(), {Combo2, Combo4, Combo3});
    const auto at = std::find(ring.begin(), ring.end(), field);
    // A field outside the ring has no successor, and Enter_Move then leaves the focus alone.
    if (at == ring.end()) {
        return nullptr;
    }
    return std::next(at) == ring.end() ? ring.front() : *std::next(at);
}

void PatientPanel::Enter_Move(QWidget* field) {
    if (QWidget* next = Enter_Next(field)) {
        next->setFocus();
    }
}

void PatientPanel::Birth_Era_Detect() {
    // A text that eraOfName does not recognise keeps the earlier Era_Index, so years go on being
    // read in the calendar last named.
    if (const std::optional<int> era = birth::eraOfName(trimBlanks(Combo1[5].text()))) {
        Era_Index = *era;
    }
}

// The field comes with its text selected, so what the operator types replaces a value the
// window put there (the latest year of a calendar just picked) instead of running on from it.
void PatientPanel::Combo1_GotFocus(int Index) {
    platform::ComboBox& field = Combo1[Index];
    g_Focus_Text = trimBlanks(field.text());
    field.setText(g_Focus_Text);
    field.setBackColor(mainwindow::kFieldFocusColour);
    // Selecting comes after setText, which would drop a selection made earlier.
    if (QLineEdit* edit = field.lineEdit()) {
        edit->selectAll();
    }
}

void PatientPanel::Combo1_DropDown(int Index) {
    Deferred_Check_Drop(Index);
    Combo1[Index].setBackColor(mainwindow::kFieldFocusColour);
}

void PatientPanel::Combo1_Click(int Index) {
    // The calendar is read first: a pick in Combo1[5] must set Era_Index before Combo1_Check
    // refills the year list from it. For "明治" the index becomes 4 and the list is built for that
    // era.
    Birth_Era_Detect();
    platform::ComboBox& field = Combo1[Index];
    field.setBackColor(platform::syscolor::kWindowBackground);
    if (panelPointRuleKeeps(field)) {
        Combo1_Check(Index, Trigger::Pick);
    }
}

// A field that Enter leaves is checked for its Enter first; its leave follows once the focus
// has really gone, so that a refusal by Enter can bring it back.
void PatientPanel::Combo1_LostFocus(int Index) {
    Combo1[Index].setBackColor(platform::syscolor::kWindowBackground);
    // This event arrives while Combo1_KeyDown is still inside Enter_Move, so the leave is only
    // noted and Combo1_KeyDown decides whether it runs.
    if (Index == m_enterLeaving) {
        m_leavePending = true;
        return;
    }
    Combo1_Leave(Index);
}

void PatientPanel::Combo1_Leave(int Index) {
    if (!panelPointRuleKeeps(Combo1[Index])) {
        return;
    }
    Birth_Era_Detect();
    // The calendar field has no check on leaving; reading its era above is enough.
    if (Index != 5) {
        Combo1_Check(Index, Trigger::Leave);
    }
}

// Enter in the year field, index 0, moves the focus to the month, and the lost-focus event only
// sets m_leavePending. The Enter check then runs on the year. If the focus stays on the month,
// Combo1_Leave follows and checks the year again as a leave; if the check calls the focus back,
// the pending leave is dropped and the operator stays in the year.
void PatientPanel::Combo1_KeyDown(int Index, int& KeyCode, int /*Shift*/) {
    Birth_Era_Detect();
    if (KeyCode != kEnter) {
        return;
    }
    g_Focus_Text = QStringLiteral("*");
    // Only what is already pending runs; the virtual clock is not moved on.
    QCoreApplication::processEvents();
    platform::ComboBox& field = Combo1[Index];
    m_enterLeaving = Index;
    m_leavePending = false;
    Enter_Move(&field);
    // Cleared before the check: when the check takes the focus back, a Combo1 field that Enter had
    // reached loses it and runs its own leave at once.
    m_enterLeaving = -1;
    if (Index != 5) {
        Combo1_Check(Index, Trigger::Enter);
    }
    if (m_leavePending && !panelHoldsFocus(field)) {
        m_leavePending = false;
        Combo1_Leave(Index);
    }
    m_leavePending = false;
}

void PatientPanel::SSOption2_Click(int Index) {
    SSOption2[Index].setValue(true);
    Sex_Index = Index;
}

// Any key on a sex option moves on without choosing: from "男性" to "女性", from there to the
// birth year.
void PatientPanel::SSOption2_KeyDown(int Index, int& KeyCode, int /*Shift*/) {
    if (Index == 0) {
        SSOption2[1].setFocus();
    } else {
        Combo1[0].setFocus();
    }
    KeyCode = 0;
}

void PatientPanel::Texts_Show(const PatientEntry& entry) {
    Text2[0].setText(entry.id);
    Text2[1].setText(entry.name);
    Combo4->setText(entry.doctor);
    Combo2->setText(entry.department);
    Combo3->setText(entry.therapist);
    Combo1[4].setText(entry.weight);
    Combo1[3].setText(entry.height);
    // A height and weight that give no index empty the caption, where Bmi_Show would keep the old
    // one.
    Label58->setCaption(
        patients::fields::bmiCaption(entry.height, entry.weight).value_or(QString()));
}

}  // namespace patients
