#pragma once

#include <QString>
#include <memory>
#include <utility>
#include <vector>

#include "common/LongRecWindowSettings.h"
#include "platform/Controls.h"
#include "platform/ElasticLight.h"
#include "platform/Form.h"

PEDION_DECLARE_FORM(Form22)

class QMouseEvent;

namespace longrec {
class DataPage;
class HourlyPage;
class OverviewPage;
class ListPage;
class SeriesContents;
struct DayPasses;
struct LongRecFields;
struct LongRecTarget;
}  // namespace longrec

namespace mainwindow {
class ShownSlot;
}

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
    void F22_Analysis_Refresh() override;
    bool windowShown() const override;
    void hideMenuFrames() override;

    longrec::ListPage& listPage() { return *m_List; }
    const longrec::ListPage& listPage() const { return *m_List; }
    longrec::DataPage& dataPage() { return *m_Data; }
    const longrec::DataPage& dataPage() const { return *m_Data; }
    longrec::HourlyPage& hourlyPage() { return *m_Hourly; }
    longrec::OverviewPage& overviewPage() { return *m_Overview; }
    const longrec::OverviewPage& overviewPage() const { return *m_Overview; }
    // The day's series as the analyses' passes read them, taken as they stand.
    const longrec::SeriesContents& seriesContents();
    // The selected folder the list page shows, which the parameter saver registers.
    QString Selected_Folder_Caption() const override;
    // Every page and the window's own fields back to empty: the window's one reset, when it loads
    // and when it opens a recording, so that what it then shows depends on that opening alone.
    void Window_Reset();

    // The window works in the program-wide values of the shown recording and test, which the
    // main window's shown test lives in too: coming up it takes the main window's values (taken
    // before the window was touched, as touching may load it) and puts its own back; going it
    // keeps its own and gives the main window's back, so that each window saves and edits what
    // it shows.
    void Slots_Swap_In(std::unique_ptr<mainwindow::ShownSlot> mainSlot);
    void Slots_Swap_Out();

private:
    std::unique_ptr<mainwindow::ShownSlot> m_MainSlot;
    std::unique_ptr<mainwindow::ShownSlot> m_OwnSlot;
    std::unique_ptr<longrec::ListPage> m_List;
    std::unique_ptr<longrec::DataPage> m_Data;
    std::unique_ptr<longrec::HourlyPage> m_Hourly;
    std::unique_ptr<longrec::OverviewPage> m_Overview;

public:
    // The view buttons, the menu toggle and the help icon stand on the window beside the pages.
    platform::ControlArray<platform::SSPanel> SSPanel10;
    platform::SSTab* SSTab1 = nullptr;
    platform::Image* Image1 = nullptr;
    platform::ElasticLight* vsElasticLight1 = nullptr;

    // The menu groups of the three pages over the pages, and their items; item 2, the toggle,
    // stands on the window. The file-related frames of the same array lie on the list page.
    platform::ControlArray<platform::Frame> Frame9;
    platform::ControlArray<platform::SSPanel> SSPanel2;
    platform::ControlArray<platform::SSPanel> SSPanel3;

    // Page 1: the overview graphs and statistics on the graph tabs' first tab, the hourly strips
    // on the second.
    platform::SSTab* SSTab2 = nullptr;
    platform::SSFrame* SSFrame1 = nullptr;
    platform::SSFrame* SSFrame3 = nullptr;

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

    // A double click or Enter on a row of the test list opens its recording.
    void vsFlexGrid2_Row_Open();
    // The menu items and view buttons back to rest, as the pointer leaves them.
    void Menu_Looks_Rest();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(int& cancel, int mode) override;
    void Form_Unload(int& cancel) override;
    void Form_Resize() override;
    void mouseMoveEvent(QMouseEvent* event) override;
    std::vector<std::pair<platform::Label*, QString>> captionsToCome() override;

private:
    platform::ControlArray<platform::SSPanel> makeMenuItems();
    void makeWindowControls();
    void makeGraphPage();

    void layoutFrame();
    void layoutMenu();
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

public:
    // "リセット" (0) of the diagnosis and "保 存" (1) of the shown test.
    void Command4_Click(int Index);
    // The page change; PreviousTab is the page that was left.
    void SSTab1_Click(int PreviousTab);
    // The patient header back to empty; see Module1::Patient_Header_Reset.
    void Patient_Header_Reset();

private:
    longrec::LongRecFields Shown_Fields() const;
    void Test_Save();
    void New_File_Current(const longrec::LongRecTarget& target);
    void Saved_Row_Mark();
    bool Test_Data_Change_Check();
    bool Page_Leave_Check(int page);
    void connectSaveCheck();

    // The opening of a recording from the list or the download window.
public:
    void Opened_Data_Show();
    // A recording of the download window, the row that lists it, in the window's graphs and
    // statistics with empty patient and test fields; an invalid one keeps its invalid caption,
    // which no save accepts.
    void Downloaded_Show(const QString& row, bool invalid);
    // A stored or downloaded recording is on show, which an opening would replace.
    bool Shows_Recording() const;
    // A test whose patient the patient change window changed, from its old base name to its
    // new one: the window follows it where it shows it.
    void Shown_Patient_Follow(const QString& oldBase, const QString& newBase,
                              const store::Test_Record& record);
    void Opened_Caption_Follow(const QString& newBase, const QString& patientName);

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

    std::unique_ptr<longrec::DayPasses> m_Passes;
    // The run tables made ready for a day, so that a day's first opening writes into memory the
    // program already holds, as every later one does.
    void prepareDayTables();
};
