#pragma once

#include <array>
#include <memory>

#include "common/PickListWindow.h"
#include "platform/Controls.h"
#include "platform/ElasticLight.h"
#include "platform/Form.h"
#include "platform/Slider.h"
#include "platform/VSDraw.h"
#include "platform/VSFlexGrid.h"

namespace live {
class OverlayCover;
struct RtBounds;
struct RtLogValues;
struct RtSummaryInput;
}  // namespace live

namespace store {
class TestListCache;
struct Test_Record;
}  // namespace store

PEDION_DECLARE_FORM(form5)

// The RT-capture window: a walk test timed on the PC clock while the oximeter records on its own.
class form5 : public platform::Form, public common::PickListWindow {
    Q_OBJECT
public:
    form5();
    ~form5() override;

    // The staff combos and the comment list below, which the parameter loader fills.
    common::PickListBoxes pickListBoxes() override;

    // Staff combos of the patient area (department, physiotherapist, doctor) and the comment
    // list, which the parameter loader refills from the pick lists.
    platform::ComboBox* Combo2 = new platform::ComboBox(this);
    platform::ComboBox* Combo3 = new platform::ComboBox(this);
    platform::ComboBox* Combo4 = new platform::ComboBox(this);
    platform::ListBox* List1 = new platform::ListBox(this);

    // Run panel, clock panel, rests and laps.
    platform::ControlArray<platform::Frame> Frame3 =
        platform::makeControls<platform::Frame>(this, 0, 3);
    platform::ControlArray<platform::SSPanel> SSPanel9 =
        platform::makeControls<platform::SSPanel>(this, 0, 1);
    platform::ControlArray<platform::Frame> Frame5 =
        platform::makeControls<platform::Frame>(this, 0, 5);
    platform::ControlArray<platform::Label> Label1 =
        platform::makeControls<platform::Label>(this, 0, 7);
    platform::ControlArray<platform::SSPanel> SSPanel12 =
        platform::makeControls<platform::SSPanel>(this, 0, 1);
    platform::Label* Label4 = new platform::Label(this);
    // The band that holds the three run panels: it leaves the screen while a view lies over it,
    // and the panels keep their own shown state.
    platform::Frame* m_Run_Band = new platform::Frame(this);

    // The indicator graph with its SKIP button and Borg axis labels, the Borg pad with the
    // minute bar, the status line, the Borg prompt and the walking prompt.
    platform::ControlArray<platform::Frame> Frame2 =
        platform::makeControls<platform::Frame>(this, 0, 2);
    platform::VSDraw* VSDraw1 = new platform::VSDraw(this);
    platform::CommandButton* Command4 = new platform::CommandButton(this);
    platform::ControlArray<platform::SSPanel> SSPanel6 =
        platform::makeControls<platform::SSPanel>(this, 0, 2);
    platform::VSDraw* VSDraw2 = new platform::VSDraw(this);
    platform::ControlArray<platform::SSPanel> SSPanel3 =
        platform::makeControls<platform::SSPanel>(this, 0, 25);
    platform::SSPanel* SSPanel1 = new platform::SSPanel(this);
    platform::SSPanel* SSPanel10 = new platform::SSPanel(this);
    platform::Frame* Frame11 = new platform::Frame(this);
    platform::SSPanel* SSPanel7 = new platform::SSPanel(this);

    // The Borg pop-up pad and the stop question.
    platform::Frame* Frame13 = new platform::Frame(this);
    platform::ControlArray<platform::SSPanel> SSPanel13 =
        platform::makeControls<platform::SSPanel>(this, 0, 26);
    platform::Frame* Frame4 = new platform::Frame(this);
    platform::ControlArray<platform::CommandButton> Command1 =
        platform::makeControls<platform::CommandButton>(this, 0, 1);
    platform::Label* Label2 = new platform::Label(this);

