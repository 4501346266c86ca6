#pragma once

#include <QProgressBar>
#include <QString>
#include <array>

#include "platform/Controls.h"
#include "platform/ElasticLight.h"
#include "platform/Form.h"

namespace device::tables {
struct CommSettings;
}

PEDION_DECLARE_FORM(Form1)

// The height of the COM port list while it is hidden, in twips.
constexpr int kComPortListClosedHeight = 240;

// The oximeter registry window. Loading it takes the selected oximeter's COM port from the
// device registry Pulse_Model.FIL.
class Form1 : public platform::Form {
    Q_OBJECT
public:
    Form1();

    platform::ElasticLight* vsElasticLight1 = new platform::ElasticLight(this);

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int& cancel) override;

    // What the memory download needs of the registry: the clock-correction lines of the
    // automatic table and the days a correction stays valid, the correction panel, the timers
    // that save a new correction and reload the registry, and the reading of the registry.
public:
    platform::ControlArray<platform::Label> Label6 =
        platform::makeControls<platform::Label>(this, 0, 9);
    // Validity days (0) and the clock-offset list (1) of the clock correction.
    platform::ControlArray<platform::ComboBox> Combo12 =
        platform::makeControls<platform::ComboBox>(this, 0, 1);
    platform::SSTab* SSTab2 = new platform::SSTab(this);
    // Timer2 runs while the correction download is pending; Timer4 stops it; Timer3 saves a new
    // correction; Timer9 reloads the registry before a download.
    platform::Timer* Timer2 = new platform::Timer(this, 1000, false);
    platform::Timer* Timer3 = new platform::Timer(this, 300, false);
    platform::Timer* Timer4 = new platform::Timer(this, 1000, false);
    platform::Timer* Timer9 = new platform::Timer(this, 200, false);

    void Para_get2();
    void Timer3_Timer();
    void Timer4_Timer();
    void Timer9_Timer();

    // The controls the registry's reading and saving move values through; each is placed by the
    // page that shows it. The tabs: 0 the automatic-port table with the clock correction, 1 the
    // by-hand table, 2 the maker and model catalogue.
    platform::SSTab* SSTab1 = new platform::SSTab(this);
    // By-hand table, rows 0..9: port, maker, model, interval, memo, row button; the selected
    // row's data bits, stop bits, parity and baud (Combo6) and reception form (Option1).
    platform::ControlArray<platform::ComboBox> Combo3 =
        platform::makeControls<platform::ComboBox>(this, 0, 9);
    platform::ControlArray<platform::ComboBox> Combo4 =
        platform::makeControls<platform::ComboBox>(this, 0, 9);
    platform::ControlArray<platform::ComboBox> Combo5 =
        platform::makeControls<platform::ComboBox>(this, 0, 9);
    platform::ControlArray<platform::ComboBox> Combo1 =
        platform::makeControls<platform::ComboBox>(this, 0, 9);
    platform::ControlArray<platform::TextBox> Text4 =
        platform::makeControls<platform::TextBox>(this, 0, 9);
    platform::ControlArray<platform::OptionButton> Option2 =
        platform::makeControls<platform::OptionButton>(this, 0, 9);
    platform::ControlArray<platform::ComboBox> Combo6 =
        platform::makeControls<platform::ComboBox>(this, 0, 3);
    platform::ControlArray<platform::OptionButton> Option1 =
        platform::makeControls<platform::OptionButton>(this, 0, 1);
    // Automatic-port table, rows 0..9: maker, model, interval, memo, row button; the selected
    // row's communication settings (Combo16).
    platform::ControlArray<platform::ComboBox> Combo14 =
        platform::makeControls<platform::ComboBox>(this, 0, 9);
    platform::ControlArray<platform::ComboBox> Combo15 =
        platform::makeControls<platform::ComboBox>(this, 0, 9);
    platform::ControlArray<platform::ComboBox> Combo11 =
        platform::makeControls<platform::ComboBox>(this, 0, 9);
    platform::ControlArray<platform::TextBox> Text14 =
        platform::makeControls<platform::TextBox>(this, 0, 9);
    platform::ControlArray<platform::OptionButton> Option12 =
        platform::makeControls<platform::OptionButton>(this, 0, 9);
    platform::ControlArray<platform::ComboBox> Combo16 =
        platform::makeControls<platform::ComboBox>(this, 0, 3);
    // Catalogue: maker fields (Text3) and the selected maker's model fields (Text2), 0..14; its
    // "設定" (Command3) and registration (Command5) buttons.
    platform::ControlArray<platform::TextBox> Text3 =
        platform::makeControls<platform::TextBox>(this, 0, 14);
    platform::ControlArray<platform::TextBox> Text2 =
        platform::makeControls<platform::TextBox>(this, 0, 14);
    platform::CommandButton* Command3 = new platform::CommandButton(this);
    platform::CommandButton* Command5 = new platform::CommandButton(this);
    // The clock-correction display button, reset to "表示" by close, save and the port list.
    platform::CommandButton* Command6 = new platform::CommandButton(this);

    // Working copies of the communication settings per row (0..10) of both tables, the catalogue
    // as the editor holds it, the port-choice text and the outcome of the last save.
    std::array<qint16, 11> Row_Data_Bits{};
    std::array<qint16, 11> Row_Stop_Bits{};
    std::array<QString, 11> Row_Parity;
    std::array<qint32, 11> Row_Baud{};
    std::array<qint16, 11> Row_Maker_Index{};
    std::array<qint16, 11> Auto_Data_Bits{};
    std::array<qint16, 11> Auto_Stop_Bits{};
    std::array<QString, 11> Auto_Parity;
    std::array<qint32, 11> Auto_Baud{};
    std::array<qint16, 11> Auto_Maker_Index{};
    std::array<QString, 16> Maker_List;
    std::array<std::array<QString, 16>, 16> Model_List;
    QString Port_Choice_Text;
    int Save_Refused = 0;
    // Entries a failed write left unsaved: the activation does not read the file over them.
    bool Entries_Unsaved = false;

    void Para_put2();

