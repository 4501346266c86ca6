/*
 * Moves the pointer over menu items, buttons and the bare ground of frames, and checks which looks
 * change and which are put back. A control takes its hover look when pointed at and returns to
 * rest when the pointer comes to a neighbour or to the ground around it. Where a frame's reset is
 * tested, the controls are first given the wrong look by hand, so that the reset alone can explain
 * the right one afterwards. shownOn() and openMenu() bring the window to the page and menu that a
 * test starts from.
 */
#include <gtest/gtest.h>

#include <functional>

#include "GroundPress.h"
#include "MainWindowSupport.h"
#include "ScreenPress.h"
#include "TabPress.h"
#include "graphs/GraphPanel.h"
#include "live/LivePanel.h"
#include "mainwindow/ComparePanel.h"
#include "mainwindow/Form2.h"
#include "mainwindow/HistoryPage.h"
#include "mainwindow/TestDataPage.h"

namespace {

// The tests give an item this text colour by hand to mark it as chosen. A reset returns the text
// colour to 0.
constexpr std::uint32_t kChosen = 8421631;
constexpr std::uint32_t kHover = 0xE0E0E0;
constexpr std::uint32_t kFace = platform::syscolor::kButtonFace;

using testsupport::hover;
using testsupport::hoverGround;

// The main tab buttons' pages: evaluation, graph, test data (on the evaluation page's place),
// history.
enum TabButton { kEvaluation = 0, kGraph = 1, kTestData = 2, kHistory = 3 };

// The main window on the screen with a test file shown, on the page a main tab button opens.
Form2& shownOn(TabButton button) {
    Form2& f = testsupport::loadMainWindow();
    // The caption this button has by design, put back in case an earlier test changed it.
    f.live().SSCommand2->setCaption("開 始");
    // With no file the shown window sends every page to the list.
    f.Label59[7].setCaption("a.KPF");
    f.showForm(false);
    // The click needs the window on the screen, so it follows showForm(). EXPECT is used because a
    // fatal assertion can only stand in a function returning void, and this one returns the form.
    EXPECT_TRUE(testsupport::click(f.SSPanel10[button]));
    return f;
}

// Opens the menu of the shown page with its button.
void openMenu(Form2& f) {
    ASSERT_TRUE(testsupport::click(f.SSPanel2[2]));
    // Each page has its own menu frame, found by its tab number: tab 0 opens Frame9[4] and tab 2
    // opens Frame9[6].
    ASSERT_TRUE(f.Frame9[4 + f.SSTab1->tab()].isVisible());
}

}  // namespace

// An outer bevel of 1 with the highlight on is the pointed look, 2 without it the look at rest.
// The neighbouring item serves as the place the pointer leaves to.
TEST(HoverLooks, MenuItemsShowTheHoverAndKeepTheSelection) {
    Form2& f = shownOn(kHistory);
    openMenu(f);
    platform::SSPanel& item = f.SSPanel2[13];
    platform::SSPanel& beside = f.SSPanel2[14];
    ASSERT_TRUE(hover(item));
    EXPECT_EQ(item.bevelOuter(), 1);
    EXPECT_TRUE(item.highlight());
    ASSERT_TRUE(hover(beside));
    EXPECT_EQ(item.bevelOuter(), 2);
    EXPECT_FALSE(item.highlight());

    // A chosen item keeps its look when the pointer leaves it, until it is pointed at again.
    ASSERT_TRUE(hover(item));
    // Text colour and highlight together make the chosen look. The first move away keeps the
    // highlight; after the item has been pointed at again, the next move away clears both.
    item.setForeColor(kChosen);
    item.setHighlight(true);
    ASSERT_TRUE(hover(beside));
    EXPECT_TRUE(item.highlight());
    ASSERT_TRUE(hover(item));
    ASSERT_TRUE(hover(beside));
    EXPECT_EQ(item.foreColor(), 0u);
    EXPECT_FALSE(item.highlight());
}

