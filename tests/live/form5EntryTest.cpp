/*
 * Drives the capture window's entry fields and pop-up panels with real clicks, hovers and key
 * presses and checks the texts, colours, beeps and globals they leave behind. The fixture loads
 * and shows a fresh window for each test, and the tests reach its controls through the pointer w.
 * Confirming a field means clicking it and pressing Enter, which is also what sets off the
 * reference distance and the rate. Questions that block the window are answered from a timer,
 * since the test is held inside the click that raised them. Where a test needs a running walk
 * test, it sets the start button's caption instead of starting one.
 */
#include <QTimer>

#include "ScreenPress.h"
#include "TestFolder.h"
#include "common/EventFlags.h"
#include "common/MS_Form2.h"
#include "common/ProgramFolders.h"
#include "common/RtLogGlobals.h"
#include "common/ScreenModeState.h"
#include "common/SettingsGlobals.h"
#include "form5FrameFixture.h"
#include "form5Shown.h"
#include "platform/Beep.h"
#include "store/ParamFile.h"
#include "store/ParamGlobals.h"
#include "store/ShownTest.h"

using rtframe::Form5Test;

namespace {

class Form5Entry : public Form5Test {
protected:
    // The base SetUp comes first: it puts in the virtual clock and the default settings that the
    // lines below then add to or override, such as the screen size, which it leaves at 1.
    void SetUp() override {
        Form5Test::SetUp();
        keep(g_Distance_Formula);
        keep(g_Walk_Minutes);
        keep(g_Ref_Dist_Formula_Male);
        keep(g_Ref_Dist_Formula_Female);
        keep(g_Program_Folder);
        keep(g_Ms_Result);
        // Copies are taken before a test writes these globals; the base class puts them back in
        // its TearDown.
        keep(g_RT_Comment_Sec);
        // The maximum display fits the test screen, so every field lies on it.
        g_RT_Screen_Size = 0;
        // The window is loaded only after the settings above are in place. The recorder is emptied
        // last, so sounds made while loading and showing count in no test.
        w = &fresh();
        rtshown::show(*w);
        beeps.clear();
    }

    // The clinician confirms what the box holds with Enter.
    static void enter(platform::TextBox& box) {
        // The click gives the box the focus, because the key press names no target of its own. A
        // failed assertion here leaves only this helper; the calling test goes on.
        ASSERT_TRUE(testsupport::click(box));
        testsupport::pressKey(Qt::Key_Return);
    }

    // Sets the fields directly and confirms nothing, so no reference is worked out until the test
    // presses Enter or calls the calculation. An empty string stands for a field not filled in.
    void patient(const char* height, const char* age, const char* weight, bool man) {
        w->Text2[7].setText(QString::fromUtf8(height));
        w->Text3->setText(QString::fromUtf8(age));
        w->Text2[8].setText(QString::fromUtf8(weight));
        // 0 is a man and 1 a woman; this picks the formula and its coefficients.
        w->m_Sex = man ? 0 : 1;
    }

    // Answers the next yes/no question with `answer` and returns its line 0.
    QString answering(int answer, const std::function<void()>& action) {
        // Stays empty if no question came up, so a caller can check the result to prove that one
        // was asked.
        QString asked;
        QTimer answerer;
        // The action does not return while the question is open, so the answer has to come from
        // the event loop that runs meanwhile. The timer polls every 5 ms until the question is on
        // screen.
        QObject::connect(&answerer, &QTimer::timeout, [&] {
            if (Forms::MS_Form2_Loaded() && Forms::MS_Form2().isModalShown()) {
                // The line is read before the click, since the click closes the question.
                asked = Forms::MS_Form2().Ms_bun[0].caption();
                // Any answer other than 1 presses キャンセル.
                testsupport::click(answer == 1 ? *Forms::MS_Form2().はい
                                               : *Forms::MS_Form2().キャンセル);
            }
        });
        answerer.start(5);
        action();
        return asked;
    }

