/*
 * Drives the help window through its real form object and checks what it writes, how it is sized
 * and how its index reacts. Two tests hand a small made-up page straight to Help_View; the others
 * go through requestHelp, which fills the three request globals and starts the opening timer, and
 * then run their checks inside whileHelpShown while the window is up. Time comes from a virtual
 * clock, so delayed effects such as click feedback or the redraw after a resize show only once a
 * test advances it. The request globals outlive a window, so each test sets the ones it depends
 * on.
 */
#include <gtest/gtest.h>

#include <QTest>
#include <cmath>

#include "HelpWindowSupport.h"
#include "common/ScreenModeState.h"
#include "common/WindowRequests.h"
#include "help/Form3.h"
#include "help/HelpPages.h"
#include "platform/Beep.h"
#include "platform/Colors.h"
#include "platform/Twips.h"

namespace {

using helptest::helpClock;
using helptest::whileHelpShown;

// Colours hold blue in the high byte and red in the low one, so 0xFF0000 is pure blue and 0xC0 a
// dark red. The same blue marks page titles and the headings of the index.
constexpr std::uint32_t kHeadingBlue = 0xFF0000;
constexpr std::uint32_t kIndexOpenCaption = 0xC0;
// One pixel of rounding, in twips.
constexpr int kHelpPixel = 15;

// A page of one sub-topic (0): a title, an item heading, an empty line and body text.
help::HelpPage windowTestPage(bool hidesView = true, int forcedSubPage = -1) {
    help::HelpSubTopic topic;
    topic.subPage = 0;
    topic.suffix = QStringLiteral(" ・［ 例 ］");
    topic.lines = {QString(), QStringLiteral("★★★ 例 ★★★"), QString(), QStringLiteral("■項目"),
                   QStringLiteral("本文")};
    // Both lists hold zero-based positions in topic.lines: 1 is the title and 3 the item heading.
    topic.titleLines = {1};
    topic.emphasisLines = {3};
    topic.heightFactor = 0.2;
    help::HelpPage page;
    page.subTopics = {topic};
    page.hidesView = hidesView;
    // -1 forces nothing, so a request for sub-page 7 finds no topic here. With 0, the same request
    // shows topic 0 instead.
    page.forcedSubPage = forcedSubPage;
    return page;
}

// A request as the windows make it: a fresh help window, the three variables, the opening timer.
void requestHelp(int page, int subPage, const QString& heading) {
    // An open window has already shown its page, so it is dropped and the access below starts a
    // fresh one.
    if (Forms::Form3_Loaded()) {
        Forms::Form3().unload();
    }
    g_Help_Heading = heading;
    g_Help_Page = page;
    g_Help_Sub_Page = subPage;
    // The timer is started last, so the three variables are in place when it fires.
    Forms::Form3().Timer1->setEnabled(true);
}

class Form3Window : public testing::Test {
protected:
    // Puts back mode 1 before each test, since the scaled-mode test leaves 0 behind.
    void SetUp() override { g_Screen_Mode = 1; }
};

TEST_F(Form3Window, APageIsWrittenStyledAndSized) {
    Form3& f = Forms::Form3();
    // Help_View is called here without a request or the opening timer, so the flag is set by hand
    // to the value it has in a window that has shown its page.
    f.m_Page_Shown = 1;
    g_Help_Heading = QStringLiteral("見出し");
    g_Help_Sub_Page = 0;
    f.Help_View(windowTestPage());

    EXPECT_EQ(f.SSPanel1->caption(), QStringLiteral("見出し ・［ 例 ］"));
    // The form itself is never shown in this test, so isVisible would be false whatever Help_View
    // did; isVisibleTo asks whether the view would appear along with the form.
    EXPECT_TRUE(f.VSViewPort1->isVisibleTo(&f));
    const int viewWidth = f.VSViewPort1->widthTwips();
    struct Expect {
        int line;
        const char* caption;
        std::uint32_t colour;
        bool bold;
        int top;
        int width;
    };
    const Expect lines[] = {
        {0, "", 0xFFFFFF, false, 250, 100},
        {1, "★★★ 例 ★★★", kHeadingBlue, true, 800, viewWidth},
        {2, "", 0xFFFFFF, false, 1200, 100},
        {3, "■項目", platform::syscolor::kButtonText, true, 1600, viewWidth},
        {4, "本文", 0x404040, false, 2000, viewWidth},
        {5, "END", 0x404040, false, 2400, viewWidth},
        {6, "", 0xFFFFFF, false, 2800, 100},
    };
    for (const Expect& e : lines) {
        const platform::Label& line = f.Label1[e.line];
        EXPECT_EQ(line.caption(), QString::fromUtf8(e.caption)) << "line " << e.line;
        EXPECT_EQ(line.foreColor(), e.colour) << "line " << e.line;
        EXPECT_EQ(line.fontBold(), e.bold) << "line " << e.line;
        EXPECT_EQ(line.backColor(), 0xFFFFFFu) << "line " << e.line;
        EXPECT_NEAR(line.topTwips(), e.top, kHelpPixel) << "line " << e.line;
        EXPECT_NEAR(line.leftTwips(), 360, kHelpPixel) << "line " << e.line;
        EXPECT_NEAR(line.widthTwips(), e.width, kHelpPixel) << "line " << e.line;
        EXPECT_NEAR(line.heightTwips(), 400, kHelpPixel) << "line " << e.line;
        EXPECT_TRUE(line.isVisibleTo(&f)) << "line " << e.line;
    }
    // The scroll height is not simply the end of the text, which is 2800 + 400 = 3200 twips.
    EXPECT_NEAR(f.VSViewPort1->scrollHeight(), 14320, kHelpPixel);
    EXPECT_EQ(f.VSViewPort1->scrollWidth(), viewWidth);
}

// An unknown sub-page empties the lines and hides the view; the looks of the page before stay.
// A page that keeps its view leaves it shown; a forcing page shows its own topic.
TEST_F(Form3Window, UnknownSubPagesEmptyThePageAndForcedOnesShowTheirTopic) {
    Form3& f = Forms::Form3();
    f.m_Page_Shown = 1;
    g_Help_Heading = QStringLiteral("見出し");
    g_Help_Sub_Page = 0;
    f.Help_View(windowTestPage());

    g_Help_Heading = QStringLiteral("別");
    // The page's only topic is 0, so nothing matches 7 and the heading stands without a suffix.
    g_Help_Sub_Page = 7;
    f.Help_View(windowTestPage());
    EXPECT_EQ(f.SSPanel1->caption(), QStringLiteral("別"));
    EXPECT_FALSE(f.VSViewPort1->isVisibleTo(&f));
    EXPECT_EQ(f.VSViewPort1->scrollHeight(), 0);
    for (int n = 0; n < help::kHelpLineCount; ++n) {
        EXPECT_TRUE(f.Label1[n].caption().isEmpty()) << "line " << n;
    }
    EXPECT_FALSE(f.Label1[1].fontBold());
    EXPECT_EQ(f.Label1[1].foreColor(), kHeadingBlue) << "the colour of the page before";

    // The call before hid the view, so it is shown by hand; otherwise a page that leaves the view
    // alone could not be told from one that hides it.
    f.VSViewPort1->setVisible(true);
    f.Help_View(windowTestPage(false));
    EXPECT_TRUE(f.VSViewPort1->isVisibleTo(&f));

    // The sub-page is still 7 here. Forcing also writes the global back to 0, not just the text on
    // screen.
    f.Help_View(windowTestPage(true, 0));
    EXPECT_EQ(g_Help_Sub_Page, 0);
    EXPECT_EQ(f.SSPanel1->caption(), QStringLiteral("別 ・［ 例 ］"));
    EXPECT_EQ(f.Label1[5].caption(), QStringLiteral("END"));
}

TEST_F(Form3Window, AnUnknownPageShowsEmptyLinesUnderAnEmptyHeading) {
    platform::VirtualClock& clock = helpClock();
    // The heading is not empty on purpose: the panel must stay blank although the request carried
    // a text.
    requestHelp(99, 0, QStringLiteral("何か"));
    const bool shown = whileHelpShown(clock, [](Form3& f) {
        EXPECT_EQ(f.m_Page_Shown, 1);
        EXPECT_TRUE(f.SSPanel1->caption().isEmpty());
        for (int n = 0; n < help::kHelpLineCount; ++n) {
            EXPECT_TRUE(f.Label1[n].caption().isEmpty()) << "line " << n;
            EXPECT_EQ(f.Label1[n].foreColor(), 0xFFFFFFu) << "line " << n;
        }
    });
    // The checks above sit in a callback, so without this one the test would pass if the window
    // never opened.
    EXPECT_TRUE(shown);
    EXPECT_EQ(g_RT_Skip_Activate, 1) << "closed by its close button";
    EXPECT_FALSE(Forms::Form3_Loaded());
}

// The scaled mode sizes the window by the screen's height, whatever its width, and stands it
// near the left edge a little below the middle.
TEST_F(Form3Window, ScaledModeFollowsTheScreenHeight) {
    platform::VirtualClock& clock = helpClock();
    g_Screen_Mode = 0;
    requestHelp(99, 0, QString());
    const int sw = platform::screenWidthTwips();
    const int sh = platform::screenHeightTwips();
    whileHelpShown(clock, [&](Form3& f) {
        // The window is sized before its first show, while the frame is not known yet: the
        // client area takes the asked size and the frame comes on top.
        const QSize frame = f.frameGeometry().size() - f.geometry().size();
        // On a screen of 28800 by 16200 twips the height is 11340 and the width 19278, which puts
        // the left edge at 9522 / 50 = 190 and the top at 4860 / 1.4 = 3471.
        const int height = std::lround(0.7 * sh);
        const int width = std::lround(1.19 * sh);
        EXPECT_NEAR(f.heightTwips(), height, kHelpPixel + platform::pixelsToTwips(frame.height()));
        EXPECT_NEAR(f.widthTwips(), width, kHelpPixel + platform::pixelsToTwips(frame.width()));
        EXPECT_NEAR(f.leftTwips(), (sw - width) / 50, kHelpPixel);
        EXPECT_NEAR(f.topTwips(), (sh - height) / 1.4, kHelpPixel);
        EXPECT_EQ(f.caption(), QStringLiteral("ヘルプリスト"));
    });
}

TEST_F(Form3Window, IndexOpensClosesAndShowsTopicsOnClick) {
    platform::VirtualClock& clock = helpClock();
    requestHelp(99, 0, QString());
    platform::BeepRecorder beeps;
    whileHelpShown(clock, [&](Form3& f) {
        EXPECT_FALSE(f.Frame2->visible());
        ASSERT_TRUE(testsupport::pressInView(f.SSPanel2[1]));
        EXPECT_TRUE(f.Frame2->visible());
        EXPECT_EQ(f.SSPanel2[1].foreColor(), kIndexOpenCaption);
        EXPECT_EQ(f.Label2[6].caption(), QStringLiteral("　Ｎｏ１"));
        EXPECT_EQ(f.Label2[5].foreColor(), kHeadingBlue);
        EXPECT_NEAR(f.Label2[5].topTwips(), 2400, kHelpPixel);

        ASSERT_TRUE(helptest::pressIndexEntry(f, 6));
        EXPECT_EQ(g_Help_Sub_Page, 1);
        EXPECT_EQ(g_Help_Heading, QStringLiteral("メニュー画面 No 1  各項目 "));
        EXPECT_EQ(f.SSPanel1->caption(), g_Help_Heading) << "the menu pages add no suffix";
        EXPECT_EQ(g_Help_Page, 99) << "the index never changes the request's page";
        EXPECT_EQ(f.Label2[6].foreColor(), platform::syscolor::kButtonShadow);
        EXPECT_TRUE(f.Frame2->visible()) << "the index stays open";

        // Entry 6 is still in its feedback colour, so this press must change nothing; the same
        // press works once the clock has moved on by 300.
        ASSERT_TRUE(helptest::pressIndexEntry(f, 7));
        EXPECT_EQ(g_Help_Sub_Page, 1) << "a second click inside the feedback is lost";
        clock.advance(300);
        EXPECT_EQ(f.Label2[6].foreColor(), platform::syscolor::kButtonText);

        ASSERT_TRUE(helptest::pressIndexEntry(f, 7));
        EXPECT_EQ(g_Help_Sub_Page, 2) << "led by ASCII spaces";
        clock.advance(300);

        // A marker text: any entry that wrote a page would replace it.
        f.SSPanel1->setCaption(QStringLiteral("前"));
        // These entries leave page and sub-page alone without a sound, while 74 and 75 below beep
        // once each. The clock is advanced after each press so that no feedback can swallow the
        // next one.
        for (int label : {73, 18, 28}) {
            ASSERT_TRUE(helptest::pressIndexEntry(f, (label)));
            clock.advance(300);
        }
        EXPECT_EQ(f.SSPanel1->caption(), QStringLiteral("前")) << "entries without a topic";
        EXPECT_EQ(g_Help_Sub_Page, 2);
        EXPECT_EQ(beeps.count(), 0);
        ASSERT_TRUE(helptest::pressIndexEntry(f, 74));
        clock.advance(300);
        ASSERT_TRUE(helptest::pressIndexEntry(f, 75));
        EXPECT_EQ(beeps.count(), 2);
        clock.advance(300);

        ASSERT_TRUE(helptest::pressIndexEntry(f, 10));
        EXPECT_EQ(f.Label2[10].foreColor(), kHeadingBlue);
        EXPECT_FALSE(f.Timer3->enabled()) << "a heading gives no feedback";

        ASSERT_TRUE(testsupport::pressInView(f.SSPanel2[1]));
        EXPECT_FALSE(f.Frame2->visible());
        EXPECT_EQ(f.SSPanel2[1].foreColor(), 0u);
    });
}

TEST_F(Form3Window, HoverLightsOneEntryAndAPressInThePageClosesTheIndex) {
    platform::VirtualClock& clock = helpClock();
    requestHelp(99, 0, QString());
    whileHelpShown(clock, [&](Form3& f) {
        ASSERT_TRUE(testsupport::pressInView(f.SSPanel2[1]));
        ASSERT_TRUE(testsupport::hoverInView(f.Label2[6]));
        EXPECT_EQ(f.Label2[6].backColor(), 0xC0E0FFu);
        // Moving to the next entry must also restore the one left behind, so both are checked.
        ASSERT_TRUE(testsupport::hoverInView(f.Label2[7]));
        EXPECT_EQ(f.Label2[6].backColor(), platform::syscolor::kButtonFace);
        EXPECT_EQ(f.Label2[7].backColor(), 0xC0E0FFu);
        ASSERT_TRUE(testsupport::hoverInView(f.Label2[5]));
        EXPECT_EQ(f.Label2[5].backColor(), platform::syscolor::kButtonFace) << "a heading";

        // The press goes to the view's content widget, not to an index entry or the index button,
        // and must also reset the button's caption colour.
        QTest::mouseClick(f.VSViewPort1->content(), Qt::LeftButton);
        EXPECT_FALSE(f.Frame2->visible());
        EXPECT_EQ(f.SSPanel2[1].foreColor(), 0u);
    });
}

// A resize writes the page of the request again, with the sub-page and heading that the last
// index click left.
TEST_F(Form3Window, AResizeAfterAnIndexClickWritesTheRequestedPageAgain) {
    platform::VirtualClock& clock = helpClock();
    requestHelp(11, 2, QStringLiteral("メニュー画面 No 2  各項目 "));
    whileHelpShown(clock, [&](Form3& f) {
        ASSERT_TRUE(testsupport::pressInView(f.SSPanel2[1]));
        ASSERT_TRUE(helptest::pressIndexEntry(f, 13));  // " データ評価": page 2, sub-page 0
        clock.advance(300);
        EXPECT_EQ(g_Help_Sub_Page, 0);
        EXPECT_EQ(g_Help_Heading, QStringLiteral("歩行テストデータ"));
        // A marker again, so the heading checked below can only come from the rewrite after the
        // resize.
        f.SSPanel1->setCaption(QStringLiteral("前"));

        f.resizeTwips(f.widthTwips() + 600, f.heightTwips());
        // The rewrite does not come with the resize itself but later on the clock. It also closes
        // the index.
        clock.advance(600);
        EXPECT_FALSE(f.Frame2->visible());
        EXPECT_EQ(g_Help_Page, 11);
        // The expected layout is computed only now because it depends on the view's width after
        // the resize.
        helptest::expectShows(
            f, help::layoutHelpPage(help::pageF11(), 0, QStringLiteral("歩行テストデータ"),
                                    f.VSViewPort1->widthTwips()));
    });
}

}  // namespace
