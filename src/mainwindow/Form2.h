#pragma once

#include "platform/Controls.h"
#include "platform/ElasticLight.h"
#include "platform/Form.h"
#include "store/TestList.h"
#include "store/TestSave.h"

PEDION_DECLARE_FORM(Form2)

// The main window: walk-test graphs, test data, evaluation and the history list.
class Form2 : public platform::Form {
    Q_OBJECT
public:
    Form2();

    // The frame the launcher drives: menu bar, main tabs, the live-measurement frame and panel,
    // pop-up frames, the graphs, the serial ports and the elastic resizer.
    platform::ControlArray<platform::SSPanel> SSPanel2 =
        platform::makeControls<platform::SSPanel>(this, {2, 7, 8, 9, 11, 12});
    platform::ControlArray<platform::SSPanel> SSPanel10 =
        platform::makeControls<platform::SSPanel>(this, 0, 3);
    platform::SSTab* SSTab1 = new platform::SSTab(this);
    platform::SSTab* SSTab2 = new platform::SSTab(SSTab1->page(0));
    platform::SSTab* SSTab4 = new platform::SSTab(SSTab1->page(0));
    platform::VSDraw* VSDraw1 = new platform::VSDraw(SSTab1->page(1));
    platform::VSDraw* VSDraw2 = new platform::VSDraw(SSTab1->page(1));
    platform::SSTab* SSTab3 = new platform::SSTab(SSTab1->page(1));
    platform::ControlArray<platform::SSPanel> SSPanel9 =
        platform::makeControls<platform::SSPanel>(SSTab1->page(1), {0, 2});
    platform::ControlArray<platform::SSCommand> SSCommand6 =
        platform::makeControls<platform::SSCommand>(SSTab1->page(1), {4});
    platform::ControlArray<platform::Frame> Frame23 =
        platform::makeControls<platform::Frame>(SSTab1->page(1), {0, 8});
    platform::ControlArray<platform::Label> Label50 =
        platform::makeControls<platform::Label>(SSTab1->page(1), {2, 3, 4, 45});
    platform::ControlArray<platform::Label> Label42 =
        platform::makeControls<platform::Label>(SSTab1->page(1), 0, 1);
    platform::ControlArray<platform::TextBox> Text10 =
        platform::makeControls<platform::TextBox>(SSTab4->page(0), 0, 74);
    platform::ControlArray<platform::TextBox> Text14 =
        platform::makeControls<platform::TextBox>(SSTab4->page(0), 0, 74);
    platform::ControlArray<platform::Frame> Frame9 =
        platform::makeControls<platform::Frame>(this, {1, 4, 5, 6});
    platform::ControlArray<platform::Label> Label23 =
        platform::makeControls<platform::Label>(this, {5});
    platform::ControlArray<platform::Label> Label65 =
        platform::makeControls<platform::Label>(this, {0});
    platform::SSPanel* SSPanel4 = new platform::SSPanel(this);
    platform::ControlArray<platform::TextBox> Text2 =
        platform::makeControls<platform::TextBox>(SSPanel4, 0, 8);
    platform::Frame* Frame4 = new platform::Frame(this);
    platform::ControlArray<platform::SSPanel> SSPanel16 =
        platform::makeControls<platform::SSPanel>(Frame4, 0, 2);
    platform::ControlArray<platform::Label> Label4 =
        platform::makeControls<platform::Label>(Frame4, 0, 1);
    platform::Frame* Frame27 = new platform::Frame(this);
    platform::SSCommand* SSCommand2 = new platform::SSCommand(Frame27);
    platform::ControlArray<platform::Label> Label17 =
        platform::makeControls<platform::Label>(Frame27, {48});
    platform::PDQComm* PDQComm2 = new platform::PDQComm(this);
    platform::PDQComm* PDQComm3 = new platform::PDQComm(this);
    platform::Timer* Timer23 = new platform::Timer(this, 100, false);
    // One-shots that open the download window (Timer5) and the report dialog (Timer30).
    platform::Timer* Timer5 = new platform::Timer(this, 200, false);
    platform::Timer* Timer30 = new platform::Timer(this, 1000, false);
    platform::ElasticLight* vsElasticLight1 = new platform::ElasticLight(this);

