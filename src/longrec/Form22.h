#pragma once

#include <QSize>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "common/LongRecWindowSettings.h"
#include "platform/Controls.h"
#include "platform/ElasticLight.h"
#include "platform/Form.h"
#include "platform/ScrollPort.h"
#include "platform/TraceValues.h"

PEDION_DECLARE_FORM(Form22)

class QMouseEvent;

namespace longrec {
class ListPage;
class SeriesContents;
struct DayPasses;
struct HourBounds;
struct LongRecFields;
struct LongRecTarget;
}  // namespace longrec

namespace store {
struct Test_Record;
}

// The long-recording window: SpO2 and pulse-rate recordings of up to 24 hours.
class Form22 : public platform::Form, public common::LongRecWindowSettings {
    Q_OBJECT
public:
    Form22();
    ~Form22() override;

    // What the parameter loader shows here and its saver takes from here.
    void showItemFrameCaption(int frame, const QString& caption) override;
    common::PickListBoxes pickListBoxes() override;

    longrec::ListPage& listPage() { return *m_List; }
    const longrec::ListPage& listPage() const { return *m_List; }
    // The selected folder the list page shows, which the parameter saver registers.
    QString Selected_Folder_Caption() const override;
    // Every page and the window's own fields back to empty: the window's one reset, when it loads
    // and when it opens a recording, so that what it then shows depends on that opening alone.
    void Window_Reset();

private:
    std::unique_ptr<longrec::ListPage> m_List;

public:
    // The view buttons, the menu toggle and the help icon stand on the window beside the pages.
    platform::ControlArray<platform::SSPanel> SSPanel10 =
        platform::makeControls<platform::SSPanel>(this, 0, 3);
    platform::SSTab* SSTab1 = new platform::SSTab(this);
    platform::Image* Image1 = new platform::Image(this);
    platform::ElasticLight* vsElasticLight1 = new platform::ElasticLight(this);

    // The menu groups of the three pages over the pages, and their items; item 2, the toggle,
    // stands on the window. The file-related frames of the same array lie on the list page.
    platform::ControlArray<platform::Frame> Frame9 =
        platform::makeControls<platform::Frame>(this, 0, 6);
    platform::ControlArray<platform::SSPanel> SSPanel2 = makeMenuItems();
    platform::ControlArray<platform::SSPanel> SSPanel3 =
        platform::makeControls<platform::SSPanel>(&Frame9[5], 1, 3);

    // Page 0: the patient panel above the test-data panel and its tabs.
    platform::SSFrame* SSFrame4 = new platform::SSFrame(SSTab1->page(0));
    platform::SSPanel* SSPanel7 = new platform::SSPanel(SSFrame4);
    platform::SSTab* SSTab4 = new platform::SSTab(SSPanel7);
    platform::SSPanel* SSPanel4 = new platform::SSPanel(SSFrame4);
    platform::ControlArray<platform::TextBox> Text2 =
        platform::makeControls<platform::TextBox>(SSPanel4, 0, 8);
    platform::TextBox* Text8 = new platform::TextBox(SSPanel4);
    platform::Label* Label58 = new platform::Label(SSPanel4);
    platform::Frame* SexFrame = new platform::Frame(SSPanel4);
    platform::ControlArray<platform::SSOption> SSOption2 =
        platform::makeControls<platform::SSOption>(SexFrame, 0, 1);
    platform::Frame* EraFrame = new platform::Frame(SSPanel4);
    platform::ControlArray<platform::SSOption> SSOption1 =
        platform::makeControls<platform::SSOption>(EraFrame, 0, 4);
    platform::ComboBox* Combo1 = new platform::ComboBox(SSPanel4);
    platform::ComboBox* Combo4 = new platform::ComboBox(SSPanel4);
    platform::ComboBox* Combo10 = new platform::ComboBox(SSPanel4);

