#pragma once

#include <QObject>
#include <QString>
#include <array>

#include "common/Page.h"
#include "platform/Controls.h"

class QWidget;

namespace store {
struct Test_Record;
}

namespace mainwindow {

class TestDataFrame;

// The test-data page of the main window: the patient information, the test items, comments and
// age box, the walk distance and lung function, the per-minute Borg tables with their support
// window, the options and pick fields, the lap-time boxes and the recovery-edit panel. It owns
// these controls; the window's opening fills them and its save reads them through the page.
class TestDataPage : public QObject, public common::Page {
public:
    explicit TestDataPage(TestDataFrame& frame);

    // Empties the test's entries; a pre-registered or RT-capture patient file on screen keeps
    // its patient fields.
    void reset() override;

    // The date-change frame with the test date, start time and recording end; made after the
    // history page's frames, laid out with the test-data sheet.
    void makeDateFieldControls();
    void connectDateFields();
    void layoutDateFrame();
    platform::ControlArray<platform::Frame> Frame3;
    platform::ControlArray<platform::Label> Label24;
    platform::ComboBox* Combo3 = nullptr;
    platform::ComboBox* Combo2 = nullptr;

    // The date fields change only by choosing an entry; a change is asked for and moves the
    // recording's end with it.
    void Combo2_GotFocus();
    void Combo2_Click();
    void Combo2_KeyDown(int& KeyCode, int Shift);
    void Combo2_KeyPress(int& KeyAscii);
    void Combo2_LostFocus();
    void Combo3_GotFocus();
    void Combo3_Click();
    void Combo3_KeyDown(int& KeyCode, int Shift);
    void Combo3_KeyPress(int& KeyAscii);
    void Combo3_LostFocus();
    void Combo_DropDown(platform::ComboBox* field);

    // The patient information panel with its boxes (0 ID, 1 name, 2..4 birth date, 5 device
    // serial, 6 order number, 7 height, 8 weight), made after the menu items.
    void makePatientBoxControls();
    platform::SSPanel* SSPanel4 = nullptr;
    platform::ControlArray<platform::TextBox> Text2;
    // The patient information's device-model caption, made among the graph page's captions;
    // the sex and era options with the oxygen options, made before the search fields; the BMI
    // caption, made after the sub-tabs' controls.
    void makeDeviceModelLabel();
    void makeOptionControls();
    void makePatientFieldsControls();
    platform::Label* Label14 = nullptr;
    platform::ControlArray<platform::SSOption> SSOption2;
    platform::ControlArray<platform::SSOption> SSOption1;
    platform::ControlArray<platform::OptionButton> Option7;
    platform::Label* Label58 = nullptr;

    // The shown test's patient was rewritten in its file by another window: the patient boxes,
    // birth date, age and comment take the written values, with their saved copies.
    void Patient_Fields_Follow(const store::Test_Record& r);
    void Patient_Boxes_From_Record(const store::Test_Record& r);
    // The birth date and age boxes of a record, kept as the change check's saved texts.
    void Birth_Age_Boxes_From_Record(const store::Test_Record& r);

    // The walking-distance frame's reference and result labels, made on the frame's
    // walking-distance frame as the last of the captions the parameter loader sets.
    void makeDistanceCaptions();
    // The recovery panel's earlier recovery time, made with the result cells.
    void makeEarlierRecoveryLabel();
    platform::ControlArray<platform::Label> Label40;

