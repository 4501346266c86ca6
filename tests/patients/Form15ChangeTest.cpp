#include <gtest/gtest.h>

#include "FolderSnapshot.h"
#include "FullDisk.h"
#include "PatientWindowSupport.h"
#include "ScreenPress.h"
#include "mainwindow/HistoryPage.h"
#include "mainwindow/Module1_TestList.h"
#include "patients/Form15.h"
#include "store/ShownTest.h"

namespace {

using namespace patienttest;

// A stored test with its samples and a patient registered before the test, chosen in the main
// window's history list as the operator presses a row.
class PatientChangeWindow : public PatientWindowTest {
protected:
    void SetUp() override {
        PatientWindowTest::SetUp();
        store::Test_Record test = patientRecord("T1", "山田", "2026/03/01", 20260301090000.0);
        test.Comment = QStringLiteral("初回");
        writePatientFile(QStringLiteral("山田-20260301090000"), test);
        writeFile(kData + QStringLiteral("山田-20260301090000.KDF"), kSamples);
        writePatientFile(QStringLiteral("鈴木-20260402090000"),
                         patientRecord("R1", "鈴木", "yyyy/mm/dd", 20260402090000.0));
        Module1::kensa_File_Show();
    }

    // Presses the history row of the file base and opens the change window on it, which the
    // test then drives; returns when the window is active.
    Form15& openChange(const QString& base) {
        platform::VSFlexGrid& grid = *main->history().vsFlexGrid2;
        for (int r = 1; r < grid.rows(); ++r) {
            if (main->history().History_Base_Names[r - 1] == base) {
                grid.setRow(r);
            }
        }
        main->Grid_Mouse_Y = grid.rowHeight(0) + 1;
        main->history().vsFlexGrid2_Row_Press(1, 0, 0, 0);
        Form15& form = Forms::Form15();
        form.show();
        form.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
        return form;
    }

    const QByteArray kSamples = QByteArray(48, '\x07');
};

// A new name gives both files that name with the same key; the record, the selection and the
// main window's header follow.
TEST_F(PatientChangeWindow, ANewNameRenamesThePairWithItsKey) {
    Form15& form = openChange(QStringLiteral("山田-20260301090000"));
    EXPECT_EQ(store::trimBlanks(form.Text2[0].text()), QStringLiteral("T1"));
    EXPECT_EQ(store::trimBlanks(form.Text1->text()), QStringLiteral("初回"));
    form.Text2[1].setText(QStringLiteral("山田花子"));
    form.Combo1[4].setText(QStringLiteral("52.00"));
    BoxAnswerer answers({1});
    ASSERT_TRUE(testsupport::click(form.SSCommand12[0]));
    ASSERT_EQ(answers.boxes.size(), 1u);
    EXPECT_EQ(answers.boxes[0].caption, QStringLiteral(" 名前変更"));
    EXPECT_EQ(answers.boxes[0].lines[0], QStringLiteral("名前  ｢山田｣ を ｢山田花子｣ に"));
    const QStringList files = dataFiles();
    EXPECT_TRUE(files.contains(QStringLiteral("山田花子-20260301090000.KPF")));
    EXPECT_FALSE(files.contains(QStringLiteral("山田-20260301090000.KPF")));
    EXPECT_FALSE(files.contains(QStringLiteral("山田-20260301090000.KDF")));
    EXPECT_EQ(readFile(kData + QStringLiteral("山田花子-20260301090000.KDF")), kSamples);
    const store::Test_Record r = readRecord(QStringLiteral("山田花子-20260301090000"));
    EXPECT_EQ(store::trimBlanks(r.Patient_Name), QStringLiteral("山田花子"));
    EXPECT_EQ(store::trimBlanks(r.Weight), QStringLiteral("52.00"));
    EXPECT_EQ(r.File_Key, 20260301090000.0);
    EXPECT_EQ(r.Test_Date.left(10), QStringLiteral("2026/03/01"));
    EXPECT_EQ(g_File_Patient_Name, QStringLiteral("山田花子"));
    EXPECT_EQ(main->Label11[1].caption(), QStringLiteral("名前 ：  山田花子"));
    EXPECT_EQ(main->Label11[8].caption(), QStringLiteral("体重 ：  52.00"));
    EXPECT_FALSE(form.isVisible());
}

// A patient registered before the test has a record file only, which takes the new name.
TEST_F(PatientChangeWindow, APreRegisteredPatientRenamesItsRecordAlone) {
    Form15& form = openChange(QStringLiteral("鈴木-20260402090000"));
    form.Text2[1].setText(QStringLiteral("鈴木一郎"));
    BoxAnswerer answers({1});
    ASSERT_TRUE(testsupport::click(form.SSCommand12[0]));
    const QStringList files = dataFiles();
    EXPECT_TRUE(files.contains(QStringLiteral("鈴木一郎-20260402090000.KPF")));
    EXPECT_FALSE(files.contains(QStringLiteral("鈴木一郎-20260402090000.KDF")));
    EXPECT_FALSE(files.contains(QStringLiteral("鈴木-20260402090000.KPF")));
    EXPECT_EQ(readRecord(QStringLiteral("鈴木一郎-20260402090000")).Test_Date,
              QStringLiteral("yyyy/mm/dd"));
}

// A name whose files with the same key already exist is refused: nothing is written, both
// pairs stay whole, and the window stays open.
TEST_F(PatientChangeWindow, ATakenNameIsRefusedAndThePairStays) {
    writePatientFile(QStringLiteral("佐藤-20260301090000"),
                     patientRecord("S1", "佐藤", "2026/03/01", 20260301090000.0));
    const QByteArray before = readFile(kData + QStringLiteral("山田-20260301090000.KPF"));
    Form15& form = openChange(QStringLiteral("山田-20260301090000"));
    form.Text2[1].setText(QStringLiteral("佐藤"));
    BoxAnswerer answers({1});
    ASSERT_TRUE(testsupport::click(form.SSCommand12[0]));
    ASSERT_EQ(answers.boxes.size(), 2u);
    EXPECT_TRUE(answers.boxes[1].lines[0].contains(QStringLiteral("すでにあります")));
    EXPECT_EQ(readFile(kData + QStringLiteral("山田-20260301090000.KPF")), before);
    EXPECT_EQ(readFile(kData + QStringLiteral("山田-20260301090000.KDF")), kSamples);
    EXPECT_EQ(store::trimBlanks(readRecord(QStringLiteral("佐藤-20260301090000")).Patient_ID),
              QStringLiteral("S1"));
    EXPECT_TRUE(form.isVisible());
}

// いいえ writes nothing; a chosen file that has gone is said so and never made again.
TEST_F(PatientChangeWindow, NoWritesNothingAndAGoneFileIsNotMade) {
    const QByteArray before = readFile(kData + QStringLiteral("山田-20260301090000.KPF"));
    Form15& form = openChange(QStringLiteral("山田-20260301090000"));
    form.Text2[1].setText(QStringLiteral("別名"));
    {
        BoxAnswerer answers({0});
        ASSERT_TRUE(testsupport::click(form.SSCommand12[0]));
    }
    EXPECT_EQ(readFile(kData + QStringLiteral("山田-20260301090000.KPF")), before);
    EXPECT_FALSE(form.isVisible());

    QFile::remove(kData + QStringLiteral("山田-20260301090000.KPF"));
    BoxAnswerer answers;
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !answers.boxes.empty(); }));
    EXPECT_TRUE(answers.boxes[0].lines[0].contains(QStringLiteral("見つかりません")));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !form.isVisible(); }));
    EXPECT_FALSE(dataFiles().contains(QStringLiteral("山田-20260301090000.KPF")));
}

}  // namespace