    // Bottom bar, side menu, patient summary, the comment and patient frames, the condition
    // list, the volume frame and the hidden layout guides of the two Borg scales.
    platform::CheckBox* Check1 = new platform::CheckBox(this);
    platform::Image* Image1 = new platform::Image(this);
    platform::ControlArray<platform::SSPanel> SSPanel11 =
        platform::makeControls<platform::SSPanel>(this, 0, 10);
    platform::Frame* Frame12 = new platform::Frame(this);
    platform::ControlArray<platform::SSPanel> SSPanel2 =
        platform::makeControls<platform::SSPanel>(this, 0, 11);
    platform::Frame* Frame6 = new platform::Frame(this);
    platform::Frame* Frame7 = new platform::Frame(this);
    platform::ListBox* List2 = new platform::ListBox(this);
    platform::Label* Label7 = new platform::Label(this);
    platform::ControlArray<platform::Frame> Frame =
        platform::makeControls<platform::Frame>(this, 0, 1);
    platform::ControlArray<platform::Label> lblVol =
        platform::makeControls<platform::Label>(this, 0, 1);
    platform::ControlArray<platform::Label> lblMax =
        platform::makeControls<platform::Label>(this, 0, 1);
    platform::ControlArray<platform::Label> lblMin =
        platform::makeControls<platform::Label>(this, 0, 1);
    platform::ControlArray<platform::Frame> Frame9 =
        platform::makeControls<platform::Frame>(this, 0, 5);
    platform::ElasticLight* vsElasticLight1 = new platform::ElasticLight(this);

    // Patient and test fields the screen reset empties.
    platform::ControlArray<platform::TextBox> Text2 =
        platform::makeControls<platform::TextBox>(this, {0, 1, 2, 3, 4, 7, 8});
    platform::TextBox* Text3 = new platform::TextBox(this);
    platform::ControlArray<platform::TextBox> Text9 =
        platform::makeControls<platform::TextBox>(this, {3});
    platform::ControlArray<platform::TextBox> Text11 =
        platform::makeControls<platform::TextBox>(this, {1});
    platform::Label* Label58 = new platform::Label(this);
    platform::ControlArray<platform::Label> Label40 =
        platform::makeControls<platform::Label>(this, {2, 3});

    // Run clock and tick, rest clock, Borg pad mark, lap blink and clock, walk-start waiting,
    // status bevel, held-back waits, end chime, prompt blinks, SKIP button, pop-up pad.
    platform::Timer* Timer1 = new platform::Timer(this, 1000, false);
    platform::Timer* Timer2 = new platform::Timer(this, 960, false);
    platform::Timer* Timer3 = new platform::Timer(this, 500, false);
    platform::Timer* Timer4 = new platform::Timer(this, 500, false);
    platform::Timer* Timer5 = new platform::Timer(this, 500, false);
    platform::Timer* Timer6 = new platform::Timer(this, 500, false);
    platform::Timer* Timer7 = new platform::Timer(this, 1000, false);
    platform::Timer* Timer8 = new platform::Timer(this, 1000, false);
    platform::Timer* Timer10 = new platform::Timer(this, 2000, false);
    platform::Timer* Timer11 = new platform::Timer(this, 1000, false);
    platform::Timer* Timer12 = new platform::Timer(this, 3000, false);
    platform::Timer* Timer13 = new platform::Timer(this, 1000, false);
    platform::Timer* Timer14 = new platform::Timer(this, 1500, false);
    platform::Timer* Timer16 = new platform::Timer(this, 1000, false);
    platform::Timer* Timer17 = new platform::Timer(this, 1000, false);
    platform::Timer* Timer18 = new platform::Timer(this, 1000, false);
    platform::Timer* Timer20 = new platform::Timer(this, 4000, false);
    platform::Timer* Timer21 = new platform::Timer(this, 100, false);
    platform::Timer* Timer22 = new platform::Timer(this, 500, false);

    // The run on its time axis t = elapsed + skipped rest + skipped walk - waiting.
    int m_Elapsed_Sec = 0;
    int m_Skip_Rest_Sec = 0;
    int m_Skip_Walk_Sec = 0;
    int m_Wait_Sec = 0;
    int m_Pre_Rest_Min = 0;
    int m_Walk_Min = 0;
    int m_Post_Rest_Min = 0;
    int m_Pre_Rest_Done = 0;
    int m_Walk_Start_Done = 0;
    int m_Minute_Sec = 0;
    int m_Graph_Minute_Sec = 0;
    int m_Phase = 0;
    QString m_Phase_Elapsed_Text;
    QString m_Prompt_Text;
    int m_Prompt_Blink_Count = 0;
    int m_End_State = 0;

    // Start, laps, rests and the walk stop.
    int m_Start_Clock_Sec = 0;
    int m_Lap_Count = 0;
    int m_Lap_Held_Sec = 0;
    int m_Lap_Start_Clock_Sec = 0;
    int m_Rest_Count = 0;
    int m_Rest_Open = 0;
    int m_Rest_Start_Clock_Sec = 0;
    int m_Distance_By_Lap = 0;
    int m_Walk_Start_Minute_Sec = 0;
    int m_Stop_Marker_X = 0;
    int m_Save_Refused = 0;
    int m_Reset_Pending = 0;

