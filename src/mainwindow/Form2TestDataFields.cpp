#include "mainwindow/Form2TestDataFields.h"

#include "mainwindow/Form2.h"
#include "mainwindow/TestDataPage.h"

namespace mainwindow {

Form2TestDataFields::Form2TestDataFields(Form2& form) : f(form) {}

platform::ComboBox* Form2TestDataFields::Combo1() {
    return f.testData().Combo1;
}

platform::ComboBox* Form2TestDataFields::Combo4() {
    return f.testData().Combo4;
}

platform::ComboBox* Form2TestDataFields::Combo10() {
    return f.testData().Combo10;
}

platform::ComboBox* Form2TestDataFields::Combo15() {
    return f.testData().Combo15;
}

platform::ControlArray<platform::ComboBox>& Form2TestDataFields::Combo13() {
    return f.testData().Combo13;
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

platform::ControlArray<platform::TextBox>& Form2TestDataFields::Text2() {
    return f.testData().Text2;
}

platform::ControlArray<platform::TextBox>& Form2TestDataFields::Text3() {
    return f.testData().Text3;
}

platform::TextBox* Form2TestDataFields::Text8() {
    return f.testData().Text8;
}

platform::ControlArray<platform::TextBox>& Form2TestDataFields::Text9() {
    return f.testData().Text9;
}

platform::ControlArray<platform::TextBox>& Form2TestDataFields::Text10() {
    return f.testData().Text10;
}

platform::ControlArray<platform::TextBox>& Form2TestDataFields::Text14() {
    return f.testData().Text14;
}

}  // namespace mainwindow
