/*
 * Runs a table of page and sub-page requests through dispatchOf and compares three answers for
 * each: whether the page is known, which view it selects and which sub-page it sets.
 */
#include <gtest/gtest.h>

#include "help/HelpDispatch.h"

namespace {

using help::HelpView;

TEST(HelpDispatch, EachRequestedPageReachesItsMethod) {
    struct Case {
        int page;
        int subPage;
        bool known;
        HelpView view;
        // -1 stands for a request that leaves the sub-page as asked.
        int setsSubPage;
    };
    // The rows for page 10 sit on the edges of its split: sub-pages 0 and 7 give F10_1, 8 and 15
    // give F10_2. Sub-pages 16 and -1 select no view, yet the page still counts as known.
    const Case cases[] = {
        {1, 1, true, HelpView::F01, -1},
        {2, 3, true, HelpView::F02, -1},
        {5, 0, true, HelpView::F05, -1},
        {6, 2, true, HelpView::F06, 0},  // the live page always opens on its first topic
        {9, 1, true, HelpView::F09, -1},
        {10, 0, true, HelpView::F10_1, -1},
        {10, 7, true, HelpView::F10_1, -1},
        {10, 8, true, HelpView::F10_2, -1},
        {10, 15, true, HelpView::F10_2, -1},
        {10, 16, true, HelpView::None, -1},  // the heading shows, no page
        {10, -1, true, HelpView::None, -1},
        {11, 4, true, HelpView::F11, -1},
        {12, 5, true, HelpView::F12, -1},
        {13, 0, true, HelpView::F13, -1},
        {14, 0, true, HelpView::F14, -1},
        {15, 0, true, HelpView::F15, -1},
        {17, 2, true, HelpView::F17, -1},
        {100, 0, true, HelpView::FCSV, -1},
        {0, 0, false, HelpView::None, -1},
        {3, 0, false, HelpView::None, -1},  // the drivers page has no number of its own
        {16, 0, false, HelpView::None, -1},
        {99, 0, false, HelpView::None, -1},
    };
    for (const Case& c : cases) {
        const help::HelpDispatch d = help::dispatchOf(c.page, c.subPage);
        EXPECT_EQ(d.known, c.known) << c.page << "/" << c.subPage;
        EXPECT_EQ(d.view, c.view) << c.page << "/" << c.subPage;
        EXPECT_EQ(d.setsSubPage, c.setsSubPage) << c.page << "/" << c.subPage;
    }
}

}  // namespace
