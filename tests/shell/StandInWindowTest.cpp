#include <gtest/gtest.h>

#include <QTest>

#include "LauncherSupport.h"
#include "longrec/Form22.h"
#include "platform/CommandButton.h"

namespace {

using launchertest::WhenReady;

// Each window still to be built closes, shown modally, by Escape, by its frame's close button
// and by its "閉じる" button; the show returns to its caller each time.
TEST(StandInWindow, EveryStandInClosesAndItsCallerGoesOn) {
    const struct {
        const char* name;
        std::function<platform::Form&()> window;
    } windows[] = {
        {"Form22", [] { return std::ref<platform::Form>(Forms::Form22()); }},
    };
    const struct {
        const char* how;
        std::function<void(platform::Form&)> close;
    } closings[] = {
        {"Escape", [](platform::Form& w) { QTest::keyClick(&w, Qt::Key_Escape); }},
        {"frame", [](platform::Form& w) { w.close(); }},
        {"閉じる",
         [](platform::Form& w) {
             for (auto* button : w.findChildren<platform::CommandButton*>()) {
                 if (button->caption() == QStringLiteral("閉じる")) {
                     QTest::mouseClick(button, Qt::LeftButton);
                 }
             }
         }},
    };
    for (const auto& window : windows) {
        for (const auto& closing : closings) {
            SCOPED_TRACE(std::string(window.name) + " " + closing.how);
            platform::Form& shown = window.window();
            WhenReady closer([&] { return shown.isModalShown() && shown.isActiveWindow(); },
                             [&] { closing.close(shown); });
            // Not closed within two seconds, the window is hidden so that the test goes on.
            QTimer::singleShot(2000, &shown, [&shown] { shown.hideForm(); });
            shown.showForm(true);
            EXPECT_TRUE(closer.done());
            EXPECT_TRUE(shown.isReleased()) << "closed as its frame closes it";
            EXPECT_FALSE(window.window().isModalShown());
        }
    }
}

// A window with no size of its own leaves room for its frame and its line.
TEST(StandInWindow, TheStandInSaysSoAndHasRoom) {
    Form22& window = Forms::Form22();
    EXPECT_GE(window.width(), 400);
    EXPECT_GE(window.height(), 100);
    bool told = false;
    for (auto* label : window.findChildren<platform::Label*>()) {
        told = told || label->caption() == QStringLiteral("この画面は準備中です。");
    }
    EXPECT_TRUE(told);
}

}  // namespace
