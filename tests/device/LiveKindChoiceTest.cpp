#include <gtest/gtest.h>

#include <QTest>

#include "Frames.h"
#include "LiveTestSupport.h"
#include "Oximeter.h"
#include "PtyPair.h"
#include "ScreenPress.h"
#include "common/LiveGlobals.h"
#include "common/SettingsGlobals.h"
#include "device/LiveReception.h"
#include "graphs/GraphPanel.h"
#include "live/LivePanel.h"
#include "live/SampleClock.h"
#include "platform/Timer.h"
#include "settings/Form10.h"
#include "settings/ParamSave.h"

using livetest::liveParams;
using livetest::writeParams;

namespace {

struct Choice {
    int option;
    // The stored run mode the window's choice replaces.
    int storedRunMode;
};

// The kind of live measurement chosen in the parameter window and saved, then a live start on
// a simulated oximeter that plays one steady Continua frame a second on COM3.
class LiveKindChoice : public testing::TestWithParam<Choice> {
protected:
    void SetUp() override {
        serialtest::mapPorts({{3, device.devicePath()}});
        store::Param_Record p = liveParams("1", "1", "1");
        p.Run_Mode = GetParam().storedRunMode;
        p.Walk_Start_Mode = GetParam().storedRunMode == 2 ? 2 : 0;
        writeParams(p);
        livetest::idleLinkOnCom3();
        const int now = platform::clock().secondsOfDay();
        g_Rx_Time = live::stampText(now);
        live::programSampleClock().reset(now);
        livetest::showLiveScreen(form);
        QObject::connect(form.reception().PDQComm2, &platform::PDQComm::OnComm,
                         [this] { ++handled; });
        QObject::connect(&player, &platform::Timer::Tick, [this] { playOne(); });
        player.setEnabled(true);
    }

    void playOne() {
        if (!form.reception().PDQComm2->portOpen() ||
            form.reception().PDQComm2->rThreshold() == 0) {
            return;
        }
        const int before = handled;
        if (oximeter.send(oxisim::continuaValue(97, 72))) {
            // Each frame is taken before time moves on; one not taken in time is not waited for.
            (void)QTest::qWaitFor([&] { return handled > before; }, 2000);
        }
    }

    void runFor(
        int seconds, const std::function<bool()>& done = [] { return false; }) {
        for (int tenth = 0; tenth < seconds * 10 && !done(); ++tenth) {
            clock.advance(100);
        }
    }

    // The operator's choice in the window, as its save stores it.
    void chooseInTheWindow(int option) {
        Form10& window = Forms::Form10();
        window.show();
        for (int tab = 0; tab < window.SSTab1->tabs(); ++tab) {
            if (window.SSTab1->page(tab)->isAncestorOf(window.Option200.at(option))) {
                window.SSTab1->setTab(tab);
            }
        }
        QTest::mouseClick(&window.Option200[option], Qt::LeftButton);
        ASSERT_EQ(window.walkTestChosen(), option == Form10::kWalkTestOption);
        Module1::Settings_File_Put();
        window.unload();
    }

    platform::VirtualClock& clock =
        testsupport::useVirtualClock(QDateTime(QDate(2026, 5, 1), QTime(10, 0, 0)));
    oxisim::PtyPair device;
    oxisim::Oximeter oximeter{device};
    Form2& form = serialtest::mainWindow();
    livetest::Dialogs dialogs;
    platform::Timer player{nullptr, 1000, false};
    int handled = 0;
};

TEST_P(LiveKindChoice, TheLiveStartRunsAsTheWindowChose) {
    chooseInTheWindow(GetParam().option);
    ASSERT_TRUE(testsupport::click(*form.live().SSCommand2));
    const auto caption = [this] { return form.live().SSCommand2->caption(); };
    // The connection check sees 11 good samples in a row after the first 24.
    runFor(60, [&] { return form.live().Check_Good_Count >= 11; });
    ASSERT_GE(form.live().Check_Good_Count, 11);
    if (GetParam().option == Form10::kWalkTestOption) {
        // Started by itself: a walk test without waiting, on the live clock.
        runFor(1, [&] { return caption() == QStringLiteral("測定中"); });
        EXPECT_EQ(caption(), QStringLiteral("測定中"));
        EXPECT_EQ(g_Run_Mode, 3);
        EXPECT_TRUE(form.live().Timer11->enabled());
        return;
    }
    // Left to the operator, however long the data stay steady.
    EXPECT_EQ(form.graph().Label19[12].backColor(), platform::rgb(192, 255, 192));
    runFor(10);
    ASSERT_EQ(caption(), QStringLiteral("測定開始"));
    ASSERT_TRUE(testsupport::click(*form.live().SSCommand2));
    EXPECT_EQ(caption(), QStringLiteral("測定中"));
    EXPECT_EQ(g_Run_Mode, 2);
    EXPECT_FALSE(form.live().Timer11->enabled());
}

INSTANTIATE_TEST_SUITE_P(Choices, LiveKindChoice,
                         testing::Values(Choice{Form10::kWalkTestOption, 2},
                                         Choice{Form10::kContinuousOption, 1}));

}  // namespace
