/*
 * Drives the main window's page headers and page switches and checks the rules around them: which
 * page opens, when a switch is refused or redirected, and what it closes, asks, restores or saves.
 * A header click and a direct SSTab1->setTab() both lead to the page switch, which compares the
 * fields with the copies taken by Check_Set() when an open test is left. Modal boxes block the
 * switch, so a BoxAnswerer must exist before the call that may raise one. Much state lives in
 * globals, which tabbedWindow() and openTest() reset for each test.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QTest>
#include <QTimer>
#include <array>

#include "MainWindowSupport.h"
#include "ScreenPress.h"
#include "common/CompareGlobals.h"
#include "common/EventFlags.h"
#include "common/LiveGlobals.h"
#include "common/MS_Form2.h"
#include "common/MS_Form3.h"
#include "common/MainWindowGlobals.h"
#include "common/ProgramFolders.h"
#include "common/ProtocolGlobals.h"
#include "common/SettingsGlobals.h"
#include "common/TrendGlobals.h"
#include "common/WindowRequests.h"
#include "graphs/EvaluationPages.h"
#include "graphs/GraphPanel.h"
#include "live/LivePanel.h"
#include "mainwindow/ComparePanel.h"
#include "mainwindow/Form2.h"
#include "mainwindow/HistoryPage.h"
#include "mainwindow/TestDataPage.h"
#include "mainwindow/TestOpening.h"
#include "platform/Beep.h"
#include "store/ParamGlobals.h"
#include "store/ShownSeries.h"
#include "store/ShownTest.h"
#include "store/TestPairFile.h"
#include "store/TestRecord.h"

namespace {

// Foreground colour of the chosen header. Activation of the window finds the chosen tab by this
// colour, so tests also set it by hand to stand for a choice.
constexpr std::uint32_t kChosenTab = 8421631;

// The main window without its start-up work (folders, parameter file, other windows).
Form2& tabbedWindow() {
    Form2& f = testsupport::loadMainWindow();
    // The globals outlive the window, so each one that decides a switch gets a known value here
    // instead of the one the previous test left.
    g_Suppress_Events = 0;
    g_Long_Rec_Entry = 0;
    g_Cmp_Count = 0;
    g_Sex = 0;
    g_O2_Use = 0;
    // The protocol used by these tests has 3 rest minutes, 6 walk minutes and 3 rest minutes. It
    // decides which Borg boxes belong to the test.
    g_Pre_Rest_Steps = 3;
    g_Walk_Steps = 6;
    g_Post_Rest_Steps = 3;
    g_Borg_Chest_Values = {};
    g_Borg_Leg_Values = {};
    g_Test_File_Loaded = 0;
    g_Window_Samples = 100;
    g_Sample_Interval = 1;
    g_Full_Span_View = 0;
    g_BT_Adapter_Off = 0;
    g_Patient_Search_Key = 0;
    return f;
}

// The same window on the screen, as the launcher shows it.
Form2& shownTabbedWindow() {
    Form2& f = tabbedWindow();
    f.showForm(false);
    return f;
}

// Answers the modal boxes while it lives: MS_Form2 with `answer`, notices with OK; keeps what
// they showed.
class BoxAnswerer {
public:
    explicit BoxAnswerer(int answer) {
        // The lambda holds `this`, but the connection belongs to m_timer and ends with it, so it
        // is never called after the object is gone.
        QObject::connect(&m_timer, &QTimer::timeout, [this, answer] {
            // The Loaded check has to come first, since a form accessor can itself load the form,
            // as Forms::Form2() does.
            if (Forms::MS_Form2_Loaded() && Forms::MS_Form2().isModalShown()) {
                // The text is read before the click, which closes the box.
                question = Forms::MS_Form2().Ms_bun[0].caption();
                asked << question;
                ++questions;
                // Only the answer 1 says yes; any other value cancels.
                testsupport::click(answer == 1 ? *Forms::MS_Form2().はい
                                               : *Forms::MS_Form2().キャンセル);
            } else if (Forms::MS_Form3_Loaded() && Forms::MS_Form3().isModalShown()) {
                notice = Forms::MS_Form3().Ms_bun->caption();
                testsupport::click(*Forms::MS_Form3().はい);
            }
        });
        m_timer.start(10);
    }

    // Holds the latest question only, while `asked` keeps them all in order. One switch can ask
    // twice, once for the check and once for the save.
    QString question;
    QStringList asked;
    QString notice;
    int questions = 0;

private:
    QTimer m_timer;
};

// A shown test on the data page whose copies equal its fields.
Form2& openTest() {
    Form2& f = tabbedWindow();
    g_Saved_Test_Fields = {};
    f.testData().Text2[1].setText("山田 太郎");
    f.testData().Text2[8].setText("65");
    f.testData().Combo13[2].setText("01分00秒");
    // The stored walking distance beside the laps, as an opening leaves it: a lap run after a
    // put-back keeps it.
    ::Test_Record.Walk_Distance = QStringLiteral("300");
    f.testData().Text9[3].setText(QStringLiteral("300"));
    f.testData().Combo3->setText("2016/01/05");
    f.testData().Text10[26].setText("2");
    // Takes the copies, so it has to follow the fields above. A field set afterwards counts as
    // changed and raises the question.
    f.testData().Check_Set();
    // A blank caption here means that no test is shown, and the shown window would then send each
    // page to the list.
    f.Label59[7].setCaption("yamada.KPF");
    g_Test_File_Loaded = 1;
    g_Suppress_Events = 1;
    f.SSTab1->setTab(0);
    f.showForm(false);
    return f;
}

}  // namespace

TEST(MainTabs, PageHeadersAndEvaluationCaptions) {
    Form2& f = shownTabbedWindow();
    EXPECT_EQ(f.SSTab1->tabCaption(0), "   ");
    EXPECT_EQ(f.SSTab1->tabCaption(1), "    ");
    // The tab control's own captions for pages 0 and 1 are blanked, because the SSPanel10 buttons
    // act as the visible headers.
    EXPECT_EQ(f.SSTab1->tabCaption(2), "Tab 2");

    // The caption of this button is the state of the live test. With "開 始" no live test is running
    // and the headers may switch pages.
    f.live().SSCommand2->setCaption("開 始");
    ASSERT_TRUE(testsupport::click(f.SSPanel10[0]));
    EXPECT_EQ(f.SSTab1->tab(), 0);
    // Headers 0 and 2 share page 0 of SSTab1; what differs is whether SSTab2 or SSTab4 is shown on
    // it.
    EXPECT_TRUE(f.evaluation().SSTab2->isVisibleTo(&f));
    EXPECT_FALSE(f.SSTab4->isVisibleTo(&f));
    EXPECT_EQ(f.evaluation().SSTab2->tab(), 0);
    EXPECT_EQ(f.evaluation().SSTab2->tabCaption(0), QStringLiteral("          歩行距離         "));
    EXPECT_EQ(f.evaluation().SSTab2->tabCaption(4), QStringLiteral("　   回復・歩行 相関     "));
    EXPECT_EQ(f.evaluation().SSTab2->tabCaption(6), QStringLiteral("   ************* 　 "));
    EXPECT_EQ(f.SSPanel10[0].foreColor(), kChosenTab);
    EXPECT_TRUE(f.SSPanel10[0].highlight());
    EXPECT_EQ(g_Help_Sub_Page, 0);

    // With this flag the evaluation opens at its page 6 and the caption of page 0 turns into 30
    // blanks, so both the start page and the captions depend on it.
    g_Long_Rec_Entry = 1;
    ASSERT_TRUE(testsupport::click(f.SSPanel10[0]));
    EXPECT_EQ(f.evaluation().SSTab2->tab(), 6);
    EXPECT_EQ(f.evaluation().SSTab2->tabCaption(0), QString(30, ' '));
    EXPECT_EQ(f.evaluation().SSTab2->tabCaption(6), QStringLiteral("     SAS データ解析     "));
    g_Long_Rec_Entry = 0;
}

TEST(MainTabs, EachButtonChoosesItsPageAndMarksItself) {
    Form2& f = shownTabbedWindow();
    // A test file is shown: with none, the shown window sends every page to the list.
    f.Label59[7].setCaption("a.KPF");
    f.live().SSCommand2->setCaption("開 始");
    f.Frame9[5].setVisible(true);
    // Page of SSTab1 for each header index: header 3, for example, opens page 2.
    const int pages[] = {0, 1, 0, 2};
    // The order ends with headers 2 and 0, which share a page, so the last step shows that the
    // marking moves even when the page number does not.
    for (int index : {3, 1, 2, 0}) {
        ASSERT_TRUE(testsupport::click(f.SSPanel10[index]));
        EXPECT_EQ(f.SSTab1->tab(), pages[index]) << index;
        for (int i = 0; i <= 3; ++i) {
            EXPECT_EQ(f.SSPanel10[i].foreColor(), i == index ? kChosenTab : 0u) << index;
            EXPECT_EQ(f.SSPanel10[i].highlight(), i == index) << index;
        }
        EXPECT_FALSE(f.Frame9[5].isVisibleTo(&f));
    }
    ASSERT_TRUE(testsupport::click(f.SSPanel10[2]));
    EXPECT_TRUE(f.SSTab4->isVisibleTo(&f));
    EXPECT_FALSE(f.evaluation().SSTab2->isVisibleTo(&f));

    f.SSPanel10_MouseEnter(3);
    EXPECT_TRUE(f.SSPanel10[3].highlight());
    f.SSPanel10_MouseLeave(3);
    EXPECT_FALSE(f.SSPanel10[3].highlight());
    // Header 2 is the chosen one, so leaving it with the mouse must not take its highlight away,
    // as happens with header 3.
    f.SSPanel10_MouseLeave(2);
    EXPECT_TRUE(f.SSPanel10[2].highlight());
}

TEST(MainTabs, RefusedWhileLiveTestRunsOrWalkStartIsPicked) {
    Form2& f = shownTabbedWindow();
    // Lets the handler of SSTab3 swallow the page change on the next line, which is only
    // preparation.
    g_Tab_Click_Skip = 1;
    f.SSTab3->setTab(3);
    platform::BeepRecorder beeps;
    f.live().SSCommand2->setCaption("測定中");
    f.Frame9[6].setVisible(true);
    f.Frame9[4].setVisible(true);
    ASSERT_TRUE(testsupport::click(f.SSPanel10[3]));
    EXPECT_EQ(beeps.count(), 1);
    // The refused click leaves the main page alone but still returns SSTab3 to its page 0 and
    // closes Frame9[6]. Frame9[4] stays open, whereas an accepted click closes it.
    EXPECT_EQ(f.SSTab1->tab(), 0);
    EXPECT_EQ(f.SSTab3->tab(), 0);
    EXPECT_FALSE(f.Frame9[6].isVisibleTo(&f));
    EXPECT_TRUE(f.Frame9[4].isVisibleTo(&f));

    f.live().SSCommand2->setCaption("開 始");
    // The caption "選 択" means that the walk start is being picked. This refusal shows a notice
    // telling the user to release the button, where the live test only beeps.
    f.graph().SSCommand11->setCaption("選 択");
    BoxAnswerer seen(1);
    ASSERT_TRUE(testsupport::click(f.SSPanel10[3]));
    EXPECT_EQ(seen.notice,
              QStringLiteral("[歩行テストグラフ作成]タブ の [選択]ボタン を解除して下さい。"));
    EXPECT_EQ(f.SSTab1->tab(), 0);
}

TEST(MainTabSwitch, LiveTestKeepsTheGraphPageAndNoTestSendsToTheList) {
    Form2& f = tabbedWindow();
    f.showForm(false);
    f.Label59[7].setCaption("a.KPF");
    f.live().SSCommand2->setCaption("接続中");
    f.SSTab1->setTab(2);
    EXPECT_EQ(f.SSTab1->tab(), 1);
    // The forced page raises the flag again after the nested switch has cleared it.
    EXPECT_EQ(g_Suppress_Events, 1);

    f.live().SSCommand2->setCaption("開 始");
    // Blanks count as no file name, so the switch ends on the list page 2 instead of the requested
    // page 0.
    f.Label59[7].setCaption("  ");
    f.SSTab1->setTab(0);
    EXPECT_EQ(f.SSTab1->tab(), 2);

    // A one-time pass: the next page change goes through without the redirection to the list, and
    // the flag clears itself.
    f.Tab1_Click_Skip = 1;
    f.SSTab1->setTab(0);
    EXPECT_EQ(f.SSTab1->tab(), 0);
    EXPECT_EQ(f.Tab1_Click_Skip, 0);
}

// A minute without a rating stays empty (no 0 the Borg results would count); a 0 outside the
// protocol is cleared.
TEST(MainTabSwitch, UnchangedTestAsksNothingAndKeepsUnratedBorgBoxesEmpty) {
    Form2& f = openTest();
    f.testData().Text10[1].setText("");
    f.testData().Text10[1].setText("");
    // The stored value is 0 while the box is empty. The switch must not write that 0 into the box.
    g_Borg_Chest_Values[1] = 0;
    // Walk minute 2 sits in slot 26 and minute 3 in slot 27, so the 6 walk minutes end at slot 30
    // and slot 40 lies beyond them.
    f.testData().Text14[40].setText("0");
    BoxAnswerer seen(0);
    f.SSTab1->setTab(2);
    EXPECT_EQ(seen.questions, 0);
    EXPECT_EQ(f.testData().Text10[1].text(), "");
    EXPECT_EQ(f.testData().Text14[40].text(), "");
    EXPECT_EQ(g_Field_Changed, 0);
}

TEST(MainTabSwitch, CancelPutsTheFieldsBackAndNamesTheLastChange) {
    Form2& f = openTest();
    f.testData().Text2[1].setText("佐藤");
    f.testData().Combo13[2].setText("01分10秒");
    // Writes the copy directly instead of calling Check_Set(), which would also take over the
    // changed name and lap time and leave nothing to ask about.
    g_Saved_Test_Fields.Text12[15] = "杖使用";
    f.testData().Text12[15].setText("item 7");
    f.testData().Text9[0].setText("2500");
    f.testData().Text9[1].setText("2000");
    g_Saved_Test_Fields.Text9[0] = "2500";
    g_Saved_Test_Fields.Text9[1] = "2000";
    BoxAnswerer seen(0);
    f.SSTab1->setTab(2);
    EXPECT_EQ(f.SSTab1->tab(), 2);
    // The name has changed too, but the question has room for one field and a later find replaces
    // an earlier one. Combo13[2] is named as lap 3, since the boxes count from 0.
    EXPECT_EQ(
        seen.question,
        QStringLiteral("患者情報 [ ラップタイム３ ] に変更があります、置き換えて保存しますか。"));
    EXPECT_EQ(f.testData().Text2[1].text(), "山田 太郎");
    EXPECT_EQ(f.testData().Combo13[2].text(), "01分00秒");
    EXPECT_EQ(f.testData().Text12[15].text(), QStringLiteral("杖使用"));
    EXPECT_EQ(f.testData().Text8->text(), "");
    // The ratio is worked out again from the restored fields: 2000 / 2500 * 100 = 80.0.
    EXPECT_EQ(f.testData().Label40[1].caption(), "80.0");
    EXPECT_EQ(f.testData().Text10[26].text(), "2");
    // A minute left without a rating comes back without one, not as a rated 0.
    EXPECT_EQ(f.testData().Text10[70].text(), "");
}

TEST(MainTabSwitch, YesRenewsTheCopiesAndRunsTheSave) {
    Form2& f = openTest();
    f.testData().Text14[26].setText("3");
    // Without samples the save refuses with a notice, so the test sees that the save was started
    // without any file being written.
    g_Window_Samples = 0;
    BoxAnswerer seen(1);
    f.SSTab1->setTab(1);
    EXPECT_EQ(seen.question,
              QStringLiteral("患者情報 [ 下肢部_修正 Borg データ　歩行テスト 2分目 ] "
                             "に変更があります、置き換えて保存しますか。"));
    // The typed rating has reached the stored values even though the save then refuses: the
    // renewal comes before the save.
    EXPECT_EQ(g_Borg_Leg_Values[26], 3.0);
    // The save refuses a screen without a recording with its own notice.
    EXPECT_EQ(seen.notice, QStringLiteral("測定データ が グラフ上に ロードされていません。　　　"));
}

TEST(MainTabSwitch, BorgBoxWithoutANumberEndsTheSwitchWithANoticeNamingIt) {
    // Slots count minutes within each phase: slot 2 is the third minute of the first rest, slot 27
    // the third minute of the walk. Both lists of boxes use the same numbering.
    const struct {
        bool legs;
        int slot;
        const char* name;
    } cases[] = {{false, 2, "胸部_修正 Borg データ　歩行前安静 3分目"},
                 {true, 27, "下肢部_修正 Borg データ　歩行テスト 3分目"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Form2& f = openTest();
        // The window's own activation would close the notice that the switch shows.
        ASSERT_TRUE(QTest::qWaitFor([&f] { return f.isActiveWindow(); }, 1000));
        f.testData().Text2[1].setText("佐藤");
        (c.legs ? f.testData().Text14 : f.testData().Text10)[c.slot].setText("a");
        // A completed switch enables this button, so finding it still disabled afterwards proves
        // that the switch ended early.
        f.graph().Command6->setEnabled(false);
        BoxAnswerer seen(1);
        f.SSTab1->setTab(2);
        // The name differs from its copy, yet nothing is asked: the ratings are checked for
        // numbers before the question can come up.
        EXPECT_EQ(seen.questions, 0);
        EXPECT_EQ(seen.notice, QStringLiteral("[ ") + QString::fromUtf8(c.name) +
                                   QStringLiteral(" ] に 数値 を入力して下さい。"));
        EXPECT_EQ(f.testData().Text2[1].text(), "佐藤");
        EXPECT_FALSE(f.graph().Command6->enabled());
        EXPECT_EQ(f.mousePointer(), platform::Form::DefaultPointer);
        (c.legs ? f.testData().Text14 : f.testData().Text10)[c.slot].setText("0");
    }
}

TEST(MainTabSwitch, LiveLockKeepsTheGraphPageAndTouchesNothingElse) {
    // These two captions lock the window to the graph page. The four in the second loop do not, so
    // the lock depends on the exact caption and not merely on one other than "開 始".
    for (const char* caption : {"接続中", "測定中"}) {
        Form2& f = openTest();
        f.testData().Text2[1].setText("佐藤");
        f.testData().Frame49[0].setVisible(true);
        f.evaluation().Frame8[2].setVisible(true);
        f.graph().SSCommand9->setVisible(true);
        f.live().SSCommand2->setCaption(QString::fromUtf8(caption));
        BoxAnswerer seen(0);
        f.SSTab1->setTab(2);
        EXPECT_EQ(f.SSTab1->tab(), 1) << caption;
        EXPECT_EQ(g_Suppress_Events, 1) << caption;
        // Frame49[0] is closed before the lock is looked at; the evaluation frame and the graph
        // button belong to the part that a locked switch never reaches.
        EXPECT_FALSE(f.testData().Frame49[0].visible()) << caption;
        EXPECT_TRUE(f.evaluation().Frame8[2].visible()) << caption;
        EXPECT_TRUE(f.graph().SSCommand9->visible()) << caption;
        EXPECT_EQ(seen.questions, 0) << caption;
        EXPECT_EQ(f.testData().Text2[1].text(), "佐藤") << caption;
        // Unloads the window so that the next caption starts with fresh controls rather than with
        // the frames and the changed name of this round.
        f.unload();
    }
    for (const char* caption : {"開 始", "測定開始", "歩行開始", "終 了"}) {
        Form2& f = openTest();
        f.evaluation().Frame8[2].setVisible(true);
        f.live().SSCommand2->setCaption(QString::fromUtf8(caption));
        f.SSTab1->setTab(2);
        EXPECT_EQ(f.SSTab1->tab(), 2) << caption;
        EXPECT_FALSE(f.evaluation().Frame8[2].visible()) << caption;
        f.unload();
    }
}

TEST(MainTabSwitch, LeavingTheGraphPageClosesEveryOpenMode) {
    Form2& f = openTest();
    f.SSTab1->setTab(1);
    // The colour and the caption "設 定" together form the state of a marking in progress; leaving
    // the page has to put both back.
    f.graph().SSCommand4->setForeColor(255);
    f.graph().SSCommand4->setCaption("設 定");
    f.graph().SSCommand9->setVisible(true);
    f.graph().SSCommand5[0].setVisible(true);
    f.graph().SSCommand11->setCaption("選 択");
    f.graph().List4->setVisible(true);
    // The protocol of the test last opened from the history list is the one set.
    f.opening().Opened_Pre_Rest_Minutes = g_Pre_Rest_Minutes.trimmed();
    f.opening().Opened_Walk_Minutes = g_Walk_Minutes.trimmed();
    f.opening().Opened_Post_Rest_Minutes = g_Post_Rest_Minutes.trimmed();
    f.graph().VSDraw1->setBackColor(0xC0E0FF);
    // Labels 0 and 1 are both filled and stay. Label 4 has a time but its partner 5 is blank, so
    // the half-finished entry is cleared.
    f.testData().Label38[0].setCaption("09:01:00");
    f.testData().Label38[1].setCaption("00:30");
    f.testData().Label38[4].setCaption("09:03:00");
    f.testData().Label38[5].setCaption("  ");
    f.graph().List2->setVisible(true);
    f.SSFrame2->setEnabled(false);
    f.SSFrame4->setEnabled(false);
    f.SSPanel6[3].setForeColor(255);
    f.live().SSCommand2->setEnabled(false);
    f.live().Timer10->setEnabled(true);
    for (int i = 1; i <= 5; ++i) {
        f.evaluation().Frame8[i].setVisible(true);
    }
    f.live().Label31->setForeColor(0);
    // Created after the preparation, so that only beeps of the switch itself are counted. A beep
    // would mean that one of the closing steps was refused.
    platform::BeepRecorder beeps;

    f.SSTab1->setTab(2);
    EXPECT_EQ(f.SSTab1->tab(), 2);
    EXPECT_EQ(beeps.count(), 0);
    EXPECT_EQ(f.graph().SSCommand4->caption(), QStringLiteral("作 成"));
    EXPECT_EQ(f.graph().SSCommand4->foreColor(), platform::syscolor::kButtonText);
    EXPECT_FALSE(f.graph().SSCommand9->visible());
    EXPECT_FALSE(f.graph().SSCommand5[0].visible());
    EXPECT_EQ(f.graph().SSCommand11->caption(), QStringLiteral("開 始"));
    EXPECT_FALSE(f.graph().List4->visible());
    EXPECT_EQ(f.graph().VSDraw1->backColor(), 0xFFFFFFu);
    EXPECT_EQ(f.testData().Label38[0].caption(), "09:01:00");
    EXPECT_EQ(f.testData().Label38[4].caption(), "");
    EXPECT_FALSE(f.graph().List2->visible());
    EXPECT_TRUE(f.SSFrame2->enabled());
    EXPECT_EQ(f.SSPanel6[3].foreColor(), platform::syscolor::kButtonText);
    EXPECT_TRUE(f.live().SSCommand2->enabled());
    EXPECT_FALSE(f.live().Timer10->enabled());
    for (int i = 1; i <= 5; ++i) {
        EXPECT_FALSE(f.evaluation().Frame8[i].visible()) << i;
    }
    EXPECT_EQ(f.live().Label31->foreColor(), platform::syscolor::kButtonFace);
    EXPECT_EQ(f.mousePointer(), platform::Form::DefaultPointer);
}

// The walk-stop marking keeps the graph creation idle, so it is closed on its own.
TEST(MainTabSwitch, LeavingTheGraphPageEndsTheWalkStopMarking) {
    Form2& f = openTest();
    f.SSTab1->setTab(1);
    f.graph().SSCommand7->setCaption("設 定");
    f.graph().SSCommand7->setForeColor(255);
    f.graph().SSCommand5[2].setVisible(true);
    f.graph().VSDraw1->setBackColor(0xC0E0FF);
    platform::BeepRecorder beeps;

    f.SSTab1->setTab(2);
    EXPECT_EQ(f.SSTab1->tab(), 2);
    EXPECT_EQ(beeps.count(), 0);
    EXPECT_EQ(f.graph().SSCommand7->caption(), QStringLiteral("作 成"));
    EXPECT_EQ(f.graph().SSCommand7->foreColor(), platform::syscolor::kButtonText);
    EXPECT_FALSE(f.graph().SSCommand5[2].visible());
    EXPECT_EQ(f.graph().VSDraw1->backColor(), 0xFFFFFFu);
}

TEST(MainTabSwitch, TheWholeSpanIsLeftBeforeTheMarkingsClose) {
    Form2& f = openTest();
    f.SSTab1->setTab(1);
    g_Window_Samples = 720;
    f.SSCommand6[4].setCaption("全スパン グラフ");
    // The flag and the button caption describe the same view and must agree: 1 goes with "全スパン
    // グラフ" and 0 with "歩行テスト グラフ".
    g_Full_Span_View = 1;
    f.graph().SSCommand4->setForeColor(255);
    f.graph().SSCommand4->setCaption("設 定");
    f.graph().SSCommand9->setVisible(true);
    platform::BeepRecorder beeps;

    f.SSTab1->setTab(2);
    // The rest marker would only beep in the whole-span view.
    EXPECT_EQ(beeps.count(), 0);
    EXPECT_EQ(f.SSCommand6[4].caption(), QStringLiteral("歩行テスト グラフ"));
    EXPECT_EQ(g_Full_Span_View, 0);
    EXPECT_EQ(f.graph().SSCommand4->caption(), QStringLiteral("作 成"));
    EXPECT_FALSE(f.graph().SSCommand9->visible());
}

TEST(MainTabSwitch, KindOfDataDecidesGraphMaking) {
    struct Case {
        const char* kind;
        int samples;
        bool graphMaking;
        bool markers;
    };
    // Both the kind of file and the sample count matter: the same RT file allows graph making with
    // 100 samples and refuses it with 0, and a Blu file refuses it even with 100.
    const Case cases[] = {{"〔 Blu_ File 〕", 100, false, false},
                          {"〔 RT_ｷｬﾌﾟﾁｬ ・ 患者情報 File 〕", 100, true, true},
                          {"〔 RT_ｷｬﾌﾟﾁｬ ・ 患者情報 File 〕", 0, false, false},
                          {"〔 ダウンロード ・ データ File 〕", 0, false, false}};
    for (const Case& c : cases) {
        Form2& f = openTest();
        g_Window_Samples = c.samples;
        f.Label23[5].setCaption(QString::fromUtf8(c.kind));
        // Starts disabled, so an enabled button after the switch can only be the work of the
        // switch.
        f.graph().SSCommand11->setEnabled(false);
        f.SSTab1->setTab(2);
        EXPECT_EQ(f.graph().SSCommand11->enabled(), c.graphMaking) << c.kind << c.samples;
        EXPECT_EQ(f.graph().SSCommand4->enabled(), c.markers) << c.kind << c.samples;
        EXPECT_EQ(f.graph().SSCommand7->enabled(), c.markers) << c.kind << c.samples;
        f.unload();
    }
}

TEST(MainTabSwitch, EnteringTheDataPageSetsTheStartTimeBoxAndTheSearchKey) {
    struct Case {
        int interval;
        const char* id;
        const char* name;
        bool startTimeBox;
        int key;
    };
    // A filled id gives key 0, a name alone gives key 1, and with both blank the key stays at the
    // 7 set beforehand. The start time box opens only for the interval 4.
    const Case cases[] = {
        {4, "123", "", true, 0}, {2, "", "山田", false, 1}, {1, " ", " ", false, 7}};
    for (const Case& c : cases) {
        Form2& f = openTest();
        // Goes to the list first, so that setTab(0) below is a real page change. Leaving the list
        // runs no check, so the fields changed in between raise no question.
        f.SSTab1->setTab(2);
        g_Sample_Interval = c.interval;
        g_Patient_Search_Key = 7;
        f.testData().Combo2->setEnabled(false);
        f.testData().Text2[0].setText(QString::fromUtf8(c.id));
        f.testData().Text2[1].setText(QString::fromUtf8(c.name));
        f.SSTab1->setTab(0);
        EXPECT_EQ(f.testData().Combo2->enabled(), c.startTimeBox) << c.interval;
        EXPECT_EQ(g_Patient_Search_Key, c.key) << c.interval;
        f.unload();
    }
}

TEST(MainTabSwitch, EnteringTheGraphPageFoldsTheFileOperationsAndFillsTheSearch) {
    Form2& f = openTest();
    // With no test open, leaving the graph page later in this test asks nothing about the changed
    // fields.
    g_Test_File_Loaded = 0;
    f.SSTab1->setTab(2);
    f.SSFrame2->setGeometryTwips(0, 0, 15000, 8000);
    f.history().vsFlexGrid2->setGeometryTwips(0, 0, 15000, 4500);
    f.Frame9[3].setVisible(true);
    // The state of this button decides whether the file operations are folded. While it is
    // disabled, the grid keeps its 4500 twips and Frame9[3] stays open.
    f.history().SSCommand1[5].setEnabled(false);
    f.testData().Text2[0].setText("A-77");
    f.testData().Text2[1].setText("");
    f.history().Text6->setText("前の名前");
    f.SSTab1->setTab(1);
    EXPECT_NEAR(f.history().vsFlexGrid2->heightTwips(), 4500, 15);
    EXPECT_TRUE(f.Frame9[3].visible());
    EXPECT_EQ(f.history().Text5->text(), "A-77");
    // An empty name on the data page does not overwrite the search text; only the filled id was
    // taken over.
    EXPECT_EQ(f.history().Text6->text(), QStringLiteral("前の名前"));

    f.SSTab1->setTab(2);
    f.history().SSCommand1[5].setEnabled(true);
    f.SSTab1->setTab(1);
    // Folding gives the grid its share of the frame: 0.823 * 8000 = 6584 twips, within one pixel
    // at 96 dpi.
    EXPECT_NEAR(f.history().vsFlexGrid2->heightTwips(), 0.823 * 8000, 15);
    EXPECT_FALSE(f.Frame9[3].visible());
}

TEST(MainTabSwitch, LegsBorgReadOutsFollowTheLegsBoxes) {
    Form2& f = openTest();
    // A rating below 1 still counts as given; cutting it to a whole number would make it 0 and
    // hide the read-outs.
    f.testData().Text14[60].setText("0.5");
    f.graph().SSPanel13->setVisible(false);
    f.SSTab1->setTab(2);
    EXPECT_TRUE(f.graph().SSPanel13->visible());
    EXPECT_TRUE(f.graph().SSPanel14->visible());

    f.testData().Text14[60].setText("0");
    f.SSTab1->setTab(0);
    EXPECT_FALSE(f.graph().SSPanel13->visible());
    EXPECT_FALSE(f.graph().SSPanel14->visible());
}

TEST(MainTabSwitch, EveryCompletedSwitchEnablesThePagesAndSaveButtons) {
    Form2& f = openTest();
    for (QWidget* w :
         std::initializer_list<QWidget*>{f.SSFrame1, f.SSFrame4, f.testData().SSPanel4, f.SSPanel7,
                                         &f.testData().Command4[1], f.graph().Command6}) {
        w->setEnabled(false);
    }
    f.SSTab1->setTab(2);
    EXPECT_TRUE(f.SSFrame1->enabled());
    EXPECT_TRUE(f.SSFrame4->enabled());
    EXPECT_TRUE(f.testData().SSPanel4->enabled());
    EXPECT_TRUE(f.SSPanel7->enabled());
    EXPECT_TRUE(f.testData().Command4[1].enabled());
    EXPECT_TRUE(f.graph().Command6->enabled());
}

TEST(MainTabSwitch, CheckRunsOnlyWhenTheDataOrGraphPageIsLeftWithATestOpen) {
    Form2& f = openTest();
    // Changes the name while the list page is shown, so the difference exists but the page being
    // left is one that runs no check.
    f.SSTab1->setTab(2);
    f.testData().Text2[1].setText("佐藤");
    BoxAnswerer seen(1);
    f.SSTab1->setTab(0);
    EXPECT_EQ(seen.questions, 0);

    // Now the data page is left with the name still changed, and the closed test alone keeps the
    // question away.
    g_Test_File_Loaded = 0;
    f.SSTab1->setTab(1);
    EXPECT_EQ(seen.questions, 0);

    // A page change made by code under the event flag runs the whole switch.
    g_Test_File_Loaded = 1;
    g_Window_Samples = 0;
    g_Suppress_Events = 1;
    f.SSTab1->setTab(2);
    EXPECT_EQ(seen.questions, 1);
    EXPECT_EQ(seen.asked.value(0),
              QStringLiteral("患者情報 [ 患者名 ] に変更があります、置き換えて保存しますか。"));
    EXPECT_EQ(g_Suppress_Events, 0);
}

TEST(MainTabSwitch, SnapshotKeepsLongTextsWhole) {
    Form2& f = openTest();
    // The copies must hold the texts uncut. A shortened copy would differ from its box and raise a
    // question at once, and a cancel would bring back the shortened text.
    f.testData().Text2[0].setText("1234567890");
    f.testData().Text2[7].setText("170.25");
    f.testData().Combo4->setText("佐々木 先生です");
    f.testData().Check_Set();
    BoxAnswerer seen(0);
    f.SSTab1->setTab(2);
    EXPECT_EQ(seen.questions, 0);

    f.SSTab1->setTab(0);
    // Changing one other field makes the cancel restore all of them, which shows that the long
    // texts also come back whole.
    f.testData().Text2[1].setText("佐藤");
    f.SSTab1->setTab(2);
    EXPECT_EQ(seen.questions, 1);
    EXPECT_EQ(f.testData().Text2[0].text(), "1234567890");
    EXPECT_EQ(f.testData().Text2[7].text(), "170.25");
    EXPECT_EQ(f.testData().Combo4->text(), QStringLiteral("佐々木 先生です"));
}

TEST(MainTabSwitch, CancelRestoresTheOptionsAndEveryTestItem) {
    Form2& f = openTest();
    // The saved options are indexes of buttons: after the cancel, SSOption2[1], SSOption1[3] and
    // Option7[1] are the pressed ones.
    g_Check_Sex = 1;
    g_Check_Era = 3;
    g_Check_O2_Use = 1;
    // The divisor of the ratio is 0 here, so there is no ratio to show. The old "12.3" must be
    // cleared rather than left beside the restored fields.
    g_Saved_Test_Fields.Text9[0] = "0";
    g_Saved_Test_Fields.Text9[1] = "2000";
    f.testData().Label40[1].setCaption("12.3");
    f.testData().Text2[8].setText("70");
    // Items 1, 5, 7 and 20 each hold a text other than the one the test was shown with.
    for (const int box : {6, 13, 15, 28}) {
        g_Saved_Test_Fields.Text12[box] = QStringLiteral("項目 %1").arg(box);
        f.testData().Text12[box].setText("typed");
    }
    f.Frame24[9].setCaption("項目名_7");
    BoxAnswerer seen(0);
    f.SSTab1->setTab(2);
    EXPECT_EQ(f.testData().Text2[8].text(), "65");
    for (const int box : {6, 13, 15, 28}) {
        EXPECT_EQ(f.testData().Text12[box].text(), QStringLiteral("項目 %1").arg(box)) << box;
    }
    EXPECT_TRUE(f.testData().SSOption2[1].value());
    EXPECT_TRUE(f.testData().SSOption1[3].value());
    EXPECT_TRUE(f.testData().Option7[1].value());
    EXPECT_EQ(f.testData().Text9[0].text(), "0");
    EXPECT_EQ(f.testData().Label40[1].caption(), "");

    // With the options taken as put back, leaving the page again finds nothing to ask.
    g_Sex = g_Check_Sex;
    g_Birth_Era = g_Check_Era;
    g_O2_Use = g_Check_O2_Use;
    f.SSTab1->setTab(0);
    f.SSTab1->setTab(2);
    EXPECT_EQ(seen.questions, 1);
}

TEST(MainTabSwitch, LungValueThatIsNoNumberEndsTheSwitchWhilePuttingBack) {
    Form2& f = openTest();
    g_Saved_Test_Fields.Text9[0] = "99999";
    g_Saved_Test_Fields.Text9[1] = "2000";
    g_Saved_Test_Fields.Combo12[0] = "3";
    f.testData().Text2[1].setText("佐藤");
    f.graph().Command6->setEnabled(false);
    BoxAnswerer seen(0);
    f.SSTab1->setTab(2);
    EXPECT_EQ(seen.questions, 1);
    // The fields go back in a fixed order. The name is restored before the lung value ends the
    // switch, and Combo12[0], which would have become "3", is not reached.
    EXPECT_EQ(f.testData().Text2[1].text(), "山田 太郎");
    EXPECT_EQ(f.testData().Combo12[0].text(), "");
    EXPECT_FALSE(f.graph().Command6->enabled());
    // The early end still has to give the normal mouse pointer back.
    EXPECT_EQ(f.mousePointer(), platform::Form::DefaultPointer);
}

TEST(MainTabSwitch, YesWithPastTestsClearsTheComparisonBeforeTheSave) {
    Form2& f = openTest();
    g_Cmp_Count = 3;
    g_Window_Samples = 0;
    f.graph().Option1[2].setEnabled(false);
    // With past tests chosen, the question names the patient name and not this lap time. With none
    // chosen, as in the cancel test, the lap time is the one named.
    f.testData().Combo13[2].setText("01分30秒");
    f.testData().Text2[1].setText("佐藤");
    BoxAnswerer seen(1);
    f.SSTab1->setTab(2);
    EXPECT_EQ(seen.asked.value(0),
              QStringLiteral("患者情報 [ 患者名 ] に変更があります、置き換えて保存しますか。"));
    EXPECT_EQ(g_Cmp_Count, 0);
    EXPECT_TRUE(f.graph().Option1[2].enabled());
    // Clearing the comparison must not take the typed lap time with it: the renewed copy holds the
    // new text.
    EXPECT_EQ(g_Saved_Test_Fields.Combo13[2], QStringLiteral("01分30秒"));
}

TEST(MainTabSwitch, YesSavesTheShownDownloadThroughTheSave) {
    // The folder is a relative path ending in a slash, since the file name is appended to it
    // directly.
    g_Data_Folder = "data/";
    QDir().mkpath("data");
    Form2& f = openTest();
    f.Label23[5].setCaption(QString::fromUtf8("〔 ダウンロード ・ データ File 〕"));
    f.Label27->setCaption("12  2016/03/01 09:15:00");
    f.testData().Combo2->setText("09:15:00");
    f.testData().Combo3->setText("2016/03/01");
    f.testData().Label24[0].setCaption("2016/03/01");
    f.testData().Label24[1].setCaption("2016/03/01");
    f.testData().Label24[2].setCaption("09:15:10");
    // Takes the copies again after the download's fields are filled. Only the name and the
    // distance changed below then count as changes.
    f.testData().Check_Set();
    g_Window_Samples = 10;
    g_Sample_Count = 10;
    // Each series holds 11 entries for 10 samples, so an index equal to the sample count is still
    // valid.
    g_Sample_Spo2.assign(11, 97);
    g_Sample_Pulse.assign(11, 70);
    g_Sample_Time.assign(11, "09:15:05");
    g_DL_Count = 100;
    f.testData().Text2[1].setText("佐藤");
    f.testData().Text9[3].setText("420");
    BoxAnswerer seen(1);
    f.SSTab1->setTab(2);
    // Two boxes appear during one switch: the question of the change check first, then one more on
    // the way through the save. Both are answered with yes.
    ASSERT_EQ(seen.asked.size(), 2);
    EXPECT_EQ(seen.asked[0],
              QStringLiteral("患者情報 [ 歩行距離 ] に変更があります、置き換えて保存しますか。"));
    const QStringList files = QDir("data").entryList({"*.KPF"}, QDir::Files);
    ASSERT_EQ(files.size(), 1);
    store::Test_Record r;
    ASSERT_TRUE(store::readTestRecordFile("data/" + files[0], r));
    // Trimmed, so that padding in the stored record does not matter to the comparison.
    EXPECT_EQ(r.Patient_Name.trimmed(), QStringLiteral("佐藤"));
    EXPECT_EQ(r.Walk_Distance.trimmed(), "420");

    // The copies were renewed, so leaving the page again asks nothing.
    f.SSTab1->setTab(0);
    f.SSTab1->setTab(2);
    EXPECT_EQ(seen.asked.size(), 2);
}

namespace {

using testsupport::activate;

}  // namespace

TEST(MainActivate, TakesTheHelpPageFromTheChosenTabExceptDuringALiveTest) {
    Form2& f = tabbedWindow();
    f.SSPanel10[2].setForeColor(kChosenTab);
    g_Help_Sub_Page = 7;
    g_Params_Saved = 1;
    // While a live test runs, activation returns without touching the help page or the saved flag,
    // although a header is marked as chosen.
    g_Live_Running = 1;
    activate(f);
    EXPECT_EQ(g_Help_Sub_Page, 7);
    EXPECT_EQ(g_Params_Saved, 1);

    g_Live_Running = 0;
    activate(f);
    EXPECT_EQ(g_Help_Sub_Page, 2);
    EXPECT_EQ(g_Params_Saved, 0);

    // With no header in the chosen colour there is nothing to take the page from, so the 7 stays.
    f.SSPanel10[2].setForeColor(0);
    g_Help_Sub_Page = 7;
    activate(f);
    EXPECT_EQ(g_Help_Sub_Page, 7);
}

TEST(MainTabs, EvaluationClosesAndGreysThePastTestListOtherTabsLeaveIt) {
    Form2& f = shownTabbedWindow();
    f.live().SSCommand2->setCaption("開 始");
    platform::VSFlexGrid& list = *f.compare().vsFlexGrid1;
    list.setRows(3);
    list.setCols(3);
    list.setVisible(true);
    for (const int i : {0, 1, 2, 3}) {
        f.compare().Command9[i].setEnabled(true);
    }
    f.evaluation().SSTab5->setTab(1);
    // The other three headers come first, so the list is still open and SSTab5 still on page 1
    // when the evaluation header is clicked.
    for (const int index : {1, 2, 3}) {
        ASSERT_TRUE(testsupport::click(f.SSPanel10[index]));
        EXPECT_TRUE(list.visible()) << index;
    }
    EXPECT_EQ(f.evaluation().SSTab5->tab(), 1);

    ASSERT_TRUE(testsupport::click(f.SSPanel10[0]));
    EXPECT_FALSE(list.visible());
    EXPECT_EQ(f.evaluation().SSTab5->tab(), 0);
    EXPECT_EQ(list.cellForeColorAt(0, 2), 8421504u);
    EXPECT_EQ(list.cellForeColorAt(2, 0), 8421504u);
    EXPECT_EQ(list.cellForeColorAt(2, 2), 8421504u);
    EXPECT_FALSE(f.compare().Command9[0].enabled());
    EXPECT_FALSE(f.compare().Command9[1].enabled());
    // Button 2 is the one that stays usable when the past-test list is closed; the other three are
    // switched off.
    EXPECT_TRUE(f.compare().Command9[2].enabled());
    EXPECT_FALSE(f.compare().Command9[3].enabled());
}

TEST(MainTabs, GraphTabClearsAChosenComparisonAndOnlyThen) {
    Form2& f = shownTabbedWindow();
    // A test file is shown: with none, the shown window sends every page to the list.
    f.Label59[7].setCaption("a.KPF");
    f.live().SSCommand2->setCaption("開 始");
    // Serves as a detector: clearing a comparison enables this button again. It stays disabled
    // after the first click because no past tests are chosen.
    f.graph().Option1[2].setEnabled(false);
    ASSERT_TRUE(testsupport::click(f.SSPanel10[1]));
    EXPECT_FALSE(f.graph().Option1[2].enabled());

    g_Cmp_Count = 3;
    ASSERT_TRUE(testsupport::click(f.SSPanel10[1]));
    EXPECT_EQ(g_Cmp_Count, 0);
    EXPECT_TRUE(f.graph().Option1[2].enabled());
    EXPECT_EQ(f.SSTab1->tab(), 1);
}

TEST(MainTabs, FirstMenuItemsTurnBlackAndTheMenuCloses) {
    Form2& f = shownTabbedWindow();
    f.live().SSCommand2->setCaption("開 始");
    // Walks through the indices that exist in the control array, so gaps in the numbering do no
    // harm. Items up to 6 turn black and later ones keep their colour.
    for (const int i : f.SSPanel2.indices()) {
        f.SSPanel2[i].setForeColor(kChosenTab);
    }
    f.SSPanel2[2].setCaption("閉じる");
    f.Frame9[4].setVisible(true);
    ASSERT_TRUE(testsupport::click(f.SSPanel10[3]));
    for (const int i : f.SSPanel2.indices()) {
        EXPECT_EQ(f.SSPanel2[i].foreColor(), i <= 6 ? 0u : kChosenTab) << i;
    }
    // Closing the menu also gives its item 2 the usual caption back, since "閉じる" only fits an open
    // menu.
    EXPECT_EQ(f.SSPanel2[2].caption(), QStringLiteral("その他項目"));
    EXPECT_FALSE(f.Frame9[4].visible());
    EXPECT_EQ(g_Help_Sub_Page, 3);
}

TEST(MainTabs, ItemCodesSetTheMainTabsAndTheResultPagesAsAWhole) {
    Form2& f = tabbedWindow();
    const QString hidden(28, ' ');
    const QString walk = QStringLiteral("       歩行データ           ");
    const QString graph = QStringLiteral("    歩行テストグラフ作成    ");
    // The A and B captions have the same words and differ only in their blanks, some of them
    // full-width. They are compared exactly, so the padding counts.
    const QString borgA = QStringLiteral("      \u3000 ボルグ値   \u3000      ");
    const QString borgB = QStringLiteral("    \u3000   ボルグ値  \u3000\u3000\u3000   ");
    const QString recoveryA = QStringLiteral("       安静回復時間  \u3000     ");
    const QString recoveryB = QStringLiteral("       安静回復時間         ");
    const QString before = QStringLiteral("before");
    struct Case {
        const char* code;
        std::array<bool, 4> open;
        std::array<QString, 4> captions;
        int current;
    };
    // A code is looked up as a whole and its digits do not stand for the four tabs: "0001" opens
    // only tab 3, while "1001" opens tabs 1, 2 and 3. The code "0101" sets the tabs but leaves the
    // captions of the result pages alone.
    const Case cases[] = {
        {"0000", {false, false, false, false}, {walk, hidden, hidden, hidden}, 0},
        {"0001", {false, false, false, true}, {walk, graph, borgA, recoveryA}, 1},
        {"0101", {true, false, false, true}, {before, before, before, before}, 3},
        {"1001", {false, true, true, true}, {hidden, graph, borgA, hidden}, 1},
        {"1011", {false, true, true, true}, {hidden, graph, hidden, hidden}, 1},
        {"1111", {true, true, true, true}, {walk, graph, borgB, recoveryB}, 1},
    };
    for (const Case& c : cases) {
        for (int i = 0; i <= 3; ++i) {
            // Starts each button in the opposite state, so a button that the call failed to set
            // would show up.
            f.SSPanel10[i].setEnabled(!c.open[i]);
            f.SSTab3->setTabCaption(i, before);
        }
        f.SSTab3->setTab(3);
        // Cleared after the preparing page change, so the check at the end sees only what the call
        // itself leaves behind.
        g_Tab_Click_Skip = 0;
        g_Tab_Index_Arg = 3;
        f.Tab_Item_Code = c.code;
        f.Tab_Koumoku_On_Off();
        for (int i = 0; i <= 3; ++i) {
            EXPECT_EQ(f.SSPanel10[i].enabled(), c.open[i]) << c.code << " tab " << i;
            EXPECT_EQ(f.SSTab3->tabCaption(i), c.captions[i]) << c.code << " page " << i;
        }
        EXPECT_EQ(f.SSTab3->tab(), c.current) << c.code;
        EXPECT_EQ(g_Tab_Index_Arg, c.current) << c.code;
        // Every page change was swallowed by the tab control's own handler.
        EXPECT_EQ(g_Tab_Click_Skip, 0) << c.code;
        EXPECT_EQ(f.Tab_Item_Code, c.code);
    }

    // Unknown codes include an empty and an overlong one. None of them may change a button, a
    // caption or the current page.
    for (const char* unknown : {"0011", "", "11111", "1101"}) {
        for (int i = 0; i <= 3; ++i) {
            // Alternating states show that both enabled and disabled buttons are left as they
            // were.
            f.SSPanel10[i].setEnabled(i % 2 == 0);
            f.SSTab3->setTabCaption(i, before);
        }
        f.SSTab3->setTab(2);
        f.Tab_Item_Code = unknown;
        f.Tab_Koumoku_On_Off();
        for (int i = 0; i <= 3; ++i) {
            EXPECT_EQ(f.SSPanel10[i].enabled(), i % 2 == 0) << unknown;
            EXPECT_EQ(f.SSTab3->tabCaption(i), before) << unknown;
        }
        EXPECT_EQ(f.SSTab3->tab(), 2) << unknown;
    }
}
