#include <QFileInfo>

#include "common/HistoryGlobals.h"
#include "common/ProgramFolders.h"
#include "common/StoreMessages.h"
#include "longrec/Form22.h"
#include "longrec/ListPage.h"
#include "mainwindow/ComparisonPartnerCopy.h"
#include "mainwindow/TestPairCopy.h"
#include "platform/Form.h"
#include "store/ShownTest.h"
#include "store/TestFileNames.h"
#include "store/TestPairFile.h"
#include "store/TimeText.h"

using longrec::ListPage;

// The comparison test that the copied test names travels with it to the same destination. The
// name comes from the file, so it is taken only when it stays inside the listed folder; the
// record is read into a copy of its own, so that the window's record keeps the test shown; and the
// operator hears what came of it once the copy is done.
void ListPage::Compare_Flg_Chk() {
    const QString source = store::trimBlanks(g_Data_Folder);
    const QString baseName = g_File_Base_Name.isEmpty()
                                 ? store::testBaseName(store::trimBlanks(g_File_Patient_Name),
                                                       store::fileKeyDigits(g_File_Key))
                                 : g_File_Base_Name;
    store::Test_Record copied;
    if (!store::readTestRecordFile(store::recordFilePath(source, baseName), copied)) {
        return;
    }
    const std::optional<QString> partner = mainwindow::comparisonPartnerBase(copied);
    if (!partner) {
        return;
    }
    Label99[1].setCaption(copied.Past_File_Name);
    if (!QFileInfo::exists(store::sampleFilePath(source, *partner)) ||
        !QFileInfo::exists(store::recordFilePath(source, *partner))) {
        f.setMousePointer(f.DefaultPointer);
        storemessages::notify(mainwindow::kComparisonPartnerCaption,
                              QStringLiteral("比較患者ファイルが見つかりませでした。  "));
        platform::DoEvents();
        return;
    }
    const QString destination = g_Selected_Folder_Listed == 1
                                    ? store::trimBlanks(g_Start_Dir) + QStringLiteral("/data/")
                                    : store::trimBlanks(Label55->caption());
    if (mainwindow::copyComparisonPartner(source, destination, *partner)) {
        platform::DoEvents();
    }
}
