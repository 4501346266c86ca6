/*
 * Clicks, types and hovers on the main window's test-data page and checks how its frames open and
 * fold, how the diagnosis reset shortens its text and when the help icon answers. Each test first
 * calls the helper that loads the window, marks a test as loaded and brings the page forward.
 * Globals carry input and results between test and window, so a test sets those it depends on
 * before the click. Sizes are in twips, 15 to a pixel at 96 dpi, hence the tolerance of 15 where a
 * factor gives a broken pixel count.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <vector>

#include "MainWindowSupport.h"
#include "Reachability.h"
#include "ScreenPress.h"
#include "common/MainWindowGlobals.h"
#include "common/SettingsGlobals.h"
#include "common/WindowRequests.h"
#include "graphs/GraphPanel.h"
#include "help/Form3.h"
#include "mainwindow/Form2.h"
#include "mainwindow/TestDataPage.h"
#include "platform/Beep.h"

namespace {

using testsupport::click;
using testsupport::loadMainWindow;
using testsupport::pressKey;
using testsupport::typeInto;
using testsupport::typeText;

struct Geometry {
    int left, top, width, height;
    bool operator==(const Geometry&) const = default;
};

Geometry geometryOf(const platform::Frame& frame) {
    return {frame.leftTwips(), frame.topTwips(), frame.widthTwips(), frame.heightTwips()};
}

// The main window shown on its test-data page, as the operator opens it with its tab button.
Form2& shownTestDataPage() {
    Form2& f = loadMainWindow();
    // The page opens for a chosen test; its fields are taken as they stand.
    f.Label59[7].setCaption("sample.KPF");
    g_Test_File_Loaded = 1;
    f.testData().Check_Set();
    f.show();
    f.activateWindow();
    // EXPECT rather than ASSERT, because ASSERT returns without a value and this function returns
    // a reference. The wait comes before the click because children of a window not yet shown
    // count as invisible.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&f));
    EXPECT_TRUE(click(f.SSPanel10[2]));
    // The test screen is narrower than the window: the window stands so that the right-hand
    // frames of the page lie on the screen.
    f.move(-300, 0);
    // isVisible is true only when all parents are shown too, so this also proves that the page
    // came to the front.
    EXPECT_TRUE(f.Frame24[5].isVisible());
    return f;
}

}  // namespace

TEST(PanelToggles, FoldFramesOpenByTheirFactorAndFoldBack) {
    struct Case {
        const char* name;
        platform::CommandButton* Form2::*button;
        // A pointer to member cannot name one element of an array such as Frame48[0], so the frame
        // comes from a function; a lambda without captures converts to it.
        platform::Frame& (*frame)(Form2&);
        double factor;
    };
    const Case cases[] = {
        {"rest start times", &Form2::Command11,
         [](Form2& f) -> platform::Frame& { return f.Frame48[0]; }, 4.5},
        {"blood pressure", &Form2::Command14,
         [](Form2& f) -> platform::Frame& { return f.Frame24[5]; }, 2.8},
    };
    Form2& f = shownTestDataPage();
    const int foldedHeight = f.Frame19[1].heightTwips();
    for (const Case& c : cases) {
        platform::Frame& frame = c.frame(f);
        const Geometry start = geometryOf(frame);
        EXPECT_EQ(start.height, foldedHeight) << c.name << " opens folded";
        EXPECT_TRUE(click(*(f.*c.button))) << c.name;
        // With a folded height of 720, 2.8 gives 2016 twips, which is 134.4 pixels, so the frame
        // can only come near it; 4.5 gives 3240, exactly 216 pixels.
        EXPECT_NEAR(frame.heightTwips(), c.factor * foldedHeight, 15) << c.name;
        EXPECT_TRUE(click(*(f.*c.button))) << c.name;
        // Left, top and width are compared as well, so a frame that folds to the right height but
        // in another place fails.
        EXPECT_EQ(geometryOf(frame), start) << c.name;
    }
}

// A folded frame shows the rows its height holds; the others come back when it opens, so no
// box is drawn cut off at the frame's edge.
TEST(PanelToggles, FoldedBloodPressuresShowTheRowBeforeTheWalkOnly) {
    Form2& f = shownTestDataPage();
    // Reads the boxes anew at each call, so the same lambda serves before, between and after the
    // clicks.
    const auto shownRows = [&f] {
        std::vector<bool> shown;
        for (int box = 0; box <= 5; ++box) {
            shown.push_back(f.testData().Text12[box].isVisible());
        }
        return shown;
    };
    const std::vector<bool> beforeOnly = {true, true, false, false, false, false};
    EXPECT_EQ(shownRows(), beforeOnly);
    EXPECT_TRUE(click(*f.Command14));
    EXPECT_EQ(shownRows(), std::vector<bool>(6, true));
    EXPECT_TRUE(typeInto(f.testData().Text12[4], "120"));
    EXPECT_EQ(f.testData().Text12[4].text(), "120");
    EXPECT_TRUE(click(*f.Command14));
    EXPECT_EQ(shownRows(), beforeOnly);
    EXPECT_EQ(f.testData().Text12[4].text(), "120") << "folding keeps what was typed";
    // The check covers the whole window, but only findings that name the blood pressure controls
    // count here.
    for (const reach::Finding& finding : reach::checkWindow(f)) {
        EXPECT_FALSE(finding.control.contains("血圧値"))
            << finding.control.toStdString() << " " << finding.problem.toStdString();
    }
}

// Enter in the last box before the walk goes on to the box during the walk, opening the folded
// frame so that the box is there to type into.
TEST(PanelToggles, EnterIntoAFoldedBloodPressureOpensItsFrame) {
    Form2& f = shownTestDataPage();
    const int foldedHeight = f.Frame19[1].heightTwips();
    EXPECT_TRUE(typeInto(f.testData().Text12[1], "70"));
    pressKey(Qt::Key_Return);
    EXPECT_NEAR(f.Frame24[5].heightTwips(), 2.8 * foldedHeight, 15);
    EXPECT_TRUE(testsupport::hasFocus(f.testData().Text12[2]));
    // typeText names no box: the text goes wherever the focus is, so finding it in box 2 confirms
    // that Enter moved the focus.
    typeText("130");
    EXPECT_EQ(f.testData().Text12[2].text(), "130");
}

TEST(PanelToggles, CommentFrameOpensOverThePageAndFoldsBackIntoItsRow) {
    Form2& f = shownTestDataPage();
    platform::Frame& comment = f.Frame48[2];
    const Geometry start = geometryOf(comment);
    EXPECT_EQ(start, (Geometry{10320, 1605, 3975, 720})) << "design geometry in whole pixels";
    EXPECT_FALSE(f.testData().Text3[0].isVisible())
        << "a folded comment frame shows its caption only";

    EXPECT_TRUE(click(*f.Command5));
    EXPECT_EQ(geometryOf(comment),
              (Geometry{f.Frame23[1].leftTwips(), f.Frame46[0].topTwips(),
                        f.Frame23[1].widthTwips(), f.Frame23[3].heightTwips()}));
    // The right edge stays put: 10320 + 3975 folded and 4440 + 9855 open both give 14295. The top
    // stays at 1605, so the frame grows to the left and downwards.
    EXPECT_EQ(geometryOf(comment), (Geometry{4440, 1605, 9855, 5280}));
    // 0.96 of the open frame's width of 9855; the button's left edge below is 0.93 of it.
    EXPECT_NEAR(f.testData().Text3[0].widthTwips(), 9460.8, 15);
    EXPECT_NEAR(f.Command5->leftTwips(), 9165.15, 15);
    EXPECT_TRUE(typeInto(f.testData().Text3[0], "dyspnoea 3"));
    EXPECT_EQ(f.testData().Text3[0].text(), "dyspnoea 3");

    EXPECT_TRUE(click(*f.Command5));
    EXPECT_EQ(geometryOf(comment), start);
    EXPECT_EQ(f.Command5->leftTwips(), f.Command11->leftTwips());
    EXPECT_FALSE(f.testData().Text3[0].isVisible());
}

TEST(PanelToggles, TestItemsButtonFoldsNothing) {
    Form2& f = shownTestDataPage();
    const Geometry items = geometryOf(f.Frame48[1]);
    // ASSERT, since the frame would also be unchanged if the click had never arrived.
    ASSERT_TRUE(click(*f.Command1));
    EXPECT_EQ(geometryOf(f.Frame48[1]), items);
}

TEST(PanelToggles, DiagnosisResetDropsTheLastChosenName) {
    Form2& f = shownTestDataPage();
    f.testData().Combo15->setText("喘息  COPD  肺線維症");
    g_Diagnosis_Text = "  喘息  COPD  肺線維症";
    ASSERT_TRUE(click(f.testData().Command4[0]));
    EXPECT_EQ(f.testData().Combo15->text(), "喘息  COPD  ");
    // The box keeps the two blanks after the remaining name, while the global loses the blanks at
    // both ends.
    EXPECT_EQ(g_Diagnosis_Text, "喘息  COPD");

    // A chosen name with a blank in it goes whole, and the name before it stays whole.
    f.testData().Combo15->setText("気管支 喘息  COPD 重症");
    ASSERT_TRUE(click(f.testData().Command4[0]));
    EXPECT_EQ(f.testData().Combo15->text(), "気管支 喘息  ");
    // The global still held the names of the first case before this click, so the new value must
    // come from the box.
    EXPECT_EQ(g_Diagnosis_Text, "気管支 喘息");

    // With nothing left to remove, the click must still empty the global, which holds a name from
    // the step before.
    f.testData().Combo15->setText("");
    ASSERT_TRUE(click(f.testData().Command4[0]));
    EXPECT_EQ(f.testData().Combo15->text(), "");
    EXPECT_EQ(g_Diagnosis_Text, "");
}

TEST(PanelToggles, HelpIconOpensThePageOfTheShownScreen) {
    Form2& f = shownTestDataPage();
    g_Help_Sub_Page = 3;
    f.Frame4->setVisible(false);
    // This caption has no seconds, so the rule around the walk start does not refuse the click.
    f.graph().Label19[12].setCaption("歩行開始 ：");
    ASSERT_TRUE(click(*f.Image1));
    ASSERT_TRUE(Forms::Form3_Loaded());
    EXPECT_TRUE(Forms::Form3().Timer1->enabled());
    EXPECT_EQ(g_Help_Page, 2);
    EXPECT_EQ(g_Help_Heading, "歩行テストデータ表示");
    EXPECT_EQ(g_Help_Sub_Page, 3) << "the sub-topic stays the chosen main tab";

    // Kept only to compare addresses; the form behind it is not used after the second click.
    Form3* first = &Forms::Form3();
    f.Frame4->setVisible(true);
    ASSERT_TRUE(click(*f.Image1));
    EXPECT_NE(&Forms::Form3(), first) << "the help opens freshly loaded each time";
    EXPECT_EQ(g_Help_Page, 6);
    EXPECT_EQ(g_Help_Heading, "歩行テストリアルタイム測定");
}

TEST(PanelToggles, HelpIconRefusedAroundTheWalkStart) {
    Form2& f = shownTestDataPage();
    platform::BeepRecorder beeps;
    // Starts at a value that an opened help page would overwrite, so 0 afterwards shows that the
    // refusal came before the page was chosen.
    g_Help_Page = 0;
    f.graph().Label19[12].setCaption(" 歩行開始まで ： 02分03秒");
    // Taken off first, so that the border found after the refused click must have been put back by
    // it.
    f.Image1->setBorderStyle(platform::Image::NoBorder);
    ASSERT_TRUE(click(*f.Image1));
    EXPECT_EQ(beeps.count(), 1);
    EXPECT_FALSE(Forms::Form3_Loaded());
    EXPECT_EQ(g_Help_Page, 0);
    EXPECT_EQ(f.Image1->borderStyle(), platform::Image::FixedSingle);

    f.graph().Label19[12].setCaption(" 歩行開始まで ： 02分06秒");
    ASSERT_TRUE(click(*f.Image1));
    // The recorder counts on from the refused click, so 1 means that the accepted one made no
    // beep.
    EXPECT_EQ(beeps.count(), 1);
    EXPECT_TRUE(Forms::Form3().Timer1->enabled());
}

TEST(PanelToggles, HelpIconBorderFollowsTheMouse) {
    Form2& f = shownTestDataPage();
    ASSERT_TRUE(testsupport::hover(*f.Image1));
    EXPECT_EQ(f.Image1->borderStyle(), platform::Image::NoBorder);
    // Sent to the window itself, not to the icon, as when the pointer has left the icon. sendEvent
    // returns only after the event is handled, so the border can be checked at once.
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(&f, &move);
    EXPECT_EQ(f.Image1->borderStyle(), platform::Image::FixedSingle);
}
