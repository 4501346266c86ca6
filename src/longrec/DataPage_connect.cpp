/*
 * Connects the signals of the data page's entry fields and buttons to the page's own handler
 * methods. connectFields is the entry point: it wires the patient panel and then calls the other
 * two methods for the test data and the pick lists. Control arrays go through connectEach, which
 * passes the index of the control that fired, and single controls through a plain connect. Some
 * groups are handed to shared mainwindow helpers, which receive the whole page.
 */
#include "longrec/DataPage.h"
#include "mainwindow/EntryFieldWiring.h"
#include "patients/PatientFieldRules.h"
#include "platform/Colors.h"

using longrec::DataPage;

// Run this once, after the constructor has made the controls: Qt keeps repeated connections, so
// after a second call the handlers would run twice for each event.
void DataPage::connectFields() {
    Text2.connectEach(&platform::TextBox::Click, [this](int i) { Text2_Click(i); });
    Text2.connectEach(&platform::TextBox::GotFocus, [this](int i) { Text2_GotFocus(i); });
    // The key code is passed by reference through the lambda, so a handler can change it for the
    // sender. Taken by value, the change would be lost here. The same holds for the KeyDown and
    // KeyUp lambdas.
    Text2.connectEach(&platform::TextBox::KeyPress,
                      [this](int i, int& ascii) { Text2_KeyPress(i, ascii); });
    Text2.connectEach(&platform::TextBox::KeyDown,
                      [this](int i, int& code, int shift) { Text2_KeyDown(i, code, shift); });
    Text2.connectEach(&platform::TextBox::LostFocus, [this](int i) { Text2_LostFocus(i); });
    // Only the name box gets a Change connection here, because its text is checked while it is
    // being edited and not just when the focus leaves.
    connect(&Text2[patients::fields::Name], &platform::TextBox::Change, this,
            &DataPage::Name_Length_Keep);
    connect(Text8, &platform::TextBox::KeyPress, this, &DataPage::Text8_KeyPress);
    connect(Text8, &platform::TextBox::KeyDown, this, &DataPage::Text8_KeyDown);
    // Text3 has no connection of its own in these methods, so look in this helper before adding
    // one, or a handler may run twice.
    mainwindow::connectCommentBoxes(*this);

    SSOption1.connectEach(&platform::SSOption::GotFocus, [this](int i) { SSOption1_GotFocus(i); });
    SSOption1.connectEach(&platform::SSOption::KeyDown, [this](int i, int& code, int shift) {
        SSOption1_KeyDown(i, code, shift);
    });
    SSOption1.connectEach(&platform::SSOption::LostFocus,
                          [this](int i) { SSOption1_LostFocus(i); });
    // The SSOption2 buttons have a Click handler; the SSOption1 buttons above are wired for focus
    // and keys only.
    SSOption2.connectEach(&platform::SSOption::Click, [this](int i) { SSOption2_Click(i); });
    SSOption2.connectEach(&platform::SSOption::GotFocus, [this](int i) { SSOption2_GotFocus(i); });
    SSOption2.connectEach(&platform::SSOption::KeyDown, [this](int i, int& code, int shift) {
        SSOption2_KeyDown(i, code, shift);
    });
    SSOption2.connectEach(&platform::SSOption::LostFocus,
                          [this](int i) { SSOption2_LostFocus(i); });
    connectTestDataFields();
    connectPickFields();
}

void DataPage::connectTestDataFields() {
    Text9.connectEach(&platform::TextBox::GotFocus, [this](int i) { Text9_GotFocus(i); });
    Text9.connectEach(&platform::TextBox::KeyPress,
                      [this](int i, int& ascii) { Text9_KeyPress(i, ascii); });
    Text9.connectEach(&platform::TextBox::KeyDown,
                      [this](int i, int& code, int shift) { Text9_KeyDown(i, code, shift); });
    Text9.connectEach(&platform::TextBox::LostFocus, [this](int i) { Text9_LostFocus(i); });
    // Text11 and Text12 are not wired line by line here; the helper is given the page for them.
    mainwindow::connectOxygenAndItemBoxes(*this);
    Option7.connectEach(&platform::OptionButton::Click, [this](int i) { Option7_Click(i); });
    Option7.connectEach(&platform::OptionButton::GotFocus, [this](int i) { Option7_GotFocus(i); });
    Option7.connectEach(&platform::OptionButton::KeyDown,
                        [this](int i, int& code, int shift) { Option7_KeyDown(i, code, shift); });
    Option7.connectEach(&platform::OptionButton::LostFocus,
                        [this](int i) { Option7_LostFocus(i); });
    connect(Command5, &platform::CommandButton::Click, this, &DataPage::Command5_Click);
    connect(Command11, &platform::CommandButton::Click, this, &DataPage::Command11_Click);
    connect(Command14, &platform::CommandButton::Click, this, &DataPage::Command14_Click);
    // The lambda copies the pointer. A capture by reference would refer to the loop variable,
    // which is gone by the time the mouse moves over a button.
    for (platform::CommandButton* button : {Command5, Command11, Command14}) {
        connect(button, &platform::CommandButton::MouseMove, this,
                [button] { button->setBackColor(platform::colour::kLightGrey); });
    }
}

void DataPage::connectPickFields() {
    mainwindow::connectPickFocus(*this);
    connect(Combo15, &platform::ComboBox::Click, this, &DataPage::Combo15_Click);
    Combo11.connectEach(&platform::ComboBox::Click, [this](int i) { Combo11_Click(i); });
    Combo11.connectEach(&platform::ComboBox::KeyPress,
                        [this](int i, int& ascii) { Combo11_KeyPress(i, ascii); });
    // Combo12 is wired for both ends of a keystroke: KeyPress can still change the character,
    // while KeyUp comes when the key is released.
    Combo12.connectEach(&platform::ComboBox::KeyPress,
                        [this](int i, int& ascii) { Combo12_KeyPress(i, ascii); });
    Combo12.connectEach(&platform::ComboBox::KeyUp,
                        [this](int i, int& code, int shift) { Combo12_KeyUp(i, code, shift); });
}