    // The opened file, the patient header and the measuring-time, analysis-time and interval
    // lines, in the header frame of the test-data sheet.
    platform::Frame* HeaderFrame = new platform::Frame(SSTab4->page(0));
    platform::Label* Label270 = new platform::Label(HeaderFrame);
    platform::ControlArray<platform::Label> Label11 = platform::makeControls<platform::Label>(
        HeaderFrame, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13, 15});
    platform::ControlArray<platform::Label> Label17 =
        platform::makeControls<platform::Label>(HeaderFrame, {6, 23, 24});

    // The test-data sheet: its fold frames, entry boxes, result labels and buttons.
    platform::ControlArray<platform::Frame> Frame46 =
        platform::makeControls<platform::Frame>(SSTab4->page(0), {0});
    platform::ControlArray<platform::Frame> Frame19 =
        platform::makeControls<platform::Frame>(SSTab4->page(0), {1});
    platform::ControlArray<platform::Frame> Frame48 =
        platform::makeControls<platform::Frame>(SSTab4->page(0), 0, 2);
    platform::ControlArray<platform::Frame> Frame23 =
        platform::makeControls<platform::Frame>(SSTab4->page(0), {1, 3});
    platform::ControlArray<platform::Frame> Frame24 = platform::makeControls<platform::Frame>(
        &Frame48[1], {0, 1, 3, 4, 5, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22});
    platform::ControlArray<platform::Frame> Frame51 =
        platform::makeControls<platform::Frame>(SSTab4->page(0), {0});
    platform::Frame* BloodGasFrame = new platform::Frame(SSTab4->page(0));
    platform::Frame* LungFrame = new platform::Frame(SSTab4->page(0));
    platform::Frame* PercentFrame = new platform::Frame(SSTab4->page(0));
    platform::ControlArray<platform::TextBox> Text9 =
        platform::makeControls<platform::TextBox>(SSTab4->page(0), 0, 3);
    platform::ControlArray<platform::TextBox> Text11 =
        platform::makeControls<platform::TextBox>(&Frame19[1], 0, 1);
    platform::ControlArray<platform::TextBox> Text12 =
        platform::makeControls<platform::TextBox>(SSTab4->page(0), 0, 28);
    platform::ControlArray<platform::TextBox> Text3 =
        platform::makeControls<platform::TextBox>(&Frame48[2], {0});
    platform::ControlArray<platform::OptionButton> Option7 =
        platform::makeControls<platform::OptionButton>(&Frame19[1], 0, 1);
    platform::ControlArray<platform::Label> Label40 =
        platform::makeControls<platform::Label>(SSTab4->page(0), {0, 1, 2, 3, 6, 7, 8, 9});
    platform::ControlArray<platform::ComboBox> Combo11 =
        platform::makeControls<platform::ComboBox>(&Frame51[0], 0, 1);
    platform::ControlArray<platform::ComboBox> Combo12 =
        platform::makeControls<platform::ComboBox>(SSTab4->page(0), 0, 1);
    // The diagnosis combo, whose list the parameter loader refills.
    platform::ComboBox* Combo15 = new platform::ComboBox(SSTab4->page(0));
    platform::ControlArray<platform::CommandButton> Command4 =
        platform::makeControls<platform::CommandButton>(SSTab4->page(0), 0, 1);
    platform::CommandButton* Command11 = new platform::CommandButton(&Frame48[0]);
    platform::CommandButton* Command1 = new platform::CommandButton(&Frame48[1]);
    platform::CommandButton* Command5 = new platform::CommandButton(&Frame48[2]);
    platform::CommandButton* Command14 = new platform::CommandButton(&Frame24[5]);

    // Page 1: the overview graphs and statistics on the graph tabs' first tab, the hourly strips
    // on the second.
    platform::SSTab* SSTab2 = new platform::SSTab(SSTab1->page(1));
    platform::SSFrame* SSFrame1 = new platform::SSFrame(SSTab2->page(0));
    platform::SSFrame* SSFrame3 = new platform::SSFrame(SSTab2->page(1));
    platform::ControlArray<platform::VSDraw> VSDraw1 =
        platform::makeControls<platform::VSDraw>(SSFrame1, 0, 1);
    platform::ControlArray<platform::VSDraw> VSDraw6 =
        platform::makeControls<platform::VSDraw>(SSFrame1, {7, 8, 11, 12, 13, 14});
    platform::Frame* StatisticsFrame = new platform::Frame(SSFrame1);
    platform::ControlArray<platform::CommandButton> Command3 =
        platform::makeControls<platform::CommandButton>(SSFrame1, 0, 1);

    // The list page's title (18) and the time-axis captions under the range graphs (0 to 8),
    // made by both pages in one index space.
    platform::ControlArray<platform::Label> Label33;

    platform::Timer* Timer4 = nullptr;

    // The enabled state of the view buttons, as a code that Tab_Koumoku_On_Off applies.
    QString Tab_Koumoku_Code;
    // While 1, the next page change of SSTab1 only clears it.
    int Skip_Tab1_Click = 0;

    void Tab_Koumoku_On_Off();
    void SSPanel2_Click(int Index);
    void SSPanel10_Click(int Index);
    void Image1_Click();
    void Form_KeyDown(int KeyCode, int Shift);

    // The print job's one-shot timer, enabled by the report selection window.
    void Timer4_Timer();

    void Command3_Click(int Index);
    // A double click or Enter on a row of the test list opens its recording.
    void vsFlexGrid2_Row_Open();
    // The menu items and view buttons back to rest, as the pointer leaves them.
    void Menu_Looks_Rest();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(int& cancel, int mode) override;
    void Form_Resize() override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    platform::ControlArray<platform::SSPanel> makeMenuItems();

    void layoutFrame();
    void layoutMenu();
    void layoutPatientPanel();
    void layoutHeader();
    void layoutTestSheet();
    void layoutTestItems();
    void layoutClinicalRow();
    void layoutGraphPage();
    void connectFrame();
    void connectMenu();

    void Message_Windows_Unload();
    void List_Height_Fit();
    void Menu_Groups_Hide();
    platform::Frame& Current_Menu_Group() const;
    void Menu_Toggle();
    void Menu_Parameters();
    void Menu_Download();
    void Menu_Report();
    void Menu_Patient_Change();
    void Menu_Main_Return();
    void Hourly_Strips_Close();
    void SSPanel2_MouseEnter(int Index);
    void SSPanel2_MouseLeave(int Index);
    void SSPanel10_MouseEnter(int Index);
    void SSPanel10_MouseLeave(int Index);
    void Image1_MouseMove();
    void Frame10_MouseMove();
    void Frame9_MouseMove();
    void SSFrame4_MouseMove();

    void connectPrintJob();

    // The statistics frame "その他項目" with the analysis results, the second SpO2 threshold
    // row, and the captions of the decline-bar strips.