    // Must be set again after each further call of fresh(), which unloads the window this points
    // to.
    form5* w = nullptr;
    platform::BeepRecorder beeps;
};

// One typed text and what Enter makes of it. With distance set it goes into the walking distance
// Text9[3], otherwise into the oxygen flow box Text11[1].
struct EntryCase {
    bool distance;
    const char* typed;
    const char* kept;
    // Refusal beeps only; the sound of the Enter key itself is subtracted before the comparison.
    int beeps;
};

}  // namespace

// Only the walking distance cuts decimals; a second "." empties it with a beep.
TEST_F(Form5Entry, EnterConfirmsTheTestFields) {
    // The distance is cut to two decimals before the second point is looked for. "1.23.4" becomes
    // "1.23", which has one point left and is accepted, while "1.2.3" becomes "1.2.", still has
    // two, and is emptied with one beep. The flow box only loses its outer spaces: " 2.555 " stays
    // "2.555".
    const EntryCase cases[] = {
        {true, " 4.555 ", "4.55", 0}, {true, "1.23.4", "1.23", 0},    {true, "1.2.3", "", 1},
        {true, "450", "450", 0},      {false, " 2.555 ", "2.555", 0},
    };
    // What the Enter key itself sounds through the box's key filter, apart from a refusal.
    w->Text9[3].setText(QStringLiteral("450"));
    beeps.clear();
    enter(w->Text9[3]);
    // Measured on an entry that is accepted, so it holds no refusal beep.
    const int keyBeeps = beeps.count();
    for (const EntryCase& c : cases) {
        beeps.clear();
        // The flow box takes entries once oxygen is chosen.
        if (!c.distance) {
            ASSERT_TRUE(testsupport::click(w->Option7[1]));
        }
        platform::TextBox& box = c.distance ? w->Text9[3] : w->Text11[1];
        box.setText(QString::fromUtf8(c.typed));
        enter(box);
        EXPECT_EQ(box.text(), QString::fromUtf8(c.kept)) << c.typed;
        EXPECT_EQ(beeps.count() - keyBeeps, c.beeps) << c.typed;
    }
}

// The choice of oxygen switches the stored flag and the flow box together; going back to no oxygen
// also greys the box.
TEST_F(Form5Entry, OxygenOptionEnablesTheFlowBox) {
    ASSERT_TRUE(testsupport::click(w->Option7[1]));
    EXPECT_EQ(w->m_O2_Use, 1);
    EXPECT_TRUE(w->Text11[1].enabled());
    ASSERT_TRUE(testsupport::click(w->Option7[0]));
    EXPECT_EQ(w->m_O2_Use, 0);
    EXPECT_FALSE(w->Text11[1].enabled());
    EXPECT_EQ(w->Text11[1].backColor(), 14737632u);
}

struct PredictionCase {
    int formula;
    const char* height;
    const char* age;
    const char* weight;
    bool man;
    const char* walked;
    const char* reference;
    const char* rate;
};

