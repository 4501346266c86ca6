/*
 * Checks ControlArray, which keeps widgets under integer indexes that may have gaps, and its
 * connectEach, which hooks one handler to a signal of the elements and puts the element's index
 * before the signal's own arguments. The fixture supplies a parent window and panels at 0, 3 and
 * 7; single tests add elements or build an array of their own. Signals are raised by real Qt mouse
 * and key events, so handlers are connected before the events are sent.
 */
#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/ControlArray.h"
#include "platform/SSCommand.h"
#include "platform/SSPanel.h"

using platform::ControlArray;
using platform::SSCommand;
using platform::SSPanel;

namespace {

class ControlArrayTest : public ::testing::Test {
protected:
    // The indexes go in unsorted, so the tests that expect 0, 3, 7 prove that the array orders
    // them itself. Each panel's place follows from its index: 7 starts at x = 290 and ends at 320,
    // inside the window and clear of the others.
    void SetUp() override {
        window = std::make_unique<QWidget>();
        window->resize(400, 300);
        for (int index : {7, 0, 3}) {
            auto* panel = new SSPanel(window.get());
            panel->setGeometry(10 + 40 * index, 10, 30, 30);
            panels.add(index, panel);
        }
    }
    // Qt parent of the panels, which deletes them with itself. It is declared before the array, so
    // the array is destroyed first, while the widgets still exist.
    std::unique_ptr<QWidget> window;
    ControlArray<SSPanel> panels;
};

}  // namespace

TEST_F(ControlArrayTest, IndicesWithGaps) {
    EXPECT_EQ(panels.count(), 3);
    EXPECT_EQ(panels.lbound(), 0);
    EXPECT_EQ(panels.ubound(), 7);
    EXPECT_EQ(panels.indices(), std::vector<int>({0, 3, 7}));
    EXPECT_TRUE(panels.contains(3));
    EXPECT_FALSE(panels.contains(1));
    EXPECT_EQ(panels.at(1), nullptr);
    // For a missing index, at() answers null while operator[] throws, since a reference cannot be
    // empty.
    EXPECT_THROW(panels[1], std::out_of_range);

    panels[3].setCaption("3");
    EXPECT_EQ(panels.at(3)->caption(), "3");

    std::vector<int> visited;
    for (const auto& [index, panel] : panels) {
        visited.push_back(index);
        EXPECT_EQ(panel, panels.at(index));
    }
    EXPECT_EQ(visited, std::vector<int>({0, 3, 7}));
}

// Negative and very large indexes, one past the last and an element put in again.
TEST_F(ControlArrayTest, EveryIndexIsFoundOrMissingAlike) {
    auto* low = new SSPanel(window.get());
    auto* high = new SSPanel(window.get());
    auto* again = new SSPanel(window.get());
    panels.add(-2, low);
    panels.add(100000, high);
    // Index 3 is already taken: the new panel replaces the old entry, and the index is still
    // listed once.
    panels.add(3, again);
    EXPECT_EQ(panels.indices(), std::vector<int>({-2, 0, 3, 7, 100000}));
    EXPECT_EQ(panels.lbound(), -2);
    EXPECT_EQ(panels.ubound(), 100000);
    const std::pair<int, SSPanel*> cases[] = {
        {-2, low},       {-1, nullptr},    {3, again},     {8, nullptr},      {4095, nullptr},
        {4096, nullptr}, {99999, nullptr}, {100000, high}, {100001, nullptr},
    };
    for (const auto& [index, control] : cases) {
        EXPECT_EQ(panels.at(index), control) << index;
        EXPECT_EQ(panels.contains(index), control != nullptr) << index;
        if (control == nullptr) {
            EXPECT_THROW(panels[index], std::out_of_range) << index;
        } else {
            EXPECT_EQ(&panels[index], control) << index;
        }
    }
}

TEST_F(ControlArrayTest, EmptyArrayLoopsNoTurn) {
    const ControlArray<SSPanel> none;
    EXPECT_EQ(none.count(), 0);
    EXPECT_EQ(none.lbound(), 0);
    // With an upper bound of -1 below the lower bound of 0, a loop from lbound() to ubound() runs
    // no turn.
    EXPECT_EQ(none.ubound(), -1);
    EXPECT_TRUE(none.indices().empty());
    EXPECT_EQ(none.begin(), none.end());
}

TEST_F(ControlArrayTest, ConnectEachPassesTheIndexAndTheSignalsArguments) {
    std::vector<int> clicked;
    std::vector<std::pair<int, double>> downs;
    panels.connectEach(&SSPanel::Click, [&clicked](int index) { clicked.push_back(index); });
    panels.connectEach(&SSPanel::MouseDown, [&downs](int index, int, int, double x, double) {
        downs.emplace_back(index, x);
    });
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));

    QTest::mouseClick(panels.at(7), Qt::LeftButton, {}, QPoint(2, 2));
    QTest::mouseClick(panels.at(0), Qt::LeftButton, {}, QPoint(4, 2));
    EXPECT_EQ(clicked, std::vector<int>({7, 0}));
    // The handler gets x at 15 units to the pixel: pixel 2 arrives as 30.0 and pixel 4 as 60.0.
    // The order is that of the clicks, not of the indexes.
    EXPECT_EQ(downs, (std::vector<std::pair<int, double>>{{7, 30.0}, {0, 60.0}}));
}

// Key handlers of an array drop keys through the reference argument.
TEST_F(ControlArrayTest, ConnectEachPassesReferenceArgumentsThrough) {
    ControlArray<SSCommand> buttons;
    for (int index : {1, 4}) {
        buttons.add(index, new SSCommand(window.get()));
    }
    std::vector<int> keyed;
    std::vector<int> clicked;
    // The key must be taken by reference; with a plain int the handler would clear a copy and
    // Enter would still click element 4.
    buttons.connectEach(&SSCommand::KeyPress, [&keyed](int index, int& keyAscii) {
        keyed.push_back(index);
        if (index == 4) {
            keyAscii = 0;
        }
    });
    buttons.connectEach(&SSCommand::Click, [&clicked](int index) { clicked.push_back(index); });

    QTest::keyClick(buttons.at(1), Qt::Key_Return);
    QTest::keyClick(buttons.at(4), Qt::Key_Return);
    EXPECT_EQ(keyed, std::vector<int>({1, 4}));
    EXPECT_EQ(clicked, std::vector<int>({1})) << "element 4 dropped its Enter";
}
