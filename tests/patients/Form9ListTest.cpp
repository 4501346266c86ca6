#include <gtest/gtest.h>

#include "PatientWindowSupport.h"
#include "ScreenPress.h"
#include "mainwindow/TestDataPage.h"
#include "platform/Beep.h"
#include "store/ShownTest.h"

namespace {

using namespace patienttest;

// A pre-registered patient, an RT-capture patient and a stored test with its samples; the IDs
// start alike so that the searches can tell them apart.
class PatientListWindow : public PatientWindowTest {
protected:
    void SetUp() override {
        PatientWindowTest::SetUp();
        writePatientFile(QStringLiteral("登録-20260401090000"),
                         patientRecord("12", "登録", "yyyy/mm/dd", 20260401090000.0));
        writePatientFile(QStringLiteral("捕捉-20150630100000"),
                         patientRecord("123", "捕捉", "2015-06-30", 20150630100000.0));
        writePatientFile(QStringLiteral("測定-20150630110000"),
                         patientRecord("012", "測定", "2015/06/30", 20150630110000.0));
        writeFile(kData + QStringLiteral("測定-20150630110000.KDF"), QByteArray(32, '\0'));
        writePatientFile(QStringLiteral("英字-20150101080000"),
                         patientRecord("12A", "英字", "2015/01/01", 20150101080000.0));
        writePatientFile(QStringLiteral("大文字-20150101070000"),
                         patientRecord("AB", "大文字", "2015/01/01", 20150101070000.0));
    }
    platform::BeepRecorder beeps;
};

// Each opening lists the pre-registered files in red; the whole list colours each row by its
// kind, newest first.
TEST_F(PatientListWindow, TheListKindsAndTheirColours) {
    Form9& form = openRegistration();
    EXPECT_EQ(form.Label47[0].caption(), QStringLiteral("［  検査前登録ファイル リスト  ］"));
    EXPECT_EQ(listedNames(form), QStringList{"登録"});
    EXPECT_EQ(form.vsFlexGrid3->cellForeColorAt(1, 2), 255u);

    ASSERT_TRUE(testsupport::click(form.Command16[3]));
    EXPECT_EQ(listedNames(form), (QStringList{"登録", "測定", "捕捉", "英字", "大文字"}));
    EXPECT_EQ(form.Label47[1].caption(), QStringLiteral("総数 [  5  ]"));
    const std::pair<int, std::uint32_t> colours[] = {{1, 255}, {2, 0}, {3, 32768}};
    for (const auto& [row, colour] : colours) {
        for (int c = 1; c <= 6; ++c) {
            EXPECT_EQ(form.vsFlexGrid3->cellForeColorAt(row, c), colour) << row << " " << c;
        }
    }
}

// A search matches the start of the ID exactly, case included.
TEST_F(PatientListWindow, AnIdSearchMatchesTheStartExactly) {
    // The opening gives the ID field the focus and, with it, its search button: a press on the
    // field that has the focus already shows nothing new.
    Form9& form = openRegistration();
    const struct {
        const char* search;
        QStringList names;
    } cases[] = {
        {"12", {"登録", "捕捉", "英字"}},
        {"ab", {}},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(testsupport::click(form.Text2[0]));
        form.Text2[0].setText(QString::fromUtf8(c.search));
        ASSERT_TRUE(testsupport::click(form.Command16[0]));
        EXPECT_EQ(listedNames(form), c.names) << c.search;
    }
    EXPECT_EQ(form.SSPanel5->caption(),
              QStringLiteral(" ID： ［ ab ］ と一致する検査履歴はありません。  "));
    EXPECT_EQ(form.Label47[1].caption(), QStringLiteral("総数 [  0  ]"));
}

// The delete asks first; only はい removes the row's record and samples.
TEST_F(PatientListWindow, ADeleteAsksAndRemovesBothFiles) {
    Form9& form = openRegistration();
    ASSERT_TRUE(testsupport::click(form.Command16[3]));
    form.vsFlexGrid3->setRow(2);
    {
        BoxAnswerer answers({0});
        ASSERT_TRUE(testsupport::click(form.Command16[5]));
        ASSERT_EQ(answers.boxes.size(), 1u);
        EXPECT_EQ(answers.boxes[0].caption, QStringLiteral(" 削除"));
        EXPECT_EQ(answers.boxes[0].lines[1], QStringLiteral("名前　[　測定　] を削除します。 "));
    }
    EXPECT_TRUE(dataFiles().contains(QStringLiteral("測定-20150630110000.KDF")));
    Form2& main = Forms::Form2();
    g_File_Is_Pretest = 0;
    g_Test_File.clear();
    main.testData().Text2[0].setText(QStringLiteral("012"));
    main.Label11[1].setCaption(QStringLiteral("名前 ：  測定"));
    main.Label27->setCaption(QStringLiteral("測定-20150630110000"));
    {
        BoxAnswerer answers({1});
        ASSERT_TRUE(testsupport::click(form.Command16[5]));
    }
    // The main window showed the deleted patient's test.
    EXPECT_TRUE(main.testData().Text2[0].text().isEmpty());
    EXPECT_EQ(main.Label11[1].caption(), QStringLiteral("名前 ："));
    EXPECT_FALSE(dataFiles().contains(QStringLiteral("測定-20150630110000.KPF")));
    EXPECT_FALSE(dataFiles().contains(QStringLiteral("測定-20150630110000.KDF")));
    EXPECT_EQ(listedNames(form).size(), 4);

    // Another patient's test on show keeps its results and header.
    main.testData().Text2[0].setText(QStringLiteral("077"));
    main.Label11[1].setCaption(QStringLiteral("名前 ：  別人"));
    main.Label27->setCaption(QStringLiteral("別人-20150101110000"));
    form.vsFlexGrid3->setRow(1);
    {
        BoxAnswerer answers({1});
        ASSERT_TRUE(testsupport::click(form.Command16[5]));
    }
    EXPECT_EQ(listedNames(form).size(), 3);
    EXPECT_EQ(main.testData().Text2[0].text(), QStringLiteral("077"));
    EXPECT_EQ(main.Label11[1].caption(), QStringLiteral("名前 ：  別人"));
}

// A name longer than its record field is listed as the record keeps it; the row still opens,
// and deletes, the file it came from, never a file of the cut name.
TEST_F(PatientListWindow, ARowWhoseNameIsCutOpensItsOwnFile) {
    const QString longName = QStringLiteral("長谷川左衛門右衛門之助太郎");
    writePatientFile(longName + QStringLiteral("-20260402090000"),
                     patientRecord("77", longName, "yyyy/mm/dd", 20260402090000.0));
    const QString cut = readRecord(longName + QStringLiteral("-20260402090000")).Patient_Name;
    ASSERT_NE(store::trimBlanks(cut), longName);
    writePatientFile(store::trimBlanks(cut) + QStringLiteral("-20260402090000"),
                     patientRecord("88", "別人", "2015/01/01", 20260402090000.0));
    Form9& form = openRegistration();
    pressRow(form, 1);
    EXPECT_EQ(form.Chosen_File, longName + QStringLiteral("-20260402090000"));
    EXPECT_EQ(form.Text2[0].text(), QStringLiteral("77"));
    EXPECT_EQ(form.SSPanel5->caption(), QStringLiteral(" 検査前登録ファイル"));
    BoxAnswerer answers({1});
    ASSERT_TRUE(testsupport::click(form.Command16[5]));
    EXPECT_FALSE(dataFiles().contains(longName + QStringLiteral("-20260402090000.KPF")));
    EXPECT_TRUE(
        dataFiles().contains(store::trimBlanks(cut) + QStringLiteral("-20260402090000.KPF")));
}

// A press shows the patient of a stored test; an RT-capture file only names its kind, with a
// beep, and keeps the panel.
TEST_F(PatientListWindow, APressShowsThePatientAndTheKind) {
    Form9& form = openRegistration();
    ASSERT_TRUE(testsupport::click(form.Command16[3]));
    pressRow(form, 2);
    EXPECT_EQ(form.SSPanel5->caption(), QStringLiteral(" 過去履歴ファイル"));
    EXPECT_EQ(form.Text2[1].text(), QStringLiteral("測定"));
    EXPECT_EQ(form.vsFlexGrid3->cellBackColorAt(2, 8), 0xC0E0FFu);
    const int before = beeps.count();
    pressRow(form, 3);
    EXPECT_EQ(form.SSPanel5->caption(), QStringLiteral(" RT_キャプチャファイル"));
    EXPECT_EQ(form.SSPanel5->foreColor(), 49152u);
    EXPECT_EQ(form.Text2[1].text(), QStringLiteral("測定"));
    EXPECT_FALSE(form.SSCommand4[0].isEnabled());
    EXPECT_EQ(beeps.count(), before + 1);
}

// A folder with a stored test and no pre-registered patient.
class NoPreRegisteredWindow : public PatientWindowTest {
protected:
    void SetUp() override {
        PatientWindowTest::SetUp();
        writePatientFile(QStringLiteral("測定-20150630110000"),
                         patientRecord("012", "測定", "2015/06/30", 20150630110000.0));
    }
    platform::BeepRecorder beeps;
};

// The message line tells only what is true of the list shown: that no patient is registered
// before a test while the pre-registered list is empty, nothing of that beside the whole list.
TEST_F(NoPreRegisteredWindow, TheEmptyListMessageGoesWithTheEmptyList) {
    const QString none = QStringLiteral(
        " 検査前登録ファイル がありません。　患者情報の 名前 に患者名を入れ、登録して下さい。");
    Form9& form = openRegistration(true);
    EXPECT_EQ(form.SSPanel5->caption(), none);
    ASSERT_TRUE(testsupport::click(form.Command16[3]));
    EXPECT_EQ(listedNames(form), QStringList{"測定"});
    EXPECT_EQ(form.Label47[1].caption(), QStringLiteral("総数 [  1  ]"));
    EXPECT_TRUE(form.SSPanel5->caption().isEmpty());
    ASSERT_TRUE(testsupport::click(form.Command16[2]));
    EXPECT_EQ(form.SSPanel5->caption(), none);
}

}  // namespace
