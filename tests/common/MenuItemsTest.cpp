/*
 * Groups the menu table by frame and compares it with the expected actions, then reads the start
 * button's caption as two states, busy and monitored.
 */
#include "common/MenuItems.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

using mainwindow::MenuAction;

// Each page's menu frame offers the same six items, once each.
TEST(MenuItems, EveryMenuFrameHoldsTheSixItemsOnce) {
    // A multiset keeps duplicates, so an item listed twice in a frame fails the comparison just as
    // a missing one does.
    std::map<int, std::multiset<MenuAction>> frames;
    for (int i = 0; i < mainwindow::kMenuItemCount; ++i) {
        frames[mainwindow::menuItem(i).frame].insert(mainwindow::menuItem(i).action);
    }
    const std::multiset<MenuAction> six = {MenuAction::Download, MenuAction::Parameters,
                                           MenuAction::Report,   MenuAction::MainMenu,
                                           MenuAction::Blank,    MenuAction::PatientChange};
    for (const int page : {0, 1, 2}) {
        EXPECT_EQ(frames[mainwindow::menuFrameOfPage(page)], six) << "page " << page;
    }
    // Frame 0 holds the open/close item alone, so none of the three pages may map to it.
    EXPECT_EQ(frames[0], std::multiset<MenuAction>{MenuAction::OpenClose});
}

TEST(MenuItems, LiveTestStatesFromTheStartButtonCaption) {
    struct Case {
        const char* caption;
        bool busy;
        bool monitored;
    };
    // Half-width spaces around a caption are ignored, but a leading full-width space makes 測定中
    // neither busy nor monitored. 歩行開始 and 終 了 are busy without being monitored.
    const Case cases[] = {
        {"開 始", false, false},   {"接続中", true, true},     {"測定開始", true, true},
        {"歩行開始", true, false}, {"測定中", true, true},     {"終 了", true, false},
        {" 測定中  ", true, true}, {"　測定中", false, false}, {"", false, false},
    };
    for (const Case& c : cases) {
        const QString caption = QString::fromUtf8(c.caption);
        EXPECT_EQ(mainwindow::liveTestBusy(caption), c.busy) << c.caption;
        EXPECT_EQ(mainwindow::liveTestMonitored(caption), c.monitored) << c.caption;
    }
}
