#include "common/ReportRequests.h"
#include "common/StoreMessages.h"
#include "common/TestDataCheck.h"
#include "common/WindowRequests.h"
#include "device/Form1.h"
#include "device/Form12.h"
#include "device/LinkGlobals.h"
#include "mainwindow/Form2.h"
#include "mainwindow/MainMenu.h"
#include "patients/Form15.h"
#include "platform/Clock.h"
#include "settings/Form10.h"
#include "settings/ParamLoad.h"
#include "store/ShownSeries.h"
#include "store/ShownTest.h"

using mainwindow::trimBlanks;

using storemessages::notify;

namespace mainwindow {

// "パラメータ設定": the parameter window over the main window, read afresh from the file; the
// menu frame stays open.
void MainMenu::Menu_Parameters() {
    f.setMousePointer(platform::Form::DefaultPointer);
    Module1::Settings_File_Get();
    Forms::Form10().showForm(true);
    platform::DoEvents();
}

// "ダウンロード" / "測定情報": during a live measurement the item shows and hides the monitoring
// panel; otherwise it prepares the memory download.
void MainMenu::Menu_Download() {
    f.setMousePointer(platform::Form::DefaultPointer);
    if (f.Frame4->visible()) {
        if (f.Frame15->visible()) {
            f.SSTab3->setTab(0);
            f.Frame15->setVisible(false);
        } else {
            Monitoring_Panel_Show();
        }
        return;
    }
    // The launcher's download entry asks for the window twice (the activation's request and
    // this item's timer); the window already open over this one is the download.
    if (Forms::Form12_Loaded() && Forms::Form12().isVisible()) {
        return;
    }
    // The first download of a run starts from a freshly loaded window.
    if (g_Download_Shown == 0) {
        g_Download_Shown = 1;
        if (Forms::Form12_Loaded()) {
            Forms::Form12().unload();
        }
    }
    // The download is to use the registry as it is now.
    Forms::Form1().Timer9->setEnabled(true);
    // The next automatic port search starts from the first USB serial port.
    g_Usb_Port_Ordinal = 0;
    // This opening serves a pending request of the launcher's download entry as well.
    g_Show_Download_Pending = 0;
    Forms::Form12().showFor(Form12::Destination::WalkTest);
}

// "報告書": the report selection for a loaded test; the menu frames close either way.
void MainMenu::Menu_Report() {
    if (trimBlanks(g_File_Patient_Name).isEmpty() || g_Window_Samples == 0) {
        notify(QStringLiteral(" データファイル"),
               QStringLiteral("データがありません、ファイルを選択して下さい。"));
        f.SSPanel2[2].setCaption(QStringLiteral("その他項目"));
        f.setMousePointer(platform::Form::DefaultPointer);
    } else {
        reports::Report_Selection_Show();
    }
    Menu_Frames_Hide();
}

// "患者情報変更": false when no test file is chosen (the click ends after its notice).
bool MainMenu::Menu_Patient_Change() {
    if (trimBlanks(g_File_Patient_Name).isEmpty()) {
        notify(QStringLiteral(" 患者情報変更"),
               QStringLiteral("患者情報を変更するファイルを選択して下さい。 "));
        Menu_Frames_Hide();
        f.setMousePointer(platform::Form::DefaultPointer);
        return false;
    }
    Forms::Form15().showForm(true);
    Menu_Frames_Hide();
    return true;
}

}  // namespace mainwindow
