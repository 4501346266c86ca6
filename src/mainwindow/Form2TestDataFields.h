#pragma once

#include "graphs/TestDataFields.h"

class Form2;

namespace mainwindow {

// The main window's test-data page as the graph and evaluation pages see it.
class Form2TestDataFields final : public graphs::TestDataFields {
public:
    explicit Form2TestDataFields(Form2& form);

    platform::ComboBox* Combo1() override;
    platform::ComboBox* Combo4() override;
    platform::ComboBox* Combo10() override;
    platform::ComboBox* Combo15() override;
    platform::ControlArray<platform::ComboBox>& Combo13() override;
    platform::ControlArray<platform::Frame>& Frame49() override;
    platform::Label* Label14() override;
    platform::ControlArray<platform::Label>& Label24() override;
    platform::ControlArray<platform::Label>& Label38() override;
    platform::ControlArray<platform::TextBox>& Text2() override;
    platform::ControlArray<platform::TextBox>& Text3() override;
    platform::TextBox* Text8() override;
    platform::ControlArray<platform::TextBox>& Text9() override;
    platform::ControlArray<platform::TextBox>& Text10() override;
    platform::ControlArray<platform::TextBox>& Text14() override;

private:
    Form2& f;
};

}  // namespace mainwindow