private:
    void registryControlsSetUp();

    // The maker and model catalogue on tab 2: its frame with the slot numbers (Label1), the model
    // frame, the frames of its two buttons; the maker slot whose models the model boxes show,
    // and the trimmed text a box had when it got the focus ("*" once Enter confirmed it).
public:
    platform::Frame* Frame3 = new platform::Frame(this);
    platform::Frame* Frame11 = new platform::Frame(this);
    platform::Frame* Frame8 = new platform::Frame(this);
    platform::Frame* Frame7 = new platform::Frame(this);
    platform::ControlArray<platform::Label> Label1 =
        platform::makeControls<platform::Label>(this, 0, 14);
    qint16 Catalogue_Maker = 0;
    QString Edit_Undo_Text;

    // Places the catalogue on SSTab1's page 2, locked, with its default texts.
    void layoutCatalogue();
    void Command3_Click();
    void Command5_Click();
    void Command3_MouseMove();
    void Command5_MouseMove();
    void Text3_Click(int Index);
    void Text3_GotFocus(int Index);
    void Text3_KeyDown(int Index, int& KeyCode, int Shift);
    void Text3_LostFocus(int Index);
    void Text2_Click(int Index);
    void Text2_GotFocus(int Index);
    void Text2_KeyDown(int Index, int& KeyCode, int Shift);
    void Text2_LostFocus(int Index);

private:
    void catalogueEditing(bool on);
    void catalogueBoxLeft(platform::TextBox& box);

public:
    // The window frame: the COM port list, the port-list frame Frame1(2) with its button and the
    // two port-choice captions, the tab frame Frame1(0), the button frame Frame2(0) with
    // "閉じる" (0), "保 存" (1) and "接続ComPort 一覧" (2) and the help icon, and the frames
    // Frame5(0..5) that group the tables' controls (placed by the tables).
public:
    platform::ListBox* List1 = new platform::ListBox(this);
    platform::ControlArray<platform::Frame> Frame1;
    platform::ControlArray<platform::Frame> Frame2;
    platform::ControlArray<platform::CommandButton> Command1 =
        platform::makeControls<platform::CommandButton>(this, 0, 2);
    platform::ControlArray<platform::OptionButton> Option3 =
        platform::makeControls<platform::OptionButton>(this, 0, 1);
    platform::Image* Image1 = new platform::Image(this);
    platform::ControlArray<platform::Frame> Frame5 =
        platform::makeControls<platform::Frame>(this, 0, 5);

    // The last tab shown other than tab 0; 1 once the service keys unlocked the catalogue.
    int Last_Tab = 1;
    int Catalogue_Unlocked = 0;
    // The port choice of the last device table shown (1 by hand, 0 automatic): what a save
    // stores while the catalogue tab holds the live choice at 2.
    int Table_Port_Choice = 1;

    void SSTab1_Click(int previousTab);
    void Command1_Click(int index);
    void Command1_MouseMove(int index);
    void Form_KeyDown(int keyCode, int shift);
    void Image1_Click();
    void Frame5_Click(int index);
    void Frame1_MouseMove();
    void Frame2_MouseMove();
    void Frame5_MouseMove();
    void SSPanel1_MouseMove();

private:
    void layoutControls();
    void frameHandlersSetUp();
    void fillLists();
    // Close and save end alike: the catalogue leaves its editing state, the registry is read
    // again and the window hides.
    void closingEnd();
    void comPortListToggle();
    void hideComPortList();

