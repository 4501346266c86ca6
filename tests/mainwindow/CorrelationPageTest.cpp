/*
 * Checks by widget geometry how the correlation page is laid out and how its comment pop-up opens
 * and closes. The fixture loads the main window before each test and keeps a pointer to it. One
 * test compares the positions of the graph, its ticks and the table cells; the other presses the
 * same page button twice, because the pop-up toggles.
 */
#include <gtest/gtest.h>

#include <QRect>

#include "EvaluationPress.h"
#include "MainWindowSupport.h"
#include "graphs/EvaluationPages.h"
#include "mainwindow/Form2.h"

namespace {

// Where a control lies on the correlation page.
QRect corrPageRect(const QWidget& control) {
    // geometry() is relative to the parent widget, so two rectangles can be compared only when
    // their controls share a parent; the parentWidget checks below establish that for the graph
    // and its ticks.
    return control.geometry();
}

class CorrelationPage : public ::testing::Test {
protected:
    void SetUp() override { form = &testsupport::loadMainWindow(); }
    Form2* form = nullptr;
};

// The graph on the left with its distance ticks up its left edge and its time ticks along its
// bottom, one division apart; the table on the right, row by row; the standard distance on the
// page.
TEST_F(CorrelationPage, GraphTicksAndTableOnTheirPage) {
    QWidget* page = form->evaluation().SSTab2->page(4);
    const QRect graph = corrPageRect(form->evaluation().VSDraw6[1]);
    ASSERT_EQ(form->evaluation().VSDraw6[1].parentWidget(), page);
    EXPECT_EQ(form->evaluation().Frame45[21].parentWidget(), page);
    EXPECT_EQ(form->evaluation().Label18[26].parentWidget(), page);
    EXPECT_TRUE(form->evaluation().Frame45[21].geometry().contains(graph));

    // Ten ticks enclose nine divisions: tick 0 sits at the graph's bottom left corner, tick 9 at
    // the top for distance and at the right edge for time, within 2 pixels. The end captions 0 and
    // 900 make one distance division 100.
    for (int k = 0; k <= 9; ++k) {
        const QRect distance = corrPageRect(form->evaluation().Label74[2 + k]);
        const QRect time = corrPageRect(form->evaluation().Label74[20 + k]);
        EXPECT_EQ(form->evaluation().Label74[2 + k].parentWidget(), page);
        EXPECT_EQ(form->evaluation().Label74[20 + k].parentWidget(), page);
        EXPECT_LE(distance.right(), graph.left()) << k;
        EXPECT_NEAR(distance.center().y(), graph.bottom() - k * graph.height() / 9.0, 2) << k;
        EXPECT_GE(time.top(), graph.bottom()) << k;
        EXPECT_NEAR(time.center().x(), graph.left() + k * graph.width() / 9.0, 2) << k;
    }
    EXPECT_EQ(form->evaluation().Label74[2].caption(), QStringLiteral("0"));
    EXPECT_EQ(form->evaluation().Label74[11].caption(), QStringLiteral("900"));
    EXPECT_EQ(form->evaluation().Label74[29].caption(), QStringLiteral("9:00"));

    const QRect table = form->Frame19[5].geometry();
    EXPECT_GT(table.left(), form->evaluation().Frame45[21].geometry().right());
    // First indexes of the table columns in Label25. The column at 153 sets the top edge that the
    // other cells of a row must share.
    const int columns[] = {153, 143, 163, 133, 173};
    for (int i = 0; i <= 9; ++i) {
        const QRect row = corrPageRect(form->Label25[153 + i]);
        EXPECT_EQ(form->evaluation().Label21[60 + i].caption(), QString::number(i + 1));
        for (const int first : columns) {
            const QRect cell = corrPageRect(form->Label25[first + i]);
            EXPECT_TRUE(table.contains(cell)) << first + i;
            EXPECT_EQ(cell.top(), row.top()) << first + i;
        }
        // Label21 runs backwards here, from 59 down to 50, and is held only to lying inside the
        // table, not to a row.
        EXPECT_TRUE(table.contains(corrPageRect(form->evaluation().Label21[59 - i]))) << i;
        if (i > 0) {
            EXPECT_GT(row.top(), corrPageRect(form->Label25[153 + i - 1]).bottom()) << i;
        }
    }
}

// The comment button's pop-up covers the top of the graph frame.
TEST_F(CorrelationPage, CommentPopupOverTheGraphFrame) {
    ASSERT_TRUE(testsupport::pressOnEvaluationPage(*form, form->evaluation().Command17[8]));
    ASSERT_TRUE(form->evaluation().Frame8[4].visible());
    EXPECT_EQ(form->evaluation().Frame8[4].parentWidget(), form->evaluation().SSTab2->page(4));
    EXPECT_EQ(form->evaluation().Frame8[4].geometry().topLeft(),
              form->evaluation().Frame45[21].geometry().topLeft());
    EXPECT_EQ(form->evaluation().Frame8[4].width(), form->evaluation().Frame45[21].width());
    ASSERT_TRUE(testsupport::pressOnEvaluationPage(*form, form->evaluation().Command17[8]));
    EXPECT_FALSE(form->evaluation().Frame8[4].visible());
}

}  // namespace
