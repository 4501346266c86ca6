// The save and close buttons of the parameter window and its help icon.
#include <initializer_list>

#include "analysis/Module1_BorgInput.h"
#include "common/EventFlags.h"
#include "common/LongRecWindowSettings.h"
#include "common/MS_Form2.h"
#include "common/MainWindowSettings.h"
#include "common/ScreenModeState.h"
#include "common/SettingsGlobals.h"
#include "common/SkipOnFailure.h"
#include "common/WindowRequests.h"
#include "help/Form3.h"
#include "platform/Beep.h"
#include "settings/Form10.h"
#include "settings/ParamLoad.h"
#include "settings/ParamLoadRules_III_IV.h"
#include "settings/ParamSave.h"
#include "store/ParamGlobals.h"
#include "store/ParamRecord.h"
#include "store/ShownSeries.h"

namespace {

constexpr int kCloseButton = 0;
constexpr int kSaveButton = 2;
constexpr int kPrintTab = 5;
constexpr int kScreenSizeTab = 11;

// The tabs whose values the main window's trend graphs draw with.
bool redrawsTrendGraphs(int tab) {
    for (int t : {3, 4, 8, 9, 10, 13}) {
        if (t == tab) {
            return true;
        }
    }
    return false;
}

}  // namespace

void Form10::Command1_Click(int Index) {
    if (Index == kSaveButton) {
        saveSettings();
    } else if (Index == kCloseButton) {
        closeSettings();
    }
}

// Stores every tab's values at once; the window stays open on the values just stored, or on
// the values entered when they could not be stored.
void Form10::saveSettings() {
    setMousePointer(Hourglass);
    const int tab = SSTab1->tab();
    if (tab != kScreenSizeTab || screenSizeChangeConfirmed()) {
        bool saved = true;
        shell::skipOnFailure([&saved] { saved = Module1::Settings_File_Put(); });
        // Reading the file back would put the old values on the screen: they stay as entered,
        // for the next save to write.
        Entries_Unsaved = !saved;
        if (!saved) {
            setMousePointer(DefaultPointer);
            return;
        }
    }
    if (redrawsTrendGraphs(tab)) {
        if (g_Window_Samples != 0) {
            shell::skipOnFailure([] { common::mainWindow().redrawTrendGraphs(); });
        }
    }
    if (tab == kPrintTab) {
        showPrintedInterval();
    }
    Module1::Settings_File_Get();
    Combo8[8].setText(QStringLiteral("---"));
    Combo8[14].setText(QStringLiteral("---"));
    refreshMainWindowPhases();
    shell::skipOnFailure([] { common::mainWindow().enableTestDataFrame(); });
    setMousePointer(DefaultPointer);
    g_Params_Saved = 1;
    platform::DoEvents();
}

// A new size of the other windows waits for the next start; the user confirms it or drops it.
// Nothing is stored when no size change is pending.
bool Form10::screenSizeChangeConfirmed() {
    const bool pending = g_Screen_Mode_Pending == 1 || Param_Record.Screen_Mode != g_Screen_Mode ||
                         Param_Record.Menu_Screen_Mode != g_Menu_Screen_Mode;
    if (!pending) {
        return false;
    }
    platform::Beep();
    MS_Form2& box = Forms::MS_Form2();
    box.setCaption(QStringLiteral(" 画面サイズの変更"));
    box.Ms_bun[0].setCaption(QStringLiteral("画面サイズが変更されています。"));
    box.Ms_bun[1].setCaption(QStringLiteral("再起動後に 変更が反映されます。"));
    box.はい->setCaption(QStringLiteral("はい"));
    box.キャンセル->setCaption(QStringLiteral("いいえ"));
    for (platform::SSCommand* button : {box.はい, box.キャンセル}) {
        button->setVisible(true);
        button->setEnabled(true);
    }
    box.showForm(true);
    if (g_Ms_Result == 1) {
        return true;
    }
    g_Screen_Mode_Pending = 0;
    return false;
}

// The main window shows the stored phase lengths and opens the Borg boxes they allow, while it
// holds a walk that has started or a patient file chosen for one.
void Form10::refreshMainWindowPhases() {
    shell::skipOnFailure([] {
        common::MainWindowSettings& main = common::mainWindow();
        const QString file = main.shownTestKindCaption().trimmed();
        const bool walkShown = !main.shownWalkStartText().trimmed().isEmpty() ||
                               file == QStringLiteral("〔 検査前登録 ・ 患者情報 File 〕") ||
                               file == QStringLiteral("〔 RT_ｷｬﾌﾟﾁｬ ・ 患者情報 File 〕");
        if (!walkShown) {
            return;
        }
        g_Pre_Rest_Minutes = g_Pre_Rest_Minutes.trimmed();
        g_Walk_Minutes = g_Walk_Minutes.trimmed();
        g_Post_Rest_Minutes = g_Post_Rest_Minutes.trimmed();
        main.showPhaseLabels(settings::phaseLabelCaption(g_Pre_Rest_Minutes),
                             settings::phaseLabelCaption(g_Walk_Minutes),
                             settings::phaseLabelCaption(g_Post_Rest_Minutes));
        Module1::Borg_Input_Enable();
    });
}

// Drops every change since the last save: the stored values are read again; nothing is
// written and nothing is asked.
void Form10::closeSettings() {
    Entries_Unsaved = false;
    g_Help_Sub_Page = 0;
    shell::skipOnFailure([] {
        if (common::longRecWindowLoaded() && common::longRecWindow().windowShown()) {
            common::longRecWindow().hideMenuFrames();
        }
    });
    shell::skipOnFailure([] {
        common::MainWindowSettings& main = common::mainWindow();
        main.hideMenuFrames();
        main.enableTestDataFrame();
    });
    Module1::Settings_File_Get();
    shell::skipOnFailure([] { common::mainWindow().enableTestDataFrame(); });
    setMousePointer(DefaultPointer);
    g_Params_Saved = 1;
    hideForm();
}

// The help page of this window; the tab last chosen picks its topic.
void Form10::Image1_Click() {
    if (Forms::Form3_Loaded()) {
        Forms::Form3().unload();
    }
    Image1->setBorderStyle(platform::Image::FixedSingle);
    g_Help_Heading = QStringLiteral("測定パラメータ設定");
    g_Help_Page = 10;
    Forms::Form3().Timer1->setEnabled(true);
}