public:
    platform::ControlArray<platform::Label> Label44;
    platform::ControlArray<platform::Label> Label3;
    // The column and row heads of the frame.
    platform::ControlArray<platform::Label> StatisticsHeads;

private:
    void layoutStatistics();

public:
    // The device model beside "MODEL".
    platform::Label* Label14 = nullptr;

    // "リセット" (0) of the diagnosis and "保 存" (1) of the shown test.
    void Command4_Click(int Index);
    void Yosoku_Walk_distance22();
    // The page change; PreviousTab is the page that was left.
    void SSTab1_Click(int PreviousTab);
    // Built with the hourly graphs: the hourly strips and their drop-duration graphs.
    void Time_3600_GF();
    void Time_3600_Apnoea_GF();
    // The patient header back to empty; see Module1::Patient_Header_Reset.
    void Patient_Header_Reset();

private:
    longrec::LongRecFields Shown_Fields() const;
    void Test_Save();
    void New_File_Current(const longrec::LongRecTarget& target);
    void Saved_Row_Mark();
    bool Test_Data_Changed(QString& label);
    bool Test_Data_Change_Check();
    bool Page_Leave_Check(int page);
    void Check_Set();
    bool Test_Data_Put_Back();
    void Command4_MouseMove(int Index);
    void SSTab4_MouseMove();
    void connectSaveCheck();

    // The patient and test-data entry fields: key filters, Enter chains, the checks of a
    // confirmed value and what follows from it (age, BMI, FEV1%, speeds, reference distance).
public:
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

