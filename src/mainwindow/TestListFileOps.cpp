/*
 * Runs the buttons under a test list, the file-operations panel, and the delete and copy of the
 * chosen test, reaching the page's controls through its owner. g_Data_Folder names the folder that
 * is listed and g_Selected_Folder_Listed tells which of the two it is, so together they fix the
 * source of a delete and the direction of a copy. A copy passes its checks and questions before a
 * file is written; a delete first resets the page when it shows that test, then removes the files
 * and builds the list again.
 */
#include "mainwindow/TestListFileOps.h"

#include <QFile>

#include "common/HistoryGlobals.h"
#include "common/ProgramFolders.h"
#include "common/ReportRequests.h"
#include "common/SettingsGlobals.h"
#include "common/StoreMessages.h"
#include "mainwindow/Module1_TestList.h"
#include "mainwindow/TestPairCopy.h"
#include "patients/Form15.h"
#include "platform/Beep.h"
#include "platform/Colors.h"
#include "store/ShownTest.h"
#include "store/TestFileNames.h"
#include "store/TimeText.h"

using store::trimBlanks;

namespace mainwindow {

namespace {

// The low byte is red and the high byte blue, the reverse of the usual RRGGBB order.
constexpr std::uint32_t kRefusalRed = 0xFF;
constexpr std::uint32_t kDataFolderBlue = 0xFF0000;

QString fileOpsDataFolder() {
    return trimBlanks(g_Start_Dir) + QStringLiteral("/data/");
}

QString fileOpsNotWritable() {
    return QStringLiteral("[      書き込み禁止 OR ドライブが無効です。      ]");
}

}  // namespace

TestListFileOps::TestListFileOps(TestListOwner& owner) : owner(owner) {}

void TestListFileOps::listButtonPressed(int Index) {
    platform::Form& window = owner.listWindow();
    window.setMousePointer(platform::Form::Hourglass);
    if (owner.panelButtons().contains(1)) {
        owner.panelButtons()[1].setForeColor(platform::colour::kBlack);
    }
    platform::ControlArray<platform::SSCommand>& buttons = owner.listButtons();
    switch (Index) {
        case 1:
            deleteChosen();
            break;
        case 3:
            reports::printHistoryList(owner.listGrid(), g_List_File_Count);
            break;
        case 4:
            if (trimBlanks(g_File_Patient_Name).isEmpty()) {
                storemessages::notify(
                    QStringLiteral(" 患者情報変更"),
                    QStringLiteral("患者情報を変更するファイルを選択して下さい。 "));
                break;
            }
            // The buttons that delete, print and open the panel go off before the patient window
            // is shown. This method doesn't turn them on again; what follows the closing is up to
            // patientChangeClosed.
            for (int i : {1, 3, 5}) {
                buttons[i].setEnabled(false);
            }
            window.setMousePointer(platform::Form::DefaultPointer);
            Forms::Form15().showForm(true);
            owner.patientChangeClosed();
            break;
        case 5:
            openPanel();
            break;
        default:
            break;
    }
    window.setMousePointer(platform::Form::DefaultPointer);
}

void TestListFileOps::openPanel() {
    owner.panelButtons()[1].setEnabled(true);
    owner.listButtons()[5].setEnabled(false);
    owner.listTitle().setForeColor(kDataFolderBlue);
    owner.listTitle().setCaption(QStringLiteral("[ 　既存フォルダ 　 ]"));
    owner.listGrid().setBackColor(platform::syscolor::kWindowBackground);
    owner.panelFit(true);
    g_Row_Kdf_Path.clear();
    // The flag covers just the selection of option 0 made by code here, and goes down before
    // g_Other_Folder and the folder captions are written.
    g_No_List_Refresh = 1;
    owner.folderOptions()[0].setValue(true);
    owner.folderOptions()[0].setForeColor(kDataFolderBlue);
    g_Selected_Folder_Listed = 0;
    g_No_List_Refresh = 0;
    g_Other_Folder = g_Data_Folder;
    owner.dataFolderCaption().setCaption(trimBlanks(g_Data_Folder));
    owner.selectedFolder().setCaption(trimBlanks(g_Selected_Folder));
}

void TestListFileOps::folderChangeRule() {
    if (owner.listInUse()) {
        owner.searchGroup().setEnabled(true);
        return;
    }
    // An empty folder is put back in use here, so a later read of listInUse no longer tells that
    // it was empty.
    owner.setListInUse(true);
    owner.searchGroup().setEnabled(false);
    owner.listButtons()[1].setEnabled(false);
    owner.listGrid().setRows(1);
}

void TestListFileOps::deleteChosen() {
    platform::VSFlexGrid& grid = owner.listGrid();
    const std::vector<QString>& baseNames = owner.listBaseNames();
    const int row = Module1::History_Chosen_Row(grid, baseNames);
    if (row == 0 || !owner.deletableRow(row)) {
        platform::Beep();
        return;
    }
    // Grid row 1 is baseNames[0]. The name is copied, because listAgain below builds the list anew
    // and a reference into the old names might not survive it.
    const QString baseName = baseNames[std::size_t(row - 1)];
    const bool shownTest = owner.showsTest(baseName);
    if (!storemessages::askDeleteTest(shownTest, trimBlanks(grid.textMatrix(row, 0)),
                                      trimBlanks(grid.textMatrix(row, 2)))) {
        return;
    }
    if (shownTest) {
        owner.shownTestReset();
    }
    const QString folder = trimBlanks(g_Data_Folder);
    QFile::remove(store::recordFilePath(folder, baseName));
    QFile::remove(store::sampleFilePath(folder, baseName));
    owner.listAgain();
    platform::DoEvents();
    grid.update();
    // The folder has no test files left. With the selected folder listed the panel is closed; with
    // the data folder listed the grid stays as an empty sheet of 25 rows, header included.
    if (!owner.listInUse()) {
        if (g_Selected_Folder_Listed == 1) {
            owner.panelClose();
        } else {
            grid.clearCells();
            grid.setRows(25);
        }
        return;
    }
    owner.rowSelect(1);
}

void TestListFileOps::copyChosen(bool kdfExists, bool kpfExists) {
    copyChecked(kdfExists, kpfExists);
    // copyChecked has several early ends, some of them with the guard at 1 or 2, so it is put back
    // here for whichever was taken.
    owner.copyOptionGuard() = 0;
}

void TestListFileOps::copyChecked(bool kdfExists, bool kpfExists) {
    const std::optional<QString> chosen = owner.copyChoice();
    if (!chosen) {
        storemessages::notify(QStringLiteral(" コピー実行"),
                              trimBlanks(owner.listTitle().caption()) +
                                  QStringLiteral(" より コピーするファイルを 選択して下さい。"));
        return;
    }
    owner.listWindow().setMousePointer(platform::Form::Hourglass);
    // The listed folder is the source in both directions. With the data folder listed (0) the copy
    // goes to the selected folder; otherwise it goes to the program's own data folder.
    const bool intoSelected = g_Selected_Folder_Listed == 0;
    const QString source = trimBlanks(g_Data_Folder);
    const QString destination =
        intoSelected ? trimBlanks(owner.selectedFolder().caption()) : fileOpsDataFolder();
    const QString& baseName = *chosen;
    // Without a selected folder the copy would land in the program's own folder.
    if (destination.isEmpty()) {
        copyRefuse(fileOpsNotWritable(), true);
        return;
    }
    switch (copyCheck(copyStorage(), owner.copyCheckedFolder(destination),
                      store::sampleFilePath(source, baseName), kdfExists && kpfExists,
                      intoSelected)) {
        case CopyRefusal::NotWritable:
            copyRefuse(fileOpsNotWritable(), true);
            return;
        case CopyRefusal::NoRoom:
            copyRefuse(QStringLiteral("[     ドライブの容量不足です。   ]"), true);
            return;
        case CopyRefusal::NotReadable:
            // The buttons stay on, since this refusal concerns the chosen test's files and not the
            // destination.
            copyRefuse(QStringLiteral("[      読み込み出来ません」。      ]"), false);
            return;
        case CopyRefusal::None:
            break;
    }
    platform::ControlArray<platform::SSOption>& options = owner.folderOptions();
    int& guard = owner.copyOptionGuard();
    guard = options[0].value() ? 0 : 1;
    if (intoSelected ? destination == source : source == fileOpsDataFolder()) {
        storemessages::notifySameFolder(intoSelected);
        return;
    }
    const std::array<QString, 2> tips = owner.copyTips();
    const int answer = storemessages::askCopy(intoSelected, tips[0], tips[1]);
    // Whatever the answer, the listed folder's option is selected again.
    if (intoSelected) {
        // The guard holds the number of the option that was on; it is kept in listed while 2 marks
        // the selection as the copy's own. With option 1 on, listed is 1, g_Data_Folder becomes
        // the selected folder and option 1 is selected again. The copy itself still uses source,
        // which was read earlier.
        const int listed = guard;
        guard = 2;
        g_Data_Folder =
            listed == 0 ? fileOpsDataFolder() : trimBlanks(owner.selectedFolder().caption());
        options[listed].setValue(true);
    }
    if (answer != 1) {
        return;
    }
    if (!storemessages::mayOverwrite(pairExistsIn(destination, baseName))) {
        return;
    }
    if (intoSelected) {
        owner.panelButtons()[1].setEnabled(false);
    }
    platform::DoEvents();
    const PairCopyResult copied = copyTestPair(source, destination, baseName);
    owner.copyFollow(copied);
    // A result that counts no file present is told as a failed copy, even if allCopied holds.
    owner.copyDoneNotice(intoSelected, copied.allCopied() && copied.present > 0
                                           ? QStringLiteral("[   　　終 了　    ]")
                                           : QStringLiteral("[   コピー出来ませんでした。   ]"));
}

void TestListFileOps::copyRefuse(const QString& message, bool disableButtons) {
    if (disableButtons) {
        owner.panelButtons()[1].setEnabled(false);
        owner.listButtons()[1].setEnabled(false);
    }
    owner.statusLine().setForeColor(kRefusalRed);
    owner.statusLine().setCaption(message);
    platform::Beep();
}

}  // namespace mainwindow