// Hand-computed references: formula I (454 − (0.66·60 + 0.87·70))·160/100 = 565.65,
// formula II 7.57·170 − 5.02·65 − 1.76·70 − 309 = 528.4 and for a woman of 155 cm, 70 kg and
// 50 years 2.11·155 − 2.29·70 − 5.78·50 + 667 = 544.75 (cut, not rounded); formula III the
// man's formula II written out.
TEST_F(Form5Entry, PredictedDistanceAndRate) {
    // The base fixture switches the reference display off, and any length other than 6 minutes
    // gives asterisks, so both have to be set here.
    g_Show_Ref_Distance = 1;
    g_Walk_Minutes = QStringLiteral("6");
    g_Ref_Dist_Formula_Male = QStringLiteral("((7.57 × a) - (5.02 × b) - (1.76 × c)) - 309");
    // In the written formulas a is the height, b the age and c the weight. The woman's text is
    // unlike the man's on purpose of the check: 160 ÷ 2 = 80.0 can only come from her own formula,
    // and 400 m walked is then 400 / 80 = 500 %.
    g_Ref_Dist_Formula_Female = QStringLiteral("a ÷ 2");
    // The rate is cut like the reference: 450 / 528.4 is 85.16 %, shown as 85.1. A missing height
    // gives asterisks in both captions, whereas a missing walking distance leaves both empty.
    const PredictionCase cases[] = {
        {1, "160", "70", "60", true, "450", "565.6±82", "79.5"},
        {0, "170", "65", "70", true, "450", "528.4", "85.1"},
        {0, "155", "50", "70", false, "450", "544.7", "82.6"},
        {2, "170", "65", "70", true, "450", "528.4", "85.1"},
        {2, "160", "70", "60", false, "400", "80.0", "500"},
        {0, "", "65", "70", true, "450", "********", "****"},
        {1, "160", "70", "60", true, "", "", ""},
    };
    for (const PredictionCase& c : cases) {
        g_Distance_Formula = c.formula;
        patient(c.height, c.age, c.weight, c.man);
        // Emptied first, so that no row can pass on the result of the row before it.
        w->Label40[2].setCaption(QString());
        w->Label40[3].setCaption(QString());
        w->Text9[3].setText(QString::fromUtf8(c.walked));
        enter(w->Text9[3]);
        EXPECT_EQ(w->Label40[2].caption(), QString::fromUtf8(c.reference)) << c.formula;
        EXPECT_EQ(w->Label40[3].caption(), QString::fromUtf8(c.rate)) << c.formula;
    }
}

// A woman typed into the shown patient area: born 1 June 1953, 70 years on 15 January 2024,
// 160 cm, 55 kg. Formula II: 2.11·160 − 2.29·55 − 5.78·70 + 667 = 474.05, shown 474.0; 450 m
// walked is 450 / 474.05 = 94.9 %.
TEST_F(Form5Entry, WomansReferenceFromTheTypedPatient) {
    g_Show_Ref_Distance = 1;
    g_Distance_Formula = 0;
    g_Walk_Minutes = QStringLiteral("6");
    ASSERT_TRUE(w->Frame7->isVisible());
    const auto typeAndEnter = [](QWidget& box, const char* text) {
        ASSERT_TRUE(testsupport::typeInto(box, QString::fromUtf8(text)));
        testsupport::pressKey(Qt::Key_Return);
    };
    // The birthday is entered in full before the age is read. On the virtual date the 1953
    // birthday has not come round yet, so the age is 2024 − 1953 − 1 = 70.
    typeAndEnter(w->Text2[2], "1953");
    typeAndEnter(w->Text2[3], "6");
    typeAndEnter(w->Text2[4], "1");
    EXPECT_EQ(w->Text3->text(), QStringLiteral("70"));
    typeAndEnter(w->Text2[7], "160");
    typeAndEnter(w->Text2[8], "55");
    // The sex is chosen before the distance is entered, because the Enter in the distance box is
    // what works out the reference.
    ASSERT_TRUE(testsupport::click(w->SSOption2[1]));
    typeAndEnter(w->Text9[3], "450");
    EXPECT_EQ(w->Label40[2].caption(), QStringLiteral("474.0"));
    EXPECT_EQ(w->Label40[3].caption(), QStringLiteral("94.9"));
    w->hideForm();
}

// This patient would get 528.4 at 6 minutes, so the asterisks come from the 3-minute walk alone.
TEST_F(Form5Entry, OtherWalkLengthsAndASwitchedOffDisplay) {
    g_Distance_Formula = 0;
    patient("170", "65", "70", true);
    w->Text9[3].setText(QStringLiteral("450"));
    g_Show_Ref_Distance = 1;
    g_Walk_Minutes = QStringLiteral("3");
    w->Yosoku_Walk_distance();
    EXPECT_EQ(w->Label40[2].caption(), QStringLiteral("********"));
    // The length is valid again, so only the switched-off display can keep the calculation from
    // writing 528.4. The label is hidden beforehand to show that the call does not bring it back
    // either.
    g_Show_Ref_Distance = 0;
    g_Walk_Minutes = QStringLiteral("6");
    w->Label40[2].setVisible(false);
    w->Yosoku_Walk_distance();
    EXPECT_EQ(w->Label40[2].caption(), QStringLiteral("********"));
    EXPECT_FALSE(w->Label40[2].isVisibleTo(w->Frame7));
}

