/*
 * Makes the test-data page available to other pages and to the RT import, which holds one of these
 * adapters inside Form2RtImportFrame. Requests go from the stored form to its current page and end
 * at the real control or page method. No value is copied or remembered between calls, so two
 * adapters on the same form show the same state. Form2LiveTestDataFields exposes the same members,
 * so a change to one usually concerns the other.
 */
#include "mainwindow/Form2TestDataFields.h"

#include "mainwindow/Form2.h"
#include "mainwindow/TestDataPage.h"

namespace mainwindow {

// Keeps a reference to the form and leaves the page untouched until the first request.
Form2TestDataFields::Form2TestDataFields(Form2& form) : f(form) {}

platform::ComboBox* Form2TestDataFields::Combo1() {
    return f.testData().Combo1;
}

platform::ComboBox* Form2TestDataFields::Combo2() {
    return f.testData().Combo2;
}

platform::ComboBox* Form2TestDataFields::Combo3() {
    return f.testData().Combo3;
}

platform::ComboBox* Form2TestDataFields::Combo4() {
    return f.testData().Combo4;
}

// Form2Settings::pickListCombo returns this box for column 1.
platform::ComboBox* Form2TestDataFields::Combo10() {
    return f.testData().Combo10;
}

platform::ControlArray<platform::ComboBox>& Form2TestDataFields::Combo11() {
    return f.testData().Combo11;
}

platform::ControlArray<platform::ComboBox>& Form2TestDataFields::Combo12() {
    return f.testData().Combo12;
}

platform::ControlArray<platform::ComboBox>& Form2TestDataFields::Combo13() {
    return f.testData().Combo13;
}

// The last entry, column 3, in the table of Form2Settings::pickListCombo.
platform::ComboBox* Form2TestDataFields::Combo15() {
    return f.testData().Combo15;
}

platform::ControlArray<platform::Frame>& Form2TestDataFields::Frame49() {
    return f.testData().Frame49;
}

platform::Label* Form2TestDataFields::Label14() {
    return f.testData().Label14;
}

platform::ControlArray<platform::Label>& Form2TestDataFields::Label24() {
    return f.testData().Label24;
}

platform::ControlArray<platform::Label>& Form2TestDataFields::Label38() {
    return f.testData().Label38;
}

platform::Label* Form2TestDataFields::Label58() {
    return f.testData().Label58;
}

platform::ControlArray<platform::OptionButton>& Form2TestDataFields::Option7() {
    return f.testData().Option7;
}

platform::ControlArray<platform::SSOption>& Form2TestDataFields::SSOption1() {
    return f.testData().SSOption1;
}

platform::ControlArray<platform::SSOption>& Form2TestDataFields::SSOption2() {
    return f.testData().SSOption2;
}

platform::ControlArray<platform::TextBox>& Form2TestDataFields::Text2() {
    return f.testData().Text2;
}

platform::ControlArray<platform::TextBox>& Form2TestDataFields::Text3() {
    return f.testData().Text3;
}

platform::TextBox* Form2TestDataFields::Text8() {
    return f.testData().Text8;
}

// A colour set on element 3 lasts until something resets it, as
// Form2Settings::unmarkWalkDistanceField does.
platform::ControlArray<platform::TextBox>& Form2TestDataFields::Text9() {
    return f.testData().Text9;
}

// Boxes outside the protocol's minutes are set to "0" and disabled by
// Form2::Borg_Table_For_Protocol, so a "0" there is filler and not an entered score.
platform::ControlArray<platform::TextBox>& Form2TestDataFields::Text10() {
    return f.testData().Text10;
}

platform::ControlArray<platform::TextBox>& Form2TestDataFields::Text11() {
    return f.testData().Text11;
}

platform::ControlArray<platform::TextBox>& Form2TestDataFields::Text12() {
    return f.testData().Text12;
}

// When element 14 of Text10 is visible in a maximized window, Form2::Form_Activate shows elements
// 13, 37 and 62 of this array and of Text10.
platform::ControlArray<platform::TextBox>& Form2TestDataFields::Text14() {
    return f.testData().Text14;
}

// Fills the birth and age boxes separately from Patient_Boxes_From_Record, so a caller can refresh
// one group without asking for the other.
void Form2TestDataFields::Birth_Age_Boxes_From_Record(const store::Test_Record& r) {
    f.testData().Birth_Age_Boxes_From_Record(r);
}

void Form2TestDataFields::Patient_Boxes_From_Record(const store::Test_Record& r) {
    f.testData().Patient_Boxes_From_Record(r);
}

// Runs the handler at once, with whatever the page's controls hold at that moment.
void Form2TestDataFields::SSPanel12_Click() {
    f.testData().SSPanel12_Click();
}

}  // namespace mainwindow
