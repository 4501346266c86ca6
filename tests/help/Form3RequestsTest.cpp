#include <gtest/gtest.h>

#include "HelpWindowSupport.h"
#include "MainWindowSupport.h"
#include "common/ScreenModeState.h"
#include "common/WindowRequests.h"
#include "device/Form1.h"
#include "device/Form12.h"
#include "graphs/GraphPanel.h"
#include "help/Form3.h"
#include "help/HelpPages.h"
#include "mainwindow/Form2.h"
#include "settings/Form10.h"
#include "shell/Form11.h"

namespace {

using helptest::helpClock;
using helptest::whileHelpShown;

// A window's help button asks for a page, a sub-page and a heading; the help window then shows
// what that page writes for the sub-page it shows (which a page may force).
struct RequestCase {
    const char* name;
    // Prepares the asking window, leaves a stale sub-page behind and presses its help button.
    std::function<void()> press;
    int page;
    int requestedSubPage;
    const char* heading;
    const help::HelpPage& (*pageData)();
    int shownSubPage;
};

// The help button pressed on its window as the screen shows it.
void pressHelp(QWidget& button) {
    ASSERT_TRUE(testsupport::showOnScreen(*button.window()));
    ASSERT_TRUE(testsupport::pressInView(button));
}

void expectRequest(const RequestCase& c) {
    SCOPED_TRACE(c.name);
    platform::VirtualClock& clock = helpClock();
    c.press();
    ASSERT_TRUE(Forms::Form3_Loaded());
    EXPECT_TRUE(Forms::Form3().Timer1->enabled());
    EXPECT_EQ(Forms::Form3().m_Page_Shown, 0) << "a fresh help window";
    EXPECT_EQ(g_Help_Page, c.page);
    EXPECT_EQ(g_Help_Sub_Page, c.requestedSubPage);
    EXPECT_EQ(g_Help_Heading, QString::fromUtf8(c.heading));
    const bool shown = whileHelpShown(clock, [&](Form3& f) {
        helptest::expectShows(
            f, help::layoutHelpPage(c.pageData(), c.shownSubPage, QString::fromUtf8(c.heading),
                                    f.VSViewPort1->widthTwips()));
    });
    EXPECT_TRUE(shown);
}

class Form3Requests : public testing::Test {
protected:
    void SetUp() override { g_Screen_Mode = 1; }
};

TEST_F(Form3Requests, TheMainWindowAsksForItsDataViewOrItsLivePage) {
    expectRequest({"data view",
                   [] {
                       Form2& f = testsupport::loadMainWindow();
                       f.Frame4->setVisible(false);
                       f.graph().Label19[12].setCaption(QString());
                       g_Help_Sub_Page = 3;
                       pressHelp(*f.Image1);
                   },
                   2, 3, "歩行テストデータ表示", help::pageF02, 3});
    expectRequest({"live panel",
                   [] {
                       Form2& f = testsupport::loadMainWindow();
                       f.Frame4->setVisible(true);
                       g_Help_Sub_Page = 3;
                       pressHelp(*f.Image1);
                   },
                   6, 3, "歩行テストリアルタイム測定", help::pageF06, 0});
    EXPECT_EQ(g_Help_Sub_Page, 0) << "the live page opens on its first topic";
}

TEST_F(Form3Requests, TheLauncherAsksForItsMenuPage) {
    expectRequest({"menu page 2",
                   [] {
                       Form11& f = Forms::Form11();
                       // The start-up sequence is not what is asked about here.
                       f.Timer1->setEnabled(false);
                       f.Timer2->setEnabled(false);
                       f.Label2->setCaption(QStringLiteral("2"));
                       g_Help_Sub_Page = 0;
                       // Its activation waits for the port to close, so time moves on there.
                       auto& clock =
                           static_cast<platform::VirtualClock&>(platform::Clock::current());
                       clock.setAdvanceOnDoEvents(true);
                       ASSERT_TRUE(testsupport::showOnScreen(f));
                       clock.setAdvanceOnDoEvents(false);
                       pressHelp(*f.Image2);
                   },
                   11, 2, "メニュー画面 No 2  各項目 ", help::pageF11, 2});
}

TEST_F(Form3Requests, TheParameterWindowAsksForTheTabShown) {
    expectRequest({"tab 9",
                   [] {
                       // Off the live screen, whose tabs are locked to the sound tab.
                       testsupport::loadMainWindow().Frame4->setVisible(false);
                       Form10& f = Forms::Form10();
                       f.SSTab1->setTab(9);
                       pressHelp(*f.Image1);
                   },
                   10, 9, "測定パラメータ設定", help::pageF10_2, 9});
}

TEST_F(Form3Requests, TheDownloadAndOximeterWindowsAskForTheirOwnTopic) {
    expectRequest({"download",
                   [] {
                       ASSERT_TRUE(testsupport::showOnScreen(Forms::Form12()));
                       g_Help_Sub_Page = 5;
                       pressHelp(*Forms::Form12().Image1);
                   },
                   12, 5, "データ ダウンロード", help::pageF12, 0});
    expectRequest({"oximeter selection",
                   [] {
                       ASSERT_TRUE(testsupport::showOnScreen(Forms::Form1()));
                       g_Help_Sub_Page = 4;
                       pressHelp(*Forms::Form1().Image1);
                   },
                   1, 1, "パルスオキシメータの選択", help::pageF01, 1});
}

}  // namespace
