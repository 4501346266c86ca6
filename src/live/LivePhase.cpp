/*
 * Turns the sample counter and the protocol times of a measurement into what the operator reads: a
 * stage with its caption, the elapsed labels, the cue around the walk start and the walking
 * prompts. The functions keep no state between calls, so the same input gives the same answer at
 * every redraw. The time texts are cut by position out of what Num2Time returns and therefore rely
 * on its hh:mm:ss shape.
 */
#include "live/LivePhase.h"

#include "platform/Dora.h"

namespace live {

namespace {

using platform::dora::Num2Time;
using platform::dora::Time2Num;

const QString kToWalk = QStringLiteral(" 歩行開始まで ： ");
const QString kFromWalk = QStringLiteral(" 歩行開始より ： ");
const QString kFromWalkEnd = QStringLiteral(" 歩行終了より ： ");
const QString kFromStart = QStringLiteral(" 測定開始より ： ");
const QString kFromStartLong = QStringLiteral(" 開始より ： ");
const QString kAfterTest = QStringLiteral("終了後経過時間 ：");
const QString kChecking = QStringLiteral(" Bluetooth_データを確認中");

}  // namespace

// Cuts from the right end, so the width of the hours does not matter: 3725 is 01:02:05 and gives
// 02分05秒.
QString minutesSecondsText(int seconds) {
    const QString t = Num2Time(seconds);
    return t.mid(t.size() - 5, 2) + QStringLiteral("分") + t.right(2) + QStringLiteral("秒");
}

QString hoursMinutesSecondsText(int seconds) {
    const QString t = Num2Time(seconds);
    return t.left(t.size() - 6) + QStringLiteral("時間") + minutesSecondsText(seconds);
}

PhaseView phaseView(const PhaseInput& in) {
    PhaseView v;
    const int n = in.sampleNo;
    const int i = in.interval;
    v.elapsed = (n - in.windowFirst) * i;
    switch (in.runMode) {
        case 1: {
            v.phase = 1;
            // Rest still to run: with 60 seconds and an interval of 2, sample 20 leaves 20. At
            // exactly 0 the stage is still the rest; below 0 the caption holds at zero instead of
            // formatting a negative time.
            const int r = in.preSec - i * n;
            v.stage = r < 0 ? Stage::WaitingForWalk : Stage::WaitingRest;
            v.caption = kToWalk + (r < 0 ? QStringLiteral("00分00秒") : minutesSecondsText(r));
            return v;
        }
        case 2: {
            v.stage = Stage::Continuous;
            v.phase = 2;
            const int s = i * n;
            // The hours appear from 3600 seconds on; 3599 still reads 59分59秒.
            v.caption = Num2Time(s).startsWith(QStringLiteral("00:"))
                            ? kFromStart + minutesSecondsText(s)
                            : kFromStartLong + hoursMinutesSecondsText(s);
            return v;
        }
        case 3: {
            // After an early stop in mode 1 this term alone reaches the end of the walk, so the
            // Walk branch cannot be taken any more. With rest 60, walk 360 and elapsed 200 the sum
            // is 200 + 620, well past 420.
            const int adjust = in.walkStopSample != 0 && in.walkStopMode == 1
                                   ? in.walkSec + in.preSec + v.elapsed
                                   : 0;
            if (v.elapsed < in.preSec) {
                v.stage = Stage::PreRest;
                v.phase = 1;
                v.caption = kToWalk + minutesSecondsText(in.preSec - i * n);
            } else if (v.elapsed + adjust < in.preSec + in.walkSec) {
                v.stage = Stage::Walk;
                v.phase = 2;
                v.walked = v.elapsed - in.preSec;
                v.caption = kFromWalk + minutesSecondsText(v.walked);
            } else {
                v.stage = Stage::AfterWalk;
                v.phase = 3;
                // The skipped samples count as if they had been walked, so the time after the walk
                // starts near zero after an early stop too. With skip 220, interval 1 and 420
                // planned seconds, sample 201 gives 421 - 420 = 1.
                const int after = (in.walkStopSkip + n) * i - (in.walkSec + in.preSec);
                v.caption = kFromWalkEnd + minutesSecondsText(after);
            }
            return v;
        }
        case 4:
            if (in.afterTest != 0) {
                v.stage = Stage::AfterTest;
                v.caption = kAfterTest + minutesSecondsText(in.walkStopSkip + n - in.windowFirst -
                                                            in.plannedMinutes * 60);
            } else {
                v.stage = Stage::Check;
                v.caption = kChecking;
            }
            return v;
        default:
            return v;
    }
}

int sampleElapsedSeconds(const PhaseInput& in) {
    // With a skip and a shifted window the count restarts at the stop sample: stop 200, sample 250
    // gives 50. Otherwise the skip is added: skip 100, window start 0, sample 250 gives 350.
    if (in.walkStopSkip != 0 && in.windowFirst != 0) {
        return in.sampleNo - in.walkStopSample;
    }
    return in.walkStopSkip + in.sampleNo - in.windowFirst;
}

ClockElapsed clockElapsed(int nowSec, int startSec, int offset) {
    // A clock reading before the start means midnight has passed: start 86390 and now 10 give 20.
    // The offset moves the text only, and the text runs on when the number falls back to 0.
    const int day = nowSec < startSec ? 86400 : 0;
    const int e = nowSec - startSec + day;
    return {QStringLiteral("経過時間：") + Num2Time(nowSec + offset - startSec + day),
            e > 32767 ? 0 : e};
}

WalkCue walkCue(int runMode, int elapsed, int preSec) {
    if (runMode != 0 && runMode != 1 && runMode != 3) {
        return WalkCue::None;
    }
    // The order decides at elapsed == preSec, where the first two ranges meet and the count-down
    // wins. With 60 seconds of rest, 30 to 60 count down, 61 shows the caption and 62 to 64 hide
    // the popup in run mode 3.
    if (preSec - 30 <= elapsed && elapsed <= preSec) {
        return WalkCue::CountDown;
    }
    if (preSec <= elapsed && elapsed <= preSec + 1) {
        return WalkCue::WalkStartCaption;
    }
    if (runMode == 3 && preSec + 2 <= elapsed && elapsed <= preSec + 4) {
        return WalkCue::HidePopup;
    }
    return WalkCue::None;
}

std::optional<QString> walkingPrompt(const QStringList& rows, int walked) {
    for (const QString& raw : rows) {
        const QString row = raw.trimmed();
        const int t = Time2Num(QStringLiteral("00:") + row.mid(0, 2).trimmed() + u':' +
                               row.mid(3, 2).trimmed());
        // A row "01:30  text" is due from 90 to 92, so a walked time that misses the exact second
        // still finds it, and successive calls can return the same prompt. A matching row without
        // text ends the search; later rows are not tried.
        if (t <= walked && walked <= t + 2) {
            const QString text = row.mid(7);
            if (row.isEmpty() || text.isEmpty()) {
                return std::nullopt;
            }
            return text;
        }
    }
    return std::nullopt;
}

QStringList walkingPromptRows(const std::array<std::array<QString, 201>, 7>& pickLists, int mode) {
    const bool second = mode == 2;
    const std::array<QString, 201>& column = pickLists[second ? 6 : 5];
    QStringList rows;
    for (int row = 1; row <= (second ? 10 : 20); ++row) {
        rows << column[std::size_t(row)];
    }
    return rows;
}

}  // namespace live
