/*
 * Declares an adapter that presents the test-data page through the live::TestDataFields interface,
 * so its users depend on neither Form2 nor the page class. Controls are reached through accessors,
 * and the three void members start work on the page. The object owns none of the controls it gives
 * out.
 */
#pragma once

#include "live/TestDataFields.h"

// The reference member and the constructor need no more than this declaration.
class Form2;

namespace mainwindow {

// The main window's test-data page as the graph, evaluation and live pages and the RT import see
// it.
class Form2TestDataFields final : public live::TestDataFields {
public:
    // Explicit, so a Form2 is not silently converted into an adapter.
    explicit Form2TestDataFields(Form2& form);

    platform::ComboBox* Combo1() override;
    platform::ComboBox* Combo2() override;
    platform::ComboBox* Combo3() override;
    platform::ComboBox* Combo4() override;
    platform::ComboBox* Combo10() override;
    // An array is returned by reference; indexing it gives the element on the page, not a copy.
    platform::ControlArray<platform::ComboBox>& Combo11() override;
    platform::ControlArray<platform::ComboBox>& Combo12() override;
    platform::ControlArray<platform::ComboBox>& Combo13() override;
    platform::ComboBox* Combo15() override;
    platform::ControlArray<platform::Frame>& Frame49() override;
    platform::Label* Label14() override;
    platform::ControlArray<platform::Label>& Label24() override;
    platform::ControlArray<platform::Label>& Label38() override;
    platform::Label* Label58() override;
    platform::ControlArray<platform::OptionButton>& Option7() override;
    platform::ControlArray<platform::SSOption>& SSOption1() override;
    platform::ControlArray<platform::SSOption>& SSOption2() override;
    platform::ControlArray<platform::TextBox>& Text2() override;
    platform::ControlArray<platform::TextBox>& Text3() override;
    platform::TextBox* Text8() override;
    platform::ControlArray<platform::TextBox>& Text9() override;
    platform::ControlArray<platform::TextBox>& Text10() override;
    platform::ControlArray<platform::TextBox>& Text11() override;
    platform::ControlArray<platform::TextBox>& Text12() override;
    platform::ControlArray<platform::TextBox>& Text14() override;

    // The record need only live for the length of the call as far as this adapter is concerned,
    // since it keeps no reference to it.
    void Birth_Age_Boxes_From_Record(const store::Test_Record& r) override;
    void Patient_Boxes_From_Record(const store::Test_Record& r) override;
    void SSPanel12_Click() override;

private:
    // Not owned, and must remain valid while the adapter is used.
    Form2& f;
};

}  // namespace mainwindow
