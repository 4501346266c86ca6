/*
 * Hands the test-data page's controls to live code through an adapter around one Form2. Each
 * member asks the form for its page at the moment of the call and returns the page's own control,
 * so whatever a caller changes shows in the window at once. Filling boxes from a record and the
 * panel click are passed to the page's own methods, and nothing is cached here.
 * Form2TestDataFields forwards the same set of members.
 */
#include "mainwindow/Form2LiveTestDataFields.h"

#include "mainwindow/Form2.h"
#include "mainwindow/TestDataPage.h"

namespace mainwindow {

// Construction does not call testData(), so the page is first needed when a member is used.
Form2LiveTestDataFields::Form2LiveTestDataFields(Form2& form) : f(form) {}

platform::ComboBox* Form2LiveTestDataFields::Combo1() {
    return f.testData().Combo1;
}

platform::ComboBox* Form2LiveTestDataFields::Combo2() {
    return f.testData().Combo2;
}

platform::ComboBox* Form2LiveTestDataFields::Combo3() {
    return f.testData().Combo3;
}

platform::ComboBox* Form2LiveTestDataFields::Combo4() {
    return f.testData().Combo4;
}

platform::ComboBox* Form2LiveTestDataFields::Combo10() {
    return f.testData().Combo10;
}

// Control arrays come back by reference and are indexed by the caller; the single controls come
// back as pointers.
platform::ControlArray<platform::ComboBox>& Form2LiveTestDataFields::Combo11() {
    return f.testData().Combo11;
}

platform::ControlArray<platform::ComboBox>& Form2LiveTestDataFields::Combo12() {
    return f.testData().Combo12;
}

platform::ControlArray<platform::ComboBox>& Form2LiveTestDataFields::Combo13() {
    return f.testData().Combo13;
}

platform::ComboBox* Form2LiveTestDataFields::Combo15() {
    return f.testData().Combo15;
}

platform::ControlArray<platform::Frame>& Form2LiveTestDataFields::Frame49() {
    return f.testData().Frame49;
}

platform::Label* Form2LiveTestDataFields::Label14() {
    return f.testData().Label14;
}

platform::ControlArray<platform::Label>& Form2LiveTestDataFields::Label24() {
    return f.testData().Label24;
}

platform::ControlArray<platform::Label>& Form2LiveTestDataFields::Label38() {
    return f.testData().Label38;
}

platform::Label* Form2LiveTestDataFields::Label58() {
    return f.testData().Label58;
}

platform::ControlArray<platform::OptionButton>& Form2LiveTestDataFields::Option7() {
    return f.testData().Option7;
}

platform::ControlArray<platform::SSOption>& Form2LiveTestDataFields::SSOption1() {
    return f.testData().SSOption1;
}

platform::ControlArray<platform::SSOption>& Form2LiveTestDataFields::SSOption2() {
    return f.testData().SSOption2;
}

platform::ControlArray<platform::TextBox>& Form2LiveTestDataFields::Text2() {
    return f.testData().Text2;
}

platform::ControlArray<platform::TextBox>& Form2LiveTestDataFields::Text3() {
    return f.testData().Text3;
}

platform::TextBox* Form2LiveTestDataFields::Text8() {
    return f.testData().Text8;
}

// Element 3 is the walk distance box whose background Form2Settings::unmarkWalkDistanceField
// resets.
platform::ControlArray<platform::TextBox>& Form2LiveTestDataFields::Text9() {
    return f.testData().Text9;
}

// Runs parallel to Text14: Form2::Borg_Table_For_Protocol treats index i of both arrays, from 0 to
// 74, as a pair. This array goes with g_Borg_Chest_Values.
platform::ControlArray<platform::TextBox>& Form2LiveTestDataFields::Text10() {
    return f.testData().Text10;
}

platform::ControlArray<platform::TextBox>& Form2LiveTestDataFields::Text11() {
    return f.testData().Text11;
}

platform::ControlArray<platform::TextBox>& Form2LiveTestDataFields::Text12() {
    return f.testData().Text12;
}

// The partner of Text10 at equal index, matched by g_Borg_Leg_Values.
platform::ControlArray<platform::TextBox>& Form2LiveTestDataFields::Text14() {
    return f.testData().Text14;
}

// The record is passed by const reference and left unchanged here; the page decides which boxes it
// fills.
void Form2LiveTestDataFields::Birth_Age_Boxes_From_Record(const store::Test_Record& r) {
    f.testData().Birth_Age_Boxes_From_Record(r);
}

void Form2LiveTestDataFields::Patient_Boxes_From_Record(const store::Test_Record& r) {
    f.testData().Patient_Boxes_From_Record(r);
}

// Calls the page's handler directly, so no mouse event is needed and the handler has finished on
// return.
void Form2LiveTestDataFields::SSPanel12_Click() {
    f.testData().SSPanel12_Click();
}

}  // namespace mainwindow
