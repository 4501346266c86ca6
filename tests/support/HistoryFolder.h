#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QString>
#include <QTest>
#include <functional>

#include "GridPress.h"
#include "MainWindowSupport.h"
#include "StoredPair.h"
#include "common/ProgramFolders.h"
#include "live/LivePanel.h"
#include "mainwindow/Form2.h"
#include "mainwindow/HistoryPage.h"
#include "mainwindow/Module1_TestList.h"
#include "mainwindow/TestDataPage.h"
#include "mainwindow/TestOpening.h"
#include "shell/Form11.h"
#include "store/ShownTest.h"
#include "store/TestFileNames.h"
#include "store/TestPairFile.h"
#include "store/TestRecord.h"
#include "store/TestSave.h"

namespace testsupport {

// One stored test of a history folder: its patient, its key (yyyymmddhhmmss), the number of
// samples and their interval, and what the test changes in its record beyond the defaults of
// writeStoredPair.
struct HistoryTest {
    QString name;
    QString key;
    int samples = 40;
    int interval = 1;
    std::function<void(store::Test_Record&)> edit;
};

inline QString historyBase(const QString& name, const QString& key) {
    return name + u'-' + key;
}

// Writes the test's pair into g_Data_Folder (made when missing) as the save writes it: record
// and samples, the record naming its patient, its key and its number of samples.
inline void writeHistoryTest(const HistoryTest& t) {
    QDir().mkpath(g_Data_Folder);
    const QString base = historyBase(t.name, t.key);
    writeStoredPair(
        base, t.samples, [](int) { return 97; }, [](int) { return 80; }, t.interval);
    const QString path = store::recordFilePath(g_Data_Folder, base);
    store::Test_Record r;
    ASSERT_TRUE(store::readTestRecordFile(path, r));
    r.Patient_Name = t.name;
    r.Patient_ID = QStringLiteral("ID-") + t.name;
    r.File_Key = store::fileKeyNumber(t.key);
    r.Sample_Count = t.samples - 1;
    if (t.edit) {
        t.edit(r);
    }
    ASSERT_TRUE(store::writeTestRecordFile(path, r));
}

// A patient file without samples, such as registration before the test ("yyyy/mm/dd") or the
// RT-capture window (a date with "-") leaves.
inline void writeHistoryPatientFile(const QString& name, const QString& key,
                                    const QString& testDate) {
    QDir().mkpath(g_Data_Folder);
    store::Test_Record r;
    r.Patient_Name = name;
    r.Test_Date = testDate;
    r.File_Key = store::fileKeyNumber(key);
    ASSERT_TRUE(store::writeTestRecordFile(
        store::recordFilePath(g_Data_Folder, historyBase(name, key)), r));
}

// The main window ready to open tests from its history list of g_Data_Folder: no live test or
// its patient panel, no pre-registered patient shown, no press classified yet.
inline Form2& historyWindow() {
    Form2& f = startedMainWindow();
    f.Frame4->setVisible(false);
    f.live().SSCommand2->setCaption(QStringLiteral("開 始"));
    f.Label23[5].setCaption(QString());
    g_File_Is_Pretest = 0;
    g_File_Is_Rt_Capture = 0;
    f.testData().Check_Set();
    Module1::kensa_File_Show();
    return f;
}

// The history row of the test with that base name; 0 when it is not listed.
inline int historyRow(Form2& f, const QString& base) {
    for (int r = 1; r <= int(f.history().History_Base_Names.size()); ++r) {
        if (f.history().History_Base_Names[r - 1] == base) {
            return r;
        }
    }
    return 0;
}

// A press on a data row with the pointer below the header band, and the opening after it, as a
// double click gives them.
inline void pressHistoryRow(Form2& f, int row) {
    f.Grid_Mouse_Y = f.history().vsFlexGrid2->rowHeight(0) + 1;
    f.history().vsFlexGrid2->setRow(row);
    f.history().vsFlexGrid2_Row_Press(1, 0, 0, 0);
}
inline void openHistoryRow(Form2& f, int row) {
    pressHistoryRow(f, row);
    f.opening().vsFlexGrid2_Row_Open();
}

// The main window on the screen with its history page, chosen by its "検査履歴リスト" button as
// the clinician chooses it.
inline void showHistoryPage(Form2& f) {
    if (!f.isVisible()) {
        f.show();
        f.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    }
    if (f.SSTab1->tab() != 2) {
        ASSERT_TRUE(click(f.SSPanel10[3]));
    }
    ASSERT_EQ(f.SSTab1->tab(), 2);
}

// A press on the listed row at its name, on the history page.
inline void pressListedTest(Form2& f, int row) {
    showHistoryPage(f);
    EXPECT_TRUE(pressGridRow(*f.history().vsFlexGrid2, row));
}

// A double click on the listed row at its name, which opens its test.
inline void openListedTest(Form2& f, int row) {
    showHistoryPage(f);
    EXPECT_TRUE(openGridRow(*f.history().vsFlexGrid2, row));
}

}  // namespace testsupport