private:
    void connectFields();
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
    void Pick_GotFocus(platform::ComboBox& field);
    void Pick_LostFocus(platform::ComboBox& field);
    void Pick_KeyDown(platform::ComboBox& field, int KeyCode);
    void Smoking_Index_Show();
    void Fold_Frame_Toggle(platform::Frame& frame, double factor);
    void Fold_Contents_Show(platform::Frame& frame);
    void Fold_Focus(QWidget& box);

    // The box whose Enter is moving the focus on: its lost focus has nothing left to confirm.
    QWidget* Entering_Box = nullptr;
    // The name as it last fitted its record field.
    QString Name_Kept_Text;

    // The opening of a recording from the list or the download window.
public:
    void Opened_Data_Show();
    // The patient header lines of a record, which the reports print.
    void Patient_Header_Show(const store::Test_Record& r);
    // The patient panel and the comment of a record, with their saved copies.
    void Patient_Fields_Show(const store::Test_Record& r);
    // A recording of the download window, the row that lists it, in the window's graphs and
    // statistics with empty patient and test fields; an invalid one keeps its invalid caption,
    // which no save accepts.
    void Downloaded_Show(const QString& row, bool invalid);
    // A stored or downloaded recording is on show, which an opening would replace.
    bool Shows_Recording() const;

private:
    bool openReadRecording(const QString& recordPath, const QString& samplePath);
    void openRefuse();
    void Previous_Recording_Reset();
    // Everything an opening does once the recording is in the series and its record in
    // Shown_Record: parameters, scales, statistics, graphs and pages.
    void Recording_Show();
    // The recording's extremes over its window and its two time lines, in this window.
    void Recording_Extremes_Show();
    // The code-260 time of the opened recording, empty without one.
    QString Open_Code260_Time;

public:
    // The record of the recording the window shows, as opened or last saved: the window's own,
    // so that the main window's shown test (Test_Record) never takes another file's record.
    store::Test_Record& Shown_Record() { return *m_Shown_Record; }
    const store::Test_Record& Shown_Record() const { return *m_Shown_Record; }

private:
    std::unique_ptr<store::Test_Record> m_Shown_Record;

private:
    // The range graphs' overview strip, the scale captions the graphs are drawn to, the first
    // drawing's width and the time-axis captions under the range graphs.
public:
    platform::Label* Label2 = nullptr;
    platform::Label* Label1 = nullptr;
    platform::Label* Label9 = nullptr;
    platform::Label* Label10 = nullptr;
    platform::Label* Label20 = nullptr;
    // The scale captions from the standard scale of the parameters.
    void Range_Scale_Standard();
    // The analysis of the shown range and the graphs it draws (Module1_F22*.cpp); the module's
    // names forward to them.
    void F22_Analysis_Refresh() override;
    void F22_Range_Graph();
    void F22_Trend_Graph();
    void F22_Threshold_Stats();
    void F22_Drop_Rise_Stats();
    void F22_Time_Axis_Labels();

private:
    void makeRangeAxis();

    // The hourly strips: 37 hour panels in a scrolling column on the graph tabs' second tab, each
    // with its event, SpO2 and pulse-rate strips, scale bounds, number, clock marks and the
    // drop-duration scale captions.
public:
    platform::ScrollPort* VSViewPort1 = nullptr;
    platform::ControlArray<platform::SSPanel> SSPanel12;
    platform::ControlArray<platform::VSDraw> VSDraw10;
    platform::ControlArray<platform::VSDraw> VSDraw11;
    platform::ControlArray<platform::VSDraw> VSDraw12;
    platform::ControlArray<platform::Label> Label26, Label27, Label28, Label29, Label31, Label34,
        Label35, Label60, Label61, Label62, Label63, Label64, Label65, Label66, Label70, Label71,
        Label72, Label73, Label74, Label75, Label76, Label77;

private:
    void layoutHourPanels();
    void hourPanelLayout(int i);
    void Hour_Panels_Fit();
    void hourPanelPlace(int i, double scaleX, double scaleY);
    // The hourly port's size the panels' design twips are laid out for.
    QSize Hour_Port_Design;
    void hourPanelSetUp(int i, const longrec::HourBounds& fallback);
    // The day's series as the analyses' passes read them, taken as they stand.
    const longrec::SeriesContents& seriesContents();
    std::unique_ptr<longrec::DayPasses> m_Passes;
    // The values the trend graphs' curves read, kept between drawings.
    platform::KeptTraceValues m_Trend_Values;
    // The values the range graphs' curves read, kept between drawings.
    platform::KeptTraceValues m_Range_Values;
    // The run tables made ready for a day, so that a day's first opening writes into memory the
    // program already holds, as every later one does.
    void prepareDayTables();

    // The range graphs' selection and zoom, their hover read-out, the cursor with its step
    // buttons and read-out panel, the trend graphs' press and pointer line, and the range buttons
    // with their press-and-hold repeat.