    // The staff and diagnosis pick fields, made after the walking-distance frame's labels; the
    // sheet's reset and save buttons, made after the graph page's save button; the sheet's
    // captions and boxes, made after the patient header: the age box, lung function and walk
    // distance (Text9), oxygen flow (Text11), blood pressures, items and blood gases (Text12),
    // comments (Text3), smoking (Combo11), MRC and GOLD grades (Combo12) and the thirty lap
    // times (Combo13).
    void makePickFieldControls();
    void makeSheetButtons();
    void makeSheetControls();
    void wireSheetButtons();
    platform::ComboBox* Combo1 = nullptr;
    platform::ComboBox* Combo4 = nullptr;
    platform::ComboBox* Combo10 = nullptr;
    platform::ComboBox* Combo15 = nullptr;
    platform::ControlArray<platform::CommandButton> Command4;
    platform::ControlArray<platform::Label> Label38;
    platform::TextBox* Text8 = nullptr;
    platform::ControlArray<platform::TextBox> Text9;
    platform::ControlArray<platform::TextBox> Text11;
    platform::ControlArray<platform::TextBox> Text12;
    platform::ControlArray<platform::TextBox> Text3;
    platform::ControlArray<platform::ComboBox> Combo11;
    platform::ControlArray<platform::ComboBox> Combo12;
    platform::ControlArray<platform::ComboBox> Combo13;
    // "リセット" takes the last name off the diagnosis; "保 存" saves the test.
    void Command4_Click(int Index);

    // The per-minute Borg tables: the chest and leg frames with their boxes and the support
    // window's frames, made first of the tables' controls; the chest and leg tables' switches,
    // made after the recovery-edit panel's buttons; the recovery page's time box with its
    // reference and value lists, made after the Borg support window's controls.
    void makeBorgTableControls();
    void makeTableSwitchControls();
    void makeRecoveryTimeControls();
    // The recovery panel's switch button, made after the graph page's marker controls, and the
    // recovery-edit panel's store, cancel and drop buttons, made after the comparison's buttons.
    void makeRecoverySwitchButton();
    void makeRecoveryEditButtons();
    // The smoking frame of the test-data sheet, made after the lap-time tabs.
    void makeSmokingFrameControls();
    platform::ControlArray<platform::Frame> Frame16;
    platform::ControlArray<platform::TextBox> Text10;
    platform::ControlArray<platform::TextBox> Text14;
    platform::ControlArray<platform::Frame> Frame49;
    static constexpr int kBorgBoxes = 75;

    // The screen reset's emptying of the Borg tables. An opening holds it while it reads a test,
    // so that each box is written once with the test's value; releasing the hold empties the
    // boxes the opening did not write. The hold is released before anything can show or read
    // the boxes: the opening's end, its questions and notices.
    void Borg_Tables_Clear();
    void Borg_Tables_Hold();
    void Borg_Tables_Release();
    // Whether a box of the held tables is still owed its emptying; the boxes up to `Index` of
    // both tables are written.
    bool Borg_Box_Pending(int Index) const { return Index >= m_Borg_Clear_From; }
    void Borg_Boxes_Written(int Index);
    // Opens the per-minute Borg boxes of both kinds that are open, greys the others.
    void enableBorgBoxes(const std::array<bool, kBorgBoxes>& open);
    platform::SSPanel* SSPanel12 = nullptr;
    platform::SSPanel* SSPanel18 = nullptr;
    platform::ControlArray<platform::ComboBox> Combo19;
    platform::ControlArray<platform::Frame> Frame51;

    // The delayed value check of the Borg boxes, made as the last of the Borg tables' controls.
    void makeEntryFieldsControls();
    // The blood-gas frame and the captions beside the boxes, made before the evaluation pages'
    // comment buttons.
    void makeItemFieldsControls();
    // The support window's value buttons and lines, made first of the sub-tabs' controls.
    void makeBorgWindowControls();
    // The frames that keep the era and the sex options two separate groups, made last of the
    // sub-tabs' controls.
    void makeOptionFrames();
    // The recovery-edit panel's captions and spin button, made after the result table's
    // headings.
    void makeRecoveryPanelControls();

    // Lays out and connects the Borg boxes and the pick fields; runs as the last control of the
    // Borg tables is made.
    void layoutEntryFields();
    // Lays out the test items and comments and connects their boxes; runs among the search's
    // layouts.
    void connectItemFields();
    // Lays out the Borg support window and the pick fields and connects them with the options;
    // runs after the sub-tabs' layout.
    void connectSubTabFields();
    void connectPatientFields();
    void layoutRecoveryPanel();
    void connectRecoveryPanel();
    void wireLapBoxes();

    // The per-minute Borg tables: the delayed value check after a key, the box a key was typed in
    // last, and the support window's place (0 upper, 1 bottom of the graph page).
    platform::Timer* Timer21 = nullptr;
    int Borg_Key_Index = 0;
    int Borg_Window_Place = 0;

