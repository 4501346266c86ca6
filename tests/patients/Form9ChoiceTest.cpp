#include <gtest/gtest.h>

#include "PatientWindowSupport.h"
#include "common/SettingsGlobals.h"
#include "mainwindow/TestDataPage.h"
#include "patients/PatientGlobals.h"
#include "settings/Form10.h"
#include "store/ShownTest.h"

namespace {

using namespace patienttest;

// A patient registered with a 2-8-2 protocol, chosen while the current protocol is 3-6-3.
class PatientChoiceWindow : public PatientWindowTest {
protected:
    void SetUp() override {
        PatientWindowTest::SetUp();
        store::Test_Record r = patientRecord("P7", "田中", "yyyy/mm/dd", 20260401090000.0);
        r.Pre_Rest_Minutes = QStringLiteral("2");
        r.Walk_Minutes = QStringLiteral("8");
        r.Post_Rest_Minutes = QStringLiteral("2");
        r.Height = QStringLiteral("170.00");
        r.Weight = QStringLiteral("65.00");
        r.Birth_Era = 2;
        r.Sex = 1;
        writePatientFile(kBase, r);
        Form10& settings = Forms::Form10();
        settings.Combo22->setText(QStringLiteral("3"));
        settings.Combo23->setText(QStringLiteral("6"));
        settings.Combo24->setText(QStringLiteral("3"));
        g_Run_Mode = 0;
        main->testData().Text2[1].setText(QStringLiteral("前の患者"));
    }
    const QString kBase = QStringLiteral("田中-20260401090000");
};

// The box names the patient and the current protocol; キャンセル leaves the main window's
// fields as they were and the window open.
TEST_F(PatientChoiceWindow, CancelLeavesTheMainWindow) {
    Form9& form = openRegistration(true);
    EXPECT_TRUE(form.Timer1->enabled()) << "the hint blinks for the live test";
    BoxAnswerer answers({0});
    pressRow(form, 1, true);
    ASSERT_EQ(answers.boxes.size(), 1u);
    EXPECT_EQ(answers.boxes[0].caption, QStringLiteral("患者情報確認"));
    EXPECT_EQ(answers.boxes[0].lines,
              (QStringList{"選択患者情報", "ID    [  P7  ]", "名前 [  田中  ] ",
                           "歩行テスト時間  ：  [  3 - 6 - 3　］ 分"}));
    EXPECT_EQ(main->testData().Text2[1].text(), QStringLiteral("前の患者"));
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(g_Prereg_File.isEmpty());
}

// OK copies the patient into the main window with the current phase lengths; the file stays
// until the live test is saved.
TEST_F(PatientChoiceWindow, OkCopiesThePatientAndKeepsTheFile) {
    Form9& form = openRegistration(true);
    BoxAnswerer answers({1});
    pressRow(form, 1, true);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(main->testData().Text2[1].text(), QStringLiteral("田中"));
    EXPECT_EQ(main->Label4[0].caption(), QStringLiteral("名前：田中"));
    EXPECT_EQ(main->Label4[1].caption(), QStringLiteral("ID  ：P7"));
    EXPECT_EQ(main->Label15[0].caption(), QStringLiteral("〔  3 分  〕"));
    EXPECT_EQ(main->Label15[1].caption(), QStringLiteral("〔  6 分  〕"));
    EXPECT_EQ(main->Label15[3].caption(), QStringLiteral("〔  3 分  〕"));
    EXPECT_EQ(g_Protocol_Total_Min, 12);
    EXPECT_EQ(main->testData().Label58->caption(), QStringLiteral("22.4"));
    EXPECT_TRUE(main->testData().SSOption2[1].value());
    EXPECT_TRUE(main->testData().SSOption1[2].value());
    EXPECT_EQ(g_Birth_Era, 2);
    EXPECT_EQ(main->testData().Label24[1].caption(), QStringLiteral("2026/04/10"));
    EXPECT_EQ(g_Prereg_File, kBase);
    EXPECT_TRUE(dataFiles().contains(kBase + QStringLiteral(".KPF")));
}

// Opened from the launcher the window only registers and lists: a double click asks nothing.
TEST_F(PatientChoiceWindow, WithoutTheLivePreparationADoubleClickDoesNothing) {
    Form9& form = openRegistration(false);
    EXPECT_FALSE(form.Timer1->enabled());
    BoxAnswerer answers;
    pressRow(form, 1, true);
    EXPECT_TRUE(answers.boxes.empty());
    EXPECT_TRUE(form.isVisible());
}

}  // namespace
