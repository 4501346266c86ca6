#include "Form22FilesShot.h"

#include <QDir>

#include "ProgramStart.h"

#include "common/ProgramFolders.h"
#include "common/SettingsGlobals.h"
#include "longrec/Form22.h"
#include "longrec/ListPage.h"
#include "shell/Form11.h"
#include "store/TestFileNames.h"
#include "store/TestList.h"
#include "store/TestPairFile.h"

namespace {

constexpr int kFilesLongRecordingItem = 10;
constexpr int kFilesListView = 3;
// The tests the folder holds.
constexpr int kFilesTests = 2;

void filesShotWrite(const QString& name, const QString& key, const QString& id) {
    store::Test_Record r;
    r.Patient_Name = name;
    r.Patient_ID = id;
    r.Doctor = QStringLiteral("佐藤");
    r.Test_Date = r.Reception_Date = key.left(4) + u'/' + key.mid(4, 2) + u'/' + key.mid(6, 2);
    r.Start_Time = QStringLiteral("22:00:00");
    r.End_Time = QStringLiteral("06:00:00");
    r.Measure_Time = QStringLiteral("08:00:00");
    r.File_Key = store::fileKeyNumber(key);
    const QString base = store::testBaseName(name, key);
    store::writeTestRecordFile(store::recordFilePath(g_Data_Folder, base), r);
}

// The grid as the list fills it from the folder.
void filesShotFill(Form22& window) {
    const store::TestListing listing = store::listTestFiles(g_Data_Folder);
    platform::VSFlexGrid& grid = *window.listPage().vsFlexGrid2;
    grid.setCols(store::kTestListColumns);
    grid.setRows(int(listing.rows.size()) + 1);
    for (std::size_t r = 0; r < listing.rows.size(); ++r) {
        for (int c = 0; c < store::kTestListColumns; ++c) {
            grid.setTextMatrix(int(r) + 1, c, listing.rows[r].cells[std::size_t(c)]);
        }
    }
}

}  // namespace

bool shootLongRecordingFiles(const QString& pngPath, int screenMode, bool noFolder) {
    windowshot::startProgram(screenMode);
    Form11& launcher = Forms::Form11();
    Form22& window = Forms::Form22();
    QDir().mkpath(g_Data_Folder);
    filesShotWrite(QStringLiteral("山田 太郎"), QStringLiteral("20240601220000"),
                   QStringLiteral("000123"));
    filesShotWrite(QStringLiteral("鈴木 花子"), QStringLiteral("20240520213000"),
                   QStringLiteral("000456"));
    if (!noFolder) {
        g_Selected_Folder = QDir::currentPath() + QStringLiteral("/外部データ/");
        QDir().mkpath(g_Selected_Folder);
    }
    bool saved = false;
    windowshot::whenShown(window, [&] {
        // The window lists the folder itself once its size is set; the columns are laid out
        // for the tests then, and the picture waits for it.
        windowshot::pumpUntil(
            [&] { return window.listPage().vsFlexGrid2->rows() == kFilesTests + 1; });
        window.SSPanel10_Click(kFilesListView);
        filesShotFill(window);
        window.listPage().SSCommand1_Click(5);
        // With no folder chosen the chosen-folder option is pressed: the list stays on the data
        // folder and the option back to it stays open.
        if (noFolder) {
            window.listPage().SSOption3[1].setValue(true);
        }
        saved = windowshot::saveScreen(pngPath);
    });
    launcher.SSPanel1_Click(kFilesLongRecordingItem);
    return saved;
}