// The lap panel's distance refreshes the reference without an Enter of the operator's.
TEST_F(Form5Entry, LapDistanceKeepsTheFlagForOneEnter) {
    // A refused entry ends before the flag is touched, so it still reads 1 after "1.2.3"; the
    // first accepted entry, "300", takes it back to 0.
    w->m_Distance_By_Lap = 1;
    w->Text9[3].setText(QStringLiteral("1.2.3"));
    enter(w->Text9[3]);
    EXPECT_EQ(w->m_Distance_By_Lap, 1);
    w->Text9[3].setText(QStringLiteral("300"));
    enter(w->Text9[3]);
    EXPECT_EQ(w->m_Distance_By_Lap, 0);
}

// The items share one highlight: entering an item insets it, and entering the next one raises the
// former again and sets its text back to black, here from the 192 put in beforehand.
TEST_F(Form5Entry, MenuHoverInsetsTheItemAndHidesTheSkipButton) {
    ASSERT_TRUE(testsupport::click(w->SSPanel11[10]));
    w->Command4->setVisible(true);
    w->SSPanel11[3].setForeColor(192);
    ASSERT_TRUE(testsupport::hover(w->SSPanel11[3]));
    EXPECT_EQ(w->SSPanel11[3].bevelOuter(), int(platform::SSPanel::Inset));
    EXPECT_FALSE(w->Command4->isVisibleTo(w));
    // The pointer goes on to the next item of the pop-up.
    ASSERT_TRUE(testsupport::hover(w->SSPanel11[4]));
    EXPECT_EQ(w->SSPanel11[3].bevelOuter(), int(platform::SSPanel::Raised));
    EXPECT_EQ(w->SSPanel11[3].foreColor(), 0u);
}

// Without a run the list opens for reading only: pressing a row adds no text, and the button for
// the entered list stays disabled. A second click on the same button closes the panel.
TEST_F(Form5Entry, CommentsArePickedOnlyDuringARun) {
    w->List1->clear();
    w->List1->addItem(QStringLiteral("息切れ"));
    w->List1->setListIndex(0);
    w->Text1->setText(QString());
    rtshown::closePatientArea(*w);
    ASSERT_TRUE(testsupport::click(w->SSPanel11[2]));
    EXPECT_TRUE(w->Frame6->isVisibleTo(w));
    EXPECT_FALSE(w->SSPanel11[8].isEnabled());
    EXPECT_FALSE(w->Check3->isEnabled());
    ASSERT_TRUE(rtshown::pressListRow(*w->List1, 0));
    EXPECT_TRUE(w->Text1->text().isEmpty());
    ASSERT_TRUE(testsupport::click(w->SSPanel11[2]));
    EXPECT_FALSE(w->Frame6->isVisibleTo(w));

    // Only this caption changes before the next click, yet the buttons come up enabled: the window
    // takes its running state from the caption.
    w->SSPanel9[0].setCaption(QStringLiteral("停 止"));
    ASSERT_TRUE(testsupport::click(w->SSPanel11[2]));
    EXPECT_TRUE(w->SSPanel11[8].isEnabled());
    EXPECT_TRUE(w->SSPanel11[6].isEnabled());
    g_Comment_Time.fill(0);
    // Slot 1 is taken, so the new mark has to land in slot 2 and leave this one alone.
    g_Comment_Time[1] = 5;
    w->Check3->setValue(1);
    w->m_Phase = 2;
    w->m_Phase_Elapsed_Text = QStringLiteral("03分00秒");
    w->m_Total_Min = 12;
    // 360 s of a 12-minute test (720 s) is half way, so the mark is expected at half the width of
    // the drawing area.
    w->m_Elapsed_Sec = 360;
    ASSERT_TRUE(rtshown::pressListRow(*w->List1, 0));
    EXPECT_TRUE(w->Text1->text().startsWith(QStringLiteral("歩__03分00秒 ： 息切れ")));
    EXPECT_EQ(g_Comment_Time[2], qRound(w->VSDraw1->scaleWidth() / 2));
    EXPECT_FALSE(w->Frame6->isVisibleTo(w));
}

