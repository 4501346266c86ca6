#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "TestFolder.h"
#include "analysis/Module1_BorgInput.h"
#include "mainwindow/Form2.h"
#include "platform/Beep.h"
#include "shell/Globals.h"
#include "store/Globals.h"
#include "store/ParamGlobals.h"

namespace {

class BorgFields : public ::testing::Test {
protected:
    void SetUp() override {
        g_Loading_Settings = 1;
        form = &Forms::Form2();
        g_Loading_Settings = 0;
        g_Borg_Scale_Max = 0;
        g_Pre_Rest_Minutes = "3";
        g_Walk_Minutes = "6";
        g_Post_Rest_Minutes = "3";
        g_Pre_Rest_Steps = 3;
        g_Walk_Steps = 6;
        g_Post_Rest_Steps = 3;
        Module1::Borg_Input_Enable();
        for (auto* table : {&form->Text10, &form->Text14}) {
            for (const int i : table->indices()) {
                (*table)[i].setVisible(true);
            }
        }
        form->show();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    }

    static void enter() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); }

    Form2* form = nullptr;
    platform::BeepRecorder beeps;
};

bool hasFocus(QWidget& w) {
    return w.isAncestorOf(QApplication::focusWidget()) || QApplication::focusWidget() == &w;
}

TEST_F(BorgFields, EnterFillsThePhasesInOrderAndHandsOverToTheTestItems) {
    form->Text10[0].setFocus();
    EXPECT_EQ(form->Text10[0].backColor(), 12640511u);
    const int order[] = {0, 1, 2, 3, 25, 26, 27, 28, 29, 30, 50, 51, 52};
    for (const int box : order) {
        ASSERT_TRUE(hasFocus(form->Text10[box])) << box;
        QTest::keyClicks(QApplication::focusWidget(), QString::number(box % 10));
        enter();
        EXPECT_EQ(form->Text10[box].text(), QString::number(box % 10)) << box;
        EXPECT_EQ(form->Text10[box].backColor(), platform::syscolor::kWindowBackground) << box;
    }
    EXPECT_TRUE(hasFocus(form->Text12[0]));
    // The last recovery box keeps the value Enter accepted although no "*" was left behind.
    EXPECT_EQ(form->Text10[52].text(), "2");
    EXPECT_FALSE(form->Frame49[0].visible());
}

TEST_F(BorgFields, EnterOnAnUntouchedBoxGivesBackItsValueOrZero) {
    form->Text14[1].setText("5");
    form->Text14[0].setFocus();
    enter();
    EXPECT_EQ(form->Text14[0].text(), "0");
    ASSERT_TRUE(hasFocus(form->Text14[1]));
    EXPECT_EQ(form->Text14[1].text(), "");
    enter();
    EXPECT_EQ(form->Text14[1].text(), "5");
    EXPECT_TRUE(hasFocus(form->Text14[2]));
}

TEST_F(BorgFields, RefusedValuesAreEmptiedWithABeepAndKeepTheFocus) {
    for (const QString text : {".", "10.5", "1234"}) {
        form->Text10[2].setFocus();
        form->Text10[2].setText(text);
        beeps.clear();
        enter();
        EXPECT_EQ(form->Text10[2].text(), "") << text.toStdString();
        EXPECT_TRUE(hasFocus(form->Text10[2])) << text.toStdString();
        // The refusal, then the character filter refusing the Enter character itself.
        EXPECT_EQ(beeps.count(), 2) << text.toStdString();
    }
}

TEST_F(BorgFields, LettersAreDroppedAndTooHighValuesEmptiedAfterTheDelay) {
    platform::VirtualClock& clock =
        testsupport::useVirtualClock(QDateTime(QDate(2026, 1, 5), QTime(9, 0)));
    // The delayed check reads the table on show: the leg table here.
    form->Frame16[0].setVisible(false);
    form->Frame16[1].setVisible(true);
    form->Text14[1].setFocus();
    QTest::keyClicks(QApplication::focusWidget(), "a1");
    EXPECT_EQ(form->Text14[1].text(), "1");
    EXPECT_EQ(beeps.count(), 1);
    QTest::keyClicks(QApplication::focusWidget(), "1");
    EXPECT_EQ(form->Text14[1].text(), "11");
    clock.advance(100);
    EXPECT_EQ(form->Text14[1].text(), "");
    EXPECT_EQ(beeps.count(), 2);

    QTest::keyClicks(QApplication::focusWidget(), "0.5");
    clock.advance(100);
    EXPECT_EQ(form->Text14[1].text(), "0.5");
    EXPECT_EQ(beeps.count(), 2);
}

TEST_F(BorgFields, LeavingWithoutEnterRestoresTheEarlierValue) {
    form->Text10[1].setText("4");
    form->Text10[1].setFocus();
    QTest::keyClicks(QApplication::focusWidget(), "2");
    form->Text10[2].setFocus();
    EXPECT_EQ(form->Text10[1].text(), "4");
    EXPECT_EQ(form->Text10[1].backColor(), platform::syscolor::kWindowBackground);
}

TEST_F(BorgFields, ClickingABoxOpensTheSupportWindowWithItsPhaseAndMinute) {
    form->Text14[27].setFocus();
    emit form->Text14[27].Click();
    EXPECT_TRUE(form->Frame49[0].visible());
    EXPECT_EQ(form->Label22[2].caption(), "［ 下肢部 修正ボルグ値 入力支援ウインドウ ］");
    EXPECT_EQ(form->Label22[0].caption(), "歩行テスト");
    EXPECT_EQ(form->Label22[1].caption(), " 3 分");
    EXPECT_EQ(form->Borg_Window_Place, 1);
}

}  // namespace
