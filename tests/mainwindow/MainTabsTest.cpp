#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>

#include "mainwindow/Form2.h"
#include "platform/Beep.h"
#include "shell/Globals.h"
#include "shell/MS_Form2.h"
#include "shell/MS_Form3.h"
#include "store/Globals.h"

namespace {

constexpr std::uint32_t kChosenTab = 8421631;

// The main window without its start-up work (folders, parameter file, other windows).
Form2& mainWindow() {
    g_Loading_Settings = 1;
    Form2& f = Forms::Form2();
    g_Loading_Settings = 0;
    g_Suppress_Events = 0;
    g_Long_Rec_Entry = 0;
    g_Cmp_Count = 0;
    g_Sex = 0;
    g_O2_Use = 0;
    g_Pre_Rest_Steps = 3;
    g_Walk_Steps = 6;
    g_Post_Rest_Steps = 3;
    g_Borg_Chest_Values = {};
    g_Borg_Leg_Values = {};
    return f;
}

// Answers the modal boxes while it lives: MS_Form2 with `answer`, notices with OK; keeps what
// they showed.
class BoxAnswerer {
public:
    explicit BoxAnswerer(int answer) {
        QObject::connect(&m_timer, &QTimer::timeout, [this, answer] {
            if (Forms::MS_Form2_Loaded() && Forms::MS_Form2().isModalShown()) {
                question = Forms::MS_Form2().Ms_bun[0].caption();
                ++questions;
                answer == 1 ? Forms::MS_Form2().はい_Click() : Forms::MS_Form2().キャンセル_Click();
            } else if (Forms::MS_Form3_Loaded() && Forms::MS_Form3().isModalShown()) {
                notice = Forms::MS_Form3().Ms_bun->caption();
                Forms::MS_Form3().はい_Click();
            }
        });
        m_timer.start(10);
    }

    QString question;
    QString notice;
    int questions = 0;

private:
    QTimer m_timer;
};

// A shown test on the data page whose copies equal its fields.
Form2& openTest() {
    Form2& f = mainWindow();
    f.Text2[1].setText("山田 太郎");
    f.Text2[8].setText("65");
    f.Combo13[2].setText("01分00秒");
    f.Combo3->setText("2016/01/05");
    f.Text10[26].setText("2");
    f.Check_Set();
    f.Label59[7].setCaption("yamada.KPF");
    g_Test_File_Loaded = 1;
    g_Suppress_Events = 1;
    f.SSTab1->setTab(0);
    f.showForm(false);
    return f;
}

}  // namespace

TEST(MainTabs, PageHeadersAndEvaluationCaptions) {
    Form2& f = mainWindow();
    EXPECT_EQ(f.SSTab1->tabCaption(0), "   ");
    EXPECT_EQ(f.SSTab1->tabCaption(1), "    ");
    EXPECT_EQ(f.SSTab1->tabCaption(2), "Tab 2");

    f.SSCommand2->setCaption("開 始");
    f.SSPanel10_Click(0);
    EXPECT_EQ(f.SSTab1->tab(), 0);
    EXPECT_TRUE(f.SSTab2->isVisibleTo(&f));
    EXPECT_FALSE(f.SSTab4->isVisibleTo(&f));
    EXPECT_EQ(f.SSTab2->tab(), 0);
    EXPECT_EQ(f.SSTab2->tabCaption(0), QStringLiteral("          歩行距離         "));
    EXPECT_EQ(f.SSTab2->tabCaption(4), QStringLiteral("　   回復・歩行 相関     "));
    EXPECT_EQ(f.SSTab2->tabCaption(6), QStringLiteral("   ************* 　 "));
    EXPECT_EQ(f.SSPanel10[0].foreColor(), kChosenTab);
    EXPECT_TRUE(f.SSPanel10[0].highlight());
    EXPECT_EQ(g_Help_Sub_Page, 0);

    g_Long_Rec_Entry = 1;
    f.SSPanel10_Click(0);
    EXPECT_EQ(f.SSTab2->tab(), 6);
    EXPECT_EQ(f.SSTab2->tabCaption(0), QString(30, ' '));
    EXPECT_EQ(f.SSTab2->tabCaption(6), QStringLiteral("     SAS データ解析     "));
    g_Long_Rec_Entry = 0;
}

