#pragma once

#include <vector>

#include "common/FieldColours.h"
#include "platform/Controls.h"

// The wiring of the entry boxes and pick fields that the main window's test-data page and the
// long-recording window's data page show under the same names, to their handlers of the same
// names.
namespace mainwindow {

// The oxygen flow (Text11) and the test items (Text12).
template <class Page>
void connectOxygenAndItemBoxes(Page& p) {
    p.Text11.connectEach(&platform::TextBox::GotFocus, [&p](int i) { p.Text11_GotFocus(i); });
    p.Text11.connectEach(&platform::TextBox::KeyPress,
                         [&p](int i, int& ascii) { p.Text11_KeyPress(i, ascii); });
    p.Text11.connectEach(&platform::TextBox::KeyDown,
                         [&p](int i, int& code, int shift) { p.Text11_KeyDown(i, code, shift); });
    p.Text11.connectEach(&platform::TextBox::LostFocus, [&p](int i) { p.Text11_LostFocus(i); });
    p.Text12.connectEach(&platform::TextBox::GotFocus, [&p](int i) { p.Text12_GotFocus(i); });
    p.Text12.connectEach(&platform::TextBox::KeyPress,
                         [&p](int i, int& ascii) { p.Text12_KeyPress(i, ascii); });
    p.Text12.connectEach(&platform::TextBox::KeyDown,
                         [&p](int i, int& code, int shift) { p.Text12_KeyDown(i, code, shift); });
    p.Text12.connectEach(&platform::TextBox::LostFocus, [&p](int i) { p.Text12_LostFocus(i); });
}

// The comment boxes (Text3).
template <class Page>
void connectCommentBoxes(Page& p) {
    p.Text3.connectEach(&platform::TextBox::GotFocus, [&p](int i) { p.Text3_GotFocus(i); });
    p.Text3.connectEach(&platform::TextBox::KeyDown,
                        [&p](int i, int& code, int shift) { p.Text3_KeyDown(i, code, shift); });
    p.Text3.connectEach(&platform::TextBox::LostFocus, [&p](int i) { p.Text3_LostFocus(i); });
}

// The staff, diagnosis, smoking and grade pick fields: the focus colours and the Enter chain.
template <class Page>
void connectPickFocus(Page& p) {
    std::vector<platform::ComboBox*> fields{p.Combo1, p.Combo4, p.Combo10, p.Combo15};
    for (const int i : {0, 1}) {
        fields.push_back(&p.Combo11[i]);
        fields.push_back(&p.Combo12[i]);
    }
    for (platform::ComboBox* field : fields) {
        QObject::connect(field, &platform::ComboBox::GotFocus, &p,
                         [&p, field] { p.Pick_GotFocus(*field); });
        QObject::connect(field, &platform::ComboBox::DropDown, &p,
                         [field] { field->setBackColor(kFieldFocusColour); });
        QObject::connect(field, &platform::ComboBox::LostFocus, &p,
                         [&p, field] { p.Pick_LostFocus(*field); });
        QObject::connect(field, &platform::ComboBox::KeyDown, &p,
                         [&p, field](int& code, int) { p.Pick_KeyDown(*field, code); });
    }
}

}  // namespace mainwindow
