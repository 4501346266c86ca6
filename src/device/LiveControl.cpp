/*
 * Turns captions, clock texts and settings of a live walk test into states, sample counts, message
 * texts and decisions about the automatic end. Everything works on its arguments alone, so a value
 * that must last from one call to the next is held by the caller. The planning functions report
 * bad input by throwing LiveFailure, while the caption and distance functions fall back to a plain
 * result.
 */
#include "device/LiveControl.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "common/FieldNumbers.h"
#include "common/TestDataCheck.h"
#include "platform/Dora.h"

using mainwindow::trimBlanks;

namespace device {

namespace {

// Two checks keep the failures apart: text that is no number is a type mismatch, and a number that
// then yields no 16-bit whole value is an overflow.
int integerOf(const QString& text) {
    if (!mainwindow::readNumber(text)) {
        throw LiveFailure(kFailureTypeMismatch);
    }
    const std::optional<int> value = mainwindow::wholeNumber16(text);
    if (!value) {
        throw LiveFailure(kFailureOverflow);
    }
    return *value;
}

int checked16(long long value) {
    if (value < -32768 || value > 32767) {
        throw LiveFailure(kFailureOverflow);
    }
    return int(value);
}

int roundedSamples(int seconds, int interval) {
    if (interval == 0) {
        throw LiveFailure(kFailureDivisionByZero);
    }
    // nearbyint rounds a tie to the even neighbour in the default rounding mode: 60 s at an
    // interval of 24 is 2.5 and gives 2, at 40 it is 1.5 and also gives 2.
    return int(std::nearbyint(double(seconds) / interval));
}

}  // namespace

LiveFailure::LiveFailure(int number)
    : std::runtime_error("live test failure " + std::to_string(number)), m_number(number) {}

// The match is exact apart from outer blanks, inner blank included, so a reworded caption silently
// becomes Other.
LiveState liveState(const QString& caption) {
    const QString state = trimBlanks(caption);
    if (state == QStringLiteral("開 始")) {
        return LiveState::Idle;
    }
    if (state == QStringLiteral("接続中")) {
        return LiveState::Connecting;
    }
    if (state == QStringLiteral("測定開始")) {
        return LiveState::MeasureReady;
    }
    if (state == QStringLiteral("歩行開始")) {
        return LiveState::WalkReady;
    }
    if (state == QStringLiteral("測定中")) {
        return LiveState::Measuring;
    }
    if (state == QStringLiteral("終 了")) {
        return LiveState::Over;
    }
    return LiveState::Other;
}

QString portFailureMessage(int failure, int devSlot, int comPort) {
    // A number of 0 or more gets a leading blank where a negative one has its minus sign; slot 0
    // therefore shows as "No_ 1".
    const auto number = [](int n) {
        return (n < 0 ? QString() : QStringLiteral(" ")) + QString::number(n);
    };
    const QString cr(QChar(13));
    const QString head = QStringLiteral("No_") + number(devSlot + 1) +
                         QStringLiteral(" Com Port番号 ") + number(comPort);
    if (failure == 8002 || failure == 8005) {
        return head + QStringLiteral("　は 既に使用済み、又は存在しない番号です。     ") + cr + cr +
               QStringLiteral(
                   "USBドングルまたはケーブル接続を確認の上、正しいComPort番号を設定して下さい。　"
                   "　　");
    }
    return head + QStringLiteral(" は通信不能です。　　　　 ") + cr + cr +
           QStringLiteral("接続機器、通信ケーブル 及び　通信設定を確認して下さい。") + cr + cr +
           QStringLiteral("Error_No = ") + number(failure);
}

int openingSeconds(const QString& startText, const QString& endText) {
    return platform::dora::Time2Num(endText) - platform::dora::Time2Num(startText);
}

bool openingTooSlow(int seconds) {
    return seconds > 10;
}

int plannedSamples(const QString& preRest, const QString& walk, const QString& postRest,
                   int interval) {
    // Each partial sum is checked, so an overflow in the first two phases throws even if a
    // negative third would bring the total back. The longest plan is 546 minutes (32760 s); 547
    // gives 32820 and throws.
    const int minutes =
        checked16(checked16(integerOf(preRest) + integerOf(walk)) + integerOf(postRest));
    return roundedSamples(checked16(minutes * 60LL), interval);
}

int continuousSamples(int hoursIndex, int interval, int fallback) {
    static constexpr int kSeconds[] = {10800, 21600, 43200, 86400};
    if (hoursIndex < 0 || hoursIndex > 3) {
        return fallback;
    }
    // These seconds skip checked16 because 43200 and 86400 exceed 16 bits. An interval of 0 still
    // throws.
    return roundedSamples(kSeconds[hoursIndex], interval);
}

bool backToWaitingOffered(const RetryWindow& w) {
    if (!trimBlanks(w.phaseCaption).startsWith(QStringLiteral("歩行開始より"))) {
        return false;
    }
    const QString start = trimBlanks(w.walkStartTime);
    // The two limits differ at the edge: with a window of 30, 30 walked seconds refuse the offer,
    // while 30 seconds by the clock still allow it.
    if (start.isEmpty() || w.walkElapsedSec >= w.retryWindowSec || w.walkStartMode != 0) {
        return false;
    }
    return w.nowSeconds - platform::dora::Time2Num(start) <= w.retryWindowSec;
}

QString walkStopCaption(const QString& phaseCaption) {
    const QString text = trimBlanks(phaseCaption);
    const int colon = text.indexOf(QChar(0xFF1A));
    // The 2 skips the colon and the one character after it, so the caption must keep a blank there
    // or the time loses its first digit.
    const QString walked = colon < 0 ? text : text.mid(colon + 2);
    return QStringLiteral("歩行中止タイム： ") + trimBlanks(walked);
}

QString remainderPrompt(int laps, const QString& distance) {
    return QStringLiteral("周回数 = ") + QString::number(laps) +
           QStringLiteral("回　  歩行距離 = ") + distance + QStringLiteral(" (m) を完了。") +
           QChar(13) + QStringLiteral("コンボから端数距離(m)を設定し、[ はい ]を選択ます。");
}

int walkedDistance(const QString& lapLength, int laps) {
    const double metres = mainwindow::readNumber(trimBlanks(lapLength)).value_or(0) * double(laps);
    // This must precede the clamp: a NaN would pass through it, and converting that to int is
    // undefined.
    if (!std::isfinite(metres)) {
        return 0;
    }
    return int(std::nearbyint(std::clamp(metres, double(std::numeric_limits<int>::min()),
                                         double(std::numeric_limits<int>::max()))));
}

AutoEndStep autoEndStep(const AutoEndState& s, const QString& nowText) {
    AutoEndStep step;
    // With 360 test samples nothing happens before sample 362, unless liveEnded is already 1.
    if (s.elapsedSamples < s.testSamples + 2 && s.liveEnded != 1) {
        return step;
    }
    if (s.autoStopOff == 1 && s.runMode != 2) {
        step.runOn = true;
        step.autoStopOff = true;
        step.statusCaption = QStringLiteral("自動停止OFF　連続測定中 ");
        return step;
    }
    if (s.stopAfterRecovery == 1 && s.runMode != 2) {
        // An index of 0 means not yet found; the captions below name the reading still awaited.
        const bool spo2 = s.spo2RecoveryIndex != 0;
        const bool pulse = s.pulseRecoveryIndex != 0;
        step.runOn = true;
        if (spo2 && pulse) {
            step.statusCaption = QStringLiteral("SpO2 / PR 回復時刻の取得完了　30 秒後に終了");
        } else if (spo2) {
            step.statusCaption = QStringLiteral("PR　回復時刻の取得まで測定 ");
        } else if (pulse) {
            step.statusCaption = QStringLiteral("SpO2 回復時刻の取得まで測定 ");
        } else {
            step.statusCaption = QStringLiteral("SpO2 / PR　回復時刻の取得まで測定 ");
        }
        if (!(spo2 && pulse)) {
            return step;
        }
        // The first time found is kept, so the caller must hand it back in the next state;
        // otherwise the 30 seconds start again at every call.
        step.recoveryDoneTime =
            trimBlanks(s.recoveryDoneTime).isEmpty() ? nowText : s.recoveryDoneTime;
        // Second 30 still waits. From 31 on the step falls through to the end with runOn and its
        // caption still set.
        if (s.nowSeconds - platform::dora::Time2Num(trimBlanks(step.recoveryDoneTime)) <= 30) {
            return step;
        }
    }
    step.reachedEnd = true;
    step.endSequence = s.liveEnded == 0;
    return step;
}

bool endSecondReached(const QString& elapsedClock) {
    // Characters 6 and 7 are the seconds: "00:06:31" passes, "00:06:30" does not, and text without
    // a number there counts as not reached.
    const std::optional<double> seconds =
        mainwindow::readNumber(trimBlanks(elapsedClock).mid(6, 2));
    return seconds && *seconds > 30;
}

QString endWaitCaption(int elapsedSeconds) {
    // The double remainder brings negative input into one day: -5 becomes 86395, shown as 59分55秒
    // once the hours are cut off.
    const int s = ((elapsedSeconds % 86400) + 86400) % 86400;
    const QString text = QStringLiteral("%1時%2分%3秒")
                             .arg(s / 3600, 2, 10, QChar(u'0'))
                             .arg(s / 60 % 60, 2, 10, QChar(u'0'))
                             .arg(s % 60, 2, 10, QChar(u'0'));
    return QStringLiteral("経過時間 ：") + text.mid(3, 6);
}

QString continuousEndText(const QString& hoursCaption) {
    return QStringLiteral("連続測定を終了しました。  ") + QStringLiteral("[  ") + hoursCaption +
           QStringLiteral("　］");
}

}  // namespace device
