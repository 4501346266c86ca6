#include <gtest/gtest.h>

#include <functional>

#include "MainWindowSupport.h"
#include "mainwindow/Form2.h"

namespace {

constexpr std::uint32_t kChosen = 8421631;
constexpr std::uint32_t kHover = 0xE0E0E0;
constexpr std::uint32_t kFace = platform::syscolor::kButtonFace;

using testsupport::loadMainWindow;

}  // namespace

TEST(HoverLooks, MenuItemsShowTheHoverAndKeepTheSelection) {
    Form2& f = loadMainWindow();
    platform::SSPanel& item = f.SSPanel2[13];
    emit item.MouseEnter();
    EXPECT_EQ(item.bevelOuter(), 1);
    EXPECT_TRUE(item.highlight());
    emit item.MouseLeave();
    EXPECT_EQ(item.bevelOuter(), 2);
    EXPECT_FALSE(item.highlight());

    // A chosen item keeps its look when the pointer leaves it, until it is pointed at again.
    item.setForeColor(kChosen);
    item.setHighlight(true);
    emit item.MouseLeave();
    EXPECT_TRUE(item.highlight());
    emit item.MouseEnter();
    emit item.MouseLeave();
    EXPECT_EQ(item.foreColor(), 0u);
    EXPECT_FALSE(item.highlight());
}

TEST(HoverLooks, BlankAndPatientItemsUseTheInnerBevel) {
    Form2& f = loadMainWindow();
    for (const int i : {5, 6}) {
        platform::SSPanel& item = f.SSPanel2[i];
        emit item.MouseEnter();
        EXPECT_EQ(item.bevelInner(), 2) << i;
        EXPECT_EQ(item.bevelOuter(), 2) << i;
        EXPECT_FALSE(item.highlight()) << i;
        emit item.MouseLeave();
        EXPECT_EQ(item.bevelInner(), 1) << i;
    }
}

TEST(HoverLooks, PageFramesResetTheFirstPageItemsAndTheMainTabs) {
    Form2& f = loadMainWindow();
    for (platform::SSFrame* page : {f.SSFrame1, f.SSFrame2, f.SSFrame4}) {
        for (const int i : {1, 7}) {
            f.SSPanel2[i].setBevelOuter(1);
            f.SSPanel2[i].setForeColor(kChosen);
            f.SSPanel2[i].setHighlight(true);
        }
        f.SSPanel10[2].setBevelOuter(1);
        emit page->MouseMove(0, 0, 0, 0);
        EXPECT_EQ(f.SSPanel2[1].bevelOuter(), 2);
        EXPECT_EQ(f.SSPanel2[1].foreColor(), 0u);
        EXPECT_FALSE(f.SSPanel2[1].highlight());
        EXPECT_EQ(f.SSPanel10[2].bevelOuter(), 2);
        EXPECT_EQ(f.SSPanel2[7].foreColor(), kChosen) << "other pages' items are left alone";
        EXPECT_TRUE(f.SSPanel2[7].highlight());
    }
}

TEST(HoverLooks, CommandButtonsTurnGreyAndTheTestDataTabsRestoreThem) {
    Form2& f = loadMainWindow();
    std::vector<platform::CommandButton*> buttons = {f.Command1, f.Command11,    f.Command14,
                                                     f.Command5, &f.Command4[0], &f.Command4[1]};
    for (platform::CommandButton* button : buttons) {
        emit button->MouseMove(0, 0, 0, 0);
        EXPECT_EQ(button->backColor(), kHover) << button->caption().toStdString();
    }
    emit f.SSTab4->MouseMove(0, 0, 0, 0);
    for (platform::CommandButton* button : buttons) {
        EXPECT_EQ(button->backColor(), kFace) << button->caption().toStdString();
    }
}

TEST(HoverLooks, FramesRestoreTheButtonsInsideThem) {
    struct Case {
        const char* frame;
        std::function<void(Form2&)> move;
        std::function<bool(Form2&)> restored;
    };
    const Case cases[] = {
        {"Frame1", [](Form2& f) { emit f.Frame1[14].MouseMove(0, 0, 0, 0); },
         [](Form2& f) {
             return f.SSPanel17[0].backColor() == kFace && f.SSCommand30[0].backColor() == kFace &&
                    f.SSCommand30[1].backColor() == kFace;
         }},
        {"Frame10", [](Form2& f) { emit f.Frame10->MouseMove(0, 0, 0, 0); },
         [](Form2& f) { return f.Label59[2].backColor() == kFace; }},
        {"Frame16", [](Form2& f) { emit f.Frame16[1].MouseMove(0, 0, 0, 0); },
         [](Form2& f) { return f.SSPanel12->bevelOuter() == 2 && f.SSPanel18->bevelOuter() == 2; }},
        {"Frame23", [](Form2& f) { emit f.Frame23[8].MouseMove(0, 0, 0, 0); },
         [](Form2& f) {
             return f.Command6->backColor() == kFace && f.SSCommand11->backColor() == kFace &&
                    f.SSCommand3[0].backColor() == kFace && f.Command10[2].backColor() == kFace &&
                    f.Command9[0].backColor() == kFace && f.Command9[3].backColor() == 0xC0E0FF;
         }},
        {"Frame4", [](Form2& f) { emit f.Frame4->MouseMove(0, 0, 0, 0); },
         [](Form2& f) {
             return f.SSPanel16[0].bevelOuter() == 2 && f.SSPanel16[2].bevelOuter() == 2;
         }},
    };
    Form2& f = loadMainWindow();
    for (const Case& c : cases) {
        for (platform::SSPanel* panel :
             {&f.SSPanel17[0], f.SSPanel12, f.SSPanel18, &f.SSPanel16[0], &f.SSPanel16[2]}) {
            panel->setBackColor(kHover);
            panel->setBevelOuter(1);
        }
        for (platform::SSCommand* button :
             {&f.SSCommand30[0], &f.SSCommand30[1], f.SSCommand11, &f.SSCommand3[0]}) {
            button->setBackColor(kHover);
        }
        for (platform::CommandButton* button :
             {f.Command6, &f.Command10[2], &f.Command9[0], &f.Command9[3]}) {
            button->setBackColor(kHover);
        }
        f.Label59[2].setBackColor(kHover);
        EXPECT_FALSE(c.restored(f)) << c.frame;
        c.move(f);
        EXPECT_TRUE(c.restored(f)) << c.frame;
    }
}
