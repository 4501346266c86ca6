#pragma once

#include "platform/Controls.h"

namespace graphs {

// The test-data page's boxes and captions that the graph and evaluation pages read and fill: the
// test's fields, its lap times, rests and Borg scores.
class TestDataFields {
public:
    virtual ~TestDataFields() = default;
    TestDataFields(const TestDataFields&) = delete;
    TestDataFields& operator=(const TestDataFields&) = delete;

    virtual platform::ComboBox* Combo1() = 0;
    virtual platform::ComboBox* Combo4() = 0;
    virtual platform::ComboBox* Combo10() = 0;
    virtual platform::ComboBox* Combo15() = 0;
    virtual platform::ControlArray<platform::ComboBox>& Combo13() = 0;
    virtual platform::ControlArray<platform::Frame>& Frame49() = 0;
    virtual platform::Label* Label14() = 0;
    virtual platform::ControlArray<platform::Label>& Label24() = 0;
    virtual platform::ControlArray<platform::Label>& Label38() = 0;
    virtual platform::ControlArray<platform::TextBox>& Text2() = 0;
    virtual platform::ControlArray<platform::TextBox>& Text3() = 0;
    virtual platform::TextBox* Text8() = 0;
    virtual platform::ControlArray<platform::TextBox>& Text9() = 0;
    virtual platform::ControlArray<platform::TextBox>& Text10() = 0;
    virtual platform::ControlArray<platform::TextBox>& Text14() = 0;

protected:
    TestDataFields() = default;
};

}  // namespace graphs
