#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "MainWindowSupport.h"
#include "ScreenPress.h"
#include "analysis/AnalysisGlobals.h"
#include "common/CompareGlobals.h"
#include "graphs/EvaluationPages.h"
#include "mainwindow/Form2.h"
#include "mainwindow/TestDataPage.h"
#include "platform/Beep.h"
#include "platform/Colors.h"

namespace {

using testsupport::hasFocus;
using testsupport::kFocusColour;
constexpr std::uint32_t kLapBoxesWindow = platform::syscolor::kWindowBackground;
constexpr std::uint32_t kLapBoxesGrey = 0xE0E0E0;

// The lap page with its first fifteen boxes shown, no past test compared.
class LapBoxes : public ::testing::Test {
protected:
    void SetUp() override {
        form = &testsupport::startedMainWindow();
        g_Cmp_Count = 0;
        g_Lap_Cmp_Index = 11;
        for (int i = 0; i <= 29; ++i) {
            form->testData().Combo13[i].setText(QString());
        }
        form->SSTab1->setTab(0);
        form->evaluation().SSTab2->setVisible(true);
        form->evaluation().SSTab2->setTab(1);
        form->evaluation().SSTab5->setTab(0);
        form->show();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    }

    platform::ComboBox& box(int i) { return form->testData().Combo13[i]; }

    // Types into box i and presses Enter; counts the beeps from the typing on.
    void enterIn(int i, const QString& typed) {
        box(i).setFocus();
        beeps.clear();
        QTest::keyClicks(QApplication::focusWidget(), typed);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }

    Form2* form = nullptr;
    platform::BeepRecorder beeps;
};

TEST_F(LapBoxes, EnterTurnsTheEntryIntoALapTimeAndMovesOn) {
    enterIn(0, "1.3");
    EXPECT_EQ(box(0).text(), QStringLiteral("01分30秒"));
    EXPECT_TRUE(hasFocus(box(1)));
    EXPECT_EQ(box(1).backColor(), kFocusColour);
    EXPECT_EQ(box(0).backColor(), kLapBoxesWindow);
    EXPECT_EQ(beeps.count(), 0);

    // Lap 15 goes on to lap 16 on the second page; lap 30 keeps the focus.
    enterIn(14, "45");
    EXPECT_EQ(box(14).text(), QStringLiteral("00分45秒"));
    EXPECT_EQ(form->evaluation().SSTab5->tab(), 1);
    EXPECT_TRUE(hasFocus(box(15)));
    enterIn(29, "0000");
    EXPECT_EQ(box(29).text(), QString());
    EXPECT_TRUE(hasFocus(box(29)));
}

TEST_F(LapBoxes, RefusedKeysAndAnHourOrMoreBeep) {
    box(2).setText(QStringLiteral("02分00秒 "));
    box(2).setFocus();
    EXPECT_EQ(box(2).text(), QStringLiteral("02分00秒"));
    box(2).setText(QString());
    beeps.clear();
    QTest::keyClicks(QApplication::focusWidget(), "9a:9.9.9");
    EXPECT_EQ(box(2).text(), "99.99");
    EXPECT_EQ(beeps.count(), 3);

    // 99 minutes would read as 39: the box keeps its former lap and the focus.
    box(2).setText(QStringLiteral("9999"));
    beeps.clear();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(box(2).text(), QStringLiteral("02分00秒"));
    EXPECT_TRUE(hasFocus(box(2)));
    EXPECT_EQ(beeps.count(), 1);
}

TEST_F(LapBoxes, LockedBoxesAreGreyWhileTheyShowAComparedTest) {
    g_Cmp_Count = 1;
    g_Lap_Cmp_Index = 1;
    box(3).setFocus();
    EXPECT_EQ(box(3).backColor(), kLapBoxesGrey);
    box(4).setFocus();
    EXPECT_EQ(box(3).backColor(), kLapBoxesGrey);
    g_Lap_Cmp_Index = 11;
    box(5).setFocus();
    EXPECT_EQ(box(5).backColor(), kLapBoxesWindow);
    EXPECT_EQ(box(4).backColor(), kLapBoxesWindow);
    // The locked box's list does not open, but asking for it highlights the box.
    testsupport::pressKey(Qt::Key_F4);
    EXPECT_EQ(box(5).backColor(), kFocusColour);
}

}  // namespace
