#pragma once

#include <QObject>
#include <QString>

#include "common/Page.h"
#include "platform/Controls.h"

class Form22;

namespace longrec {

// The long-recording window's data page: the patient panel above the test-data sheet, whose
// header frame shows the opened file, the patient header and the recording's time lines, with
// the entry boxes, picks, result labels and fold buttons under it.
class DataPage : public QObject, public common::Page {
public:
    DataPage(Form22& form, QWidget& page);
    ~DataPage() override;

    // The walking distance and the comment back to empty.
    void reset() override;
    // The patient header's captions and values back to empty.
    void Header_Reset();
    // The opened test's header lines, patient panel and test-data sheet, the values the program
    // keeps of it, and the saved copies against which the page change finds edits.
    void showTest(const store::Test_Record& r) override;
    // The patient header lines of a record, which the reports print.
    void Patient_Header_Show(const store::Test_Record& r);
    // The patient panel and the comment of a record, with their saved copies.
    void Patient_Fields_Show(const store::Test_Record& r);

    // The unsaved-change check's parts: every shown field against its copy, naming the last
    // changed one; the copies taking the shown fields; the fields taking their copies again.
    bool Test_Data_Changed(QString& label);
    void Check_Set();
    bool Test_Data_Put_Back();

private:
    Form22& f;

public:
    // The patient panel above the test-data panel and its tabs.
    platform::SSFrame* SSFrame4 = nullptr;
    platform::SSPanel* SSPanel7 = nullptr;
    platform::SSTab* SSTab4 = nullptr;
    platform::SSPanel* SSPanel4 = nullptr;
    platform::ControlArray<platform::TextBox> Text2;
    platform::TextBox* Text8 = nullptr;
    platform::Label* Label58 = nullptr;
    platform::Frame* SexFrame = nullptr;
    platform::ControlArray<platform::SSOption> SSOption2;
    platform::Frame* EraFrame = nullptr;
    platform::ControlArray<platform::SSOption> SSOption1;
    platform::ComboBox* Combo1 = nullptr;
    platform::ComboBox* Combo4 = nullptr;
    platform::ComboBox* Combo10 = nullptr;

    // The opened file, the patient header and the measuring-time, analysis-time and interval
    // lines, in the header frame of the test-data sheet.
    platform::Frame* HeaderFrame = nullptr;
    platform::Label* Label270 = nullptr;
    platform::ControlArray<platform::Label> Label11;
    platform::ControlArray<platform::Label> Label17;

    // The test-data sheet: its fold frames, entry boxes, result labels and buttons.
    platform::ControlArray<platform::Frame> Frame46;
    platform::ControlArray<platform::Frame> Frame19;
    platform::ControlArray<platform::Frame> Frame48;
    platform::ControlArray<platform::Frame> Frame23;
    platform::ControlArray<platform::Frame> Frame24;
    platform::ControlArray<platform::Frame> Frame51;
    platform::Frame* BloodGasFrame = nullptr;
    platform::Frame* LungFrame = nullptr;
    platform::Frame* PercentFrame = nullptr;
    platform::ControlArray<platform::TextBox> Text9;
    platform::ControlArray<platform::TextBox> Text11;
    platform::ControlArray<platform::TextBox> Text12;
    platform::ControlArray<platform::TextBox> Text3;
    platform::ControlArray<platform::OptionButton> Option7;
    platform::ControlArray<platform::Label> Label40;
    platform::ControlArray<platform::ComboBox> Combo11;
    platform::ControlArray<platform::ComboBox> Combo12;
    // The diagnosis combo, whose list the parameter loader refills.
    platform::ComboBox* Combo15 = nullptr;
    platform::ControlArray<platform::CommandButton> Command4;
    platform::CommandButton* Command11 = nullptr;
    platform::CommandButton* Command1 = nullptr;
    platform::CommandButton* Command5 = nullptr;
    platform::CommandButton* Command14 = nullptr;

