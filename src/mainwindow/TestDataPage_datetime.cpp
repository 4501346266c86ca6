/*
 * Lets the operator change the start time (Combo2) and the test date (Combo3) of the shown file
 * and moves the recording's end along with them. On focus the text is normalised and remembered
 * twice: in g_Focus_Text for putting it back, and in an at-focus global as the base for the shift.
 * Choosing an entry, or Enter on a valid text, asks for confirmation before the end labels are
 * changed. On leaving a field, g_Focus_Text decides: "*" keeps the text in the box, anything else
 * is written back over it.
 */
#include "common/FieldColours.h"
#include "common/MainWindowGlobals.h"
#include "common/StoreMessages.h"
#include "mainwindow/TestDataFrame.h"
#include "graphs/GraphPanel.h"
#include "mainwindow/TestDataPage.h"
#include "platform/Beep.h"
#include "platform/Clock.h"
#include "platform/Colors.h"
#include "store/ShownTest.h"
#include "store/TestDateChange.h"
#include "store/TimeText.h"

namespace {

using platform::colour::kWhite;

// Line 1 of the change questions: the kind of the shown file and the patient's name.
QString changeQuestionLine(mainwindow::TestDataFrame& f, mainwindow::TestDataPage& page) {
    return store::trimBlanks(f.Label23()[5].caption()) + QStringLiteral("  名前  ： ") +
           store::trimBlanks(page.Text2[1].text());
}

// A disabled button is passed over and the focus stays where it is.
void focusSaveButton(mainwindow::TestDataFrame& f) {
    if (f.Command6()->enabled()) {
        f.Command6()->setFocus();
    }
}

}  // namespace

namespace mainwindow {

// The date and start-time fields of the date-change frame.
void TestDataPage::connectDateFields() {
    connect(Combo2, &platform::ComboBox::GotFocus, this, &TestDataPage::Combo2_GotFocus);
    connect(Combo2, &platform::ComboBox::Click, this, &TestDataPage::Combo2_Click);
    connect(Combo2, &platform::ComboBox::KeyDown, this, &TestDataPage::Combo2_KeyDown);
    connect(Combo2, &platform::ComboBox::KeyPress, this, &TestDataPage::Combo2_KeyPress);
    connect(Combo2, &platform::ComboBox::LostFocus, this, &TestDataPage::Combo2_LostFocus);
    // Both boxes share one DropDown handler, so the lambda tells it which box to colour.
    connect(Combo2, &platform::ComboBox::DropDown, this, [this] { Combo_DropDown(Combo2); });
    connect(Combo3, &platform::ComboBox::GotFocus, this, &TestDataPage::Combo3_GotFocus);
    connect(Combo3, &platform::ComboBox::Click, this, &TestDataPage::Combo3_Click);
    connect(Combo3, &platform::ComboBox::KeyDown, this, &TestDataPage::Combo3_KeyDown);
    connect(Combo3, &platform::ComboBox::KeyPress, this, &TestDataPage::Combo3_KeyPress);
    connect(Combo3, &platform::ComboBox::LostFocus, this, &TestDataPage::Combo3_LostFocus);
    connect(Combo3, &platform::ComboBox::DropDown, this, [this] { Combo_DropDown(Combo3); });
}

void TestDataPage::Combo_DropDown(platform::ComboBox* field) {
    field->setBackColor(mainwindow::kFieldFocusColour);
}

// The normalised text goes back into the box first, so the box, the text to restore and the base
// of the shift all agree.
void TestDataPage::Combo2_GotFocus() {
    const QString t = store::formatTimeText(store::trimBlanks(Combo2->text()));
    Combo2->setText(t);
    g_Focus_Text = t;
    g_Start_Time_At_Focus = t;
}

void TestDataPage::Combo3_GotFocus() {
    const QString t = store::formatDateText(store::trimBlanks(Combo3->text()));
    Combo3->setText(t);
    g_Focus_Text = t;
    g_Test_Date_At_Focus = t;
}

// The fields change only by choosing an entry: typed characters are dropped.
void TestDataPage::Combo2_KeyPress(int& KeyAscii) {
    // Zeroing KeyAscii swallows the character. A code that is already 0 passes without a beep.
    if (KeyAscii != 0) {
        KeyAscii = 0;
        platform::Beep();
    }
}

void TestDataPage::Combo3_KeyPress(int& KeyAscii) {
    Combo2_KeyPress(KeyAscii);
}

// A choice the operator declined is undone here, because g_Focus_Text then still holds the text
// from GotFocus.
void TestDataPage::Combo2_LostFocus() {
    Combo2->setBackColor(kWhite);
    if (g_Focus_Text != QStringLiteral("*")) {
        Combo2->setText(store::trimBlanks(g_Focus_Text));
    }
}

void TestDataPage::Combo3_LostFocus() {
    Combo3->setBackColor(kWhite);
    if (g_Focus_Text != QStringLiteral("*")) {
        Combo3->setText(store::trimBlanks(g_Focus_Text));
    }
}

void TestDataPage::Combo2_Click() {
    if (storemessages::ask(QStringLiteral(" 時間"), changeQuestionLine(f, *this),
                           QStringLiteral("の 測定開始時刻 を変更します。")) != 1) {
        return;
    }
    g_Start_Time_Changed = 1;
    // The end moves from the time at focus to the newly chosen one. Time and date come back
    // together and both labels are replaced, so they stay one consistent moment.
    const store::RecordingEnd end = store::shiftEndForStartTime(
        g_Start_Time_At_Focus, Combo2->text(), {Label24[2].caption(), Label24[1].caption()});
    Label24[2].setCaption(end.time);
    Label24[1].setCaption(end.date);
    // Set before the focus moves to the save button: leaving the box runs Combo2_LostFocus, which
    // would otherwise write the old time back.
    g_Focus_Text = QStringLiteral("*");
    focusSaveButton(f);
}

void TestDataPage::Combo3_Click() {
    if (storemessages::ask(QStringLiteral(" 日付"), changeQuestionLine(f, *this),
                           QStringLiteral("の 検査日 を変更します。") + QString(9, u' ')) != 1) {
        return;
    }
    // A new test date shifts only the end date; the end time in Label24[2] stays as it is.
    Label24[1].setCaption(
        store::shiftEndDateForTestDate(g_Test_Date_At_Focus, Combo3->text(), Label24[1].caption()));
    focusSaveButton(f);
    g_Focus_Text = QStringLiteral("*");
}

void TestDataPage::Combo2_KeyDown(int& KeyCode, int) {
    if (KeyCode != 13) {
        return;
    }
    if (store::isValidStartTimeText(Combo2->text())) {
        Combo2_Click();
        g_Focus_Text = QStringLiteral("*");
        return;
    }
    storemessages::notify(QStringLiteral(" 開始時間"),
                          QStringLiteral("HH:MM:SS の形式で入力します。"));
    Combo2->setText(QString());
    Combo2->setFocus();
}

void TestDataPage::Combo3_KeyDown(int& KeyCode, int) {
    if (KeyCode != 13) {
        return;
    }
    // The check is given the current year from the platform clock.
    if (store::isValidTestDateText(Combo3->text(), platform::clock().today().year())) {
        Combo3_Click();
        g_Focus_Text = QStringLiteral("*");
        return;
    }
    // A text in the wrong form is discarded, and the operator starts again from an empty field.
    storemessages::notify(QStringLiteral(" 検査日"),
                          QStringLiteral("YYYY/MM/DD の形式で入力します。"));
    Combo3->setText(QString());
    Combo3->setFocus();
}

}  // namespace mainwindow