public:
    // The two device tables: the by-hand table (tab 1) and the automatic-port table (tab 0).
    // Places both tables on their tab pages, fills their fixed lists and connects their events;
    // a second call does nothing.
    void tablesSetUp();

    // By-hand table: its frame, the WristOx settings (Command2) and pairing (Command8) buttons.
    platform::Frame* Frame4 = new platform::Frame(this);
    platform::CommandButton* Command2 = new platform::CommandButton(this);
    platform::CommandButton* Command8 = new platform::CommandButton(this);
    // Automatic table: its frame, the settings frame (Frame10), the
    // reception form (Option11) and the device window button (Command12).
    platform::Frame* Frame9 = new platform::Frame(this);
    platform::Frame* Frame10 = new platform::Frame(this);
    platform::ControlArray<platform::OptionButton> Option11 =
        platform::makeControls<platform::OptionButton>(this, 0, 1);
    platform::CommandButton* Command12 = new platform::CommandButton(this);

    void Option2_Click(int i);
    void Combo3_Click(int i);
    void Combo4_Click(int i);
    void Combo5_Click(int i);
    void Combo1_Click(int i);
    void Combo6_Click(int k);
    void Option1_Click(int k);
    void Command2_Click();
    void Command8_Click();
    void Option2_KeyDown(int i, int& keyCode);
    void Combo3_KeyDown(int i, int& keyCode);
    void Combo4_KeyDown(int i, int& keyCode);
    void Combo5_KeyDown(int i, int& keyCode);
    void Combo5_GotFocus(int i);
    void Combo1_KeyDown(int i, int& keyCode);
    void Combo6_KeyDown(int k, int& keyCode);
    void Text4_GotFocus(int i);
    void Text4_KeyDown(int i, int& keyCode);
    void Text4_LostFocus(int i);

    void Option12_Click(int r);
    void Option11_Click(int i);
    void Combo14_Click(int r);
    void Combo15_Click(int r);
    void Combo11_Click(int r);
    void Combo16_Click(int k);
    void Command12_Click();
    void Option12_KeyDown(int r, int& keyCode);
    void Option12_LostFocus();
    void Combo14_KeyDown(int r, int& keyCode);
    void Combo15_KeyDown(int r, int& keyCode);
    void Combo15_GotFocus(int r);
    void Combo11_KeyDown(int r, int& keyCode);
    void Combo16_KeyDown(int k, int& keyCode);
    void Text14_KeyDown(int r, int& keyCode);

private:
    void byHandTableLayout();
    void byHandTableEvents();
    void autoTableLayout();
    void autoTableEvents();
    // The model list of a row from the stored catalogue of maker slot k.
    void fillStoredModels(platform::ComboBox& models, int k);
    void showByHandSettings(int i);
    void showAutoSettings(int r);
    // A maker's or model's settings become the row's working copies and are shown.
    void takeByHandSettings(int i, const device::tables::CommSettings& settings);
    void takeAutoSettings(int r, const device::tables::CommSettings& settings);
    // Shows the WristOx settings window for the selected device.
    void showWristOxWindow();
    bool m_tablesSetUp = false;

public:
    // The clock correction of the selected automatic row, on SSTab2 beside the table: the guided
    // measurement (tab 0, SSPanel1) and the hand-entered offset with the validity days (tab 1,
    // SSPanel2).
public:
    platform::SSPanel* SSPanel1 = new platform::SSPanel(this);
    platform::SSPanel* SSPanel2 = new platform::SSPanel(this);
    platform::ControlArray<platform::Label> Label7 =
        platform::makeControls<platform::Label>(this, 0, 9);
    // 0 "補正開始", 1 "ダウンロード", 2 "閉じる".
    platform::ControlArray<platform::CommandButton> Command7 =
        platform::makeControls<platform::CommandButton>(this, 0, 2);
    platform::Control<QProgressBar>* ProgressBar1 = new platform::Control<QProgressBar>(this);
    // 26 the validity days, 27 the hand-entered offset of the selected row.
    platform::ControlArray<platform::Frame> Frame23 =
        platform::makeControls<platform::Frame>(this, 26, 27);
    platform::CommandButton* Command4 = new platform::CommandButton(this);
    // Timer1: the chime before the reference time, then the ten-second wait; Timer6: the wait's
    // countdown; Timer5: the blinking of an expired correction.
    platform::Timer* Timer1 = new platform::Timer(this, 3500, false);
    platform::Timer* Timer5 = new platform::Timer(this, 500, false);
    platform::Timer* Timer6 = new platform::Timer(this, 90, false);
    int Clock_Ref_Pending = 0;
    double Clock_Wait_Elapsed = 0;

    void clockPanelSetUp();
    void Command6_Click();
    void Command7_Click(int index);
    void Command4_Click();
    void Label6_DblClick(int row);
    void Combo12_Click(int index);
    void Timer1_Timer();
    void Timer5_Timer();
    void Timer6_Timer();
    // Colours the row's correction line red when it has expired, black otherwise.
    void clockValidityCheck(int row);

private:
    void clockPanelLayout();
    void clockPanelToggle();
    void clockStepsForStart(bool ready);
};