    // The device model beside "MODEL", made with its caption after the list page's wiring.
    platform::Label* Label14 = nullptr;
    void makeModelCaption();

    void connectFields();
    void layoutPatientPanel();
    void layoutHeader();
    void layoutTestSheet();
    void layoutTestItems();
    void layoutClinicalRow();

    void Yosoku_Walk_distance22();

    // The patient and test-data entry fields: key filters, Enter chains, the checks of a
    // confirmed value and what follows from it (age, BMI, FEV1%, speeds, reference distance).
    void Text2_Click(int Index);
    void Text2_GotFocus(int Index);
    void Text2_KeyPress(int Index, int& KeyAscii);
    void Text2_KeyDown(int Index, int& KeyCode, int Shift);
    void Text2_LostFocus(int Index);
    void Text8_KeyPress(int& KeyAscii);
    void Text8_KeyDown(int& KeyCode, int Shift);
    void Text3_GotFocus(int Index);
    void Text3_KeyDown(int Index, int& KeyCode, int Shift);
    void Text3_LostFocus(int Index);
    void SSOption1_GotFocus(int Index);
    void SSOption1_KeyDown(int Index, int& KeyCode, int Shift);
    void SSOption1_LostFocus(int Index);
    void SSOption2_Click(int Index);
    void SSOption2_GotFocus(int Index);
    void SSOption2_KeyDown(int Index, int& KeyCode, int Shift);
    void SSOption2_LostFocus(int Index);
    void Text9_GotFocus(int Index);
    void Text9_KeyPress(int Index, int& KeyAscii);
    void Text9_KeyDown(int Index, int& KeyCode, int Shift);
    void Text9_LostFocus(int Index);
    void Text11_GotFocus(int Index);
    void Text11_KeyPress(int Index, int& KeyAscii);
    void Text11_KeyDown(int Index, int& KeyCode, int Shift);
    void Text11_LostFocus(int Index);
    void Text12_GotFocus(int Index);
    void Text12_KeyPress(int Index, int& KeyAscii);
    void Text12_KeyDown(int Index, int& KeyCode, int Shift);
    void Text12_LostFocus(int Index);
    void Option7_Click(int Index);
    void Option7_GotFocus(int Index);
    void Option7_KeyDown(int Index, int& KeyCode, int Shift);
    void Option7_LostFocus(int Index);
    void Command5_Click();
    void Command11_Click();
    void Command14_Click();
    void Combo15_Click();
    void Combo11_Click(int Index);
    void Combo11_KeyPress(int Index, int& KeyAscii);
    void Combo12_KeyPress(int Index, int& KeyAscii);
    void Combo12_KeyUp(int Index, int& KeyCode, int Shift);
    void Pick_GotFocus(platform::ComboBox& field);
    void Pick_LostFocus(platform::ComboBox& field);
    void Pick_KeyDown(platform::ComboBox& field, int KeyCode);
    void Command4_MouseMove(int Index);
    void SSTab4_MouseMove();

private:
    void connectTestDataFields();
    void connectPickFields();
    void Entry_Move_On(platform::TextBox& box, QWidget* next);
    bool Entry_Confirm(platform::TextBox& box, const QString& text, bool refused);
    QWidget* Patient_Next(int Index);
    void Patient_Recompute(int Index);
    void Age_Show();
    void Bmi_Show();
    void Name_Limit_Set();
    void Name_Length_Keep();
    QWidget* Distance_Next(int Index);
    void Fev1_Ratio_Show();
    void Walk_Speeds_Show();
    void Smoking_Index_Show();
    void Fold_Frame_Toggle(platform::Frame& frame, double factor);
    void Fold_Contents_Show(platform::Frame& frame);
    void Fold_Focus(QWidget& box);

    // The box whose Enter is moving the focus on: its lost focus has nothing left to confirm.
    QWidget* Entering_Box = nullptr;
    // The name as it last fitted its record field.
    QString Name_Kept_Text;
};

}  // namespace longrec
