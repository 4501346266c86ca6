#pragma once

#include <array>

#include "platform/Controls.h"
#include "platform/ElasticLight.h"
#include "platform/Form.h"
#include "platform/Slider.h"
#include "platform/VSDraw.h"

PEDION_DECLARE_FORM(form5)

// The RT-capture window: a walk test timed on the PC clock while the oximeter records on its own.
class form5 : public platform::Form {
    Q_OBJECT
public:
    form5();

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
        platform::makeControls<platform::SSPanel>(this, {0, 1, 2, 3, 4, 5, 7, 9, 10});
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

    // Frame: loading, layout, activation and closing, the screen reset, the side menu.
    platform::ControlArray<platform::Slider> Slider1 =
        platform::makeControls<platform::Slider>(this, 0, 1);
    int m_Prompt_Hidden_By_List = 0;
    void SSPanel11_Click(int Index);
    int Set_FormTop(QWidget& frm, int optn);
    void Image1_Click();
    void Image1_MouseMove();
    void Frame2_MouseMove(int Index);
    void Frame12_MouseMove();
    void Frame4_MouseMove();
    void Slider1_Change(int Index);
    // A Threed panel's look: 1 as under the pointer (inset), 2 its normal look (raised).
    static void Panel_Look(platform::SSPanel& panel, int look);
    // The side-menu items, one each; false when the item has ended the click itself.
    bool Menu_Walk_Data();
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
    void Condition_List_Build();
    void Run_Log_Clear();
};