TEST(MainTabs, EachButtonChoosesItsPageAndMarksItself) {
    Form2& f = mainWindow();
    f.SSCommand2->setCaption("開 始");
    f.Frame9[5].setVisible(true);
    const int pages[] = {0, 1, 0, 2};
    for (int index : {3, 1, 2, 0}) {
        f.SSPanel10_Click(index);
        EXPECT_EQ(f.SSTab1->tab(), pages[index]) << index;
        for (int i = 0; i <= 3; ++i) {
            EXPECT_EQ(f.SSPanel10[i].foreColor(), i == index ? kChosenTab : 0u) << index;
            EXPECT_EQ(f.SSPanel10[i].highlight(), i == index) << index;
        }
        EXPECT_FALSE(f.Frame9[5].isVisibleTo(&f));
    }
    f.SSPanel10_Click(2);
    EXPECT_TRUE(f.SSTab4->isVisibleTo(&f));
    EXPECT_FALSE(f.SSTab2->isVisibleTo(&f));

    f.SSPanel10_MouseEnter(3);
    EXPECT_TRUE(f.SSPanel10[3].highlight());
    f.SSPanel10_MouseLeave(3);
    EXPECT_FALSE(f.SSPanel10[3].highlight());
    f.SSPanel10_MouseLeave(2);
    EXPECT_TRUE(f.SSPanel10[2].highlight());
}

TEST(MainTabs, RefusedWhileLiveTestRunsOrWalkStartIsPicked) {
    Form2& f = mainWindow();
    platform::BeepRecorder beeps;
    f.SSCommand2->setCaption("測定中");
    f.Frame9[6].setVisible(true);
    f.Frame9[4].setVisible(true);
    f.SSPanel10_Click(3);
    EXPECT_EQ(beeps.count(), 1);
    EXPECT_EQ(f.SSTab1->tab(), 0);
    EXPECT_FALSE(f.Frame9[6].isVisibleTo(&f));
    EXPECT_TRUE(f.Frame9[4].isVisibleTo(&f));

    f.SSCommand2->setCaption("開 始");
    f.SSCommand11->setCaption("選 択");
    f.SSTab3->setTab(3);
    BoxAnswerer seen(1);
    f.SSPanel10_Click(3);
    EXPECT_EQ(seen.notice,
              QStringLiteral("[歩行テストグラフ作成]タブ の [選択]ボタン を解除して下さい。"));
    EXPECT_EQ(f.SSTab1->tab(), 0);
    EXPECT_EQ(f.SSTab3->tab(), 0);
}

TEST(MainTabSwitch, LiveTestKeepsTheGraphPageAndNoTestSendsToTheList) {
    Form2& f = mainWindow();
    f.showForm(false);
    f.Label59[7].setCaption("a.KPF");
    f.SSCommand2->setCaption("接続中");
    f.SSTab1->setTab(2);
    EXPECT_EQ(f.SSTab1->tab(), 1);
    // The forced page raises the flag again after the nested switch has cleared it.
    EXPECT_EQ(g_Suppress_Events, 1);

    f.SSCommand2->setCaption("開 始");
    f.Label59[7].setCaption("  ");
    f.SSTab1->setTab(0);
    EXPECT_EQ(f.SSTab1->tab(), 2);

    f.Tab1_Click_Skip = 1;
    f.SSTab1->setTab(0);
    EXPECT_EQ(f.SSTab1->tab(), 0);
    EXPECT_EQ(f.Tab1_Click_Skip, 0);
}

TEST(MainTabSwitch, UnchangedTestAsksNothingButFillsBorgBoxes) {
    Form2& f = openTest();
    f.Text10[1].setText("");
    f.Text10[1].setText("");
    g_Borg_Chest_Values[1] = 0;
    f.Text14[40].setText("0");
    BoxAnswerer seen(0);
    f.SSTab1->setTab(2);
    EXPECT_EQ(seen.questions, 0);
    EXPECT_EQ(f.Text10[1].text(), "0");
    EXPECT_EQ(f.Text14[40].text(), "");
    EXPECT_EQ(g_Field_Changed, 0);
}