    void SSTab1_Click(int PreviousTab);
    void SSTab3_Click(int PreviousTab);
    void Timer23_Timer();
    void Timer5_Timer();
    void Timer30_Timer();

protected:
    void Form_Load() override;
    void Form_Resize() override;
    void Form_Activate() override;

private:
    void layoutFrame();

public:
    // Captions the parameter loader sets: limit levels, free-item frames, rest reference, lap
    // length, standard values by sex, the selected folder and the history-list title it reads.
    platform::ControlArray<platform::SSPanel> SSPanel5 =
        platform::makeControls<platform::SSPanel>(this, 0, 3);
    platform::ControlArray<platform::Frame> Frame24 = platform::makeControls<platform::Frame>(
        this, {0, 1, 3, 4, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22});
    platform::ControlArray<platform::Label> Label18 =
        platform::makeControls<platform::Label>(this, {17, 26});
    platform::ControlArray<platform::Label> Label25 =
        platform::makeControls<platform::Label>(this, {1, 2, 82});
    platform::ControlArray<platform::Label> Label33 =
        platform::makeControls<platform::Label>(this, {18});
    platform::ControlArray<platform::Label> Label46 =
        platform::makeControls<platform::Label>(this, {5, 7});
    platform::Label* Label55 = new platform::Label(this);
    platform::ControlArray<platform::Label> Label59 =
        platform::makeControls<platform::Label>(this, {0, 1, 4, 7});
    platform::ControlArray<platform::Label> Label76 =
        platform::makeControls<platform::Label>(this, 0, 29);

    // Captions, combos and frames the last stretches of the parameter loader set: the lap-page
    // titles, the phase captions, the walking-distance frame with the reference labels, and the
    // staff and diagnosis combos of the test data.
    platform::ControlArray<platform::SSPanel> SSPanel15 =
        platform::makeControls<platform::SSPanel>(this, {21, 49});
    platform::ControlArray<platform::Label> Label15 =
        platform::makeControls<platform::Label>(this, {0, 1, 3});
    platform::ControlArray<platform::Frame> Frame46 =
        platform::makeControls<platform::Frame>(this, {0});
    platform::ControlArray<platform::Label> Label40 =
        platform::makeControls<platform::Label>(&Frame46[0], {0, 1, 2, 3});
    platform::ComboBox* Combo1 = new platform::ComboBox(this);
    platform::ComboBox* Combo4 = new platform::ComboBox(this);
    platform::ComboBox* Combo10 = new platform::ComboBox(this);
    platform::ComboBox* Combo15 = new platform::ComboBox(this);

public:
    // The stored tests: the history grid with its captions, the test-data fields the save
    // writes into a record, the date and start-time change, the save buttons and the captions
    // the test loader restores.
    platform::VSFlexGrid* vsFlexGrid2 = new platform::VSFlexGrid(SSTab1->page(2));
    platform::ControlArray<platform::SSCommand> SSCommand1 =
        platform::makeControls<platform::SSCommand>(SSTab1->page(2), {5});
    platform::ControlArray<platform::Frame> Frame1 =
        platform::makeControls<platform::Frame>(SSTab1->page(2), {14});
    platform::ControlArray<platform::Frame> Frame3 =
        platform::makeControls<platform::Frame>(this, {0});
    platform::ControlArray<platform::Label> Label24 =
        platform::makeControls<platform::Label>(&Frame3[0], 0, 3);
    platform::ComboBox* Combo3 = new platform::ComboBox(&Frame3[0]);
    platform::ComboBox* Combo2 = new platform::ComboBox(&Frame3[0]);
    platform::CommandButton* Command6 = new platform::CommandButton(SSTab1->page(1));
    platform::ControlArray<platform::CommandButton> Command4 =
        platform::makeControls<platform::CommandButton>(SSTab4->page(0), {1});
    platform::SSCommand* SSCommand11 = new platform::SSCommand(SSTab1->page(1));
    platform::ControlArray<platform::OptionButton> Option1 =
        platform::makeControls<platform::OptionButton>(SSTab1->page(1), 0, 3);
    platform::Label* Label1 = new platform::Label(SSTab1->page(1));
    platform::Label* Label2 = new platform::Label(SSTab1->page(1));
    platform::Label* Label9 = new platform::Label(SSTab1->page(1));
    platform::Label* Label10 = new platform::Label(SSTab1->page(1));
    platform::Label* Label14 = new platform::Label(this);
    platform::Label* Label27 = new platform::Label(this);
    platform::ControlArray<platform::Label> Label11 =
        platform::makeControls<platform::Label>(this, {1});
    platform::ControlArray<platform::Label> Label38 =
        platform::makeControls<platform::Label>(SSTab4->page(0), 0, 9);
    platform::TextBox* Text8 = new platform::TextBox(SSPanel4);
    platform::ControlArray<platform::TextBox> Text9 =
        platform::makeControls<platform::TextBox>(SSTab4->page(0), 0, 3);
    platform::ControlArray<platform::TextBox> Text11 =
        platform::makeControls<platform::TextBox>(SSTab4->page(0), {1});
    platform::ControlArray<platform::TextBox> Text12 =
        platform::makeControls<platform::TextBox>(SSTab4->page(0), 0, 28);
    platform::ControlArray<platform::TextBox> Text3 =
        platform::makeControls<platform::TextBox>(SSTab4->page(0), {0, 4, 6, 7});
    platform::ControlArray<platform::ComboBox> Combo11 =
        platform::makeControls<platform::ComboBox>(SSTab4->page(0), 0, 1);
    platform::ControlArray<platform::ComboBox> Combo12 =
        platform::makeControls<platform::ComboBox>(SSTab4->page(0), 0, 1);
    platform::ControlArray<platform::ComboBox> Combo13 =
        platform::makeControls<platform::ComboBox>(SSTab4->page(0), 0, 29);
    // Rows kept from the last rebuild of the history list, so a rebuild reads only new files.
    store::TestListCache History_List_Cache;
    // The save's question texts of an import from the history list.
    int m_History_Import = 0;
    QString m_History_Import_Name;

