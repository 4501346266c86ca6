/*
 * Runs one focus scenario over eight kinds of control and compares the GotFocus and LostFocus
 * events they raise. Each parameter pairs a name with a factory that builds the control on a given
 * window and connects its signals to the fixture's log. The test then moves activation between two
 * windows, and focus between two widgets, and reads the log after each step.
 */
#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>

#include "StandardControlsSupport.h"
#include "platform/ComboBox.h"
#include "platform/CommandButton.h"
#include "platform/ListBox.h"
#include "platform/OptionButton.h"
#include "platform/SSCommand.h"
#include "platform/SSTab.h"
#include "platform/TextBox.h"
#include "platform/VSFlexGrid.h"

namespace {

// Every kind of control that raises focus events, made on a window with its events logged.
struct FocusKind {
    // Becomes the last part of the generated test's name, so it must be unique and hold only
    // letters, digits or underscores.
    const char* name;
    std::function<QWidget*(QWidget* window, EventLog& log)> make;
};

// Works for any control that can be built from a parent widget and has both signals. The window
// owns the control. The connections keep a reference to the log, so the log must outlive the
// control; it does, being a fixture member while the windows are locals of the test body.
template <class Control>
QWidget* logged(QWidget* window, EventLog& log) {
    auto* control = new Control(window);
    control->setGeometry(10, 10, 200, 60);
    QObject::connect(control, &Control::GotFocus, [&log] { log.add("GotFocus"); });
    QObject::connect(control, &Control::LostFocus, [&log] { log.add("LostFocus"); });
    return control;
}

class FocusEventsTest : public ::testing::TestWithParam<FocusKind> {
protected:
    // A fatal assertion only returns from this function, so callers wrap it in
    // ASSERT_NO_FATAL_FAILURE to stop the test as well.
    static void activate(QWidget& window) {
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    EventLog log;
};

// The focus the window's first activation gives raises GotFocus; switching to another window
// and back leaves the control the window's focus, raising nothing; a move to another control of
// the window raises LostFocus.
TEST_P(FocusEventsTest, TheFirstActivationRaisesGotFocusAndAReturnNothing) {
    QWidget window;
    window.resize(300, 200);
    QWidget* control = GetParam().make(&window, log);
    auto* next = new QWidget(&window);
    next->setFocusPolicy(Qt::StrongFocus);
    next->setGeometry(10, 100, 50, 20);
    // The window isn't active yet, so this only marks the control as the window's focus widget;
    // the event comes with the activation.
    control->setFocus();
    ASSERT_NO_FATAL_FAILURE(activate(window));
    EXPECT_EQ(log.str(), "GotFocus");

    // A second top-level window takes the activation away. The log must read the same after the
    // round trip, with no LostFocus on leaving and no second GotFocus on return.
    QWidget other;
    ASSERT_NO_FATAL_FAILURE(activate(other));
    ASSERT_NO_FATAL_FAILURE(activate(window));
    EXPECT_EQ(log.str(), "GotFocus");

    // The plain widget logs nothing itself, so the one new entry is the control's LostFocus.
    next->setFocus();
    EXPECT_EQ(log.str(), "GotFocus, LostFocus");
}

// The lambda replaces the default numeric suffixes, so a failure names the kind of control.
INSTANTIATE_TEST_SUITE_P(
    Kinds, FocusEventsTest,
    ::testing::Values(FocusKind{"TextBox", logged<platform::TextBox>},
                      FocusKind{"ComboBox", logged<platform::ComboBox>},
                      FocusKind{"CommandButton", logged<platform::CommandButton>},
                      FocusKind{"ListBox", logged<platform::ListBox>},
                      FocusKind{"OptionButton", logged<platform::OptionButton>},
                      FocusKind{"SSCommand", logged<platform::SSCommand>},
                      FocusKind{"SSTab", logged<platform::SSTab>},
                      FocusKind{"VSFlexGrid", logged<platform::VSFlexGrid>}),
    [](const ::testing::TestParamInfo<FocusKind>& info) { return std::string(info.param.name); });

}  // namespace
