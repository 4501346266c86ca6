#include <QDir>
#include <stdexcept>

#include "common/EventFlags.h"
#include "common/LiveGlobals.h"
#include "common/MS_Form2.h"
#include "common/MS_Form3.h"
#include "common/MS_Form4.h"
#include "common/MS_Form5.h"
#include "common/MS_form.h"
#include "common/MainWindowGlobals.h"
#include "common/ProgramFolders.h"
#include "common/SettingsGlobals.h"
#include "common/SingleInstance.h"
#include "common/SkipOnFailure.h"
#include "common/StartupFolders.h"
#include "common/TestDataCheck.h"
#include "device/Form1.h"
#include "device/Form12.h"
#include "device/LinkGlobals.h"
#include "device/LiveReception.h"
#include "graphs/EvaluationPages.h"
#include "graphs/GraphPanel.h"
#include "graphs/Module1_ResultLabels.h"
#include "graphs/Module1_TrendGraph.h"
#include "live/LivePanel.h"
#include "live/SampleClock.h"
#include "mainwindow/Form2.h"
#include "mainwindow/FrameLayout.h"
#include "mainwindow/HistoryPage.h"
#include "mainwindow/LoadFailureText.h"
#include "mainwindow/MainPickLists.h"
#include "mainwindow/Module1_TestList.h"
#include "mainwindow/OsVersion.h"
#include "mainwindow/TestDataPage.h"
#include "patients/Form9.h"
#include "platform/Beep.h"
#include "platform/Clock.h"
#include "platform/MsgBox.h"
#include "settings/Form10.h"
#include "settings/ParamLoad.h"
#include "store/ParamGlobals.h"
#include "store/ShownSeries.h"
#include "store/ShownTest.h"

namespace {

// A folder that cannot be made was told at the start; the window loads all the same, and each
// save into it says that it failed.
void makeFolder(const QString& startDir, const QString& name) {
    shell::startup::ensureFolder(startDir, name);
}

}  // namespace

// Prepares the main window without showing it. A failing step ends the loading with a notice
// that names the oximeter's port, since the port settings are what fails in practice.
void Form2::Form_Load() {
    if (g_Loading_Settings == 1) {
        return;
    }
    centre();
    try {
        Load_Steps();
    } catch (const platform::CommError& failure) {
        Load_Failed(failure.number());
    } catch (const std::exception&) {
        Load_Failed(0);
    }
}