    void Borg_GotFocus(platform::ControlArray<platform::TextBox>& table, int Index);
    void Borg_KeyPress(int Index, int& KeyAscii);
    void Borg_KeyDown(platform::ControlArray<platform::TextBox>& table, bool chest, int Index,
                      int& KeyCode);
    void Borg_Enter(platform::ControlArray<platform::TextBox>& table, int Index);
    void Borg_LostFocus(platform::ControlArray<platform::TextBox>& table, int Index);
    void Borg_Click(bool chest, int Index);
    void Timer21_Timer();
    platform::ControlArray<platform::TextBox>& Borg_Visible_Table();

    // The Borg support window: its value buttons and lines, the table switches and the move
    // handle, the skip and close buttons.
    platform::ControlArray<platform::SSPanel> SSPanel19;
    platform::ControlArray<platform::Line> Line29;

    void SSPanel19_Click(int Index);
    void SSPanel12_Click();
    void SSPanel18_Click();
    void Label22_Click(int Index);
    void Borg_Window_Close();
    void Borg_Skip();

    // The unsaved-change check of the test data. False when the switch is to end: a Borg box of a
    // minute in use holds no number, or a lung or smoking value put back is no 16-bit number.
    bool Test_Data_Change_Check();
    // Takes the saved copies the check compares from the fields as they stand.
    void Check_Set();
    // Puts the saved texts and options back into the test data after a change was not to be
    // saved; false when a lung or smoking value is no 16-bit number.
    bool Test_Data_Put_Back();

    // Test items, comments and the age box: the blood-gas frame and the captions beside the
    // boxes.
    platform::Frame* BloodGasFrame = nullptr;
    platform::ControlArray<platform::Label> BloodGasCaptions;
    platform::ControlArray<platform::Label> BloodPressureCaptions;

    void Text11_GotFocus(int Index);
    void Text11_KeyPress(int Index, int& KeyAscii);
    void Text11_KeyDown(int Index, int& KeyCode, int Shift);
    void Text11_LostFocus(int Index);
    void Text12_GotFocus(int Index);
    void Text12_KeyPress(int Index, int& KeyAscii);
    void Text12_KeyDown(int Index, int& KeyCode, int Shift);
    void Text12_LostFocus(int Index);
    void Text3_GotFocus(int Index);
    void Text3_KeyDown(int Index, int& KeyCode, int Shift);
    void Text3_LostFocus(int Index);
    void Text8_KeyPress(int& KeyAscii);
    void Text8_KeyDown(int& KeyCode, int Shift);

    // The pick fields and options: the staff and diagnosis combos, smoking and grade combos, the
    // oxygen, sex and era options.
    void Pick_GotFocus(platform::ComboBox& field);
    void Pick_LostFocus(platform::ComboBox& field);
    void Pick_KeyDown(platform::ComboBox& field, int KeyCode);
    void Combo11_KeyDown(int Index, int KeyCode);
    void Combo11_KeyPress(int Index, int& KeyAscii);
    void Combo11_Click(int Index);
    void Combo12_KeyPress(int Index, int& KeyAscii);
    void Combo12_KeyUp(int Index);
    void Combo15_Click();
    void Option7_Click(int Index);
    void Option7_GotFocus(int Index);
    void Option7_KeyDown(int Index, int KeyCode);
    void Option7_LostFocus();
    void SSOption1_GotFocus(int Index);
    void SSOption1_KeyDown(int KeyCode);
    void SSOption1_LostFocus();
    void SSOption2_Click(int Index);
    void SSOption2_GotFocus(int Index);
    void SSOption2_KeyDown(int KeyCode);
    void SSOption2_LostFocus();
    // The frames that keep the era and the sex options two separate groups.
    platform::Frame* EraFrame = nullptr;
    platform::Frame* SexFrame = nullptr;
    // Cigarettes a day times years, into the smoking index.
    void Smoking_Index_Show();

