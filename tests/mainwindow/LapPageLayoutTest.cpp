/*
 * Measures page 1 of SSTab2 on a freshly loaded main window, without entering any laps. The
 * control groups are compared by their rectangles: the graph frame is the reference, the lap table
 * must start to the right of it, the lap entries below it and the buttons above it. The controls
 * come from three owners, the form itself, its evaluation pages and its test-data page, so the
 * parent checks prove that they meet on one page and share its coordinates.
 */
#include <gtest/gtest.h>

#include <QRect>
#include <vector>

#include "MainWindowSupport.h"
#include "graphs/EvaluationPages.h"
#include "mainwindow/Form2.h"
#include "mainwindow/TestDataPage.h"

namespace {

// Accepts a control at any depth below the page, since the lap entries sit on tabs inside it.
// isHidden() reports the control's own state, so an entry on a tab that is not selected still
// counts as shown.
bool lapPageHolds(QWidget* page, QWidget& control) {
    return page->isAncestorOf(&control) && !control.isHidden();
}

// Everything of the lap page on that page and shown: the graph with its strip and captions
// inside the graph frame, the lap table beside the frame, the buttons in one row above both.
TEST(LapPageLayout, GraphInItsFrameTableBesideButtonsApart) {
    Form2& form = testsupport::loadMainWindow();
    QWidget* page = form.evaluation().SSTab2->page(1);
    const QRect frame = form.evaluation().Frame45[6].geometry();

    std::vector<QWidget*> inFrame = {
        form.evaluation().VSDraw6.at(3), &form.VSDraw7[2],  &form.evaluation().Label18[12],
        &form.evaluation().Label18[82],  &form.Label25[30], &form.Label25[31]};
    for (int i = 2; i <= 11; ++i) {
        inFrame.push_back(&form.evaluation().Label18[i]);
    }
    for (QWidget* control : inFrame) {
        ASSERT_NE(control, nullptr);
        // geometry() is relative to the parent, so the comparison with the frame's rectangle holds
        // only for direct children of the page.
        EXPECT_EQ(control->parentWidget(), page);
        EXPECT_FALSE(control->isHidden());
        EXPECT_TRUE(frame.contains(control->geometry())) << control->geometry().y();
    }
    const QRect graph = form.evaluation().VSDraw6[3].geometry();
    const QRect strip = form.VSDraw7[2].geometry();
    EXPECT_EQ(strip.left(), graph.left());
    EXPECT_GT(strip.top(), graph.bottom());
    EXPECT_LT(form.evaluation().Label18[2].geometry().right(), graph.left());
    // The captions 2 to 11 climb the axis: 2 is the lowest and 11 the highest.
    EXPECT_GT(form.evaluation().Label18[2].geometry().top(),
              form.evaluation().Label18[11].geometry().top());

    // The lap entries stay on their tabs under the graph frame.
    for (int i = 0; i < 30; ++i) {
        EXPECT_TRUE(lapPageHolds(page, form.testData().Combo13[i])) << i;
        // The entries are nested deeper than the page, so their position is mapped to page
        // coordinates before it is compared with the frame.
        EXPECT_GT(form.testData().Combo13[i].mapTo(page, QPoint(0, 0)).y(), frame.bottom()) << i;
        EXPECT_LE(form.testData().Combo13[i].geometry().bottom(),
                  form.testData().Combo13[i].parentWidget()->height())
            << i;
    }
    std::vector<QWidget*> table;
    for (int i = 0; i < 90; ++i) {
        table.push_back(&form.evaluation().Label76[i]);
    }
    for (const int i : {0, 3, 4, 10, 11, 12, 13, 17, 18, 29, 82}) {
        table.push_back(&form.Label25[i]);
    }
    table.push_back(form.evaluation().Label39);
    for (QWidget* control : table) {
        EXPECT_EQ(control->parentWidget(), page);
        EXPECT_FALSE(control->isHidden());
        EXPECT_GT(control->geometry().left(), frame.right());
        EXPECT_LE(control->geometry().right(), page->width());
    }
    // Rows of one column never run into each other.
    for (int i = 1; i < 15; ++i) {
        // QRect::bottom() is top + height - 1, so rows that touch pass and an overlap of one pixel
        // fails.
        EXPECT_GT(form.evaluation().Label76[60 + i].geometry().top(),
                  form.evaluation().Label76[60 + i - 1].geometry().bottom());
    }
    // Lap i has its three cells at i, 30 + i and 60 + i. Index 15 therefore opens the second block
    // of fifteen laps, right of cell 74, the last one of the first block.
    EXPECT_GT(form.evaluation().Label76[15].geometry().left(),
              form.evaluation().Label76[74].geometry().right());
    EXPECT_GT(form.Label25[11].geometry().top(), form.evaluation().Label76[74].geometry().bottom());

    // The buttons above the frame, in a row with REF / 個 under REF /ALL.
    const std::vector<int> row = {0, 1, 2, 3, 25, 22, 5};
    // The indexes in row run from left to right; each button must end before the next begins, and
    // all end above button 4.
    for (std::size_t k = 0; k < row.size(); ++k) {
        const QRect button = form.evaluation().Command17[row[k]].geometry();
        EXPECT_EQ(form.evaluation().Command17[row[k]].parentWidget(), page) << row[k];
        EXPECT_LT(button.bottom(), form.evaluation().Command17[4].geometry().top()) << row[k];
        if (k > 0) {
            EXPECT_LT(form.evaluation().Command17[row[k - 1]].geometry().right(), button.left())
                << row[k];
        }
    }
    EXPECT_EQ(form.evaluation().Command17[4].parentWidget(), page);
    EXPECT_LT(form.evaluation().Command17[4].geometry().bottom(), frame.top());
}

}  // namespace
