#pragma once

#include "graphs/TestDataFields.h"
#include "platform/Controls.h"

namespace store {
struct Test_Record;
}

namespace live {

// The test-data page as the live panel and the RT import see it: the boxes the graph and
// evaluation pages read and fill, with the further boxes, captions and choices of the patient and
// the test, and the page's procedures they run: the patient's boxes from a record and the Borg
// support window's switch from the chest table to the leg table.
class TestDataFields : public graphs::TestDataFields {
public:
    virtual platform::ComboBox* Combo2() = 0;
    virtual platform::ComboBox* Combo3() = 0;
    virtual platform::ControlArray<platform::ComboBox>& Combo11() = 0;
    virtual platform::ControlArray<platform::ComboBox>& Combo12() = 0;
    virtual platform::Label* Label58() = 0;
    virtual platform::ControlArray<platform::OptionButton>& Option7() = 0;
    virtual platform::ControlArray<platform::SSOption>& SSOption1() = 0;
    virtual platform::ControlArray<platform::SSOption>& SSOption2() = 0;
    virtual platform::ControlArray<platform::TextBox>& Text11() = 0;
    virtual platform::ControlArray<platform::TextBox>& Text12() = 0;

    virtual void Birth_Age_Boxes_From_Record(const store::Test_Record& r) = 0;
    virtual void Patient_Boxes_From_Record(const store::Test_Record& r) = 0;
    virtual void SSPanel12_Click() = 0;

protected:
    TestDataFields() = default;
};

}  // namespace live