    // Patient information, walk distance and lung function: the name box's text as last held
    // within its byte limit, and the box whose own Enter is moving the focus on (its leaving then
    // only gives back the colour: Enter confirms it itself).
    QString Name_Kept_Text;
    QWidget* Entering_Box = nullptr;

    void Text2_Click(int Index);
    void Text2_GotFocus(int Index);
    void Text2_KeyPress(int Index, int& KeyAscii);
    void Text2_KeyDown(int Index, int& KeyCode, int Shift);
    void Text2_LostFocus(int Index);
    void Text9_GotFocus(int Index);
    void Text9_KeyPress(int Index, int& KeyAscii);
    void Text9_KeyDown(int Index, int& KeyCode, int Shift);
    void Text9_LostFocus(int Index);
    void Fev1_Ratio_Show();
    void Walk_Speeds_Show();
    // The reference walking distance and the achievement rate (Label40 2 and 3) from height,
    // weight, age, sex and walking distance, for the formula of the shown test; see
    // Module1::Yosoku_Walk_distance.
    void Yosoku_Walk_distance();

    // The recovery-edit panel on the recovery page: its captions, its spin button with the
    // limits of the quantity shown, and the recovery time the editor showed before the operator
    // began to type.
    platform::ControlArray<platform::Label> RecoveryCaption;
    platform::CSSpin* CSSpin1 = nullptr;
    platform::ControlArray<platform::SSCommand> SSCommand3;
    platform::ControlArray<platform::CommandButton> Command10;
    int Ref_Spin_Max = 100;
    int Ref_Spin_Min = 20;
    QString Recovery_Time_Kept;

    void CSSpin1_SpinUp();
    void CSSpin1_SpinDown();
    void Combo19_Click(int Index);
    void SSCommand3_Click(int Index);
    // The recovery-time editor's stored edit: a list choice previews its marker, a typed time is
    // checked on Enter, and the buttons store, cancel or drop the edit in the test file.
    void Recovery_List_Choice();
    void Combo19_KeyPress(int Index, int& KeyAscii);
    void Combo19_KeyDown(int Index, int KeyCode);
    void Command10_Click(int Index);
    bool Recovery_Time_Settle();

    // The lap page's thirty lap-time boxes; the text a box held when it took the focus, put back
    // when an entry is refused.
    void Combo13_Click(int Index);
    void Combo13_DropDown(int Index);
    void Combo13_GotFocus(int Index);
    void Combo13_KeyDown(int Index, int& KeyCode, int Shift);
    void Combo13_KeyPress(int Index, int& KeyAscii);
    void Combo13_LostFocus(int Index);
    int Lap_Focus_Index = -1;
    QString Lap_Focus_Text;

private:
    TestDataFrame& f;
    bool m_Borg_Tables_Held = false;
    // The first box whose emptying the hold still owes; kBorgBoxes when none.
    int m_Borg_Clear_From = kBorgBoxes;

    void layoutBorgTables();
    void Borg_Move_On(platform::ControlArray<platform::TextBox>& table, bool byButton);
    void Borg_Scale_Buttons();
    void Borg_Window_Park();
    void Borg_Hover(int Index);
    void layoutBorgWindow();
    bool Test_Data_Changed(QString& label, QString& unreadable);
    void layoutTestItems();
    void layoutComments();
    void Ime_Mode_Set(platform::TextBox& box, int mode);
    void connectPickFields();
    void layoutPickFields();
    void layoutPatientFields();
    void layoutDistanceFields();
    void Entry_Focus_Get(platform::TextBox& box);
    void Entry_Move_On(platform::TextBox& box, QWidget* next);
    bool Entry_Confirm(platform::TextBox& box, const QString& text, bool refused);
    void Patient_Enter(int Index);
    QWidget* Patient_Next(int Index);
    void Patient_Recompute(int Index);
    void Age_Show();
    void Bmi_Show();
    void Name_Length_Keep();
    void Distance_Enter(int Index);
    QWidget* Distance_Next(int Index);
    bool Distance_Taken(int Index);
    void Ref_Spin_Step(int step);
    void Ref_Edit_Recompute(int reference);
    void connectRecoveryEdit();
};

}  // namespace mainwindow
