/*
 * Checks the question window through the clicks a user makes and the globals those answers leave
 * behind. remainderQuestion prepares the shared window and shown puts it up without blocking, so a
 * test can go on and press its buttons. An answer that ends the question unloads the window, and
 * the next call of Forms::Form6() gives a loaded one again. The modal case cannot click after
 * showing, so a timer answers it from inside the wait.
 */
#include <gtest/gtest.h>
#include <QTimer>

#include "ScreenPress.h"
#include "common/EventFlags.h"
#include "common/LiveGlobals.h"
#include "live/Form6.h"
#include "platform/Beep.h"

namespace {

// The remainder question as the live test's end asks it: items 0 to 60, text "0".
Form6& remainderQuestion() {
    Form6& question = Forms::Form6();
    question.Combo5->setVisible(true);
    live::remainderItemsFill(*question.Combo5, 60);
    question.setCaption(QStringLiteral("歩行距離端数の入力"));
    return question;
}

// The question on the screen, shown modeless so the test answers it in turn.
Form6& shown(Form6& question) {
    question.showForm(false);
    platform::DoEvents();
    return question;
}

TEST(Form6, LaidOutAsTheQuestion) {
    Form6& question = Forms::Form6();
    EXPECT_EQ(question.caption(), QStringLiteral("歩行距離端数の入力"));
    EXPECT_EQ(question.Label6->caption(), QStringLiteral("歩行距離の端数 (m) 入力 ?"));
    EXPECT_EQ(question.Label6->fontName(), QStringLiteral("ＭＳ Ｐゴシック"));
    EXPECT_EQ(question.Combo5->text(), "0");
    EXPECT_EQ(question.Combo5->listCount(), 0);
    EXPECT_EQ(question.Combo5->fontSize(), 18);
    EXPECT_EQ(question.Label1->caption(), "(m)");
    EXPECT_EQ(question.Command4[0].caption(), QStringLiteral("は い"));
    EXPECT_EQ(question.Command4[1].caption(), QStringLiteral("いいえ"));
    EXPECT_GT(question.Command4[0].leftTwips(), question.Command4[1].leftTwips());
}

TEST(Form6, AnswersStoreTheRemainder) {
    // Button 0 stores the box's text, so with no choice made the preset "0" is stored. Button 1
    // stores an empty text even though item 15 was chosen.
    struct Case {
        int choice;  // -1: none
        int button;
        QString remainder;
    } cases[] = {{15, 0, "15"}, {-1, 0, "0"}, {15, 1, ""}};
    for (const Case& c : cases) {
        // No answer can produce "x", so the empty text expected from button 1 must have been
        // written by the click.
        g_Walk_Remainder = "x";
        Form6& question = shown(remainderQuestion());
        // 0 to 60 inclusive makes 61 items, so index and metres agree. Item 15 is listed as " 15"
        // with a leading blank, but is stored as "15".
        ASSERT_EQ(question.Combo5->listCount(), 61);
        EXPECT_EQ(question.Combo5->list(15), " 15");
        if (c.choice >= 0) {
            question.Combo5->setListIndex(c.choice);
        }
        ASSERT_TRUE(testsupport::click(question.Command4[c.button]));
        EXPECT_EQ(g_Walk_Remainder, c.remainder);
        EXPECT_EQ(g_Ms_Result, c.button);
        EXPECT_FALSE(Forms::Form6_Loaded());
    }
}

TEST(Form6, TypedCharactersAreRefused) {
    platform::BeepRecorder beeps;
    Form6& question = remainderQuestion();
    // The handler takes the key by reference and refuses the character by setting it to 0.
    int key = '5';
    question.Combo5_KeyPress(key);
    EXPECT_EQ(key, 0);
    EXPECT_EQ(beeps.count(), 1);
    EXPECT_EQ(question.Combo5->text(), "0");
}

TEST(Form6, LapTimeQuestionTurnsIntoTheRemainderQuestion) {
    Form6& question = Forms::Form6();
    question.Combo5->setVisible(false);
    question.setCaption(QStringLiteral("ラップタイム"));
    question.Label6->setCaption(
        QStringLiteral("歩行を中止しました。最終のラップデータを保存します ?"));
    shown(question);
    ASSERT_TRUE(testsupport::click(question.Command4[0]));
    // The first answer only turns the lap question into the remainder question. The window stays
    // loaded, so the reference is still valid for the checks below; the second answer unloads it.
    ASSERT_TRUE(Forms::Form6_Loaded());
    EXPECT_TRUE(question.Combo5->visible());
    EXPECT_EQ(question.Combo5->listCount(), 61);
    EXPECT_EQ(question.Combo5->text(), "0");
    EXPECT_EQ(question.caption(), QStringLiteral("歩行距離端数の入力"));
    EXPECT_EQ(question.Label6->caption(), QStringLiteral("歩行距離の端数 (m) 入力 ?"));
    g_Walk_Remainder = "x";
    ASSERT_TRUE(testsupport::click(question.Command4[1]));
    EXPECT_EQ(g_Walk_Remainder, "");
    EXPECT_FALSE(Forms::Form6_Loaded());
}

TEST(Form6, ModalQuestionReturnsWithTheAnswerOnTop) {
    g_Walk_Remainder.clear();
    Form6& question = remainderQuestion();
    bool onTop = false;
    // Must be armed before the modal call, which returns only once the question is answered. The
    // captured onTop outlives the callback because the test is still waiting in showForm.
    QTimer::singleShot(50, [&] {
        Form6& asked = Forms::Form6();
        onTop = asked.windowFlags().testFlag(Qt::WindowStaysOnTopHint);
        asked.Combo5->setListIndex(7);
        testsupport::click(asked.Command4[0]);
    });
    question.showForm(true);
    EXPECT_TRUE(onTop);
    EXPECT_EQ(g_Walk_Remainder, "7");
    EXPECT_FALSE(Forms::Form6_Loaded());
}

}  // namespace
