/*
 * Draws a line on each of the six evaluation surfaces, resets the analysis screen as a change of
 * test does, and checks that their display lists are empty.
 */
#include <gtest/gtest.h>

#include "MainWindowSupport.h"
#include "graphs/EvaluationPages.h"
#include "graphs/Module1_TrendGraph.h"
#include "mainwindow/Form2.h"
#include "platform/VSDraw.h"

namespace {

// The page helpers add the evaluation surfaces; a surface the window lacks is made here.
platform::VSDraw& evalResetSurface(Form2& f, int index) {
    if (!f.evaluation().VSDraw6.at(index)) {
        f.evaluation().VSDraw6.add(index, new platform::VSDraw(f.evaluation().SSTab2->page(0)));
    }
    return f.evaluation().VSDraw6[index];
}

TEST(EvalSurfaceReset, AnotherTestLeavesNoEvaluationGraphOfThePrevious) {
    Form2& f = testsupport::loadMainWindow();
    for (int k = 0; k <= 5; ++k) {
        // Without a shape on each surface beforehand, the check after the reset would pass even if
        // nothing was cleared.
        evalResetSurface(f, k).drawLine(0, 0, 10, 10);
    }

    Module1::Analysis_Screen_Reset();

    for (int k = 0; k <= 5; ++k) {
        EXPECT_TRUE(f.evaluation().VSDraw6[k].displayList().empty()) << k;
    }
}

}  // namespace
