#include <QFileInfo>

#include "common/HistoryGlobals.h"
#include "common/Module2_Folder.h"
#include "common/ProgramFolders.h"
#include "common/SettingsGlobals.h"
#include "common/StoreMessages.h"
#include "longrec/Form22.h"
#include "longrec/ListPage.h"
#include "mainwindow/Module1_TestList.h"
#include "mainwindow/TestPairCopy.h"
#include "platform/Colors.h"
#include "platform/Form.h"
#include "settings/ParamSave.h"
#include "store/ShownTest.h"
#include "store/TestFileNames.h"
#include "store/TimeText.h"

using longrec::ListPage;

using store::trimBlanks;

namespace {

QString copyDataFolder() {
    return trimBlanks(g_Start_Dir) + QStringLiteral("/data/");
}

// A folder as the panel shows it: a blank before it and its closing separator, unless it ends
// in one already (a root).
QString copyFolderText(const QString& path) {
    const QString trimmed = trimBlanks(path);
    return trimmed.endsWith(u'/') ? trimmed : u' ' + trimmed + u'/';
}

QString copyBaseName() {
    if (!g_File_Base_Name.isEmpty()) {
        return g_File_Base_Name;
    }
    if (g_File_Key == 0 && trimBlanks(g_File_Patient_Name).isEmpty()) {
        return QString();
    }
    return store::testBaseName(trimBlanks(g_File_Patient_Name), store::fileKeyDigits(g_File_Key));
}

}  // namespace

// The panel's buttons: 0 and 3 close it, 1 copies the chosen test, 2 picks the selected folder.
void ListPage::SSCommand25_Click(int Index) {
    Frame9[2].setCaption(QString());
    const QString folder = trimBlanks(g_Data_Folder);
    const QString baseName = copyBaseName();
    const bool kdfExists =
        !baseName.isEmpty() && QFileInfo::exists(store::sampleFilePath(folder, baseName));
    const bool kpfExists =
        !baseName.isEmpty() && QFileInfo::exists(store::recordFilePath(folder, baseName));
    SSCommand25[1].setForeColor(platform::colour::kBlack);
    switch (Index) {
        case 0:
        case 3:
            f.setMousePointer(f.Hourglass);
            fileOpsClosePanel();
            break;
        case 1:
            File_Ops.copyChosen(kdfExists, kpfExists);
            break;
        case 2:
            f.setMousePointer(f.Hourglass);
            fileOpsFolderDialog();
            break;
        default:
            break;
    }
    f.setMousePointer(f.DefaultPointer);
}

std::optional<QString> ListPage::copyChoice() {
    if (g_File_Key == 0 && trimBlanks(g_File_Patient_Name).isEmpty()) {
        return std::nullopt;
    }
    return copyBaseName();
}

std::array<QString, 2> ListPage::copyTips() {
    return {g_Row_Tip_Number_ID, g_Row_Tip_Name_Date};
}

// The checks ask the destination's storage from the start, not the folder listed when the panel
// opened.
QString ListPage::copyCheckedFolder(const QString& destination) {
    return destination;
}

int& ListPage::copyOptionGuard() {
    return Folder_Option_Guard;
}

void ListPage::copyFollow(const mainwindow::PairCopyResult& copied) {
    if (copied.allCopied() && copied.present > 0) {
        Compare_Flg_Chk();
    }
}

void ListPage::copyDoneNotice(bool /*intoSelected*/, const QString& text) {
    storemessages::notify(QStringLiteral(" 終了"), text);
}

// The folder dialog: the chosen folder is shown, and listed at once while the selected folder is
// listed; a row must be pressed again before a copy or a deletion.
void ListPage::fileOpsFolderDialog() {
    QString path = Module2::Folder_Select(&f);
    if (const qsizetype nul = path.indexOf(QChar(0)); nul >= 0) {
        path.truncate(nul);
    }
    if (path.isEmpty()) {
        return;
    }
    g_Row_Kdf_Path.clear();
    SSCommand25[1].setEnabled(false);
    SSCommand1[1].setEnabled(false);
    Label55->setCaption(copyFolderText(path));
    SSOption3[1].setEnabled(true);
    if (g_Selected_Folder_Listed == 0) {
        g_Data_Folder = copyDataFolder();
        g_Other_Folder = trimBlanks(Label55->caption());
    } else {
        g_Data_Folder = trimBlanks(Label55->caption());
        SSOption3[0].setEnabled(true);
        g_Other_Folder = copyDataFolder();
        Module1::History_Sort_Reset(*vsFlexGrid2, Label59[2], Label22[3]);
        kensa_File_Show22();
    }
    platform::DoEvents();
    File_Ops.folderChangeRule();
}

// Closing lists the existing folder again, offers to register a newly chosen folder, and selects
// the row that was open before.
void ListPage::fileOpsClosePanel() {
    const bool selectedListed = g_Selected_Folder_Listed == 1;
    if (SSOption3[1].value()) {
        SSOption3_Click(0);
    }
    panelFit(false);
    if (trimBlanks(Label55->caption()) != trimBlanks(g_Selected_Folder) &&
        storemessages::ask(QStringLiteral("  保 存"),
                           QStringLiteral("ダイアログで変更した\r[   ") +
                               trimBlanks(Label55->caption()) +
                               QStringLiteral("   ]  を 選択 ﾌｫﾙﾀﾞ として 登録しますか？"),
                           QString()) == 1) {
        Module1::Settings_File_Put(Module1::FolderLabel::Form22);
    }
    g_Row_Kdf_Path.clear();
    Label55->setCaption(QString());
    g_Data_Folder = copyDataFolder();
    Frame9[0].setEnabled(true);
    for (int i : {1, 3, 5}) {
        SSCommand1[i].setEnabled(true);
    }
    SSOption3[0].setForeColor(platform::syscolor::kButtonText);
    SSOption3[1].setForeColor(platform::syscolor::kButtonText);
    f.Label33[18].setCaption(QStringLiteral("[  検査履歴 リスト  ]"));
    f.Label33[18].setForeColor(platform::colour::kBlack);
    vsFlexGrid2->setBackColor(platform::syscolor::kWindowBackground);
    const bool reselect = vsFlexGrid2->row() != g_List_Saved_Row || selectedListed;
    Module1::History_Sort_Reset(*vsFlexGrid2, Label59[2], Label22[3]);
    kensa_File_Show22();
    if (!reselect) {
        return;
    }
    vsFlexGrid2->setCellBackColor(platform::syscolor::kWindowBackground);
    if (g_List_Saved_Row >= vsFlexGrid2->rows()) {
        g_List_Saved_Row = 1;
    }
    if (g_List_Saved_Row == 0) {
        return;
    }
    fileOpsRowSelect(g_List_Saved_Row);
}