// The same button switches between the pick list and the entered comments, and the clear button
// works on the latter after a question.
TEST_F(Form5Entry, EnteredListAndClearing) {
    rtshown::closePatientArea(*w);
    w->SSPanel9[0].setCaption(QStringLiteral("停 止"));
    ASSERT_TRUE(testsupport::click(w->SSPanel11[2]));
    ASSERT_TRUE(testsupport::click(w->SSPanel11[8]));
    EXPECT_EQ(w->SSPanel4[1].caption(), QStringLiteral("選択済コメント一覧"));
    EXPECT_TRUE(w->SSPanel11[6].isEnabled());
    // The refusal has to leave the text, the graph position and the stored second alone; the
    // consent clears all three together. They are filled anew in each round.
    for (const int answer : {0, 1}) {
        w->Text1->setText(QStringLiteral("歩__01分00秒 ： 息切れ"));
        g_Comment_Time[1] = 60;
        g_RT_Comment_Sec[1] = 60;
        const QString asked =
            answering(answer, [&] { ASSERT_TRUE(testsupport::click(w->SSPanel11[6])); });
        EXPECT_EQ(asked, QStringLiteral("[ 　選択済コメント一覧をオールクリアします。  ]　 "));
        EXPECT_EQ(w->Text1->text().isEmpty(), answer == 1);
        EXPECT_EQ(g_Comment_Time[1], answer == 1 ? 0 : 60);
        EXPECT_EQ(g_RT_Comment_Sec[1], answer == 1 ? 0 : 60);
    }
    ASSERT_TRUE(testsupport::click(w->SSPanel11[8]));
    EXPECT_TRUE(w->List1->isVisibleTo(w->Frame6));
    EXPECT_FALSE(w->SSPanel11[6].isEnabled());
}

TEST_F(Form5Entry, ConditionsListOpensAndCloses) {
    for (int k = 0; k <= 12; ++k) {
        w->m_Condition_Lines[k] = QStringLiteral("条件%1").arg(k);
    }
    // Hidden beforehand, so that its return at the end can only come from closing the list.
    w->SSPanel1->setVisible(false);
    ASSERT_TRUE(testsupport::click(w->SSPanel11[10]));
    ASSERT_TRUE(testsupport::click(w->SSPanel11[3]));
    ASSERT_EQ(w->List2->listCount(), 26);
    EXPECT_EQ(w->List2->list(4), QStringLiteral("条件0"));
    EXPECT_EQ(w->List2->list(24), QStringLiteral("条件10"));
    // In the run column, clear of the pop-up menu beside it and of the patient summary.
    EXPECT_EQ(w->List2->leftTwips(), w->Frame2[1].leftTwips());
    EXPECT_FALSE(w->List2->geometry().intersects(w->Frame3[3].geometry()));
    EXPECT_FALSE(w->List2->geometry().intersects(w->Frame12->geometry()));
    ASSERT_TRUE(testsupport::click(w->SSPanel11[3]));
    EXPECT_FALSE(w->List2->isVisibleTo(w));
    EXPECT_EQ(w->List2->widthTwips(), 255);
    EXPECT_TRUE(w->SSPanel1->isVisibleTo(w));
}