// The parameter window is loaded for the parameters it reads and let go again at the end, so
// that the next touch of one of its controls reads the parameter file anew.
void Form2::Load_Steps() {
    setMousePointer(Hourglass);
    g_Dl_List_Quiet = 0;
    Label42[0].setVisible(false);
    Label42[1].setVisible(false);
    for (platform::ComboBox* box :
         {testData().Combo1, testData().Combo4, testData().Combo10, testData().Combo15}) {
        box->clear();
    }
    Message_Boxes_Unload();
    g_Os_Version = mainwindow::currentOsVersion();
    history().vsFlexGrid2->setBackColor(platform::syscolor::kWindowBackground);

    const QDate today = platform::clock().today();
    history().Combo7[0].addItems(mainwindow::searchYears(today));
    history().Combo7[0].setText(QString::number(today.year()));
    history().Combo7[1].addItems(mainwindow::searchMonths());
    history().Combo7[1].setText(QStringLiteral("%1").arg(today.month(), 2, 10, QLatin1Char('0')));
    mainwindow::FrameLayout(*this).History_Grid_Fit(false);
    g_Sample_Interval = 4;

    if (shell::anotherCopyRunning()) {
        unload();
        return;
    }
    const int now = platform::clock().secondsOfDay();
    g_Rx_Time = live::stampText(now);
    live::programSampleClock().reset(now);

    g_Start_Dir = QDir::currentPath();
    makeFolder(g_Start_Dir, QStringLiteral("data"));
    makeFolder(g_Start_Dir, QStringLiteral("data0"));
    const shell::startup::Paths paths = shell::startup::pathsFor(g_Start_Dir);
    g_Data_Folder = paths.dataFolder;
    g_Program_Folder = paths.programFolder;

    Forms::Form10();
    Forms::Form1();
    Forms::Form9();
    setMousePointer(Hourglass);
    Module1::Analysis_Displays_Reset();
    evaluation().Frame45[8].setEnabled(false);
    evaluation().Frame45[6].setEnabled(false);
    setMousePointer(Hourglass);
    Module1::Result_Labels_Clear();
    setMousePointer(Hourglass);

    graph().Option1[g_Walk_Graph_Source].setValue(true);
    testData().SSPanel4->setEnabled(false);
    testData().Frame3[0].setEnabled(true);
    for (int i = 0; i <= 3; ++i) {
        testData().Label24[i].setEnabled(false);
    }
    testData().Combo2->setEnabled(false);
    testData().Combo3->setEnabled(false);
    SSPanel7->setEnabled(false);
    testData().Combo2->addItems(mainwindow::startTimes());
    testData().Combo3->addItems(mainwindow::testDates(today));
    testData().SSOption2[0].setValue(true);
    graph().List2->setHeightTwips(0);
    graph().List2->setVisible(false);
    testData().Combo11[0].addItems(mainwindow::counts(200));
    testData().Combo11[1].addItems(mainwindow::counts(100));
    const QStringList laps = mainwindow::lapTimes();
    for (int i = 0; i <= 29; ++i) {
        testData().Combo13[i].addItems(laps);
    }
    for (int i = 0; i <= 14; ++i) {
        testData().Combo13[i].setText(QString());
    }
    testData().Combo12[0].addItems({"Grade 1", "Grade 2", "Grade 3", "Grade 4", "Grade 5"});
    testData().Combo12[1].addItems({"Ⅰ期", "Ⅱ期", "Ⅲ期", "Ⅳ期"});
    history().Combo6->addItems(mainwindow::historySearchFields());

    // The standard limits go through the axis captions into every saved copy of the scale.
    graph().Label2->setCaption(QString::number(g_Std_Scale_Spo2_High));
    graph().Label1->setCaption(QString::number(g_Std_Scale_Spo2_Low));
    graph().Label9->setCaption(QString::number(g_Std_Scale_Pulse_High));
    graph().Label10->setCaption(QString::number(g_Std_Scale_Pulse_Low));
    const int spo2Top = static_cast<qint16>(graph().Label2->caption().toInt());
    const int pulseTop = static_cast<qint16>(graph().Label9->caption().toInt());
    const int spo2Bottom = static_cast<qint16>(graph().Label1->caption().toInt());
    const int pulseBottom = static_cast<qint16>(graph().Label10->caption().toInt());
    g_View_Spo2_Top = g_Scale_Spo2_Top = g_Axis_Spo2_Top = spo2Top;
    g_View_Pulse_Top = g_Scale_Pulse_Top = g_Axis_Pulse_Top = pulseTop;
    g_View_Spo2_Bottom = g_Scale_Spo2_Bottom = g_Axis_Spo2_Bottom = spo2Bottom;
    g_View_Pulse_Bottom = g_Scale_Pulse_Bottom = g_Axis_Pulse_Bottom = pulseBottom;
    g_View_Window_First = g_Saved_Window_First = g_Window_First;
    g_View_Sample_Count = g_Window_Samples_Kept = g_Saved_Window_Samples = g_Window_Samples;

    graph().Label19[12].setCaption(QString());
    g_Window_First = 0;
    graph().SSCommand11->setEnabled(false);
    graph().SSCommand4->setEnabled(false);
    graph().SSCommand7->setEnabled(false);
    g_Lap_Length_Trimmed = mainwindow::trimBlanks(g_Lap_Length);
    // The download port gets its number only once the oximeter file has been read; the three
    // start values the port component of old took by dispatch id have no counterpart here.
    platform::PDQComm& download = *Forms::Form12().PDQComm1;
    if (g_Com_Port != 0) {
        download.setCommPort(g_Com_Port);
    }
    g_Skip_Next_Event = 1;
    g_Live_Started = 0;
    download.setInBufferSize(10000);
    download.setOutBufferSize(3000);
    download.setRThreshold(55);
    download.setInputMode(platform::PDQComm::Binary);

    Module1::kensa_File_Show();
    setMousePointer(Hourglass);
    reception().PDQComm2->setRThreshold(0);
    setMousePointer(DefaultPointer);
    SSTab1->setTab(0);
    for (platform::Timer* timer :
         {live().Timer3, live().Timer7, live().Timer8, live().Timer9, live().Timer20}) {
        timer->setEnabled(false);
    }
    // Not while the parameter window is still in its own loading (it loaded this window).
    if (Forms::Form10_Loaded() && !Forms::Form10().isLoading()) {
        Forms::Form10().unload();
    }
    g_Suppress_Events = 1;
    setMousePointer(DefaultPointer);
}

// What the steps before the failure did stays; the parameter file is read again.
void Form2::Load_Failed(int code) {
    platform::Beep();
    platform::MsgBox(mainwindow::loadFailureText(g_Dev_Slot, g_Com_Port, code),
                     platform::vbOKOnly | platform::vbInformation, QStringLiteral("Com Port番号"));
    shell::skipOnFailure([] { Module1::Settings_File_Get(); });
    setMousePointer(DefaultPointer);
}

// The shared message boxes start afresh on their next use.
void Form2::Message_Boxes_Unload() {
    if (Forms::MS_form_Loaded()) {
        Forms::MS_form().unload();
    }
    if (Forms::MS_Form2_Loaded()) {
        Forms::MS_Form2().unload();
    }
    if (Forms::MS_Form3_Loaded()) {
        Forms::MS_Form3().unload();
    }
    if (Forms::MS_Form4_Loaded()) {
        Forms::MS_Form4().unload();
    }
    if (Forms::MS_Form5_Loaded()) {
        Forms::MS_Form5().unload();
    }
}