    void Command6_Click();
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
    bool Shown_Test_Write(const store::ShownTestSave& save);
    void Shown_Test_Refresh(const QString& baseName);

private:
    // Connects the handlers above; runs as the last member is made, after every control.
    bool connectStoreHandlers();
    const bool m_Store_Handlers_Connected = connectStoreHandlers();

public:
    // The per-minute Borg tables: the chest and leg frames, the delayed value check after a key,
    // the support window with its captions, and the box a key was typed in last.
    platform::ControlArray<platform::Frame> Frame16 =
        platform::makeControls<platform::Frame>(SSTab1->page(1), 0, 1);
    platform::ControlArray<platform::Frame> Frame49 =
        platform::makeControls<platform::Frame>(SSTab1->page(1), {0});
    platform::ControlArray<platform::Label> Label22 =
        platform::makeControls<platform::Label>(&Frame49[0], {0, 1, 2, 4});
    platform::Timer* Timer21 = new platform::Timer(this, 100, false);
    int Borg_Key_Index = 0;
    int Borg_Window_Place = 0;
    // The evaluation page last accepted.
    int Eval_Last_Tab = 0;

    void Borg_GotFocus(platform::ControlArray<platform::TextBox>& table, int Index);
    void Borg_KeyPress(int Index, int& KeyAscii);
    void Borg_KeyDown(platform::ControlArray<platform::TextBox>& table, bool chest, int Index,
                      int& KeyCode);
    void Borg_Enter(platform::ControlArray<platform::TextBox>& table, int Index);
    void Borg_LostFocus(platform::ControlArray<platform::TextBox>& table, int Index);
    void Borg_Click(bool chest, int Index);
    void Timer21_Timer();
    platform::ControlArray<platform::TextBox>& Borg_Visible_Table();
    void SSTab2_Click(int PreviousTab);
    void Pick_GotFocus(platform::ComboBox& field);
    void Pick_LostFocus(platform::ComboBox& field);
    void Pick_KeyDown(platform::ComboBox& field, int KeyCode);
    void connectPickFields();

private:
    // Lays out and connects the Borg boxes and the evaluation pages; runs as the last member of
    // this block is made.
    bool layoutEntryFields();
    const bool m_Entry_Fields_Laid_Out = layoutEntryFields();

public:
    // The main tabs, the page switch of SSTab1 and the unsaved-change check of the test data:
    // the sex, era and oxygen options the check puts back, and the one-shot skip of the switch.
    platform::ControlArray<platform::SSOption> SSOption2 =
        platform::makeControls<platform::SSOption>(SSPanel4, 0, 1);
    platform::ControlArray<platform::SSOption> SSOption1 =
        platform::makeControls<platform::SSOption>(SSPanel4, 0, 1);
    platform::ControlArray<platform::OptionButton> Option7 =
        platform::makeControls<platform::OptionButton>(SSTab4->page(0), 0, 1);
    // The history search's year and month and its field.
    platform::ControlArray<platform::ComboBox> Combo7 =
        platform::makeControls<platform::ComboBox>(SSTab1->page(2), 0, 1);
    platform::ComboBox* Combo6 = new platform::ComboBox(SSTab1->page(2));
    int Tab1_Click_Skip = 0;

    void SSPanel10_Click(int Index);
    void SSPanel10_MouseEnter(int Index);
    void SSPanel10_MouseLeave(int Index);
    // False when the switch is to end: a Borg box of a minute in use holds no number.
    bool Test_Data_Change_Check();
    void Check_Set();

private:
    void Message_Boxes_Unload();
    bool Test_Data_Changed(QString& label);
    void Test_Data_Put_Back();
    bool connectTabHandlers();
    const bool m_Tab_Handlers_Connected = connectTabHandlers();
};
