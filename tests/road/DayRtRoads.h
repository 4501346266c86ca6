#pragma once

#include <QApplication>
#include <QEvent>

#include "DayRoads.h"
#include "RoadDriver.h"
#include "ScreenPress.h"
#include "live/form5.h"
#include "platform/Clock.h"
#include "shell/Form11.h"

// The clinic's road through the RT-capture window: a patient registered there, the run started,
// laps pressed during the walk, the run ended and saved.
namespace road {

constexpr int kNavigatorRtCapture = 1;
constexpr int kRtPatientItem = 1;
constexpr int kRtRegister = 0;
constexpr int kRtStartEnd = 0;
constexpr int kRtLap = 1;
constexpr int kRtYes = 1;

// The window system hands the focus to the RT-capture window on its showing and again when a box
// over it goes away; the test screen, whose active window stays where it was, does not.
inline void activateRtWindow() {
    QEvent deactivation(QEvent::WindowDeactivate);
    QApplication::sendEvent(&Forms::form5(), &deactivation);
    QEvent activation(QEvent::WindowActivate);
    QApplication::sendEvent(&Forms::form5(), &activation);
}

// The run's clock of the RT-capture window in seconds from its start.
inline bool rtAt(int seconds) {
    return Forms::form5().rtTime() >= seconds;
}

// From the launcher's navigator: the RT-capture window, `patient` typed and registered there,
// the run started; the lap button pressed at the run's seconds `lapsAt`, the run ended at
// `endAt` and saved, the remainder taken in the lap count.
inline void rtCaptureRun(Driver& road, platform::VirtualClock& clock, const Patient& patient,
                         const QList<int>& lapsAt, int endAt, const QString& remainder) {
    road.then("navigator", launcherIdle,
              [] { press(Forms::Form11().SSPanel11[kNavigatorRtCapture]); });
    road.then(
        "RT window", [] { return Forms::form5_Loaded() && Forms::form5().isModalShown(); },
        activateRtWindow);
    road.pause(1000);
    road.then("patient typed", [patient] {
        form5& f = Forms::form5();
        // The box the window's showing raised went away: the keyboard comes back to the window.
        QApplication::setActiveWindow(&f);
        EXPECT_TRUE(testsupport::click(f.Text2[1]));
        testsupport::typeByInputMethod(f.Text2[1], patient.name);
        EXPECT_EQ(f.Text2[1].text(), patient.name);
    });
    road.pause(300);
    road.then("register", [] { press(Forms::form5().SSCommand4[kRtRegister]); });
    road.pause(1000);
    road.then("patient area closed", [] {
        activateRtWindow();
        if (Forms::form5().Frame7->isVisible()) {
            press(Forms::form5().SSPanel11[kRtPatientItem]);
        }
    });
    road.pause(500);
    road.then(
        "start",
        [&clock, &road] {
            // At a whole second of the clock, so that the run's seconds and the clock's agree
            // alike in every run.
            return !Forms::form5().Frame7->isVisible() &&
                   clock.now().time().msec() < road.msPerTick;
        },
        [&clock] {
            // While the run is timed, time goes on only as the clinician's clock moves.
            clock.setAdvanceOnDoEvents(false);
            press(Forms::form5().SSPanel9[kRtStartEnd]);
        });
    for (const int at : lapsAt) {
        road.then(
            "lap", [at] { return rtAt(at); }, [] { press(Forms::form5().SSPanel12[kRtLap]); });
    }
    road.then(
        "end", [endAt] { return rtAt(endAt); },
        [&road, &clock, remainder] {
            clock.setAdvanceOnDoEvents(true);
            road.remainder = remainder;
            press(Forms::form5().SSPanel9[kRtStartEnd]);
        });
    road.then(
        "歩行テストを終了します。",
        [] {
            return Forms::form5().Label2->caption() == QStringLiteral("歩行テストを終了します。");
        },
        [] { press(Forms::form5().Command1[kRtYes]); });
    road.then(
        "歩行履歴を保存します。",
        [] { return Forms::form5().Label2->caption() == QStringLiteral("歩行履歴を保存します。"); },
        [] { press(Forms::form5().Command1[kRtYes]); });
    road.pause(2000);
    road.then("saved", [&road] {
        road.remainder.clear();
        activateRtWindow();
    });
    road.pause(1000);
}

}  // namespace road
