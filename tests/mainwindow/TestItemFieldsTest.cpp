/*
 * Drives the input boxes of the test data page with simulated keys and checks what they accept,
 * how often they beep and where Enter sends the focus. The fixture shows and activates the form
 * before each test; focus() then picks a box and clears the beep count, and type() and press()
 * send keys to whichever widget holds the focus. Whether a free item takes numbers or text depends
 * on the global g_Free_Item_Kind, which SetUp clears and setItemKind writes.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "MainWindowSupport.h"
#include "common/EventFlags.h"
#include "common/MainWindowGlobals.h"
#include "common/SettingsGlobals.h"
#include "mainwindow/Form2.h"
#include "mainwindow/TestDataPage.h"
#include "platform/Beep.h"
#include "platform/Colors.h"

namespace {

using testsupport::kFocusColour;

using testsupport::hasFocus;

class TestItemFields : public ::testing::Test {
protected:
    void SetUp() override {
        g_Free_Item_Kind.fill(0);
        // The flag is raised only around the fetching of the form, so the tests themselves start
        // with it at 0.
        g_Loading_Settings = 1;
        form = &Forms::Form2();
        g_Loading_Settings = 0;
        form->testData().SSPanel4->setEnabled(true);
        form->show();
        form->activateWindow();
        // Keyboard focus needs an active window; a failed ASSERT in SetUp keeps the test body from
        // running.
        ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    }

    // Free item 1..20 is numeric (1) or text (0).
    static void setItemKind(int item, bool numeric) {
        // Each item owns two neighbouring slots, of which exactly one is 1: item 5 uses slots 8
        // and 9, item 20 uses 38 and 39.
        g_Free_Item_Kind[2 * (item - 1)] = numeric ? 1 : 0;
        g_Free_Item_Kind[2 * (item - 1) + 1] = numeric ? 0 : 1;
    }

    // Keys go to the focus widget and not to the TextBox, because a box passes its focus on to an
    // inner widget, its focusProxy().
    static void type(const QString& keys) { QTest::keyClicks(QApplication::focusWidget(), keys); }
    static void press(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }

    void focus(platform::TextBox& box) {
        box.setFocus();
        ASSERT_TRUE(hasFocus(box));
        beeps.clear();
    }

    Form2* form = nullptr;
    platform::BeepRecorder beeps;
};

TEST_F(TestItemFields, BloodPressureTakesThreeDigitsAndEnterBeepsOnceAndMovesOn) {
    platform::TextBox& box = form->testData().Text12[0];
    // The blanks show that arriving by Enter trims the neighbour too, since g_Focus_Text ends up
    // as "80".
    form->testData().Text12[1].setText(" 80 ");
    focus(box);
    EXPECT_EQ(box.backColor(), kFocusColour);
    type("12.a34");
    EXPECT_EQ(box.text(), "123");
    EXPECT_EQ(beeps.count(), 2);  // "." and "a"; the fourth digit does not fit and is silent
    beeps.clear();
    press(Qt::Key_Return);
    EXPECT_EQ(beeps.count(), 1);
    EXPECT_TRUE(hasFocus(form->testData().Text12[1]));
    EXPECT_EQ(g_Focus_Text, "80");
    EXPECT_EQ(box.backColor(), platform::syscolor::kWindowBackground);
    EXPECT_EQ(form->testData().Text12[1].backColor(), kFocusColour);
}

TEST_F(TestItemFields, FocusTrimsTheTextAndRemembersIt) {
    form->testData().Text12[11].setText("  88.5 ");
    focus(form->testData().Text12[11]);
    EXPECT_EQ(form->testData().Text12[11].text(), "88.5");
    EXPECT_EQ(g_Focus_Text, "88.5");
    // A disabled widget cannot take the focus, so the box is enabled first.
    form->testData().Text11[1].setEnabled(true);
    form->testData().Text11[1].setText(" 2 ");
    focus(form->testData().Text11[1]);
    EXPECT_EQ(form->testData().Text11[1].text(), "2");
    EXPECT_EQ(form->testData().Text11[1].backColor(), kFocusColour);
}

TEST_F(TestItemFields, DecimalBoxesTakeOnePoint) {
    for (platform::TextBox* box : {&form->testData().Text12[10], &form->testData().Text11[1]}) {
        box->setEnabled(true);
        focus(*box);
        type("7.4.1");
        EXPECT_EQ(box->text(), "7.41");
        EXPECT_EQ(beeps.count(), 1);
    }
}

TEST_F(TestItemFields, EnterFollowsTheChainOfTheSheet) {
    // Array order is not the order of the sheet: 5 jumps to 10, 9 to 13, and 28 returns to 0.
    const struct {
        int from;
        QWidget* to;
    } chain[] = {
        {3, &form->testData().Text12[4]},   {5, &form->testData().Text12[10]},
        {11, &form->testData().Text12[12]}, {12, form->testData().Combo15},
        {8, &form->testData().Text12[9]},   {9, &form->testData().Text12[13]},
        {20, &form->testData().Text12[21]}, {28, &form->testData().Text12[0]},
    };
    for (const auto& step : chain) {
        focus(form->testData().Text12[step.from]);
        press(Qt::Key_Return);
        EXPECT_TRUE(hasFocus(*step.to)) << step.from;
    }
}

TEST_F(TestItemFields, TextItemsTakeAnythingAndAreCutToTheirBytesAtEnter) {
    setItemKind(1, false);
    platform::TextBox& box = form->testData().Text12[6];
    focus(box);
    // Without the Latin-only hint an input method is free to compose kana in this box.
    EXPECT_EQ(box.focusProxy()->inputMethodHints() & Qt::ImhLatinOnly, Qt::ImhNone);
    type("a.-");
    EXPECT_EQ(box.text(), "a.-");
    EXPECT_EQ(beeps.count(), 0);
    // Setting the text bypasses the key handling, so the cut has to come from Enter. At two bytes
    // a kana and one a letter, the five kana left here and the ten letters below both make ten
    // bytes.
    box.setText("あいうえおか");
    press(Qt::Key_Return);
    EXPECT_EQ(box.text(), "あいうえお");
    EXPECT_EQ(beeps.count(), 0);
    EXPECT_TRUE(hasFocus(form->testData().Text12[7]));

    setItemKind(20, false);
    focus(form->testData().Text12[28]);
    type("abcdefghijkl");
    EXPECT_EQ(form->testData().Text12[28].text(), "abcdefghij");
    press(Qt::Key_Return);
    EXPECT_EQ(form->testData().Text12[28].text(), "abcdefghij");
}

TEST_F(TestItemFields, NumericItemsRefuseLettersAndTheFixedBoxesKeepLatinInput) {
    setItemKind(5, true);
    focus(form->testData().Text12[13]);
    // Item 5 belongs to box 13; as a number it refuses the x with a beep but keeps the point.
    type("1x.5");
    EXPECT_EQ(form->testData().Text12[13].text(), "1.5");
    EXPECT_EQ(beeps.count(), 1);
    for (platform::TextBox* box :
         {&form->testData().Text12[0], &form->testData().Text12[12], &form->testData().Text11[1]}) {
        EXPECT_TRUE(box->focusProxy()->inputMethodHints() & Qt::ImhLatinOnly);
    }
}

TEST_F(TestItemFields, EnterInAnEmptyBoxMovesOnAndBeepsOnlyInNumberBoxes) {
    setItemKind(2, false);
    focus(form->testData().Text12[7]);
    press(Qt::Key_Return);
    EXPECT_EQ(beeps.count(), 0);
    EXPECT_EQ(form->testData().Text12[7].text(), "");
    EXPECT_TRUE(hasFocus(form->testData().Text12[8]));
    focus(form->testData().Text12[2]);
    press(Qt::Key_Return);
    EXPECT_EQ(beeps.count(), 1);
    EXPECT_TRUE(hasFocus(form->testData().Text12[3]));
}

TEST_F(TestItemFields, OxygenFlowGoesToTheWalkingDistanceWithoutALengthCheck) {
    form->testData().Text11[1].setEnabled(true);
    // Ten characters with the blanks; trimming leaves eight digits, and Enter takes them whole.
    form->testData().Text11[1].setText(" 12345678 ");
    focus(form->testData().Text11[1]);
    press(Qt::Key_Return);
    EXPECT_EQ(form->testData().Text11[1].text(), "12345678");
    EXPECT_TRUE(hasFocus(form->testData().Text9[3]));
    EXPECT_EQ(form->testData().Text11[1].backColor(), platform::syscolor::kWindowBackground);
}

TEST_F(TestItemFields, EnterNeverLeavesForADisabledBox) {
    form->testData().Text12[1].setEnabled(false);
    focus(form->testData().Text12[0]);
    // Set after the focus has arrived, so the trimming must come from Enter, which does it
    // although the focus stays.
    form->testData().Text12[0].setText(" 5 ");
    press(Qt::Key_Return);
    EXPECT_EQ(form->testData().Text12[0].text(), "5");
    EXPECT_TRUE(hasFocus(form->testData().Text12[0]));
}

TEST_F(TestItemFields, AgeBoxTakesDigitsAndMovesToHeightOrBirthDay) {
    focus(*form->testData().Text8);
    // Minus, point, blank and letter beep once each, which leaves 75 and four beeps.
    type("7-. a5");
    EXPECT_EQ(form->testData().Text8->text(), "75");
    EXPECT_EQ(beeps.count(), 4);
    press(Qt::Key_Backspace);
    EXPECT_EQ(form->testData().Text8->text(), "7");
    // Unlike the Text12 boxes, the age box has the window colour while it holds the focus.
    EXPECT_EQ(form->testData().Text8->backColor(), platform::syscolor::kWindowBackground);
    const struct {
        Qt::Key key;
        platform::TextBox* to;
    } moves[] = {{Qt::Key_Return, &form->testData().Text2[7]},
                 {Qt::Key_PageDown, &form->testData().Text2[7]},
                 {Qt::Key_PageUp, &form->testData().Text2[4]}};
    for (const auto& move : moves) {
        focus(*form->testData().Text8);
        press(move.key);
        EXPECT_TRUE(hasFocus(*move.to)) << move.key;
    }
}

}  // namespace