namespace {

// A change the folder cannot take (a full disk), in place or under a new name, is said so; the
// window stays on the entries, the folder keeps every byte, and the next press writes them.
TEST_F(PatientChangeWindow, AFailedWriteSaysSoKeepsTheWindowAndTheNextPressWritesIt) {
    const struct {
        const char* name;
        QString newName;
        QString written;
    } cases[] = {
        {"same name", QStringLiteral("山田"), QStringLiteral("山田-20260301090000")},
        {"new name", QStringLiteral("山田花子"), QStringLiteral("山田花子-20260301090000")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Form15& form = openChange(QStringLiteral("山田-20260301090000"));
        form.Text2[1].setText(c.newName);
        form.Combo1[4].setText(QStringLiteral("52.00"));
        const testsupport::FolderFiles before = testsupport::folderFiles(kData);
        {
            BoxAnswerer answers({1});
            testsupport::FullDisk full;
            ASSERT_TRUE(testsupport::click(form.SSCommand12[0]));
            ASSERT_EQ(answers.boxes.size(), 2u);
            EXPECT_EQ(answers.boxes[1].caption, QStringLiteral(" 患者情報変更"));
            EXPECT_EQ(answers.boxes[1].lines[0],
                      QStringLiteral("患者情報を変更できませんでした。　保存先 ") + kData +
                          QStringLiteral(" を確認し、変更し直して下さい。"));
        }
        EXPECT_TRUE(testsupport::changedFiles(before, testsupport::folderFiles(kData)).isEmpty());
        EXPECT_TRUE(form.isVisible());
        EXPECT_EQ(form.Text2[1].text(), c.newName);
        EXPECT_EQ(form.Combo1[4].text(), QStringLiteral("52.00"));

        BoxAnswerer answers({1});
        ASSERT_TRUE(testsupport::click(form.SSCommand12[0]));
        EXPECT_EQ(answers.boxes.size(), 1u);
        EXPECT_EQ(store::trimBlanks(readRecord(c.written).Weight), QStringLiteral("52.00"));
        EXPECT_EQ(readFile(kData + c.written + QStringLiteral(".KDF")), kSamples);
        EXPECT_FALSE(form.isVisible());
        // The next case starts from the first test again.
        QDir(kData).removeRecursively();
        SetUp();
    }
}

}  // namespace
