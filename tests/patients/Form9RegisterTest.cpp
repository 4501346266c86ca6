#include <gtest/gtest.h>

#include "FolderSnapshot.h"
#include "FullDisk.h"
#include "GridPress.h"
#include "PatientWindowSupport.h"
#include "ScreenPress.h"
#include "common/EventFlags.h"
#include "mainwindow/TestDataPage.h"
#include "patients/PatientGlobals.h"
#include "store/ShownTest.h"

namespace {

using namespace patienttest;

class PatientRegistrationWindow : public PatientWindowTest {
protected:
    // A patient typed into the panel: female, born in 昭和 45.
    static void typePatient(Form9& form, const QString& name) {
        form.Text2[0].setText(QStringLiteral("A123"));
        form.Text2[1].setText(name);
        form.Combo1[5].setText(QStringLiteral("昭和"));
        form.Era_Index = 2;
        form.Combo1[0].setText(QStringLiteral("45"));
        form.Combo1[1].setText(QStringLiteral("4"));
        form.Combo1[2].setText(QStringLiteral("10"));
        form.Combo1[3].setText(QStringLiteral("170.00"));
        form.Combo1[4].setText(QStringLiteral("65.00"));
        form.Text3->setText(QStringLiteral("55"));
        form.SSOption2[1].setValue(true);
        form.Combo2->setText(QStringLiteral(" 内科"));
        form.Combo4->setText(QStringLiteral("佐藤"));
        form.Combo3->setText(QStringLiteral("鈴木"));
    }
};

// A new patient becomes a .KPF alone, marked as registered before the test; a name over the
// record's 24 bytes is cut there and in the file name alike, so the two always agree.
TEST_F(PatientRegistrationWindow, RegistersAPatientFileAlone) {
    Form9& form = openRegistration();
    const QString name = QStringLiteral("長谷川左衛門右衛門之助太郎");
    typePatient(form, name);
    BoxAnswerer answers({1});
    QTest::mouseClick(&form.SSCommand4[0], Qt::LeftButton);
    EXPECT_EQ(answers.captions(), QStringList{" 検査前患者登録"});
    // The key is the moment of the press on the window's clock, which the boxes' waits move on.
    const QStringList files = dataFiles();
    ASSERT_EQ(files.size(), 1);
    const QString cut = QStringLiteral("長谷川左衛門右衛門之助太");
    ASSERT_TRUE(files[0].startsWith(cut + QStringLiteral("-2026041010")));
    ASSERT_TRUE(files[0].endsWith(QStringLiteral(".KPF")));
    const QString base = files[0].chopped(4);
    const store::Test_Record r = readRecord(base);
    EXPECT_EQ(r.Test_Date, QStringLiteral("yyyy/mm/dd"));
    EXPECT_EQ(store::trimBlanks(r.Patient_Name), cut);
    EXPECT_EQ(store::trimBlanks(r.Patient_ID), QStringLiteral("A123"));
    EXPECT_EQ(r.Department.left(3), QStringLiteral(" 内科"));
    EXPECT_EQ(store::trimBlanks(r.Weight), QStringLiteral("65.00"));
    EXPECT_EQ(store::trimBlanks(r.Birth_Year), QStringLiteral("45"));
    EXPECT_EQ(r.Sex, 1);
    EXPECT_EQ(r.Birth_Era, 2);
    EXPECT_EQ(r.Sample_Count, 1);
    EXPECT_EQ(r.File_Key, base.mid(cut.size() + 1).toDouble());
    EXPECT_EQ(listedNames(form).size(), 1);
    EXPECT_EQ(g_Test_File, base);
}

// Only a press of はい registers: a box closed otherwise registers nothing, even after an
// earlier box was answered yes.
TEST_F(PatientRegistrationWindow, AQuestionClosedOtherwiseRegistersNothing) {
    Form9& form = openRegistration();
    typePatient(form, QStringLiteral("山田"));
    g_Ms_Result = 1;
    BoxAnswerer answers({-1});
    ASSERT_TRUE(testsupport::click(form.SSCommand4[0]));
    EXPECT_EQ(answers.captions(), QStringList{" 検査前患者登録"});
    EXPECT_TRUE(dataFiles().isEmpty());
}

// A changed patient of the chosen file is written into that file after the question, and the
// confirmation follows; a chosen file that has gone meanwhile is said so and not made again.
TEST_F(PatientRegistrationWindow, AnOverwriteConfirmsOnlyWhatItWrote) {
    const QString base = QStringLiteral("佐藤-20260401090000");
    writePatientFile(base, patientRecord("P1", "佐藤", "yyyy/mm/dd", 20260401090000.0));
    Form9& form = openRegistration();
    pressRow(form, 1);
    ASSERT_EQ(form.Text2[1].text(), QStringLiteral("佐藤"));
    form.Combo1[4].setText(QStringLiteral("58.00"));
    {
        BoxAnswerer answers({1});
        ASSERT_TRUE(testsupport::click(form.SSCommand4[0]));
        ASSERT_EQ(answers.boxes.size(), 2u);
        EXPECT_EQ(answers.boxes[0].caption, QStringLiteral(" 検査前患情報上書き"));
        EXPECT_TRUE(answers.boxes[1].lines[0].contains(QStringLiteral("上書きしました")));
    }
    EXPECT_EQ(store::trimBlanks(readRecord(base).Weight), QStringLiteral("58.00"));
    EXPECT_EQ(readRecord(base).Test_Date, QStringLiteral("yyyy/mm/dd"));

    pressRow(form, 1);
    form.Combo1[4].setText(QStringLiteral("60.00"));
    QFile::remove(kData + base + QStringLiteral(".KPF"));
    BoxAnswerer answers({1});
    ASSERT_TRUE(testsupport::click(form.SSCommand4[0]));
    ASSERT_EQ(answers.boxes.size(), 2u);
    EXPECT_FALSE(answers.boxes[1].lines[0].contains(QStringLiteral("上書きしました")));
    EXPECT_TRUE(answers.boxes[1].lines[0].contains(QStringLiteral("見つかりません")));
    EXPECT_TRUE(dataFiles().isEmpty());
}

// A registration the folder cannot take (a full disk), of a new patient or over the chosen one,
// is said so; the panel keeps what was entered, the folder every byte, and the next press
// writes the entries.
TEST_F(PatientRegistrationWindow, AFailedWriteSaysSoKeepsThePanelAndTheNextPressWritesIt) {
    const QString chosen = QStringLiteral("佐藤-20260401090000");
    const struct {
        const char* name;
        bool overwrite;
        QString notice;
    } cases[] = {
        {"new patient", false,
         QStringLiteral("名前  [  山田 ] の 検査前ファイル を作成できませんでした。")},
        {"chosen patient", true,
         QStringLiteral("名前  [  佐藤 ] の ファイルに書き込めませんでした。")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(kData).removeRecursively();
        QDir().mkpath(kData);
        if (c.overwrite) {
            writePatientFile(chosen, patientRecord("P1", "佐藤", "yyyy/mm/dd", 20260401090000.0));
        }
        Form9& form = openRegistration();
        if (c.overwrite) {
            pressRow(form, 1);
        } else {
            typePatient(form, QStringLiteral("山田"));
        }
        form.Combo1[4].setText(QStringLiteral("58.00"));
        const testsupport::FolderFiles before = testsupport::folderFiles(kData);
        {
            BoxAnswerer answers({1});
            testsupport::FullDisk full;
            ASSERT_TRUE(testsupport::click(form.SSCommand4[0]));
            ASSERT_EQ(answers.boxes.size(), 2u);
            EXPECT_EQ(answers.boxes[1].lines[0], c.notice);
        }
        EXPECT_TRUE(testsupport::changedFiles(before, testsupport::folderFiles(kData)).isEmpty());
        EXPECT_EQ(form.Combo1[4].text(), QStringLiteral("58.00"));
        EXPECT_FALSE(form.Text2[1].text().isEmpty());
        EXPECT_TRUE(form.SSCommand4[0].enabled());

        BoxAnswerer answers({1});
        ASSERT_TRUE(testsupport::click(form.SSCommand4[0]));
        const QStringList files = dataFiles();
        ASSERT_EQ(files.size(), 1);
        EXPECT_EQ(store::trimBlanks(readRecord(files[0].chopped(4)).Weight),
                  QStringLiteral("58.00"));
        form.unload();
    }
}

}  // namespace

namespace {

// The main window keeps the patient fields of the file just registered, which it now stands
// for, and loses the previous test's times, Borg ratings and results.
TEST_F(PatientRegistrationWindow, ARegistrationEmptiesTheMainWindowsTestButKeepsItsPatient) {
    Form2& main = Forms::Form2();
    main.testData().Text2[1].setText(QStringLiteral("検査前の患者"));
    main.testData().Label24[0].setCaption(QStringLiteral("2026/04/01"));
    main.testData().Text10[4].setText(QStringLiteral("3"));
    main.Label17[0].setCaption(QStringLiteral("97"));
    g_File_Is_Pretest = 0;
    Form9& form = openRegistration();
    typePatient(form, QStringLiteral("山田"));
    BoxAnswerer answers({1});
    QTest::mouseClick(&form.SSCommand4[0], Qt::LeftButton);
    ASSERT_EQ(dataFiles().size(), 1);
    EXPECT_EQ(main.Label17[0].caption(), QStringLiteral("---"));
    EXPECT_EQ(main.testData().Label24[0].caption(), QStringLiteral("**********"));
    EXPECT_TRUE(main.testData().Text10[4].text().isEmpty());
    EXPECT_EQ(main.testData().Text2[1].text(), QStringLiteral("検査前の患者"));
}

}  // namespace

namespace {

// A new name typed over a chosen pre-registered patient is a new patient: Enter empties the
// chosen patient's values, and the registration writes a file of the new patient alone, the
// chosen one untouched.
TEST_F(PatientRegistrationWindow, ANameTypedOverAChosenPatientRegistersThatPatientAlone) {
    const QString chosen = QStringLiteral("佐藤-20260401090000");
    store::Test_Record r = patientRecord("P1", "佐藤", "yyyy/mm/dd", 20260401090000.0);
    r.Height = QStringLiteral("160.00");
    r.Weight = QStringLiteral("58.00");
    r.Birth_Era = 2;
    r.Birth_Year = QStringLiteral("30");
    r.Birth_Month = QStringLiteral("5");
    r.Birth_Day = QStringLiteral("6");
    r.Age = QStringLiteral("70");
    r.Doctor = QStringLiteral("医師A");
    writePatientFile(chosen, r);
    Form9& form = openRegistration();
    ASSERT_TRUE(testsupport::pressGridRow(*form.vsFlexGrid3, 1));
    ASSERT_EQ(form.Text2[1].text(), QStringLiteral("佐藤"));
    ASSERT_EQ(store::trimBlanks(form.Text2[0].text()), QStringLiteral("P1"));
    ASSERT_EQ(store::trimBlanks(form.Combo1[4].text()), QStringLiteral("58.00"));
    const testsupport::FolderFiles before = testsupport::folderFiles(kData);

    ASSERT_TRUE(testsupport::click(form.Text2[1]));
    testsupport::pressKey(Qt::Key_A, Qt::ControlModifier);
    testsupport::typeText(QStringLiteral("Tanaka"));
    EXPECT_TRUE(form.SSCommand4[0].enabled()) << "on while the name is typed";
    testsupport::pressKey(Qt::Key_Return);
    EXPECT_TRUE(form.SSCommand4[0].enabled());
    EXPECT_EQ(form.Text2[1].text(), QStringLiteral("Tanaka"));
    for (platform::ComboBox* field :
         {&form.Combo1[0], &form.Combo1[1], &form.Combo1[2], &form.Combo1[3], &form.Combo1[4],
          &form.Combo1[5], form.Combo2, form.Combo3, form.Combo4}) {
        EXPECT_TRUE(store::trimBlanks(field->text()).isEmpty()) << field->text().toStdString();
    }
    EXPECT_TRUE(form.Text2[0].text().isEmpty());
    EXPECT_TRUE(form.Text3->text().isEmpty());
    EXPECT_TRUE(store::trimBlanks(form.SSPanel5->caption()).isEmpty());
    EXPECT_TRUE(g_RT_Patient_File.isEmpty());

    BoxAnswerer answers({1});
    ASSERT_TRUE(testsupport::click(form.SSCommand4[0]));
    EXPECT_EQ(answers.captions(), QStringList{" 検査前患者登録"});
    const QStringList changed = testsupport::changedFiles(before, testsupport::folderFiles(kData));
    ASSERT_EQ(changed.size(), 1);
    ASSERT_TRUE(changed[0].startsWith(QStringLiteral("Tanaka-")));
    const store::Test_Record made = readRecord(changed[0].chopped(4));
    EXPECT_EQ(store::trimBlanks(made.Patient_Name), QStringLiteral("Tanaka"));
    for (const QString* field : {&made.Patient_ID, &made.Height, &made.Weight, &made.Birth_Year,
                                 &made.Birth_Month, &made.Birth_Day, &made.Age, &made.Doctor}) {
        EXPECT_TRUE(store::trimBlanks(*field).isEmpty()) << field->toStdString();
    }
    EXPECT_EQ(made.Birth_Era, 0);
}

// "患者情報 の登録" stays pressable at every key of a name typed, goes off only while the name is
// empty, and a press without Enter confirms the name first: typed over a chosen pre-registered
// patient, it registers the new patient alone.
TEST_F(PatientRegistrationWindow, TheRegistrationStaysPressableWhileTheNameIsTyped) {
    const QString chosen = QStringLiteral("佐藤-20260401090000");
    store::Test_Record r = patientRecord("P1", "佐藤", "yyyy/mm/dd", 20260401090000.0);
    r.Weight = QStringLiteral("58.00");
    writePatientFile(chosen, r);
    Form9& form = openRegistration();
    ASSERT_TRUE(testsupport::pressGridRow(*form.vsFlexGrid3, 1));
    ASSERT_TRUE(form.SSCommand4[0].enabled());
    const testsupport::FolderFiles before = testsupport::folderFiles(kData);

    ASSERT_TRUE(testsupport::click(form.Text2[1]));
    testsupport::pressKey(Qt::Key_End);
    for (int i = 0; i < 2; ++i) {
        testsupport::pressKey(Qt::Key_Backspace);
    }
    EXPECT_FALSE(form.SSCommand4[0].enabled()) << "no name left";
    for (const QChar c : QStringLiteral("Tanaka")) {
        testsupport::typeText(QString(c));
        EXPECT_TRUE(form.SSCommand4[0].enabled()) << "after " << QString(c).toStdString();
    }

    BoxAnswerer answers({1});
    ASSERT_TRUE(testsupport::click(form.SSCommand4[0]));
    EXPECT_EQ(answers.captions(), QStringList{" 検査前患者登録"});
    const QStringList changed = testsupport::changedFiles(before, testsupport::folderFiles(kData));
    ASSERT_EQ(changed.size(), 1);
    ASSERT_TRUE(changed[0].startsWith(QStringLiteral("Tanaka-")));
    const store::Test_Record made = readRecord(changed[0].chopped(4));
    EXPECT_EQ(store::trimBlanks(made.Patient_Name), QStringLiteral("Tanaka"));
    EXPECT_TRUE(store::trimBlanks(made.Patient_ID).isEmpty());
    EXPECT_TRUE(store::trimBlanks(made.Weight).isEmpty());
}

// Another chosen file, a past test, is only dropped: its values stay for the new name.
TEST_F(PatientRegistrationWindow, ANameTypedOverAPastTestKeepsTheFieldsAndDropsTheFile) {
    store::Test_Record r = patientRecord("P2", "鈴木", "2026/03/01", 20260301090000.0);
    r.Weight = QStringLiteral("61.00");
    writePatientFile(QStringLiteral("鈴木-20260301090000"), r);
    Form9& form = openRegistration();
    ASSERT_TRUE(testsupport::click(form.Command16[3]));
    ASSERT_TRUE(testsupport::pressGridRow(*form.vsFlexGrid3, 1));
    ASSERT_EQ(store::trimBlanks(form.Text2[0].text()), QStringLiteral("P2"));
    ASSERT_FALSE(g_RT_Patient_File.isEmpty());
    const QString caption = form.SSPanel5->caption();
    ASSERT_TRUE(testsupport::click(form.Text2[1]));
    testsupport::pressKey(Qt::Key_A, Qt::ControlModifier);
    testsupport::typeText(QStringLiteral("Kato"));
    testsupport::pressKey(Qt::Key_Return);
    EXPECT_TRUE(g_RT_Patient_File.isEmpty());
    EXPECT_EQ(store::trimBlanks(form.Text2[0].text()), QStringLiteral("P2"));
    EXPECT_EQ(store::trimBlanks(form.Combo1[4].text()), QStringLiteral("61.00"));
    EXPECT_EQ(form.SSPanel5->caption(), caption);
}

}  // namespace