    // The Borg entry and its minute cycle.
    int m_Borg_Slot = 0;
    int m_Borg_Next_Chest_Minute = 0;
    int m_Borg_Next_Legs_Minute = 0;
    int m_Borg_Entry_Busy = 0;
    int m_Borg_Part_Mode = 0;
    int m_Borg_Pad_Index = 0;
    int m_Borg_Minute_Counted = 0;
    int m_Borg_Step_Pending = 0;
    int m_Borg_Auto_Commit = 0;
    int m_Borg_Minute = 0;
    int m_Minute_Start_Ticks = 0;
    int m_Minute_Count = 0;
    int m_Chime_Count = 0;
    int m_Borg_Bar_Full = 1800;
    int m_Borg_Bar_X = 0;
    int m_Borg_Bar_Len = 0;
    int m_Borg_Panel_Locked = 0;
    int m_Borg_Confirmed = 0;

    // The indicator graph's axis and marks.
    int m_Time_Scale = 1;
    int m_Total_Min = 0;
    int m_Graph_Width = 0;
    int m_Progress_X = 0;
    int m_Walk_Start_X = 0;
    int m_Walk_End_X = 0;
    int m_Post_Rest_Width = 0;
    std::array<int, 11> m_Rest_Start_X{};
    std::array<int, 11> m_Rest_End_X{};
    QString m_Phase_Minutes_Text;
    int m_Redraw_Only = 0;

    // The test-condition list, and the patient area's state the reset reads.
    std::array<QString, 13> m_Condition_Lines;
    int m_Keep_Patient_Fields = 0;
    int m_List_Pretest_Only = 0;

    // What the window's concerns call of each other.
    void All_Riset();
    void koumokumei_Reset();
    void Main_gamen();
    void SSPanel9_Click(int Index);
    void SSPanel12_Click(int Index);
    void GF_DSP();
    void Hoko_jikan_dsp();
    void Borg_Keitai_DSP();
    void Borg_Input_Ichi_SET();
    void Borg_Dsp1();
    void Borg_Dsp2();
    void hozon();
    void Hokou_jiyoken_Save();
    void Patient_kako_Rireki();

    // Run clock and phases, timed prompts and blinks, start, laps and rests, walk stop and the
    // end questions.
    void Timer1_Timer();
    void Timer2_Timer();
    void Timer3_Timer();
    void Timer4_Timer();
    void Timer5_Timer();
    void Timer6_Timer();
    void Timer7_Timer();
    void Timer8_Timer();
    void Timer11_Timer();
    void Timer13_Timer();
    void Timer14_Timer();
    void Timer16_Timer();
    void Timer18_Timer();
    void Timer21_Timer();
    void Timer22_Timer();
    void Command4_Click();
    void VSDraw1_MouseMove();
    // The walk-stop panel SSPanel9(1) asks its question on a press; its Click does nothing.
    void SSPanel9_Press(int Index);
    void SSPanel9_MouseMove(int Index);
    void SSPanel9_MouseLeave(int Index);
    void SSPanel7_Click();
    void Command1_Click(int Index);
    void Command1_MouseMove(int Index);
    // RT time t: elapsed + skipped rest + skipped walk - waiting.
    int rtTime() const;
    // The waiting seconds since the last tick are still to be added (t held at the test end).
    int m_Hold_Wait = 0;
    // The part of m_Wait_Sec held at the test end for the last Borg value: it follows every
    // event of the run, so the saved waiting leaves it out.
    int m_End_Hold_Sec = 0;
    // The steps the run's handlers share.
    void connectRun();
    void showClockPanel(int t, const live::RtBounds& b, bool withSinceCaption);
    void runPreRest(int t);
    void runWalk(int t);
    void runPostRest(int t);
    bool runOver(int t);
    void walkStartWaiting();
    void runStart();
    void walkStart();
    void runQuestion();
    void restPress();
    void lapPress();
    void lapContinuous(int length, const QString& form);
    void lapSingle(int length, const QString& form);
    void lapDistance(int laps, int length);
    // The lap running when the walk ends: no lap time, and the distance of the finished laps.
    void lapDropRunning();
    void lapFrameCaption(int length, const QString& form);
    void restButtonClose();
    void lapButtonClose();
    void walkStopMarker();
    void runSave();
    void waitingReturn();
    void windowClose();
    void fullReset();
    void questionShow(const QString& question);
    // The Borg pads 0..21 closed with look 1, or open with look 2.
    void borgPadsOpen(bool open);
    void questionClose();

