#include <QDir>

#include "device/Form1.h"
#include "mainwindow/Form2.h"
#include "mainwindow/MainPickLists.h"
#include "platform/Clock.h"
#include "settings/Form10.h"
#include "shell/Globals.h"
#include "shell/MS_Form2.h"
#include "shell/MS_Form3.h"
#include "shell/MS_Form4.h"
#include "shell/MS_Form5.h"
#include "shell/MS_form.h"
#include "shell/StartupFolders.h"
#include "store/Globals.h"
#include "store/ParamGlobals.h"

namespace {

void appendAll(platform::ComboBox& box, const QStringList& items) {
    for (const QString& item : items) {
        box.addItem(item);
    }
}

}  // namespace

// Prepares the main window without showing it. The parameter window is loaded for the
// parameters it reads and let go again at the end, so that the next touch of one of its
// controls reads the parameter file anew.
void Form2::Form_Load() {
    if (g_Loading_Settings == 1) {
        return;
    }
    centre();
    setMousePointer(Hourglass);
    Label42[0].setVisible(false);
    Label42[1].setVisible(false);
    for (platform::ComboBox* box : {Combo1, Combo4, Combo10, Combo15}) {
        box->clear();
    }
    Message_Boxes_Unload();

    const QDate today = platform::clock().today();
    appendAll(Combo7[0], mainwindow::searchYears(today));
    Combo7[0].setText(QString::number(today.year()));
    appendAll(Combo7[1], mainwindow::searchMonths());
    Combo7[1].setText(QStringLiteral("%1").arg(today.month(), 2, 10, QLatin1Char('0')));
    g_Sample_Interval = 4;

    g_Start_Dir = QDir::currentPath();
    shell::startup::ensureFolder(g_Start_Dir, "data");
    shell::startup::ensureFolder(g_Start_Dir, "data0");
    const shell::startup::Paths paths = shell::startup::pathsFor(g_Start_Dir);
    g_Data_Folder = paths.dataFolder;
    g_Program_Folder = paths.programFolder;

    Forms::Form10();
    Forms::Form1();
    setMousePointer(Hourglass);

    if (Option1.contains(g_Walk_Graph_Source)) {
        Option1[g_Walk_Graph_Source].setValue(true);
    }
    SSPanel4->setEnabled(false);
    Frame3[0].setEnabled(true);
    for (int i = 0; i <= 3; ++i) {
        Label24[i].setEnabled(false);
    }
    Combo2->setEnabled(false);
    Combo3->setEnabled(false);
    appendAll(*Combo2, mainwindow::startTimes());
    appendAll(*Combo3, mainwindow::testDates(today));
    SSOption2[0].setValue(true);
    appendAll(Combo11[0], mainwindow::counts(200));
    appendAll(Combo11[1], mainwindow::counts(100));
    const QStringList laps = mainwindow::lapTimes();
    for (int i = 0; i <= 29; ++i) {
        appendAll(Combo13[i], laps);
    }
    for (int i = 0; i <= 14; ++i) {
        Combo13[i].setText(QString());
    }
    appendAll(Combo12[0], {"Grade 1", "Grade 2", "Grade 3", "Grade 4", "Grade 5"});
    appendAll(Combo12[1], {"Ⅰ期", "Ⅱ期", "Ⅲ期", "Ⅳ期"});
    appendAll(*Combo6, {"ID", "名前", "担当 医師", "理学療法士", "受付日", "検査日", "診断名",
                        "検査前ﾌｧｲﾙ", "RT_ｷｬﾌﾟﾁｬﾃﾞｰﾀﾌｧｲﾙ", "歩行テスト中止ﾌｧｲﾙ"});

    Label2->setCaption(QString::number(g_Std_Scale_Spo2_High));
    Label1->setCaption(QString::number(g_Std_Scale_Spo2_Low));
    Label9->setCaption(QString::number(g_Std_Scale_Pulse_High));
    Label10->setCaption(QString::number(g_Std_Scale_Pulse_Low));
    g_View_Spo2_Top = g_Axis_Spo2_Top = Label2->caption().toInt();
    g_View_Pulse_Top = g_Axis_Pulse_Top = Label9->caption().toInt();
    g_View_Spo2_Bottom = g_Axis_Spo2_Bottom = Label1->caption().toInt();
    g_View_Pulse_Bottom = g_Axis_Pulse_Bottom = Label10->caption().toInt();
    g_View_Window_First = g_Saved_Window_First = g_Window_First;
    g_View_Sample_Count = g_Saved_Window_Samples = g_Window_Samples;
    g_Window_First = 0;
    g_Skip_Next_Event = 1;
    g_Live_Started = 0;

    Label65[0].setEnabled(true);
    SSTab1->setTab(0);
    // Not while the parameter window is still in its own loading (it loaded this window).
    if (!Forms::Form10().isLoading()) {
        Forms::Form10().unload();
    }
    setMousePointer(DefaultPointer);
    g_Suppress_Events = 1;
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
