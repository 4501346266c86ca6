/*
 * Checks where the controls of the recovery comparison page stand by measuring their rectangles in
 * the page's own coordinates. The fixture takes the started main window and tab page 3, and one
 * helper converts each control's position, whatever frame it is nested in. The tests compare
 * edges, proportions and overlaps rather than fixed pixel positions, and the last one also opens
 * and closes the comment popup.
 */
#include <gtest/gtest.h>

#include <QRect>
#include <vector>

#include "EvaluationPress.h"
#include "MainWindowSupport.h"
#include "graphs/EvaluationPages.h"

namespace {

// mapTo needs the page to be an ancestor of the control, which is why tests assert isAncestorOf
// before measuring.
QRect recoveryPageRect(QWidget& control, QWidget* page) {
    return QRect(control.mapTo(page, QPoint(0, 0)), control.size());
}

class RecoveryPageLayout : public ::testing::Test {
protected:
    void SetUp() override {
        form = &testsupport::startedMainWindow();
        page = form->evaluation().SSTab2->page(3);
    }
    Form2* form = nullptr;
    QWidget* page = nullptr;
};

TEST_F(RecoveryPageLayout, GraphStripAndTicksStandTogetherOnThePage) {
    platform::VSDraw& graph = form->evaluation().VSDraw6[0];
    platform::VSDraw& strip = form->VSDraw7[6];
    ASSERT_TRUE(page->isAncestorOf(&graph));
    ASSERT_TRUE(page->isAncestorOf(&form->evaluation().Frame45[7]));
    EXPECT_TRUE(form->evaluation().Frame45[7].isAncestorOf(&graph));
    const QRect g = recoveryPageRect(graph, page);
    const QRect s = recoveryPageRect(strip, page);
    EXPECT_EQ(s.left(), g.left());
    EXPECT_EQ(s.width(), g.width());
    // QRect's bottom() is the last row inside the rectangle, so one more means the strip touches
    // the graph without gap or overlap.
    EXPECT_EQ(s.top(), g.bottom() + 1);
    EXPECT_NEAR(double(g.width()) / g.height(), 5775.0 / 3813, 0.02);
    // The strip is so low that one pixel of rounding shifts the ratio by about 1 (385/20 is 19.25,
    // 385/19 is 20.26), hence the wider tolerance.
    EXPECT_NEAR(double(s.width()) / s.height(), 5775.0 / 298, 1.5);

    // Tick 0 beside the bottom edge, tick 9 beside the top, each a step above the one before.
    int previous = g.bottom() + 1;
    const char* design[] = {"0:00", "0:30", "1:00", "1:30", "2:00",
                            "2:30", "3:00", "3:30", "4:00", "4:30"};
    for (int k = 0; k <= 9; ++k) {
        // Tick labels start at index 2: 0:00 is Label72[2] and 4:30 is Label72[11]. Since y grows
        // downwards, a higher tick has a smaller y.
        platform::Label& tick = form->evaluation().Label72[k + 2];
        EXPECT_EQ(tick.caption(), QString::fromUtf8(design[k]));
        const QRect t = recoveryPageRect(tick, page);
        EXPECT_LE(t.right(), g.left()) << k;
        EXPECT_LE(t.center().y(), previous) << k;
        previous = t.center().y();
    }
    EXPECT_EQ(form->evaluation().Label18[15].caption(),
              QStringLiteral("SpO2 ・PR 安静回復時間 比較 グラフ"));
    EXPECT_EQ(form->evaluation().Label18[27].caption(), QStringLiteral("○ ： SpO2   □ ： PR"));
    EXPECT_EQ(form->evaluation().Label18[13].caption(), QStringLiteral("(分)"));
    EXPECT_EQ(form->evaluation().Label18[85].caption(), QStringLiteral("検査回数"));
}

TEST_F(RecoveryPageLayout, TableRightOfTheGraphAndButtonsApart) {
    const QRect frame = recoveryPageRect(form->evaluation().Frame45[7], page);
    for (int i = 0; i <= 9; ++i) {
        // Each number is the first index of a ten-row column, so 52 covers Label25[52] to
        // Label25[61].
        for (const int first : {52, 62, 42, 72, 32}) {
            platform::Label& cell = form->Label25[first + i];
            ASSERT_TRUE(page->isAncestorOf(&cell)) << first + i;
            EXPECT_GT(recoveryPageRect(cell, page).left(), frame.right()) << first + i;
        }
        EXPECT_GT(recoveryPageRect(form->evaluation().Label21[40 + i], page).left(), frame.right());
    }
    // Row by row downwards, each column at its own place.
    EXPECT_LT(recoveryPageRect(form->Label25[52], page).bottom(),
              recoveryPageRect(form->Label25[53], page).top());
    EXPECT_LT(recoveryPageRect(form->Label25[52], page).right(),
              recoveryPageRect(form->Label25[62], page).left());

    std::vector<QWidget*> buttons = {
        &form->evaluation().Command18[0], &form->evaluation().Command18[1],
        &form->evaluation().Command18[2], &form->evaluation().Command17[6]};
    for (std::size_t a = 0; a < buttons.size(); ++a) {
        ASSERT_EQ(buttons[a]->parentWidget(), page);
        // isHidden() reports an explicit hide only; isVisible() would also be false whenever the
        // tab page itself is not showing.
        EXPECT_FALSE(buttons[a]->isHidden());
        const QRect r = recoveryPageRect(*buttons[a], page);
        EXPECT_LT(r.bottom(), frame.top());
        // Starting at a + 1 compares each pair once: six pairs for four buttons.
        for (std::size_t b = a + 1; b < buttons.size(); ++b) {
            EXPECT_FALSE(r.intersects(recoveryPageRect(*buttons[b], page))) << a << ' ' << b;
        }
    }
}

TEST_F(RecoveryPageLayout, CommentPopupCoversTheGraphFrame) {
    // The button toggles the popup, so it is hidden first to make the next press an opening one.
    form->evaluation().Frame8[2].setVisible(false);
    ASSERT_TRUE(testsupport::showEvaluationPage(*form, 3));
    ASSERT_TRUE(testsupport::click(form->evaluation().Command17[6]));
    ASSERT_TRUE(form->evaluation().Frame8[2].visible());
    const QRect frame = recoveryPageRect(form->evaluation().Frame45[7], page);
    const QRect popup = recoveryPageRect(form->evaluation().Frame8[2], page);
    EXPECT_EQ(popup.topLeft(), frame.topLeft());
    EXPECT_EQ(popup.width(), frame.width());
    // The popup shares the frame's top left corner and width but ends above its bottom edge.
    EXPECT_LT(popup.bottom(), frame.bottom());
    ASSERT_TRUE(testsupport::click(form->evaluation().Command17[6]));
    EXPECT_FALSE(form->evaluation().Frame8[2].visible());
}

}  // namespace
