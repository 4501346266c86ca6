/*
 * Drives the patient boxes of the test-data page with real key, mouse and input-method events and
 * checks what they keep, where the focus goes and how often they beep. The fixture fixes the clock
 * at 10 April 2026, so the expected ages hold on whatever day the tests run. Typing passes a
 * character filter, while Enter or leaving a box runs the checks on its whole text and renews the
 * age or the BMI. Setting a text from code goes round the filter, which is how the tests plant
 * values that could not be typed.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QInputMethodEvent>
#include <QTest>

#include "MainWindowSupport.h"
#include "TestFolder.h"
#include "common/EventFlags.h"
#include "common/MainWindowGlobals.h"
#include "common/SettingsGlobals.h"
#include "mainwindow/Form2.h"
#include "mainwindow/TestDataPage.h"
#include "platform/Beep.h"
#include "store/ParamGlobals.h"
#include "store/ShownTest.h"

namespace {

using testsupport::kFocusColour;

using testsupport::hasFocus;

class PatientFields : public ::testing::Test {
protected:
    // The loading flag is up just while the form is fetched and lowered before anything is typed.
    // The wait at the end is needed because keys go to the application's focus widget, which
    // exists once the window is active; if it fails, the test body does not run.
    void SetUp() override {
        testsupport::useVirtualClock(QDateTime(QDate(2026, 4, 10), QTime(10, 0)));
        g_Loading_Settings = 1;
        form = &Forms::Form2();
        g_Loading_Settings = 0;
        g_Sex = 1;
        g_Birth_Era = 0;
        g_Patient_Search_Key = -1;
        g_Show_Ref_Distance = 0;
        g_Walk_Minutes = "6";
        form->show();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    }

    platform::TextBox& box(int i) { return form->testData().Text2[i]; }

    // Gives a box the focus, types into it and presses Enter; counts the beeps from the typing on.
    void enterIn(int i, const QString& typed) {
        box(i).setFocus();
        // Cleared after the focus has moved, so a beep from leaving the previous box is not
        // counted. The box itself is not emptied: new text joins what is already there.
        beeps.clear();
        QTest::keyClicks(QApplication::focusWidget(), typed);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }

    // Delivers the whole text in one event, as an input method does, where keyClicks() sends one
    // character at a time.
    static void commit(const QString& text) {
        QInputMethodEvent event;
        event.setCommitString(text);
        QApplication::sendEvent(QApplication::focusWidget(), &event);
    }

    // Not owned: the fixture keeps the address of the form that Forms::Form2() refers to and never
    // deletes it.
    Form2* form = nullptr;
    platform::BeepRecorder beeps;
};

TEST_F(PatientFields, EnterWalksThePatientBlockAndKeepsAgeAndBmiCurrent) {
    box(0).setFocus();
    EXPECT_EQ(box(0).backColor(), kFocusColour);
    QTest::keyClicks(QApplication::focusWidget(), "P-001");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_TRUE(hasFocus(box(1)));
    EXPECT_EQ(box(0).backColor(), platform::syscolor::kWindowBackground);
    EXPECT_EQ(box(1).backColor(), kFocusColour);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // Sex option 1 takes the focus, in step with the g_Sex of 1 from SetUp.
    EXPECT_TRUE(hasFocus(form->testData().SSOption2[1]));

    enterIn(2, "1950");
    EXPECT_TRUE(hasFocus(box(3)));
    enterIn(3, "4");
    EXPECT_TRUE(hasFocus(box(4)));
    beeps.clear();
    QTest::keyClicks(QApplication::focusWidget(), "10");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_TRUE(hasFocus(box(7)));
    // Born on 1950/4/10 and seen on 2026/4/10, the patient turns 76 that very day, so the birthday
    // itself already counts.
    EXPECT_EQ(form->testData().Text8->text(), "76");
    EXPECT_EQ(beeps.count(), 0);

    QTest::keyClicks(QApplication::focusWidget(), "170");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_TRUE(hasFocus(box(8)));
    // The height box refuses the Enter character itself.
    EXPECT_EQ(beeps.count(), 1);
    QTest::keyClicks(QApplication::focusWidget(), "65");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_TRUE(hasFocus(*form->testData().Combo1));
    // 65 / (1.70 * 1.70) is 22.49, and the caption cuts it to 22.4 instead of rounding to 22.5.
    EXPECT_EQ(form->testData().Label58->caption(), "22.4");

    enterIn(5, "123");
    EXPECT_TRUE(hasFocus(box(0)));
}

TEST_F(PatientFields, TheBoxesFilterWhatIsTyped) {
    struct Case {
        int box;
        const char* typed;
        const char* kept;
        int beeps;
    };
    // Each refused character beeps once and the rest go on. In 1a7.0.5 the letter and the second
    // point are refused, which leaves 17.05 and two beeps; box 0 takes letters and points alike.
    const Case cases[] = {
        {0, "A-1.x", "A-1.x", 0}, {2, "19a5.0", "1950", 2},   {3, "1x2", "12", 1},
        {5, "12-34", "1234", 1},  {7, "1a7.0.5", "17.05", 2}, {8, "65kg", "65", 2},
    };
    for (const Case& c : cases) {
        box(c.box).setText(QString());
        box(c.box).setFocus();
        beeps.clear();
        QTest::keyClicks(QApplication::focusWidget(), c.typed);
        EXPECT_EQ(box(c.box).text(), c.kept) << c.box;
        EXPECT_EQ(beeps.count(), c.beeps) << c.box;
    }
}

TEST_F(PatientFields, TheYearTakesFourDigitsOrTwoByTheCalendar) {
    box(2).setFocus();
    QTest::keyClicks(QApplication::focusWidget(), "195012");
    EXPECT_EQ(box(2).text(), "1950");
    box(2).setText(QString());
    // With this calendar the year holds two digits, so the 1 of 251 is dropped; with calendar 0 it
    // held four.
    g_Birth_Era = 2;
    QTest::keyClicks(QApplication::focusWidget(), "251");
    EXPECT_EQ(box(2).text(), "25");
    box(3).setFocus();
    QTest::keyClicks(QApplication::focusWidget(), "123");
    EXPECT_EQ(box(3).text(), "12");
}

TEST_F(PatientFields, EnterCutsToTwoDecimalsAndRefusesASecondPoint) {
    // The blanks go and the decimals are cut, not rounded: 170.456 becomes 170.45, not 170.46.
    box(7).setText(" 170.456 ");
    box(7).setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(box(7).text(), "170.45");
    EXPECT_TRUE(hasFocus(box(8)));

    box(8).setText("65.5.2");
    beeps.clear();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(box(8).text(), "");
    EXPECT_TRUE(hasFocus(box(8)));
    EXPECT_EQ(box(8).backColor(), kFocusColour);
    // The refusal, then the Enter character refused by the filter.
    EXPECT_EQ(beeps.count(), 2);
}

// The refusal of a second point belongs to the number boxes. It must not reach the ID on Enter,
// nor the name when its box is left.
TEST_F(PatientFields, AnIdOrANameWithAPointIsKeptAsTyped) {
    enterIn(0, "1.2.840");
    EXPECT_EQ(box(0).text(), "1.2.840");
    EXPECT_TRUE(hasFocus(box(1)));
    QTest::keyClicks(QApplication::focusWidget(), "J.Smith");
    box(0).setFocus();
    EXPECT_EQ(box(1).text(), "J.Smith");
}

TEST_F(PatientFields, AFailedDateCheckOnEnterEmptiesTheBoxAndKeepsTheFocus) {
    g_Birth_Era = 2;
    const std::pair<int, const char*> refused[] = {{2, "65"}, {2, "0"}, {3, "13"}, {4, "32"}};
    // Each refusal has to empty the box, or the next text for the same box would be added to the
    // old one: 65, then 0. Year 64 is the last this calendar takes.
    for (const auto& [i, text] : refused) {
        enterIn(i, text);
        EXPECT_EQ(box(i).text(), "") << i << text;
        EXPECT_TRUE(hasFocus(box(i))) << i << text;
        EXPECT_EQ(beeps.count(), 1) << i << text;
    }
    enterIn(2, "64");
    EXPECT_TRUE(hasFocus(box(3)));
}

TEST_F(PatientFields, ADateThatNeverWasIsRefused) {
    box(2).setText("2001");
    box(3).setText("2");
    form->testData().Text8->setText("70");
    // 2001 was no leap year, so the 29th is refused and the age of 70 stays untouched. The 28th is
    // a real date and gives 2026 - 2001 = 25.
    enterIn(4, "29");
    EXPECT_EQ(box(4).text(), "");
    EXPECT_TRUE(hasFocus(box(4)));
    EXPECT_EQ(beeps.count(), 1);
    EXPECT_EQ(form->testData().Text8->text(), "70");
    enterIn(4, "28");
    EXPECT_TRUE(hasFocus(box(7)));
    EXPECT_EQ(form->testData().Text8->text(), "25");

    // Leaving the month for a day the new month lacks empties it, wherever the focus goes.
    box(4).setText("31");
    box(3).setText("");
    box(3).setFocus();
    // April has 30 days, so the 31 already in the day box makes this month impossible, and the
    // month is emptied because it is the box being left.
    QTest::keyClicks(QApplication::focusWidget(), "4");
    beeps.clear();
    box(0).setFocus();
    EXPECT_EQ(box(3).text(), "");
    EXPECT_EQ(beeps.count(), 1);
    EXPECT_TRUE(hasFocus(box(0)));

    // 平成 ended on 31/4/30.
    g_Birth_Era = 1;
    box(2).setText("");
    box(3).setText("5");
    box(4).setText("1");
    for (const char* year : {"32", "31"}) {
        enterIn(2, year);
        EXPECT_EQ(box(2).text(), "") << year;
        EXPECT_TRUE(hasFocus(box(2))) << year;
    }
    // 30/5/1 is 1 May 2018. On 10 April 2026 the eighth birthday is still three weeks off, hence
    // 7.
    enterIn(2, "30");
    EXPECT_TRUE(hasFocus(box(3)));
    EXPECT_EQ(form->testData().Text8->text(), "7");
}

// An unfinished date is treated unlike an impossible one: the old age is cleared with a beep, but
// the year stays and the focus moves on.
TEST_F(PatientFields, EnterInTheYearWithTheMonthStillEmptyEmptiesTheAge) {
    form->testData().Text8->setText("70");
    enterIn(2, "1950");
    EXPECT_TRUE(hasFocus(box(3)));
    EXPECT_EQ(form->testData().Text8->text(), "");
    EXPECT_EQ(beeps.count(), 1);
}

TEST_F(PatientFields, ABirthdayStillToComeThisYearLeavesTheAgeEmpty) {
    form->testData().Text8->setText("70");
    box(2).setText("2026");
    box(3).setText("4");
    // The 11th is tomorrow by the fixed clock, so there is no age yet; the 10th is today and gives
    // 0.
    enterIn(4, "11");
    EXPECT_TRUE(hasFocus(box(7)));
    EXPECT_EQ(form->testData().Text8->text(), "");
    EXPECT_EQ(beeps.count(), 1);
    box(4).setText(QString());
    enterIn(4, "10");
    EXPECT_EQ(form->testData().Text8->text(), "0");
}

TEST_F(PatientFields, EnterInAnEmptyDateBoxMovesOnWithABeep) {
    enterIn(3, "");
    EXPECT_TRUE(hasFocus(box(4)));
    EXPECT_EQ(beeps.count(), 1);
}

TEST_F(PatientFields, LeavingADateBoxChecksAndRecomputesWhereverTheFocusGoes) {
    box(2).setText("1950");
    box(4).setText("9");
    box(3).setFocus();
    QTest::keyClicks(QApplication::focusWidget(), "13");
    beeps.clear();
    // Moving the focus from code stands for leaving by any way but Enter. The bad month is
    // emptied, yet the focus is not pulled back to it.
    box(0).setFocus();
    EXPECT_EQ(box(3).text(), "");
    EXPECT_EQ(box(3).backColor(), platform::syscolor::kWindowBackground);
    EXPECT_EQ(beeps.count(), 1);
    EXPECT_TRUE(hasFocus(box(0)));

    box(3).setFocus();
    QTest::keyClicks(QApplication::focusWidget(), "4");
    box(0).setFocus();
    EXPECT_EQ(box(3).text(), "4");
    EXPECT_EQ(form->testData().Text8->text(), "76");
}

TEST_F(PatientFields, LeavingHeightOrWeightRecomputesTheBmi) {
    box(8).setText("65");
    box(7).setFocus();
    QTest::keyClicks(QApplication::focusWidget(), "170");
    box(0).setFocus();
    EXPECT_EQ(form->testData().Label58->caption(), "22.4");
    box(7).setFocus();
    // A height of 0 allows no division, so the caption is emptied and the earlier 22.4 does not
    // linger.
    box(7).setText("0");
    box(0).setFocus();
    EXPECT_EQ(form->testData().Label58->caption(), "");
}

TEST_F(PatientFields, FocusTakesTheTrimmedTextAndAClickNamesTheSearchKey) {
    box(1).setText("  山田 太郎 ");
    box(1).setFocus();
    EXPECT_EQ(box(1).text(), "山田 太郎");
    EXPECT_EQ(g_Focus_Text, "山田 太郎");
    EXPECT_EQ(box(1).backColor(), kFocusColour);
    box(0).setFocus();
    EXPECT_EQ(g_Focus_Text, "");

    // The click is sent to the focus proxy, the inner widget that receives the mouse, because
    // QTest delivers it to exactly the widget named.
    QTest::mouseClick(box(0).focusProxy(), Qt::LeftButton);
    EXPECT_EQ(g_Patient_Search_Key, 0);
    QTest::mouseClick(box(1).focusProxy(), Qt::LeftButton);
    EXPECT_EQ(g_Patient_Search_Key, 1);
}

TEST_F(PatientFields, TheNameHoldsTheBytesOfItsRecordField) {
    box(1).setFocus();
    // The field holds 24 bytes: 24 of the 30 letters fit, and below 12 kanji at two bytes each, so
    // the thirteenth is dropped.
    QTest::keyClicks(QApplication::focusWidget(), QString(30, u'a'));
    EXPECT_EQ(box(1).text(), QString(24, u'a'));

    // A name the input method commits at once keeps what fits.
    box(1).setText(QString());
    commit(QString(12, u'山') + u'田');
    EXPECT_EQ(box(1).text(), QString(12, u'山'));
    // Room made at the front takes a character there again, and no more.
    box(1).setSelStart(0);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
    commit(QStringLiteral("田"));
    // Delete freed two bytes and 田 filled them again, so this letter finds no room; the caret
    // stays behind 田.
    QTest::keyClicks(QApplication::focusWidget(), "a");
    EXPECT_EQ(box(1).text(), QStringLiteral("田") + QString(11, u'山'));
    EXPECT_EQ(box(1).selStart(), 1);
}

TEST_F(PatientFields, TheOrderNumberIsShownOnly) {
    EXPECT_FALSE(box(6).enabled());
    EXPECT_EQ(box(6).backColor(), platform::syscolor::kButtonFace);
}

}  // namespace
