#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QFont>
#include <QImage>
#include <QTest>
#include <memory>
#include <string>

#include "platform/Colors.h"
#include "platform/SSCommand.h"
#include "platform/SSTab.h"
#include "platform/Twips.h"

using platform::SSCommand;
using platform::SSTab;
using platform::twipsToPixels;

namespace {

class SSTabTest : public ::testing::Test {
protected:
    void SetUp() override {
        window = std::make_unique<QWidget>();
        window->resize(640, 480);
        tab = new SSTab(window.get());
        tab->setGeometry(20, 20, 600, 400);
        QObject::connect(tab, &SSTab::Click, [this](int previous) {
            clicks += QString("%1>%2 ").arg(previous).arg(tab->tab());
        });
    }
    // Shows the window with the pointer parked where no tab or page lies.
    void showWindow() {
        QCursor::setPos(window->mapToGlobal(QPoint(635, 475)));
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        QTest::mouseMove(window.get(), QPoint(635, 475));
    }
    // A command below the tabs, after them in the focus order, in the window shown and active.
    SSCommand* activeWindowWithCommandBelow() {
        auto* below = new SSCommand(window.get());
        below->setGeometry(0, 440, 80, 30);
        showWindow();
        window->activateWindow();
        return QTest::qWaitForWindowActive(window.get()) ? below : nullptr;
    }
    // Clicks the middle of a tab as drawn in a row of `perRow` equal tabs.
    void clickTab(int column, int row, int perRow) {
        const int width = tab->width() / perRow;
        const int height = twipsToPixels(tab->tabHeight());
        QTest::mouseClick(tab, Qt::LeftButton, {},
                          QPoint(column * width + width / 2, row * height + height / 2));
    }
    std::string takeClicks() {
        std::string result = clicks.trimmed().toStdString();
        clicks.clear();
        return result;
    }

    std::unique_ptr<QWidget> window;
    SSTab* tab = nullptr;
    QString clicks;
};

}  // namespace

TEST_F(SSTabTest, StartsWithThreeTabsOnTheFirst) {
    EXPECT_EQ(tab->tabs(), 3);
    EXPECT_EQ(tab->tab(), 0);
    EXPECT_EQ(tab->tabCaption(2), "Tab 2");
    EXPECT_TRUE(tab->tabEnabled(1));
    EXPECT_TRUE(tab->tabVisible(1));
    EXPECT_EQ(tab->page(3), nullptr);
    EXPECT_EQ(tab->tabCaption(-1), "");
}

TEST_F(SSTabTest, CodeChangeRaisesClickOnceWithThePreviousTab) {
    tab->setTab(2);
    tab->setTab(2);
    tab->setTab(1);
    tab->setTab(7);
    tab->setTab(-1);
    EXPECT_EQ(takeClicks(), "0>2 2>1");
    EXPECT_EQ(tab->tab(), 1);
}

// A handler that refuses a page sets the tab back; that change raises its own Click inside the
// running one, and setting back the tab already shown raises nothing more.
TEST_F(SSTabTest, HandlerThatSetsTheTabBackRunsNested) {
    QObject::connect(tab, &SSTab::Click, [this](int previous) {
        if (tab->tab() == 2) {
            tab->setTab(previous);
            tab->setTab(previous);
        }
    });
    tab->setTab(2);
    EXPECT_EQ(takeClicks(), "0>2 2>0");
    EXPECT_EQ(tab->tab(), 0);
}

TEST_F(SSTabTest, ControlsOnAPageShowOnlyWithTheirTabAndSitBelowTheTabRow) {
    tab->setTabHeight(450);
    auto* onFirst = new SSCommand(tab->page(0));
    onFirst->setGeometryTwips(150, 300, 1200, 450);
    auto* onSecond = new SSCommand(tab->page(1));
    onSecond->setGeometryTwips(150, 300, 1200, 450);
    showWindow();

    EXPECT_EQ(onSecond->mapTo(tab, QPoint(0, 0)), QPoint(10, 30 + 20));
    EXPECT_EQ(tab->page(1)->height(), 400 - 30);
    EXPECT_TRUE(onFirst->isVisible());
    EXPECT_FALSE(onSecond->isVisible());

    tab->setTab(1);
    EXPECT_FALSE(onFirst->isVisible());
    EXPECT_TRUE(onSecond->isVisible());
    EXPECT_TRUE(onFirst->visible()) << "a control keeps its own Visible on a hidden page";
}

TEST_F(SSTabTest, ClickingATabChoosesItUnlessDisabledOrAlreadyChosen) {
    showWindow();
    clickTab(1, 0, 3);
    clickTab(1, 0, 3);
    EXPECT_EQ(takeClicks(), "0>1");

    tab->setTabEnabled(2, false);
    clickTab(2, 0, 3);
    EXPECT_EQ(takeClicks(), "");
    EXPECT_EQ(tab->tab(), 1);

    // A hidden tab gives its place to the next one.
    tab->setTabVisible(0, false);
    tab->setTabEnabled(2, true);
    clickTab(0, 0, 3);
    EXPECT_EQ(takeClicks(), "");
    clickTab(1, 0, 3);
    EXPECT_EQ(takeClicks(), "1>2");
}

