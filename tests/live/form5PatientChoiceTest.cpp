/*
 * Presses the patient item (SSPanel11[1]) of the shown RT window and checks both directions of its
 * toggle. With the patient area closed, a press opens and places it and may tell that no patient
 * is registered; with the area open, a press closes it and fills the summary panels, unless the
 * name is blank. SetUp leaves the area closed, so the first press of a test is the opening one.
 */
#include <QString>

#include "NoticeAnswerer.h"
#include "ScreenPress.h"
#include "form5FrameFixture.h"
#include "form5Shown.h"
#include "platform/Beep.h"

using rtframe::Form5Test;

namespace {

class Form5PatientChoice : public Form5Test {
protected:
    void SetUp() override {
        Form5Test::SetUp();
        // The maximum display fits the test screen, so every control lies on it.
        g_RT_Screen_Size = 0;
        w = &fresh();
        rtshown::show(*w);
        rtshown::closePatientArea(*w);
    }
    void pressPatientItem() { ASSERT_TRUE(testsupport::click(w->SSPanel11[1])); }
    form5* w = nullptr;
};

}  // namespace

// The blink stops; the window's clock, which takes the run's start, runs on.
TEST_F(Form5PatientChoice, OpenAreaWithoutNameOnlyBeeps) {
    // The first press only opens the area; the second one below is under test.
    pressPatientItem();
    ASSERT_TRUE(w->Frame7->visible());
    // A name of blanks alone counts as no name.
    w->Text2[1].setText(QStringLiteral("  "));
    w->Timer1->setEnabled(true);
    w->Timer21->setEnabled(true);
    // Created after the first press, so only the second press is counted.
    platform::BeepRecorder beeps;
    pressPatientItem();
    EXPECT_EQ(beeps.count(), 1);
    EXPECT_TRUE(w->Timer1->enabled());
    EXPECT_FALSE(w->Timer21->enabled());
    EXPECT_TRUE(w->Frame7->visible());
}

TEST_F(Form5PatientChoice, ZeroTotalTellsNoPatientAndLeavesTheAreaOpen) {
    w->Label47[2].setCaption(QStringLiteral("総数 [ 0 ]"));
    // Set to 1 so that the reset to 0 by the opening can be seen.
    w->m_Keep_Patient_Fields = 1;
    testsupport::NoticeAnswerer notices;
    pressPatientItem();
    ASSERT_EQ(notices.lines.size(), 1);
    EXPECT_EQ(
        notices.lines[0],
        QStringLiteral("患者名が未登録です。検査前患者情報 登録 より患者名を設定して下さい。"));
    EXPECT_TRUE(w->Frame7->visible());
    EXPECT_TRUE(w->Frame3[1].visible());
    // The area takes its left edge and width from Frame2[1] but its top from Frame3[1].
    EXPECT_EQ(w->Frame7->leftTwips(), w->Frame2[1].leftTwips());
    EXPECT_EQ(w->Frame7->topTwips(), w->Frame3[1].topTwips());
    EXPECT_EQ(w->Frame7->widthTwips(), w->Frame2[1].widthTwips());
    EXPECT_EQ(w->m_Keep_Patient_Fields, 0);
}

TEST_F(Form5PatientChoice, OpeningListsThenClosingWithANameFillsTheSummary) {
    // The wider spacing, with a full-width blank, makes this a different text from "総数 [ 0 ]", and
    // no notice appears.
    w->Label47[2].setCaption(QStringLiteral("総数 [  0　]"));
    testsupport::NoticeAnswerer notices;
    pressPatientItem();
    EXPECT_TRUE(notices.lines.isEmpty());
    EXPECT_TRUE(w->Frame7->visible());
    EXPECT_EQ(w->Frame10->caption(), QStringLiteral("検査前 ファイル"));
    EXPECT_FALSE(w->SSPanel11[2].enabled());
    EXPECT_FALSE(w->SSPanel11[5].enabled());

    w->Text2[1].setText(QStringLiteral("山田"));
    w->Text2[8].setText(QStringLiteral("60"));
    // Code 1 is shown as 女性 in the summary.
    w->m_Sex = 1;
    pressPatientItem();
    EXPECT_FALSE(w->Frame7->visible());
    EXPECT_TRUE(w->SSPanel11[2].enabled());
    EXPECT_EQ(w->SSPanel2[0].caption(), QStringLiteral("名前：山田"));
    EXPECT_EQ(w->SSPanel2[9].caption(), QStringLiteral("体重 ：60 kg"));
    EXPECT_EQ(w->SSPanel2[3].caption(), QStringLiteral("性別 ：女性"));
}
