#pragma once

#include <QString>

#include "platform/Controls.h"
#include "platform/ElasticLight.h"
#include "platform/Form.h"

PEDION_DECLARE_FORM(Form11)

// The launcher: the menu pages and the navigator of the walk test, the clock, the help icon,
// the exit button and the Bluetooth adapter reset. It stays loaded for the whole run.
class Form11 : public platform::Form {
    Q_OBJECT
public:
    Form11();

    // The top bar with the title, the pictures and the exit button.
    platform::SSPanel* SSPanel2 = new platform::SSPanel(this);
    platform::Image* Image1 = new platform::Image(SSPanel2);
    platform::SSPanel* SSPanel4 = new platform::SSPanel(SSPanel2);
    platform::Image* Image2 = new platform::Image(SSPanel2);
    platform::SSPanel* SSPanel6 = new platform::SSPanel(SSPanel2);
    platform::Label* Label11 = new platform::Label(this);

    // The menu frame: page number, the page panel and the navigator panel on the same spot.
    platform::Frame* Frame1 = new platform::Frame(this);
    platform::Label* Label3 = new platform::Label(Frame1);
    platform::Label* Label2 = new platform::Label(Frame1);
    platform::Label* Label4 = new platform::Label(Frame1);
    platform::SSPanel* SSPanel3 = new platform::SSPanel(Frame1);
    platform::SSPanel* SSPanel13 = new platform::SSPanel(Frame1);
    platform::Frame* Frame11 = new platform::Frame(SSPanel13);
    // Page buttons 0..15 on the page panel; 16..22 are the navigator's step badges.
    platform::ControlArray<platform::SSPanel> SSPanel1 = pageButtons(SSPanel3, SSPanel13);
    platform::ControlArray<platform::SSPanel> SSPanel11 = navigatorButtons(SSPanel13, Frame11);
    platform::ControlArray<platform::SSPanel> SSPanel21 =
        platform::makeControls<platform::SSPanel>(SSPanel13, {0, 2, 3, 4, 5, 6, 7, 8, 9, 20});
    platform::ControlArray<platform::Line> Line1 =
        platform::makeControls<platform::Line>(SSPanel13, 0, 7);

    // Hidden store of the reference distance and achievement rate that the analysis writes.
    platform::ControlArray<platform::Frame> Frame23 =
        platform::makeControls<platform::Frame>(this, {10});
    platform::ControlArray<platform::Label> Label17 = platform::makeControls<platform::Label>(
        &Frame23[10], {22, 40, 41, 46, 47, 85, 86, 87, 88, 89, 90});
    platform::ControlArray<platform::Label> Label15 =
        platform::makeControls<platform::Label>(&Frame23[10], {8, 9, 10, 12, 13, 14});

    platform::PDQComm* PDQComm1 = new platform::PDQComm(this);
    platform::ElasticLight* vsElasticLight2 = new platform::ElasticLight(this);

    platform::Timer* Timer1 = new platform::Timer(this, 500, false);
    platform::Timer* Timer2 = new platform::Timer(this, 5500, false);
    platform::Timer* Timer4 = new platform::Timer(this, 1000, true);
    platform::Timer* Timer5 = new platform::Timer(this, 200, false);
    platform::Timer* Timer6 = new platform::Timer(this, 500, false);

    // The page button pressed last.
    int Menu_Item = 0;

    // Start-up, clock and window events.
    void Timer1_Timer();
    void Timer2_Timer();
    void Timer4_Timer();
    void Image1_Click();
    void Image2_Click();
    void Image2_MouseMove();
    void Frame11_MouseMove();

    // Menu pages.
    void Gamen_set();
    void SSPanel1_Click(int Index);
    void SSPanel1_MouseMove(int Index);
    void SSPanel1_MouseLeave(int Index);
    void SSPanel2_MouseMove();
    void No1();
    void No2();
    void No3();

    // Navigator.
    void SSPanel11_Click(int Index);
    void SSPanel11_MouseMove(int Index);
    void SSPanel11_MouseLeave(int Index);
    void SSPanel13_MouseMove();

    // Screen modes of every window.
    void Gamen_Kakudai();

    // Exit and the adapter reset.
    void SSPanel6_Click();
    void SSPanel6_MouseMove();
    void SSPanel6_MouseLeave();
    void App_Shutdown();
    void Tushin_OFF();
    void Timer5_Timer();
    void Timer6_Timer();

    // Reads the backed-up parameters into the record, the variables and the windows.
    void Defolt_data_Get();

    // The walking-distance panel's results, hidden and then dashed as the main window's result
    // cells are reset; see Module1::Result_Labels_Clear.
    void Result_Labels_Hide();
    void Result_Labels_Dash();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Deactivate() override;
    void Form_Resize() override;
    void Form_Unload(int& cancel) override;
    void showEvent(QShowEvent* event) override;

private:
    static platform::ControlArray<platform::SSPanel> pageButtons(QWidget* pagePanel,
                                                                 QWidget* navigatorPanel);
    static platform::ControlArray<platform::SSPanel> navigatorButtons(QWidget* navigatorPanel,
                                                                      QWidget* frame);
    void layoutTopBar();
    void layoutMenuFrame();
    void layoutPageButtons();
    void layoutNavigator();
    void layoutStoreLabels();
    void placeChartLines();
    void connectHandlers();

    // Page changes.
    void showPage(int page);
    void placeOnMenuSpot(platform::SSPanel& panel);
    void showNavigator();
    void showPagePanel();

    // The main window's live-measurement area, reset before every page action.
    void resetLiveArea(bool pageOne);
    // The main window prepared on one of its tabs.
    void markTabButton(int selected);
    void historyListChoice();
    void walkGraphChoice();
    void dataEvaluationChoice();
    void testDataEntryChoice();
    void selectedFileLabelReset();

    // Entries that prepare and show a window.
    void longRecordingEntry();
    void rtCaptureEntry();
    void liveMeasurementEntry(bool fromNavigator);
    void parameterWindowEntry(bool fresh);

    // Backup and restore of the parameter file.
    bool askParameterQuestion(const QString& question);
    void reportParameters(const QString& text);
    void backupParameters();
    void restoreParameters();

    // The windows released at shutdown; the launcher itself only when asked.
    void unloadShutdownWindows(bool withLauncher);
    void closeOpenPorts();

    // True while an adapter reset runs.
    bool m_Adapter_Resetting = false;
    // A size given before the first show, when the window's frame was not yet known.
    bool m_sizedBeforeShown = false;
};