    // Saving the run, the walk summary and the patient file list.
    platform::TextBox* Text1 = new platform::TextBox(this);
    platform::TextBox* Text4 = new platform::TextBox(this);
    platform::TextBox* Text5 = new platform::TextBox(this);
    platform::Label* Label8 = new platform::Label(this);
    platform::Frame* Frame10 = new platform::Frame(Frame7);
    platform::VSFlexGrid* vsFlexGrid3 = new platform::VSFlexGrid(Frame10);
    platform::ControlArray<platform::CommandButton> Command2 =
        platform::makeControls<platform::CommandButton>(Frame10, 0, 1);
    platform::ControlArray<platform::Label> Label47 =
        platform::makeControls<platform::Label>(Frame10, {2});
    platform::SSPanel* SSPanel5 = new platform::SSPanel(Frame7);
    platform::ControlArray<platform::CommandButton> Command16 =
        platform::makeControls<platform::CommandButton>(Frame7, 0, 1);
    int m_Summary_Call_Count = 0;
    QString m_Chosen_Patient_File;
    int m_Sex = 0;
    int m_Birth_Era = 0;
    int m_O2_Use = 0;
    int m_Search_Key = 0;
    int m_List_Count = 0;
    int m_Prompt_Hidden_By_List = 0;
    int m_Loop_Index = 0;
    void Command2_Click(int Index);
    void Command16_Click(int Index);
    live::RtSummaryInput rtSummaryInput() const;
    live::RtLogValues rtLogValues(const QDate& saveDate, const QString& keyText) const;
    // Writes the run into its patient file; false, with a message shown, when it could not.
    bool writeRunFile(const QString& patientName);
    void placePatientList();
    void refreshHistoryList();
    // A search of the "□" buttons is under way: the rebuild narrows the list to it.
    bool m_List_Searching = false;
    std::unique_ptr<store::TestListCache> m_Patient_List_Cache;
    void connectSave();