// The guide text is written back only when the operator does not refuse the save.
TEST_F(Form5Entry, GuideTextSavedAfterItsQuestion) {
    g_Program_Folder = testsupport::programFolder() + QStringLiteral("/");
    const QString path = g_Program_Folder + store::kParamFileName;
    store::Param_Record stored = Param_Record;
    // The stored guide is a fixed 2000 characters padded with blanks, hence the trimming wherever
    // it is compared.
    stored.Pretest_Guide_Text = QStringLiteral("ゆっくり").leftJustified(2000);
    ASSERT_TRUE(store::writeParamFile(path, stored));
    // The guide is offered once a pre-registered patient is chosen.
    keep(g_Data_Folder);
    keep(g_Pre_Rest_Minutes);
    // Kept a second time after SetUp. Restoring runs backwards, so the copy from SetUp is written
    // last and wins.
    keep(g_Walk_Minutes);
    keep(g_Post_Rest_Minutes);
    g_Data_Folder = g_Program_Folder + QStringLiteral("data/");
    rtshown::preregister(QStringLiteral("ABC"));
    w = &fresh();
    rtshown::show(*w);
    rtshown::choosePatient(*w);

    ASSERT_TRUE(testsupport::click(w->SSPanel11[5]));
    EXPECT_EQ(w->Text4->text().trimmed(), QStringLiteral("ゆっくり"));
    EXPECT_FALSE(w->SSPanel11[1].isEnabled());
    // The outer blanks must go before saving: the file is later expected to start with 速く itself.
    w->Text4->setText(QStringLiteral("  速く  "));
    EXPECT_FALSE(answering(0, [&] { ASSERT_TRUE(testsupport::click(w->SSPanel11[5])); }).isEmpty());
    EXPECT_FALSE(w->Text4->isVisibleTo(w));
    store::Param_Record read;
    ASSERT_TRUE(store::readParamFile(path, read));
    EXPECT_EQ(read.Pretest_Guide_Text.trimmed(), QStringLiteral("ゆっくり"));

    // Opening the guide again shows the stored text, so the refused edit has not survived in the
    // window either.
    ASSERT_TRUE(testsupport::click(w->SSPanel11[5]));
    EXPECT_EQ(w->Text4->text().trimmed(), QStringLiteral("ゆっくり"));
    w->Text4->setText(QStringLiteral("  速く  "));
    answering(1, [&] { ASSERT_TRUE(testsupport::click(w->SSPanel11[5])); });
    ASSERT_TRUE(store::readParamFile(path, read));
    EXPECT_EQ(read.Pretest_Guide_Text.trimmed(), QStringLiteral("速く"));
    EXPECT_TRUE(read.Pretest_Guide_Text.startsWith(QStringLiteral("速く")));

    ASSERT_TRUE(testsupport::click(w->SSPanel11[5]));
    // Tells the order of trimming and cutting apart. Trimmed first, 2100 letters are cut to 2000;
    // cut first, the leading blank would use up one place and only 1999 letters would be left.
    w->Text4->setText(QStringLiteral(" ") + QString(2100, QLatin1Char('x')));
    answering(1, [&] { ASSERT_TRUE(testsupport::click(w->SSPanel11[5])); });
    ASSERT_TRUE(store::readParamFile(path, read));
    EXPECT_EQ(read.Pretest_Guide_Text, QString(2000, QLatin1Char('x')));
    EXPECT_TRUE(w->SSPanel11[1].isEnabled());
}

// The click on the list also trims its text and clears away what a search left: its caption and
// both of its buttons.
TEST_F(Form5Entry, PickListsTakeTheFocusColourAndBeepOnEnter) {
    w->Command16[0].setVisible(true);
    w->Command16[1].setVisible(true);
    w->SSPanel5->setCaption(QStringLiteral("検索中"));
    w->Combo4->setText(QStringLiteral(" 山田 "));
    ASSERT_TRUE(testsupport::click(*w->Combo4));
    EXPECT_EQ(w->Combo4->text(), QStringLiteral("山田"));
    EXPECT_EQ(w->Combo4->backColor(), 12640511u);
    EXPECT_TRUE(w->SSPanel5->caption().isEmpty());
    EXPECT_FALSE(w->Command16[0].isVisibleTo(w->Frame7));
    EXPECT_FALSE(w->Command16[1].isVisibleTo(w->Frame7));
    testsupport::pressKey(Qt::Key_A);
    EXPECT_EQ(beeps.count(), 0);
    // Enter beeps and moves on to the next list, which takes the focus colour away.
    testsupport::pressKey(Qt::Key_Return);
    EXPECT_EQ(beeps.count(), 1);
    EXPECT_NE(w->Combo4->backColor(), 12640511u);
}
