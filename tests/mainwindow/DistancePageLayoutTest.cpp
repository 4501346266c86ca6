/*
 * Loads the main window and checks the layout of the first SSTab2 page. It gathers the page's
 * controls in a list to test their parent and visibility in one loop, then compares rectangles for
 * the button row, the graph with its strip and ticks, and the table frame. The rectangles are
 * relative to the parent, so the comparisons rely on the controls sharing the page.
 */
#include <gtest/gtest.h>

#include <QRect>
#include <vector>

#include "MainWindowSupport.h"
#include "graphs/EvaluationPages.h"
#include "mainwindow/Form2.h"

namespace {

// Everything of the walking-distance page on that page and shown; the buttons in one row, none
// over another; the graph, its ticks and the strip left of the table.
TEST(DistancePageLayout, GraphAtTheLeftTableAtTheRight) {
    Form2& form = testsupport::loadMainWindow();
    QWidget* page = form.evaluation().SSTab2->page(0);
    std::vector<QWidget*> controls = {&form.evaluation().VSDraw6[2],
                                      &form.VSDraw7[5],
                                      &form.evaluation().Label18[14],
                                      &form.evaluation().Label18[16],
                                      &form.evaluation().Label18[17],
                                      &form.evaluation().Label18[28],
                                      &form.evaluation().Label18[84],
                                      &form.evaluation().Frame45[8],
                                      &form.Frame19[4]};
    for (const int i : {16, 17, 18, 19, 20, 0}) {
        controls.push_back(&form.SSPanel15[i]);
    }
    // Table columns of ten cells each, given by their first index in Label25.
    for (const int first : {19, 83, 93, 103, 113, 123}) {
        for (int i = 0; i < 10; ++i) {
            controls.push_back(&form.Label25[first + i]);
        }
    }
    for (int i = 20; i <= 39; ++i) {
        controls.push_back(&form.evaluation().Label21[i]);
    }
    for (QWidget* control : controls) {
        EXPECT_EQ(control->parentWidget(), page);
        // isHidden() is true only for a control hidden itself, so this check holds also while
        // another tab is in front; isVisible() would need the page shown.
        EXPECT_FALSE(control->isHidden());
    }

    // Listed as they stand from left to right, with a label among the buttons. The loop compares
    // neighbours, so k starts at 1 to have one on the left.
    const QRect buttons[] = {
        form.evaluation().Command19[0].geometry(), form.evaluation().Command19[1].geometry(),
        form.evaluation().Command19[2].geometry(), form.evaluation().Label18[16].geometry(),
        form.evaluation().Command17[7].geometry()};
    for (std::size_t k = 1; k < std::size(buttons); ++k) {
        EXPECT_LT(buttons[k - 1].right(), buttons[k].left()) << k;
    }
    EXPECT_EQ(form.evaluation().Command17[7].parentWidget(), page);
    EXPECT_FALSE(form.evaluation().Command17[7].isHidden());

    const QRect graph = form.evaluation().VSDraw6[2].geometry();
    const QRect strip = form.VSDraw7[5].geometry();
    EXPECT_LT(buttons[0].bottom(), graph.top());
    EXPECT_EQ(strip.left(), graph.left());
    EXPECT_GT(strip.top(), graph.bottom());
    // The ticks run upwards: index 2 lies below index 11, a larger top() being further down.
    EXPECT_LT(form.evaluation().Label73[2].geometry().right(), graph.left());
    EXPECT_GT(form.evaluation().Label73[2].geometry().top(),
              form.evaluation().Label73[11].geometry().top());
    EXPECT_LT(form.evaluation().Frame45[8].geometry().right(), form.Frame19[4].geometry().left());
    EXPECT_EQ(form.evaluation().Label21[20].caption(), "1");
    EXPECT_EQ(form.evaluation().Label21[29].caption(), "10");
    EXPECT_EQ(form.SSPanel15[0].caption(), QStringLiteral("時速"));
}

}  // namespace
