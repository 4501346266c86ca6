#include <QFileInfo>

#include "common/ProgramFolders.h"
#include "common/StoreMessages.h"
#include "mainwindow/CompareFrame.h"
#include "mainwindow/ComparePanel.h"
#include "mainwindow/ComparisonPartnerCopy.h"
#include "mainwindow/HistoryPage.h"
#include "mainwindow/TestPairCopy.h"
#include "platform/Form.h"
#include "store/ShownTest.h"
#include "store/TestFileNames.h"
#include "store/TestPairFile.h"
#include "store/TimeText.h"

namespace mainwindow {

// The comparison test that the copied test names travels with it, from the listed folder only,
// and the operator hears what came of it once the copies are done.
void ComparePanel::Compare_Flg_Chk() {
    const QString source = store::trimBlanks(g_Data_Folder);
    store::Test_Record copied;
    if (!store::readTestRecordFile(store::recordFilePath(source, g_File_Base_Name), copied)) {
        return;
    }
    const std::optional<QString> partner = mainwindow::comparisonPartnerBase(copied);
    if (!partner) {
        return;
    }
    if (!QFileInfo::exists(store::sampleFilePath(source, *partner)) ||
        !QFileInfo::exists(store::recordFilePath(source, *partner))) {
        f.window().setMousePointer(platform::Form::DefaultPointer);
        storemessages::notify(mainwindow::kComparisonPartnerCaption,
                              QStringLiteral("比較患者ファイルが見つかりませでした。  "));
        return;
    }
    const QString destination = f.history().SSOption3[1].value()
                                    ? store::trimBlanks(g_Start_Dir) + QStringLiteral("/data/")
                                    : store::trimBlanks(f.Label55()->caption());
    mainwindow::copyComparisonPartner(source, destination, *partner);
}

}  // namespace mainwindow