// Sixteen tabs in two rows of eight: the row of the current tab moves next to the page.
TEST_F(SSTabTest, TwoRowsOfTabsKeepTheCurrentRowNextToThePage) {
    tab->setTabs(16);
    tab->setTabsPerRow(8);
    tab->setTabHeight(500);
    showWindow();
    const int rowHeight = twipsToPixels(500);
    EXPECT_EQ(tab->page(0)->y(), 2 * rowHeight);

    // Tab 0's row is the lower one now; the upper row holds tabs 8 to 15.
    clickTab(3, 0, 8);
    EXPECT_EQ(takeClicks(), "0>11");
    // The rows have swapped: tab 3 is in the upper row.
    clickTab(3, 0, 8);
    EXPECT_EQ(takeClicks(), "11>3");
    clickTab(5, 1, 8);
    EXPECT_EQ(takeClicks(), "3>5");
}

TEST_F(SSTabTest, MouseOverTheTabRowOrAnEmptyPageIsTheControls) {
    tab->setTabHeight(450);
    auto* button = new SSCommand(tab->page(0));
    button->setGeometry(10, 10, 80, 30);
    showWindow();
    QStringList moves;
    QObject::connect(tab, &SSTab::MouseMove, [&moves](int, int, double x, double y) {
        moves.append(QString("%1 %2").arg(x).arg(y));
    });
    int downs = 0;
    QObject::connect(tab, &SSTab::MouseDown, [&downs] { ++downs; });

    QTest::mouseMove(tab, QPoint(300, 10));
    QTest::mouseMove(tab->page(0), QPoint(200, 100));
    QTest::mouseMove(button, QPoint(5, 5));
    EXPECT_EQ(moves.join(", ").toStdString(), "4500 150, 3000 1950");

    QTest::mouseClick(tab->page(0), Qt::LeftButton, {}, QPoint(200, 100));
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(downs, 1);
}

TEST_F(SSTabTest, FocusEventsAndFewerTabs) {
    SSCommand* other = activeWindowWithCommandBelow();
    ASSERT_NE(other, nullptr);
    other->setFocus(Qt::TabFocusReason);
    QString focus;
    QObject::connect(tab, &SSTab::GotFocus, [&focus] { focus += "got "; });
    QObject::connect(tab, &SSTab::LostFocus, [&focus] { focus += "lost "; });

    clickTab(2, 0, 3);
    other->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(focus, "got lost ");
    EXPECT_EQ(takeClicks(), "0>2");

    tab->setTabs(2);
    EXPECT_EQ(takeClicks(), "2>1") << "the current tab moves to the last one left";
    EXPECT_EQ(tab->tabs(), 2);
    EXPECT_TRUE(tab->page(1)->isVisible());
}

// A control after the tabs in the focus order would be the next to show; the focus still goes
// to the tabs, as a click on one of them takes it.
TEST_F(SSTabTest, APageThatHidesWithTheFocusHandsItToTheTabs) {
    auto* onPage = new SSCommand(tab->page(0));
    onPage->setGeometry(10, 40, 80, 30);
    SSCommand* after = activeWindowWithCommandBelow();
    ASSERT_NE(after, nullptr);
    onPage->setFocus(Qt::TabFocusReason);
    int got = 0;
    QObject::connect(tab, &SSTab::GotFocus, [&got] { ++got; });

    tab->setTab(1);
    EXPECT_EQ(QApplication::focusWidget(), tab);
    EXPECT_EQ(got, 1);

    after->setFocus(Qt::TabFocusReason);
    tab->setTab(2);
    EXPECT_EQ(QApplication::focusWidget(), after) << "a focus elsewhere stays where it is";
}

// The tab row copies its captions' last paint while they look the same: after any change it
// shows what a tab row made in the new state shows.
TEST_F(SSTabTest, TabRowRepaintsEachChangeOfItsCaptions) {
    struct Change {
        const char* name;
        void (*apply)(SSTab&);
    };
    const Change changes[] = {
        {"caption", [](SSTab& t) { t.setTabCaption(1, QStringLiteral("グラフ")); }},
        {"same length caption", [](SSTab& t) { t.setTabCaption(0, QStringLiteral("履歴")); }},
        {"tab disabled", [](SSTab& t) { t.setTabEnabled(2, false); }},
        {"control disabled", [](SSTab& t) { t.setEnabled(false); }},
        {"caption colour", [](SSTab& t) { t.setForeColor(platform::rgb(255, 0, 0)); }},
        {"face colour", [](SSTab& t) { t.setBackColor(platform::rgb(0, 255, 255)); }},
        {"current tab", [](SSTab& t) { t.setTab(2); }},
        {"fewer tabs", [](SSTab& t) { t.setTabs(2); }},
        {"font", [](SSTab& t) { t.setFont(QFont(QStringLiteral("IPAGothic"), 14)); }},
        {"width", [](SSTab& t) { t.resize(450, 400); }},
    };
    const auto made = [this] {
        auto* t = new SSTab(window.get());
        t->setGeometry(20, 20, 600, 400);
        t->setTabCaption(0, QStringLiteral("検査"));
        t->setTabCaption(1, QStringLiteral("&Graph"));
        t->setTabCaption(2, QStringLiteral("一覧"));
        t->show();
        return t;
    };
    const auto shown = [this](const SSTab& t) {
        return window->grab(t.geometry()).toImage().convertToFormat(QImage::Format_RGB32);
    };
    delete tab;
    tab = nullptr;
    showWindow();
    for (const Change& change : changes) {
        SSTab* painted = made();
        const QImage before = shown(*painted);
        change.apply(*painted);
        const QImage after = shown(*painted);
        delete painted;
        SSTab* fresh = made();
        change.apply(*fresh);
        const QImage expected = shown(*fresh);
        delete fresh;
        EXPECT_NE(after, before) << change.name << ": the change shows";
        EXPECT_EQ(after, expected) << change.name;
    }
}
