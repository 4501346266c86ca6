#pragma once

#include <QApplication>
#include <QEvent>
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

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
constexpr int kRtOtherItems = 10;
constexpr int kRtClose = 9;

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

// A Borg rating on the RT-capture window's pad, from the run's second `at` on: the chest's value,
// then the legs'.
struct RtRating {
    int at = 0;
    QString chest;
    QString legs;
};

// The pad that shows `value`: "0", "0.5", then the whole numbers.
inline platform::SSPanel& rtBorgPad(const QString& value) {
    const int pad = value == QStringLiteral("0")     ? 0
                    : value == QStringLiteral("0.5") ? 1
                                                     : value.toInt() + 1;
    return Forms::form5().SSPanel3[pad];
}

inline void rateOnRtPad(Driver& road, const RtRating& rating) {
    const auto padFor = [](const QString& part, const QString& value) {
        return [part, value] {
            platform::SSPanel& pad = rtBorgPad(value);
            return Forms::form5().Frame2[1].caption() == part && pad.isVisible() && pad.isEnabled();
        };
    };
    const auto chestReady = padFor(QStringLiteral("胸部 修正ボルグ スケール"), rating.chest);
    road.then(
        "RT chest Borg " + rating.chest,
        [rating, chestReady] { return rtAt(rating.at) && chestReady(); },
        [rating] { press(rtBorgPad(rating.chest)); });
    road.then("RT legs Borg " + rating.legs,
              padFor(QStringLiteral("下肢部 修正ボルグ スケール"), rating.legs),
              [rating] { press(rtBorgPad(rating.legs)); });
}

// From the launcher's navigator: the RT-capture window, `patient` typed and registered there,
// the run started; the lap button pressed at the run's seconds `lapsAt` and the Borg ratings
// taken on the pad in the order of their seconds, the run ended at `endAt` and saved, the
// remainder taken in the lap count.
inline void rtCaptureRun(Driver& road, platform::VirtualClock& clock, const Patient& patient,
                         const QList<int>& lapsAt, int endAt, const QString& remainder,
                         const QList<RtRating>& borg = {}) {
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
    std::vector<std::pair<int, std::function<void()>>> timed;
    for (const int at : lapsAt) {
        timed.emplace_back(at, [&road, at] {
            road.then(
                "lap", [at] { return rtAt(at); }, [] { press(Forms::form5().SSPanel12[kRtLap]); });
        });
    }
    for (const RtRating& rating : borg) {
        timed.emplace_back(rating.at, [&road, rating] { rateOnRtPad(road, rating); });
    }
    std::stable_sort(timed.begin(), timed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [at, steps] : timed) {
        steps();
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

// The RT-capture window closed by its menu's "閉じる" and "は い", back at the launcher.
inline void closeRtWindow(Driver& road) {
    road.then("その他項目", [] { press(Forms::form5().SSPanel11[kRtOtherItems]); });
    road.pause(300);
    road.then("閉じる", [] { press(Forms::form5().SSPanel11[kRtClose]); });
    road.pause(300);
    road.then("は い", [] { press(Forms::form5().Command1[kRtYes]); });
    road.then(
        "RT window closed", [] { return !Forms::form5().isModalShown(); }, [] {});
    road.pause(1000);
}

}  // namespace road