    // Borg entry, Borg charts, the indicator graph and the Borg minute cycle.
    platform::Line* Line5 = new platform::Line(this);
    platform::Label* Label11 = new platform::Label(this);
    void SSPanel3_Click(int Index);
    void SSPanel3_MouseEnter(int Index);
    void SSPanel3_MouseLeave(int Index);
    void SSPanel13_Click(int Index);
    void SSPanel13_MouseEnter(int Index);
    void SSPanel13_MouseLeave(int Index);

private:
    int borgRunSec() const;
    void borgStoreValue(bool legs, int Index);
    void borgLockPad(int Index);
    void borgPopupToggle();
    void borgPopupMirrorPads();
    void borgCloseAllPads();
    void borgPressZero(bool halfMinute);
    void borgHalfMinuteStep();
    bool borgChartsAndLock();
    void borgLockDecision(bool& locked);
    void borgMinuteStep();
    void drawIndicator();
    void drawRestHatching(double xExtent);
    void drawMinuteTicks(bool walkGrid);
    void drawPhaseHatching(double xExtent);
    void drawBorgChart(bool legs);
    void connectBorg();

public:
    // Frame: loading, layout, activation and closing, the screen reset, the side menu.
    platform::ControlArray<platform::Slider> Slider1 =
        platform::makeControls<platform::Slider>(this, 0, 1);
    void SSPanel11_Click(int Index);
    int Set_FormTop(QWidget& frm, int optn);
    void Image1_Click();
    void Image1_MouseMove();
    void Frame2_MouseMove(int Index);
    void Frame12_MouseMove();
    void Frame4_MouseMove();
    void Slider1_Change(int Index);
    // The side-menu items, one each; false when the item has ended the click itself.
    bool Menu_Walk_Data();
    void showListView();
    bool Menu_Patient_Choice();
    bool Menu_Comment();
    bool Menu_Conditions();
    bool Menu_Parameters();
    bool Menu_Pretest_Guide();
    bool Menu_Comment_Clear();
    bool Menu_Patient_Register();
    bool Menu_Comment_List();
    bool Menu_Close();
    bool Menu_Others();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Resize() override;
    void Form_Unload(int& cancel) override;

private:
    void layoutControls();
    void layoutRunArea();
    void layoutBorgPad();
    void layoutSideArea();
    void layoutBottomBar();
    void connectFrameHandlers();
    void Hide_Skip_Button();
    void Borg_Scale_Layout();
    void Borg_Scale_Guides(bool longScale);
    void Condition_List_Build();
    void Run_Log_Clear();

public:
    // Test entry fields, comments, conditions, parameters and the pre-test guide text.
    platform::ControlArray<platform::Frame> Frame46 =
        platform::makeControls<platform::Frame>(Frame7, {0});
    platform::ControlArray<platform::Frame> Frame19 =
        platform::makeControls<platform::Frame>(Frame7, {1});
    platform::ControlArray<platform::OptionButton> Option7 =
        platform::makeControls<platform::OptionButton>(Frame7, 0, 1);
    platform::CheckBox* Check3 = new platform::CheckBox(Frame6);
    platform::ControlArray<platform::SSPanel> SSPanel4 =
        platform::makeControls<platform::SSPanel>(Frame6, {1});
    platform::Label* Label3 = new platform::Label(this);
    void Text9_KeyDown(int Index, int& KeyCode, int Shift);
    void Text11_KeyDown(int Index, int& KeyCode, int Shift);
    void Option7_Click(int Index);
    void Yosoku_Walk_distance();
    void SSPanel11_MouseEnter(int Index);
    void SSPanel11_MouseLeave(int Index);
    void List1_Click();
    // A run has been started: the start panel no longer reads "開 始".
    bool runUnderWay() const;

private:
    void placeEntryFields();
    void entryKeyPress(platform::TextBox& box, int& keyAscii);
    void entryGotFocus(platform::TextBox& box);
    void connectEntry();
    void connectPickLists();

public:
    // Patient: the patient area, its entry fields and the pre-registration.
    void patientAreaCover();
    void patientAreaUncover();
    void patientAreaNoPatient();
    void patientAreaOpen();
    void patientAreaClose();
    void patientSummaryFill();
    platform::ControlArray<platform::SSOption> SSOption1;
    platform::ControlArray<platform::SSOption> SSOption2;
    int m_Option_Loading = 0;
    int m_Skip_Text2_GotFocus = 0;
    QString m_Kept_Id;
    QString m_Kept_Name;
    platform::TextBox* m_Entering_Field = nullptr;
    void Text2_Click(int Index);
    void Text2_GotFocus(int Index);
    void Text2_KeyPress(int Index, int& KeyAscii);
    void Text2_KeyDown(int Index, int& KeyCode, int Shift);
    void Text2_LostFocus(int Index);
    void Text2_Fit(int Index);
    void Patient_Field_Checked(int Index, bool refocus);
    void Patient_Age_Show();
    QWidget* Patient_Next_Field(int Index);
    void Patient_Detach();
    void SSOption1_Click(int Index);
    void SSOption1_GotFocus(int Index);
    void SSOption1_KeyDown(int KeyCode);
    void SSOption1_LostFocus();
    void SSOption2_Click(int Index);
    void SSOption2_GotFocus(int Index);
    void SSOption2_KeyDown(int KeyCode);
    void SSOption2_LostFocus();
    void layoutPatientFields();
    platform::ControlArray<platform::SSCommand> SSCommand4;
    int m_Prereg_Dup_Asked = 0;
    void SSCommand4_Click(int Index);
    void preregRefused();
    void RT_Patient_jizen_touroku();
    void vsFlexGrid3_Click();
    void vsFlexGrid3_KeyDown(int KeyCode);
    bool patientWalkTimeTaken(const store::Test_Record& chosen, const QString& id,
                              const QString& name);
    void patientFillFromRecord(const store::Test_Record& chosen);
    void patientRowHighlight(int row);
    int patientRowsUnmark(int lastCol);
    void patientChoiceConfirm();
    void patientChoiceDrop();
    void connectPatientGrid();
    // The captioned frames of the patient fields: 1 physiotherapist, 2 department, 5 doctor, and
    // 0 ID, 3 name, 4 birth date, 6 sex, 7 height, 8 weight, 9 BMI.
    platform::ControlArray<platform::Frame> Frame1;
    void Frame1_MouseMove(int Index);
    // The patient area and the comment frame lie over the whole run area when shown.
    void placeOverRunArea(platform::Frame& view);
    // Takes the run band, the Borg pad and the indicator off the screen while a view lies over
    // them.
    live::OverlayCover* m_Run_Cover = nullptr;
    void connectPatientFields();
};