// On these two items the inner bevel carries the hover, going from 1 to 2 and back, while the
// outer one stays at 2 and no highlight appears.
TEST(HoverLooks, BlankAndPatientItemsUseTheInnerBevel) {
    Form2& f = shownOn(kEvaluation);
    openMenu(f);
    for (const int i : {5, 6}) {
        platform::SSPanel& item = f.SSPanel2[i];
        ASSERT_TRUE(hover(item));
        EXPECT_EQ(item.bevelInner(), 2) << i;
        EXPECT_EQ(item.bevelOuter(), 2) << i;
        EXPECT_FALSE(item.highlight()) << i;
        ASSERT_TRUE(hover(f.SSPanel2[4]));
        EXPECT_EQ(item.bevelInner(), 1) << i;
    }
}

TEST(HoverLooks, PageFramesResetTheFirstPageItemsAndTheMainTabs) {
    Form2& f = shownOn(kEvaluation);
    const std::pair<TabButton, platform::SSFrame*> pages[] = {
        {kGraph, f.SSFrame1}, {kHistory, f.SSFrame2}, {kTestData, f.SSFrame4}};
    for (const auto& [button, page] : pages) {
        ASSERT_TRUE(testsupport::click(f.SSPanel10[button]));
        // Items 1 and 7 get the same look, but only item 1 belongs to the first page's menu and
        // may be reset. This is done anew for each page, as the round before has already reset
        // item 1.
        for (const int i : {1, 7}) {
            f.SSPanel2[i].setBevelOuter(1);
            f.SSPanel2[i].setForeColor(kChosen);
            f.SSPanel2[i].setHighlight(true);
        }
        // Set after the click on the main tab, so that the click cannot undo it before the frame
        // is tried.
        f.SSPanel10[2].setBevelOuter(1);
        SCOPED_TRACE(button);
        if (page == f.SSFrame4) {
            // Unreachable by the pointer: the evaluation and test-data controls cover all of
            // the first page's frame.
            emit page->MouseMove(0, 0, 0, 0);
        } else {
            testsupport::bringOnScreen(*page);
            ASSERT_TRUE(hoverGround(*page));
        }
        EXPECT_EQ(f.SSPanel2[1].bevelOuter(), 2);
        EXPECT_EQ(f.SSPanel2[1].foreColor(), 0u);
        EXPECT_FALSE(f.SSPanel2[1].highlight());
        EXPECT_EQ(f.SSPanel10[2].bevelOuter(), 2);
        EXPECT_EQ(f.SSPanel2[7].foreColor(), kChosen) << "other pages' items are left alone";
        EXPECT_TRUE(f.SSPanel2[7].highlight());
    }
}

TEST(HoverLooks, CommandButtonsTurnGreyAndTheTestDataTabsRestoreThem) {
    Form2& f = shownOn(kTestData);
    // The buttons are hovered one after another with no check for a reset in between; the ground
    // of SSTab4 then has to restore the whole list at once.
    std::vector<platform::CommandButton*> buttons = {f.Command1,
                                                     f.Command11,
                                                     f.Command14,
                                                     f.Command5,
                                                     &f.testData().Command4[0],
                                                     &f.testData().Command4[1]};
    for (platform::CommandButton* button : buttons) {
        // Some of these buttons may be out of the pointer's reach on the page as opened, and
        // hover() needs the button itself under the pointer.
        testsupport::bringOnScreen(*button);
        ASSERT_TRUE(hover(*button));
        EXPECT_EQ(button->backColor(), kHover) << button->caption().toStdString();
    }
    ASSERT_TRUE(hoverGround(*f.SSTab4));
    for (platform::CommandButton* button : buttons) {
        EXPECT_EQ(button->backColor(), kFace) << button->caption().toStdString();
    }
}