public:
    // The event class inside the SpO2 range graph, the cursor lines of the range graphs (0 in
    // the SpO2 graph, 1 in the pulse-rate graph, 3 in the event strip) and the pointer lines of
    // the trend graphs.
    platform::Label* Label8 = nullptr;
    platform::ControlArray<platform::Line> Line31;
    platform::ControlArray<platform::Line> Line17;
    // The step buttons "←" and "→", and the read-out panel (2) with its five lines.
    platform::ControlArray<platform::SSPanel> SSPanel9;
    platform::ControlArray<platform::Label> Label37;
    // The range buttons "←", "→", "＋", "－ " and "Reset".
    platform::ControlArray<platform::SSPanel> SSPanel5;
    // Hold delay (0) and repeat (1) of the range buttons and of the step buttons.
    platform::ControlArray<platform::Timer> Timer1;
    platform::ControlArray<platform::Timer> Timer32;
    // The step in samples of a held button, and the index of the button last pressed.
    int Step_Width = 0;
    int Held_Button = 0;

    void VSDraw6_MouseDown(int Index, int Button, int Shift, double X, double Y);
    void VSDraw6_MouseUp(int Index, int Button, int Shift, double X, double Y);
    void VSDraw6_MouseMove(int Index, int Button, int Shift, double X, double Y);
    void VSDraw1_MouseDown(int Index, int Button, int Shift, double X, double Y);
    void VSDraw1_MouseMove(int Index, int Button, int Shift, double X, double Y);
    void SSPanel9_MouseDown(int Index);
    void SSPanel9_MouseUp(int Index);
    void SSPanel9_MouseMove(int Index);
    void SSPanel9_MouseLeave(int Index);
    // The frame around the statistics.
    void Frame45_MouseMove();
    void Timer32_Timer(int Index);
    void SSPanel5_Click(int Index);
    void SSPanel5_MouseDown(int Index);
    void SSPanel5_MouseUp(int Index);
    void SSPanel5_MouseMove(int Index);
    void SSPanel5_MouseLeave(int Index);
    void Timer1_Timer(int Index);

private:
    void makeRangeControls();
    void layoutRangeControls();
    void connectRangeControls();
    void Range_First_Mark(double x, int p);
    void Range_End_Mark(double x, int p);
    void Range_Zoom_Or_Cancel(double x);
    void Range_Marks_Draw(double x, std::uint32_t colour);
    void Range_Buttons_Rest();
    bool Readout_Write(int p, bool clearFifth);
    void Readout_Width_Write(int p, bool hover);
    void Cursor_Lines_Place(double x);
    // While a second press widens its selection, a further press on the range graphs is dropped.
    bool Range_Press_Busy = false;

    // The scale modes and the limit spinners beside the range graphs, the side strip's switches
    // for the drop-value graphs and the hourly page, and the graph tabs' change.
public:
    platform::ControlArray<platform::CSSpin> CSSpin3;
    // 3 the scale mode, 1 the drop-value graphs, 2 the hourly page.
    void SSPanel3_Click(int Index);
    // The scale mode flipped and the axis limits taken from the captions it leaves, without a
    // redraw; false while no recording is shown.
    bool switchScaleMode();
    void Auto_Graph();
    void Auto_Seigen();
    void CSSpin3_SpinUp(int Index);
    void CSSpin3_SpinDown(int Index);
    void SSTab2_Click(int PreviousTab);
    void SSPanel3_MouseMove(int Index);
    void SSPanel3_MouseLeave(int Index);
    void SSFrame1_MouseMove();

private:
    void Drop_Graphs_Show(bool shown);
    void Scale_Spin(int Index, bool up);
    void layoutGraphColumn();
    void connectScaleSwitches();
};