TEST(MainTabSwitch, CancelPutsTheFieldsBackAndNamesTheLastChange) {
    Form2& f = openTest();
    f.Text2[1].setText("佐藤");
    f.Combo13[2].setText("01分10秒");
    f.Text12[15].setText("item 7");
    f.Text9[0].setText("2500");
    f.Text9[1].setText("2000");
    g_Saved_Test_Fields.Text9[0] = "2500";
    g_Saved_Test_Fields.Text9[1] = "2000";
    BoxAnswerer seen(0);
    f.SSTab1->setTab(2);
    EXPECT_EQ(f.SSTab1->tab(), 2);
    EXPECT_EQ(
        seen.question,
        QStringLiteral("患者情報 [ ラップタイム３ ] に変更があります、置き換えて保存しますか。"));
    EXPECT_EQ(f.Text2[1].text(), "山田 太郎");
    EXPECT_EQ(f.Combo13[2].text(), "01分00秒");
    EXPECT_EQ(f.Text12[15].text(), "item 7");
    EXPECT_EQ(f.Text8->text(), "");
    EXPECT_EQ(f.Label40[1].caption(), "80.0");
    EXPECT_EQ(f.Text10[26].text(), "2");
    EXPECT_EQ(f.Text10[70].text(), "0");
}

TEST(MainTabSwitch, YesRenewsTheCopiesAndRunsTheSave) {
    Form2& f = openTest();
    f.Text14[26].setText("3");
    g_Window_Samples = 0;
    BoxAnswerer seen(1);
    f.SSTab1->setTab(1);
    EXPECT_EQ(seen.question,
              QStringLiteral("患者情報 [ 下肢部_修正 Borg データ　歩行テスト 2分目 ] "
                             "に変更があります、置き換えて保存しますか。"));
    EXPECT_EQ(g_Borg_Leg_Values[26], 3.0);
    // The save refuses a screen without a recording with its own notice.
    EXPECT_EQ(seen.notice, QStringLiteral("測定データ が グラフ上に ロードされていません。　　　"));
}

TEST(MainTabSwitch, BorgBoxWithoutANumberEndsTheSwitchWithoutAQuestion) {
    Form2& f = openTest();
    f.Text2[1].setText("佐藤");
    f.Text10[2].setText("a");
    BoxAnswerer seen(1);
    f.SSTab1->setTab(2);
    EXPECT_EQ(seen.questions, 0);
    EXPECT_EQ(f.Text2[1].text(), "佐藤");
    EXPECT_EQ(f.mousePointer(), platform::Form::DefaultPointer);
}

namespace {

// The window system's activation; a deactivation first lets the next one through.
void activate(Form2& f) {
    QEvent deactivate(QEvent::WindowDeactivate);
    QApplication::sendEvent(&f, &deactivate);
    QEvent activation(QEvent::WindowActivate);
    QApplication::sendEvent(&f, &activation);
}

}  // namespace

TEST(MainActivate, TakesTheHelpPageFromTheChosenTabExceptDuringALiveTest) {
    Form2& f = mainWindow();
    f.SSPanel10[2].setForeColor(kChosenTab);
    g_Help_Sub_Page = 7;
    g_Params_Saved = 1;
    g_Live_Running = 1;
    activate(f);
    EXPECT_EQ(g_Help_Sub_Page, 7);
    EXPECT_EQ(g_Params_Saved, 1);

    g_Live_Running = 0;
    activate(f);
    EXPECT_EQ(g_Help_Sub_Page, 2);
    EXPECT_EQ(g_Params_Saved, 0);

    f.SSPanel10[2].setForeColor(0);
    g_Help_Sub_Page = 7;
    activate(f);
    EXPECT_EQ(g_Help_Sub_Page, 7);
}
