#include <gtest/gtest.h>

#include <QRect>
#include <QScreen>
#include <QString>
#include <QTimer>
#include <vector>

#include "ItemReportFixture.h"
#include "ScreenPress.h"
#include "WalkHistory.h"
#include "graphs/EvaluationPages.h"
#include "mainwindow/Form2.h"
#include "reports/ReportGlobals.h"
#include "settings/Form10.h"
#include "store/ParamGlobals.h"

namespace {

constexpr int kEvaluationScreen = 0;
constexpr int kMenuOpener = 2;
constexpr int kParametersItem = 1;
constexpr int kCloseButton = 0;
constexpr int kSaveButton = 2;

// Opens the parameter window from the evaluation screen's menu and presses its buttons in turn.
void passThroughParameterWindow(Form2& main, std::initializer_list<int> buttons) {
    std::vector<int> left(buttons);
    QTimer presser;
    QObject::connect(&presser, &QTimer::timeout, [&] {
        if (left.empty() || !Forms::Form10_Loaded() || !Forms::Form10().isModalShown()) {
            return;
        }
        const int button = left.front();
        left.erase(left.begin());
        // The window is wider than the 800-pixel test screen; dragged by its title bar, its
        // right end comes onto the screen with its buttons.
        Form10& window = Forms::Form10();
        const QRect screen = window.screen()->geometry();
        window.move(screen.right() + 1 - window.frameGeometry().width(), window.y());
        EXPECT_TRUE(testsupport::click(Forms::Form10().Command1[button])) << button;
    });
    presser.start(5);
    ASSERT_TRUE(testsupport::click(main.SSPanel10[kEvaluationScreen]));
    if (!main.SSPanel2[kParametersItem].isVisible()) {
        ASSERT_TRUE(testsupport::click(main.SSPanel2[kMenuOpener]));
    }
    ASSERT_TRUE(testsupport::click(main.SSPanel2[kParametersItem]));
    presser.stop();
    ASSERT_TRUE(left.empty());
    ASSERT_FALSE(Forms::Form10().isModalShown());
}

// The newest walk of the history lies on a 30 m course; the parameter file keeps the default lap
// length of 100 m. Saving or closing the parameter window reads the parameters again; the open
// test's laps stay on its own course, on the lap page, in the lap report and in its next save.
TEST(LapReportAfterParameters, TheOpenTestKeepsItsOwnCourse) {
    const struct {
        const char* name;
        std::initializer_list<int> buttons;
    } cases[] = {{"save, then close", {kSaveButton, kCloseButton}}, {"close", {kCloseButton}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Form2& main = testsupport::itemReportWindow(0);
        main.show();
        ASSERT_EQ(g_Lap_Length.trimmed(), QStringLiteral("30"));
        passThroughParameterWindow(main, c.buttons);

        EXPECT_EQ(Forms::Form10().Combo1[0].text(), QStringLiteral("100")) << "the setting stays";
        EXPECT_EQ(main.evaluation().Label76[0].caption(), QStringLiteral("/   30 m"));
        EXPECT_EQ(main.evaluation().Label76[11].caption(), QStringLiteral("/   30 m"));
        const QString text = testsupport::printedByJob(g_Report_Flag_Lap).simplified();
        // Lap 1 of 28 s: 30 / 28 x 60 = 64.29 m/min, 3.857 km/h; lap 2 of 29 s: 62.07 m/min,
        // 3.724 km/h.
        EXPECT_TRUE(text.contains(QStringLiteral("00分28秒 / 30 m 64.3 m 3.86 km")))
            << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("00分29秒 / 30 m 62.1 m 3.72 km")));
        EXPECT_FALSE(text.contains(QStringLiteral("0.00 km")));
    }
}

}  // namespace
