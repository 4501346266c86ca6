#include <QCoreApplication>
#include <QTimer>

#include "LiveSoundFixture.h"
#include "ScreenPress.h"
#include "common/LiveGlobals.h"
#include "common/MS_Form2.h"
#include "common/MainWindowGlobals.h"
#include "common/ProtocolGlobals.h"
#include "live/Form7.h"
#include "store/ShownSeries.h"
#include "store/ShownTest.h"

namespace {

constexpr std::uint32_t kEdit = platform::rgb(255, 224, 192);

// The comment window during a walk: phase 2 after a 3-minute rest, 425 samples into the test.
class Form7Window : public livesound::LiveSoundTest {
protected:
    void SetUp() override {
        LiveSoundTest::SetUp();
        g_Live_Phase = 2;
        g_Pre_Rest_Steps = 3;
        g_Walk_Steps = 6;
        g_Window_First = 10;
        g_Live_Sample_No = 435;
        g_Comment_Time.fill(0);
        Form7& w = Forms::Form7();
        w.List1->clear();
        w.List1->addItem(QStringLiteral(" 息切れあり "));
        w.List1->addItem(QStringLiteral("ふらつき"));
        w.Text1->setText(QString());
        w.showForm(false);
        platform::DoEvents();
    }
    // Lets the posted Enter reach the text.
    static void settle() {
        for (int i = 0; i < 5; ++i) {
            QCoreApplication::processEvents();
        }
    }
    std::vector<int> usedSlots() const {
        std::vector<int> used;
        for (int i = 1; i <= 10; ++i) {
            if (g_Comment_Time[i] != 0) {
                used.push_back(g_Comment_Time[i]);
            }
        }
        return used;
    }
};

TEST_F(Form7Window, LaysOutItsControls) {
    Form7& w = Forms::Form7();
    EXPECT_EQ(w.caption(), QStringLiteral("コメント"));
    EXPECT_EQ(w.SSPanel11[0].caption(), QStringLiteral("閉じる"));
    EXPECT_EQ(w.SSPanel11[1].caption(), QStringLiteral("コメントクリア"));
    EXPECT_EQ(w.SSPanel11[2].caption(), QStringLiteral("文書入力"));
    EXPECT_EQ(w.Check3->caption(), QStringLiteral("時刻入力 ＯＮ"));
    EXPECT_EQ(w.Check3->value(), 1);
    EXPECT_TRUE(w.Option1[0].value());
    // The font options sit in their "フォント" frame at the top right of the body.
    EXPECT_EQ(w.Frame2->caption(), QStringLiteral("フォント"));
    EXPECT_EQ(w.Option1[0].parentWidget(), w.Frame2);
    EXPECT_EQ(w.Frame2->leftTwips() + w.Frame2->widthTwips(),
              w.SSPanel4[1].leftTwips() + w.SSPanel4[1].widthTwips());
    EXPECT_LT(w.Frame2->topTwips() + w.Frame2->heightTwips(), w.SSPanel4[1].topTwips());
    EXPECT_EQ(w.SSPanel4[1].caption(), QStringLiteral(" 登録コメント文 リスト"));
    EXPECT_EQ(w.SSPanel4[0].caption(), QStringLiteral("入力済 コメント文 リスト"));
    EXPECT_EQ(w.List1->heightTwips(), 2280);
    EXPECT_EQ(w.List1->fontSize(), 20);
    // The folded list sits above the comment text, both as wide as the window.
    EXPECT_LT(w.List1->topTwips() + w.List1->heightTwips(), w.Text1->topTwips());
    EXPECT_EQ(w.List1->widthTwips(), w.Text1->widthTwips());
    EXPECT_LT(w.SSPanel11[2].leftTwips(), w.Check3->leftTwips());
    EXPECT_LT(w.Check3->leftTwips(), w.SSPanel11[1].leftTwips());
}

// A stock comment with time input: stamp, " ： ", the trimmed item; two marks at 425, one
// from the pick and one from the Enter it posts.
TEST_F(Form7Window, StampedPickFillsTwoMarks) {
    Form7& w = Forms::Form7();
    // Choosing the item raises the list's click.
    w.List1->setListIndex(0);
    settle();
    EXPECT_TRUE(w.Text1->text().startsWith(QStringLiteral("歩__04分05秒 ： 息切れあり")));
    EXPECT_EQ(usedSlots(), (std::vector<int>{425, 425}));
    EXPECT_EQ(g_Focus_Text, QStringLiteral("*"));
}

TEST_F(Form7Window, BarePickFillsOneMarkThroughTheEnter) {
    Form7& w = Forms::Form7();
    w.Check3->setValue(0);
    g_Live_Phase = 0;
    w.List1->setListIndex(1);
    settle();
    EXPECT_TRUE(w.Text1->text().startsWith(QStringLiteral("ふらつき")));
    EXPECT_FALSE(w.Text1->text().contains(QStringLiteral("開始前")));
    EXPECT_EQ(usedSlots(), (std::vector<int>{425}));
}

// A double click stamps the end of the text; the caret follows the stamp 100 ms later.
TEST_F(Form7Window, DoubleClickStampsTheEndOfTheText) {
    Form7& w = Forms::Form7();
    g_Live_Phase = 1;
    g_Live_Sample_No = 10 + 125;
    w.Text1->setText(QStringLiteral("先の文"));
    ASSERT_TRUE(testsupport::doubleClick(*w.Text1));
    EXPECT_TRUE(w.Text1->text().startsWith(QStringLiteral("先の文前__02分05秒 ：")));
    EXPECT_TRUE(w.Timer15->enabled());
    settle();
    clock->advance(100);
    EXPECT_FALSE(w.Timer15->enabled());
    EXPECT_EQ(w.Text1->selStart(), w.Text1->text().size());
    EXPECT_EQ(usedSlots(), (std::vector<int>{125, 125}));

    g_Comment_Time.fill(0);
    w.Check3->setValue(0);
    const QString before = w.Text1->text();
    ASSERT_TRUE(testsupport::doubleClick(*w.Text1));
    settle();
    EXPECT_EQ(w.Text1->text(), before);
    EXPECT_TRUE(usedSlots().empty());
    EXPECT_EQ(w.Text1->backColor(), kEdit);
}

// With all ten marks used, comments still go in and no mark changes.
TEST_F(Form7Window, FullMarksStillTakeText) {
    Form7& w = Forms::Form7();
    for (int i = 1; i <= 10; ++i) {
        g_Comment_Time[i] = i;
    }
    w.List1->setListIndex(1);
    settle();
    EXPECT_TRUE(w.Text1->text().contains(QStringLiteral("ふらつき")));
    EXPECT_EQ(g_Comment_Time[10], 10);
}

// "コメントクリア" empties text and marks only when answered はい.
TEST_F(Form7Window, ClearAllAsksFirst) {
    Form7& w = Forms::Form7();
    for (const int answer : {0, 1}) {
        w.Text1->setText(QStringLiteral("歩__01分00秒 ： 息切れ"));
        g_Comment_Time[1] = 60;
        QString asked;
        QTimer answerer;
        QObject::connect(&answerer, &QTimer::timeout, [&] {
            if (Forms::MS_Form2_Loaded() && Forms::MS_Form2().isModalShown()) {
                asked = Forms::MS_Form2().Ms_bun[0].caption();
                testsupport::click(answer == 1 ? *Forms::MS_Form2().はい
                                               : *Forms::MS_Form2().キャンセル);
            }
        });
        answerer.start(5);
        ASSERT_TRUE(testsupport::click(w.SSPanel11[1]));
        EXPECT_EQ(asked, QStringLiteral("[ 　オールクリアします。  ]　"));
        EXPECT_EQ(w.Text1->text().isEmpty(), answer == 1);
        EXPECT_EQ(g_Comment_Time[1], answer == 1 ? 0 : 60);
    }
}

// Closing by the window frame hides the window like "閉じる": text and list stay.
TEST_F(Form7Window, FrameCloseKeepsTheText) {
    Form7& w = Forms::Form7();
    w.Text1->setText(QStringLiteral("歩__01分00秒 ： 息切れ"));
    w.close();
    platform::DoEvents();
    ASSERT_TRUE(Forms::Form7_Loaded());
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(Forms::Form7().Text1->text(), QStringLiteral("歩__01分00秒 ： 息切れ"));
    EXPECT_EQ(Forms::Form7().List1->listCount(), 2);

    w.showForm(false);
    ASSERT_TRUE(testsupport::click(w.SSPanel11[0]));
    EXPECT_TRUE(Forms::Form7_Loaded());
    EXPECT_FALSE(w.isVisible());
}

// "文書入力" unfolds the list over the text; a font choice folds it back but keeps the
// highlight; every opening resets the font and the fold, keeping the option chosen.
TEST_F(Form7Window, ListFoldsUnfoldsAndResetsOnOpening) {
    Form7& w = Forms::Form7();
    ASSERT_TRUE(testsupport::click(w.SSPanel11[2]));
    EXPECT_EQ(w.List1->heightTwips(), 6240);
    EXPECT_EQ(w.List1->backColor(), kEdit);
    w.Option1[1].setValue(true);
    EXPECT_EQ(w.List1->heightTwips(), 2280);
    EXPECT_EQ(w.List1->fontSize(), 15);
    EXPECT_EQ(w.List1->backColor(), kEdit);
    ASSERT_TRUE(testsupport::click(w.SSPanel11[2]));
    EXPECT_EQ(w.List1->backColor(), platform::syscolor::kWindowBackground);

    w.Option1[2].setValue(true);
    ASSERT_TRUE(testsupport::click(w.SSPanel11[2]));
    w.hideForm();
    w.showForm(false);
    QEvent activation(QEvent::WindowActivate);
    QCoreApplication::sendEvent(&w, &activation);
    EXPECT_EQ(w.List1->fontSize(), 20);
    EXPECT_EQ(w.List1->heightTwips(), 2280);
    EXPECT_EQ(w.List1->backColor(), platform::syscolor::kWindowBackground);
    EXPECT_TRUE(w.Option1[2].value());
}

}  // namespace
