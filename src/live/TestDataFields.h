#pragma once

#include "platform/Controls.h"

namespace store {
struct Test_Record;
}

namespace live {

// The test-data page's boxes, captions and choices that the live panel and the RT import read and
// fill, and the page's procedures they run: the patient's boxes from a record and the Borg
// support window's switch from the chest table to the leg table.
class TestDataFields {
public:
    virtual ~TestDataFields() = default;
    TestDataFields(const TestDataFields&) = delete;
    TestDataFields& operator=(const TestDataFields&) = delete;

    virtual platform::ComboBox* Combo1() = 0;
    virtual platform::ComboBox* Combo2() = 0;
    virtual platform::ComboBox* Combo3() = 0;
    virtual platform::ComboBox* Combo4() = 0;
    virtual platform::ComboBox* Combo10() = 0;
    virtual platform::ControlArray<platform::ComboBox>& Combo11() = 0;
    virtual platform::ControlArray<platform::ComboBox>& Combo12() = 0;
    virtual platform::ControlArray<platform::ComboBox>& Combo13() = 0;
    virtual platform::ComboBox* Combo15() = 0;
    virtual platform::ControlArray<platform::Frame>& Frame49() = 0;
    virtual platform::Label* Label14() = 0;
    virtual platform::ControlArray<platform::Label>& Label24() = 0;
    virtual platform::ControlArray<platform::Label>& Label38() = 0;
    virtual platform::Label* Label58() = 0;
    virtual platform::ControlArray<platform::OptionButton>& Option7() = 0;
    virtual platform::ControlArray<platform::SSOption>& SSOption1() = 0;
    virtual platform::ControlArray<platform::SSOption>& SSOption2() = 0;
    virtual platform::ControlArray<platform::TextBox>& Text2() = 0;
    virtual platform::ControlArray<platform::TextBox>& Text3() = 0;
    virtual platform::TextBox* Text8() = 0;
    virtual platform::ControlArray<platform::TextBox>& Text9() = 0;
    virtual platform::ControlArray<platform::TextBox>& Text10() = 0;
    virtual platform::ControlArray<platform::TextBox>& Text11() = 0;
    virtual platform::ControlArray<platform::TextBox>& Text12() = 0;
    virtual platform::ControlArray<platform::TextBox>& Text14() = 0;

    virtual void Birth_Age_Boxes_From_Record(const store::Test_Record& r) = 0;
    virtual void Patient_Boxes_From_Record(const store::Test_Record& r) = 0;
    virtual void SSPanel12_Click() = 0;

protected:
    TestDataFields() = default;
};

}  // namespace live
