/*
 * Exercises the choice fields of the test-data page: the combo boxes for staff, diagnosis, smoking
 * and grade, and the options for sex, era and oxygen. Choosing an entry or arriving at an option
 * writes globals such as g_Sex, g_Birth_Era and g_Diagnosis_Text, and the tests read those
 * together with the colours, captions and focus on the page. Tests that depend on focus or keys
 * call showWindow() first; those that just set options work on the form unshown. As the globals
 * outlive a test, the fixture sets them back afterwards.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>
#include <QTest>

#include "MainWindowSupport.h"
#include "ScreenPress.h"
#include "common/EventFlags.h"
#include "common/MainWindowGlobals.h"
#include "common/SettingsGlobals.h"
#include "mainwindow/Form2.h"
#include "mainwindow/TestDataPage.h"
#include "platform/Beep.h"
#include "platform/Colors.h"
#include "store/ShownTest.h"

namespace {

using testsupport::click;
using testsupport::pressKey;

class PickFields : public ::testing::Test {
protected:
    // Leaves the window unshown. The loading flag is up only while the form is fetched, so the
    // choices a test makes later run with it down.
    void SetUp() override {
        g_Loading_Settings = 1;
        form = &Forms::Form2();
        g_Loading_Settings = 0;
        g_Diagnosis_Text.clear();
        g_Sex_Set_By_Code = 0;
        g_Distance_Entered = 0;
    }

    // The choices made here would read as changes to the next test's unsaved-change check.
    void TearDown() override {
        g_Birth_Era = 0;
        g_Sex = 0;
        g_O2_Use = 0;
        g_Diagnosis_Text.clear();
        g_Sex_Set_By_Code = 0;
        g_Test_File_Loaded = 0;
        form->Label59[7].setCaption(QString());
    }

    // The window on its test-data page, as the operator opens it with its tab button for a
    // chosen test whose fields are taken as they stand.
    void showWindow() {
        // The caption and the loaded flag describe a chosen test and are set before Check_Set()
        // runs. A failed ASSERT_TRUE in this helper ends the helper alone; the calling test goes
        // on with the failure recorded.
        form->Label59[7].setCaption("sample.KPF");
        g_Test_File_Loaded = 1;
        form->testData().Check_Set();
        form->show();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form));
        ASSERT_TRUE(click(form->SSPanel10[2]));
    }

    // The test screen is narrower than the window: the window is moved so that the field lies on
    // the screen, as the operator drags it there.
    void onScreen(QWidget& field) {
        const QRect screen = form->screen()->geometry();
        const QRect at(field.mapToGlobal(QPoint(0, 0)), field.size());
        int shift = 0;
        if (at.right() > screen.right()) {
            // Puts the field's right edge 20 pixels inside the screen: with the screen ending at
            // 799 and the field at 900, the shift is -121 and the field ends at 779. The other
            // branch does the same at the left edge, and a field already on the screen gives a
            // shift of 0.
            shift = screen.right() - at.right() - 20;
        } else if (at.left() < screen.left()) {
            shift = screen.left() - at.left() + 20;
        }
        form->move(form->x() + shift, form->y());
        // Lets the move take effect before the caller clicks at screen positions.
        QApplication::processEvents();
    }

    // The focus may sit on a widget inside the combo box, such as its line edit, so a focused
    // descendant counts as well.
    static bool holdsFocus(QWidget* w) {
        return w->hasFocus() || w->isAncestorOf(QApplication::focusWidget());
    }

    Form2* form = nullptr;
    platform::BeepRecorder beeps;
};

TEST_F(PickFields, FocusTrimsAndHighlightsAndLeavingGivesTheFieldsBackground) {
    showWindow();
    form->testData().Combo4->setText("  山田  ");
    ASSERT_TRUE(click(*form->testData().Combo4));
    EXPECT_EQ(form->testData().Combo4->text(), "山田");
    EXPECT_EQ(form->testData().Combo4->backColor(), 12640511u);
    ASSERT_TRUE(click(*form->testData().Combo1));
    // The two fields return to different backgrounds: Combo4 to plain white, Combo1 to the
    // system's window colour. Restoring one shared colour would break one of them.
    EXPECT_EQ(form->testData().Combo4->backColor(), 0xFFFFFFu);
    EXPECT_EQ(form->testData().Combo1->backColor(), 12640511u);
    // The list opened and closed again leaves the field highlighted while it keeps the focus.
    pressKey(Qt::Key_F4);
    pressKey(Qt::Key_Escape);
    EXPECT_EQ(form->testData().Combo1->backColor(), 12640511u);
    ASSERT_TRUE(click(*form->testData().Combo4));
    EXPECT_EQ(form->testData().Combo1->backColor(), platform::syscolor::kWindowBackground);
}

// The staff and diagnosis fields beep after the move; the smoking and grade boxes move on
// silently, and their one beep is their character filter refusing the Enter character.
TEST_F(PickFields, EnterWalksTheChainWithOneBeepAField) {
    showWindow();
    const struct {
        platform::ComboBox* from;
        QWidget* to;
        int beeps;
    } chain[] = {
        {form->testData().Combo1, form->testData().Combo4, 1},
        {form->testData().Combo10, form->testData().Combo15, 1},
        {&form->testData().Combo11[0], &form->testData().Combo11[1], 1},
        {&form->testData().Combo11[1], &form->testData().Text12[0], 1},
        {&form->testData().Combo12[1], &form->testData().Text12[6], 1},
    };
    for (const auto& step : chain) {
        onScreen(*step.from);
        ASSERT_TRUE(click(*step.from));
        beeps.clear();
        pressKey(Qt::Key_Return);
        EXPECT_EQ(beeps.count(), step.beeps);
        EXPECT_TRUE(holdsFocus(step.to));
    }
    onScreen(*form->testData().Combo1);
    ASSERT_TRUE(click(*form->testData().Combo1));
    beeps.clear();
    // The Down key must not act like Enter: no beep, and the focus stays.
    pressKey(Qt::Key_Down);
    EXPECT_EQ(beeps.count(), 0);
    EXPECT_TRUE(holdsFocus(form->testData().Combo1));
}

TEST_F(PickFields, TheSmokingIndexFollowsOneKeyBehindUntilEnter) {
    showWindow();
    form->testData().Combo11[1].setText("10");
    form->testData().Combo11[0].setFocus();
    // The index is worked out from the text as it was before the key. At the 2 the box is still
    // empty, so there is no index; at the 0 it reads 2, and 2 * 10 shows 20; Enter finds 20 and
    // shows 200.
    QTest::keyClick(&form->testData().Combo11[0], Qt::Key_2);
    EXPECT_EQ(form->testData().Label40[0].caption(), "");
    QTest::keyClick(&form->testData().Combo11[0], Qt::Key_0);
    EXPECT_EQ(form->testData().Label40[0].caption(), "20");
    beeps.clear();
    QTest::keyClick(&form->testData().Combo11[0], Qt::Key_Return);
    EXPECT_EQ(form->testData().Label40[0].caption(), "200");
    EXPECT_TRUE(holdsFocus(&form->testData().Combo11[1]));
    // The Enter character itself is no digit.
    EXPECT_EQ(beeps.count(), 1);
}

TEST_F(PickFields, SmokingBoxesTakeDigitsAndAtMostThreeOfThem) {
    showWindow();
    form->testData().Combo11[0].setFocus();
    QTest::keyClicks(&form->testData().Combo11[0], "1a2");
    EXPECT_EQ(form->testData().Combo11[0].text(), "12");
    EXPECT_EQ(beeps.count(), 1);
    // The limit is applied one key late. The 4 still enters and gives 1234; the next key, here
    // Backspace, cuts the text to its first three characters and beeps.
    QTest::keyClicks(&form->testData().Combo11[0], "34");
    EXPECT_EQ(form->testData().Combo11[0].text(), "1234");
    beeps.clear();
    QTest::keyClick(&form->testData().Combo11[0], Qt::Key_Backspace);
    EXPECT_EQ(beeps.count(), 1);
    // The cut puts the caret at the start, where the Backspace removes nothing.
    EXPECT_EQ(form->testData().Combo11[0].text(), "123");
}

TEST_F(PickFields, ChoosingSmokingEntriesShowsTheIndex) {
    showWindow();
    const struct {
        int perDay;
        int years;
        const char* index;
    } cases[] = {{20, 30, "600"}, {0, 0, ""}, {20, 0, ""}, {-1, 30, ""}, {1, 1, "1"}};
    // Entry n reads as the number n, so the list indexes in the cases are also the cigarettes and
    // years: 20 * 30 = 600.
    for (int n = 0; n <= 100; ++n) {
        form->testData().Combo11[0].addItem(QString::number(n));
        form->testData().Combo11[1].addItem(QString::number(n));
    }
    for (const auto& c : cases) {
        // The years are set first, so the last change, the one that has to leave the right index,
        // is that of the daily number. A zero in either or no choice at all, -1, gives an empty
        // caption.
        form->testData().Combo11[1].setListIndex(c.years);
        form->testData().Combo11[0].setListIndex(c.perDay);
        EXPECT_EQ(form->testData().Label40[0].caption(), c.index) << c.perDay << " " << c.years;
    }
    // Pasted text that is no whole number leaves the index empty at the next key.
    form->testData().Combo11[0].setText("2x");
    ASSERT_TRUE(click(form->testData().Combo11[0]));
    // End changes no text but is a key, and that is enough to have the index worked out again.
    pressKey(Qt::Key_End);
    EXPECT_EQ(form->testData().Label40[0].caption(), "");
}

TEST_F(PickFields, GradeAndStageFilters) {
    showWindow();
    form->testData().Combo12[0].setFocus();
    // The 6 is refused with a beep and the 3 is kept. Backspace then passes without another beep,
    // unlike in the stage box further down.
    QTest::keyClicks(&form->testData().Combo12[0], "63");
    EXPECT_EQ(form->testData().Combo12[0].text(), "3");
    EXPECT_EQ(beeps.count(), 1);
    QTest::keyClick(&form->testData().Combo12[0], Qt::Key_Backspace);
    EXPECT_EQ(form->testData().Combo12[0].text(), "");
    EXPECT_EQ(beeps.count(), 1);

    form->testData().Combo12[1].setFocus();
    // No key stands for Ⅱ, so the event carries the character as its text with an unknown key
    // code.
    QTest::sendKeyEvent(QTest::Click, &form->testData().Combo12[1], Qt::Key_unknown,
                        QStringLiteral("Ⅱ"), Qt::NoModifier);
    EXPECT_EQ(form->testData().Combo12[1].text(), QStringLiteral("Ⅱ"));
    beeps.clear();
    // The stage box refuses Backspace as it would a wrong character: one beep, and the text stays.
    QTest::keyClick(&form->testData().Combo12[1], Qt::Key_Backspace);
    EXPECT_EQ(form->testData().Combo12[1].text(), QStringLiteral("Ⅱ"));
    EXPECT_EQ(beeps.count(), 1);
}

TEST_F(PickFields, AGradeOfTwoOrMoreCharactersBeepsOnEveryKeyRelease) {
    showWindow();
    form->testData().Combo12[0].setText("Grade 3");
    form->testData().Combo12[0].setFocus();
    beeps.clear();
    // Only a release is sent, and of a key that alters no text, so the beep comes from the length
    // check on release. That check leaves the grade text whole.
    QTest::keyRelease(&form->testData().Combo12[0], Qt::Key_Right);
    EXPECT_EQ(beeps.count(), 1);
    EXPECT_EQ(form->testData().Combo12[0].text(), "Grade 3");
    form->testData().Combo12[1].setText(QStringLiteral("Ⅳ期とⅢ期の間くらいだ"));
    form->testData().Combo12[1].setFocus();
    QTest::keyRelease(&form->testData().Combo12[1], Qt::Key_Right);
    // The stage text is cut on release as well, from eleven characters to ten, which drops the
    // final だ.
    EXPECT_EQ(form->testData().Combo12[1].text(), QStringLiteral("Ⅳ期とⅢ期の間くらい"));
}

TEST_F(PickFields, ChosenDiagnosesCollectAndEnterTakesATypedText) {
    showWindow();
    form->testData().Combo15->addItem(QStringLiteral("COPD"));
    form->testData().Combo15->addItem(QStringLiteral("喘息"));
    form->testData().Combo15->setListIndex(0);
    // A second choice is added to the first instead of replacing it. The global puts two blanks
    // before each entry, while the field shows the same text without the leading ones.
    form->testData().Combo15->setListIndex(1);
    EXPECT_EQ(form->testData().Combo15->text(), QStringLiteral("COPD  喘息"));
    EXPECT_EQ(g_Diagnosis_Text, QStringLiteral("  COPD  喘息"));

    form->testData().Combo15->setFocus();
    // Enter on the collected text must leave the global alone; taking the field's text over would
    // lose the leading blanks.
    QTest::keyClick(form->testData().Combo15, Qt::Key_Return);
    EXPECT_EQ(g_Diagnosis_Text, QStringLiteral("  COPD  喘息"));
    EXPECT_TRUE(holdsFocus(&form->testData().Text9[3]));

    form->testData().Combo15->setText(QStringLiteral("肺気腫"));
    form->testData().Combo15->setFocus();
    // A text that was typed replaces the whole collection, and two blanks now follow it, in the
    // global and in the field.
    QTest::keyClick(form->testData().Combo15, Qt::Key_Return);
    EXPECT_EQ(g_Diagnosis_Text, QStringLiteral("肺気腫  "));
    EXPECT_EQ(form->testData().Combo15->text(), QStringLiteral("肺気腫  "));
}

TEST_F(PickFields, OxygenUseOpensTheFlowBoxAndEnterGoesWhereTheFlowCanBeTyped) {
    showWindow();
    form->testData().Text11[1].setText("2");
    // Without oxygen the flow box is greyed and disabled, but its 2 is kept rather than erased.
    form->testData().Option7[0].setValue(true);
    EXPECT_EQ(g_O2_Use, 0);
    EXPECT_FALSE(form->testData().Text11[1].enabled());
    EXPECT_EQ(form->testData().Text11[1].backColor(), platform::syscolor::kButtonFace);
    EXPECT_EQ(form->testData().Text11[1].text(), "2");
    form->testData().Option7[0].setFocus();
    EXPECT_EQ(form->testData().Option7[0].foreColor(), 8421631u);
    EXPECT_EQ(form->testData().Option7[1].foreColor(), 128u);
    // Enter passes over the disabled flow box to Text9[3]; with oxygen in use, further down, it
    // goes to the flow box itself.
    QTest::keyClick(&form->testData().Option7[0], Qt::Key_Return);
    EXPECT_TRUE(holdsFocus(&form->testData().Text9[3]));
    EXPECT_EQ(form->testData().Option7[0].foreColor(), 128u);

    form->testData().Option7[1].setValue(true);
    EXPECT_EQ(g_O2_Use, 1);
    EXPECT_TRUE(form->testData().Text11[1].enabled());
    EXPECT_EQ(form->testData().Text11[1].backColor(), platform::syscolor::kWindowBackground);
    form->testData().Option7[1].setFocus();
    QTest::keyClick(&form->testData().Option7[1], Qt::Key_Return);
    EXPECT_TRUE(holdsFocus(&form->testData().Text11[1]));
}

TEST_F(PickFields, ArrivingAtAnEraEmptiesTheBirthDateAndTakesItsCalendar) {
    showWindow();
    for (const int i : {2, 3, 4}) {
        form->testData().Text2[i].setText("12");
    }
    form->testData().Text8->setText("70");
    // Option 3 is given the highlight by hand, to show that arriving at option 2 takes it off the
    // others.
    form->testData().SSOption1[3].setForeColor(8421631);
    // Focus alone picks the era, without a click or a set value. The date and age are emptied with
    // it, since a year counted in one calendar means another year in the next.
    form->testData().SSOption1[2].setFocus();
    EXPECT_EQ(g_Birth_Era, 2);
    EXPECT_EQ(form->testData().Text2[2].text(), "");
    EXPECT_EQ(form->testData().Text2[3].text(), "");
    EXPECT_EQ(form->testData().Text2[4].text(), "");
    EXPECT_EQ(form->testData().Text8->text(), "");
    EXPECT_EQ(form->testData().SSOption1[3].foreColor(), platform::syscolor::kButtonText);
    QTest::keyClick(&form->testData().SSOption1[2], Qt::Key_Return);
    EXPECT_TRUE(holdsFocus(&form->testData().Text2[2]));
}

// The options form two groups: choosing a sex must not release the era chosen before it.
TEST_F(PickFields, SexAndEraAreSeparateChoices) {
    form->testData().SSOption1[2].setValue(true);
    form->testData().SSOption2[1].setValue(true);
    EXPECT_TRUE(form->testData().SSOption1[2].value());
    EXPECT_TRUE(form->testData().SSOption2[1].value());
    EXPECT_EQ(g_Sex, 1);
}

TEST_F(PickFields, TheChoiceAfterAProgramSettingOnlyLowersTheFlag) {
    form->testData().SSOption2[0].setValue(true);
    // Set to 0 by hand, so that a choice of option 1 that wrongly wrote g_Sex would show up as 1.
    g_Sex = 0;
    g_Sex_Set_By_Code = 1;
    form->testData().SSOption2[1].setValue(true);
    EXPECT_EQ(g_Sex, 0);
    EXPECT_EQ(g_Sex_Set_By_Code, 0);
    // The flag is down by now. Going back to option 0 first makes option 1 a real change again,
    // and this time g_Sex follows.
    form->testData().SSOption2[0].setValue(true);
    form->testData().SSOption2[1].setValue(true);
    EXPECT_EQ(g_Sex, 1);
}

TEST_F(PickFields, EnterOnASexOptionGoesToTheEraInUse) {
    showWindow();
    // The target is read from g_Birth_Era, so 3 leads to era option 3, and the sex option left
    // behind loses its highlight.
    g_Birth_Era = 3;
    form->testData().SSOption2[1].setFocus();
    EXPECT_EQ(form->testData().SSOption2[1].foreColor(), 8421631u);
    EXPECT_EQ(form->testData().SSOption2[0].foreColor(), platform::syscolor::kButtonText);
    QTest::keyClick(&form->testData().SSOption2[1], Qt::Key_Return);
    EXPECT_TRUE(holdsFocus(&form->testData().SSOption1[3]));
    EXPECT_EQ(form->testData().SSOption2[1].foreColor(), platform::syscolor::kButtonText);
}

}  // namespace
