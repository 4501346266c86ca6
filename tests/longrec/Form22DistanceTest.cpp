/*
 * Checks the reference walking distance that Yosoku_Walk_distance22() works out from height,
 * weight, age and sex, and the achievement percentage beside it. SetUp() provides inputs that give
 * a valid result; each test then changes the formula number or the walking time, and reads the
 * captions and any message boxes.
 */
#include <gtest/gtest.h>

#include "common/MainWindowGlobals.h"
#include "common/SettingsGlobals.h"
#include "longrec/DataPage.h"
#include "longrec/Form22.h"
#include "platform/Colors.h"
#include "platform/MsgBox.h"
#include "store/ParamGlobals.h"
#include "store/ShownTest.h"

namespace {

class Form22Distance : public ::testing::Test {
protected:
    void SetUp() override {
        f = &Forms::Form22();
        // Formula II, a man of 170 cm, 65 kg and 60 years: 562.3 m.
        f->Shown_Record().Ref_Distance_Formula = 0;
        g_Show_Ref_Distance = 1;
        g_Walk_Minutes = QStringLiteral("6");
        g_Distance_Entered = 0;
        f->dataPage().Text2[7].setText(QStringLiteral("170"));
        f->dataPage().Text2[8].setText(QStringLiteral("65"));
        f->dataPage().Text8->setText(QStringLiteral("60"));
        f->dataPage().SSOption2[0].setValue(true);
        f->dataPage().Text9[3].setText(QStringLiteral("450"));
        // Any colour other than the window background will do; the calculation has to set the
        // background back.
        f->dataPage().Text9[3].setBackColor(0xC0E0FF);
    }
    Form22* f = nullptr;
};

TEST_F(Form22Distance, ReferenceAndAchievementBesideTheWalkedDistance) {
    platform::MsgBoxResponder boxes;
    f->dataPage().Yosoku_Walk_distance22();
    EXPECT_EQ(f->dataPage().Label40[2].caption(), QStringLiteral("562.3"));
    // 450 / 562.3 = 0.8003, shown as 80.0.
    EXPECT_EQ(f->dataPage().Label40[3].caption(), QStringLiteral("80.0"));
    EXPECT_EQ(f->dataPage().Text9[3].backColor(), platform::syscolor::kWindowBackground);
    EXPECT_TRUE(boxes.requests().empty());

    // A formula the test does not know leaves the captions.
    f->Shown_Record().Ref_Distance_Formula = 3;
    // With the walked distance emptied as well, the call still leaves the reference caption as it
    // was.
    f->dataPage().Text9[3].setText(QString());
    f->dataPage().Yosoku_Walk_distance22();
    EXPECT_EQ(f->dataPage().Label40[2].caption(), QStringLiteral("562.3"));
}

// Asked for by the walking-distance box and refused for a walk other than six minutes: both
// captions go and the warning shows once.
TEST_F(Form22Distance, RefusedReferenceWarnsOnceWhenAskedFor) {
    g_Walk_Minutes = QStringLiteral("5");
    // Marks that the distance box asked for the calculation. The first call warns and clears the
    // mark, so the second stays silent.
    g_Distance_Entered = 1;
    platform::MsgBoxResponder boxes(platform::vbOK);
    f->dataPage().Yosoku_Walk_distance22();
    f->dataPage().Yosoku_Walk_distance22();
    EXPECT_EQ(f->dataPage().Label40[2].caption(), QString());
    EXPECT_EQ(f->dataPage().Label40[3].caption(), QString());
    EXPECT_EQ(g_Distance_Entered, 0);
    // Must be an ASSERT, because the lines below read the first request.
    ASSERT_EQ(boxes.requests().size(), 1u);
    EXPECT_EQ(boxes.requests()[0].title, QStringLiteral("歩行基準距離"));
    EXPECT_EQ(boxes.requests()[0].prompt,
              QStringLiteral("基準歩行距離 の 表示は 歩行時間 6分 の設定を対象に計算されます。\r"
                             "また 同時に 身長、体重、年齢　の入力 が必要です。　　　"));
    EXPECT_EQ(boxes.requests()[0].buttons, platform::vbExclamation | platform::vbOKOnly);
}

}  // namespace