// Runs one table of cases: open the frame, give every listed control the wrong look, move the
// pointer to the frame's ground and ask whether the frame's own controls are at rest.
TEST(HoverLooks, FramesRestoreTheButtonsInsideThem) {
    struct Case {
        const char* frame;
        // Brings the frame on the screen as the clinician comes to it.
        std::function<void(Form2&)> open;
        // The lambdas below spell out the type QWidget&. Without it they would return a widget by
        // value, and widgets cannot be copied.
        std::function<QWidget&(Form2&)> frameOf;
        std::function<bool(Form2&)> restored;
    };
    // Builds the opening step for frames that need no more than a press on a main tab button.
    const auto on = [](TabButton button) {
        return [button](Form2& f) { ASSERT_TRUE(testsupport::click(f.SSPanel10[button])); };
    };
    const Case cases[] = {
        {"Frame1", on(kHistory), [](Form2& f) -> QWidget& { return f.Frame1[14]; },
         [](Form2& f) {
             return f.history().SSPanel17[0].backColor() == kFace &&
                    f.live().SSCommand30[0].backColor() == kFace &&
                    f.live().SSCommand30[1].backColor() == kFace;
         }},
        {"Frame10", on(kHistory), [](Form2& f) -> QWidget& { return *f.history().Frame10; },
         [](Form2& f) { return f.Label59[2].backColor() == kFace; }},
        {"Frame16",
         [](Form2& f) {
             // The graph page has to be open before SSTab3, which lies on it, can be pressed.
             ASSERT_TRUE(testsupport::click(f.SSPanel10[kGraph]));
             ASSERT_TRUE(testsupport::pressTab(*f.SSTab3, 2));
         },
         // The normal scale's frame: the legs' frame takes its place only in the legs mode.
         [](Form2& f) -> QWidget& { return f.testData().Frame16[0]; },
         [](Form2& f) {
             return f.testData().SSPanel12->bevelOuter() == 2 &&
                    f.testData().SSPanel18->bevelOuter() == 2;
         }},
        // The recovery page's edit panel.
        {"Frame23",
         [](Form2& f) {
             ASSERT_TRUE(testsupport::click(f.SSPanel10[kGraph]));
             ASSERT_TRUE(testsupport::pressTab(*f.SSTab3, 3));
             // Open for an edit, as the recovery edit leaves it: a disabled panel hears no
             // pointer.
             f.Frame23[8].setEnabled(true);
         },
         [](Form2& f) -> QWidget& { return f.Frame23[8]; },
         [](Form2& f) {
             // The controls checked here come from several panels of the window. The last one,
             // Command9[3], rests in a colour of its own, 0xC0E0FF, not in the button face.
             return f.graph().Command6->backColor() == kFace && f.graph().SSCommand11->backColor() == kFace &&
                    f.testData().SSCommand3[0].backColor() == kFace &&
                    f.testData().Command10[2].backColor() == kFace &&
                    f.compare().Command9[0].backColor() == kFace &&
                    f.compare().Command9[3].backColor() == 0xC0E0FF;
         }},
        // The live screen, as the launcher's live entry opens it over the graph page.
        {"Frame4",
         [](Form2& f) {
             ASSERT_TRUE(testsupport::click(f.SSPanel10[kGraph]));
             // Nothing hides this frame again, and it lies over the graph page, so the case stands
             // last in the table.
             f.Frame4->setVisible(true);
         },
         [](Form2& f) -> QWidget& { return *f.Frame4; },
         [](Form2& f) {
             return f.live().SSPanel16[0].bevelOuter() == 2 &&
                    f.live().SSPanel16[2].bevelOuter() == 2;
         }},
    };
    Form2& f = shownOn(kEvaluation);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frame);
        c.open(f);
        // The controls of all cases are changed each time, after open(), so that nothing the
        // opening did to the looks counts. Panels get both colour and bevel, since some cases
        // check the one and some the other: SSPanel17[0] by colour, SSPanel12 by bevel.
        for (platform::SSPanel* panel :
             {&f.history().SSPanel17[0], f.testData().SSPanel12, f.testData().SSPanel18,
              &f.live().SSPanel16[0], &f.live().SSPanel16[2]}) {
            panel->setBackColor(kHover);
            panel->setBevelOuter(1);
        }
        for (platform::SSCommand* button : {&f.live().SSCommand30[0], &f.live().SSCommand30[1],
                                            f.graph().SSCommand11, &f.testData().SSCommand3[0]}) {
            button->setBackColor(kHover);
        }
        for (platform::CommandButton* button :
             {f.graph().Command6, &f.testData().Command10[2], &f.compare().Command9[0],
              &f.compare().Command9[3]}) {
            button->setBackColor(kHover);
        }
        f.Label59[2].setBackColor(kHover);
        // Guards the case itself: if its controls already counted as restored here, the check
        // after the hover would pass even with a frame that resets nothing.
        EXPECT_FALSE(c.restored(f)) << c.frame;
        testsupport::bringOnScreen(c.frameOf(f));
        ASSERT_TRUE(hoverGround(c.frameOf(f)));
        EXPECT_TRUE(c.restored(f)) << c.frame;
    }
}
