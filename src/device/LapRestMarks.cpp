/*
 * Builds the texts for laps and rests of a walk and makes the small decisions behind them, such as
 * which rest field is written next. The functions keep no state: everything comes in as arguments,
 * and times are cut by fixed character positions, so they must arrive as two-digit mm:ss or
 * hh:mm:ss.
 */
#include "device/LapRestMarks.h"

#include "platform/Dora.h"

namespace device {

namespace {

// The leading whole number of a text, as the minutes of a phase are read; 0 without one.
int leadingNumber(const QString& text) {
    const QString trimmed = text.trimmed();
    int end = 0;
    if (end < trimmed.size() && (trimmed[end] == u'-' || trimmed[end] == u'+')) {
        ++end;
    }
    while (end < trimmed.size() && trimmed[end].isDigit()) {
        ++end;
    }
    // Text after the digits is ignored, so "6 min" gives 6. With no digits, a lone sign or a
    // number too large for int, toInt yields 0.
    return trimmed.left(end).toInt();
}

}  // namespace

QString signedNumber(int n) {
    return n < 0 ? QString::number(n) : QStringLiteral(" ") + QString::number(n);
}

QString minutesSecondsField(const QString& clockText) {
    // Position 2 is the colon and is skipped: "05:30" becomes 05分30秒.
    const QString t = clockText.trimmed();
    return t.mid(0, 2) + QStringLiteral("分") + t.mid(3, 2) + QStringLiteral("秒");
}

QString lapCaption(int lapNumber) {
    return signedNumber(lapNumber) + QStringLiteral(" 周目");
}

int completedLaps(int lapCount, const QString& lapForm, bool lapRunning) {
    const bool singleRunning = lapForm.trimmed() == QStringLiteral("単回") && lapRunning;
    // With 3 laps counted and the third still running in single mode the result is 2. The test for
    // a count above 0 keeps it from going negative.
    return singleRunning && lapCount > 0 ? lapCount - 1 : lapCount;
}

QString lapFrameCaption(int lapCount, const QString& lapLength, const QString& lapForm) {
    return QStringLiteral("ラップタイム ［ ") + QString::number(lapCount) + QStringLiteral(" ］ ") +
           lapLength.trimmed() + QStringLiteral(" m") + QStringLiteral(" ") + lapForm;
}

QString restFrameCaption(int restNumber) {
    return QStringLiteral("休憩マーカー ［ ") + QString::number(restNumber) + QStringLiteral(" ］");
}

int remainingWalkSeconds(const QString& walkMinutes, const QString& preRestMinutes,
                         int liveSampleNo, int windowFirst) {
    // The minutes are 16-bit numbers, and so is their product with 60.
    const auto minutes =
        static_cast<qint16>(leadingNumber(walkMinutes) + leadingNumber(preRestMinutes));
    // The product fits up to 546 minutes, which is 32760 seconds.
    const auto seconds = static_cast<qint16>(minutes * 60);
    // With 6 and 1 minutes, sample 100 and a window from 40, this is 420 - 60 = 360. It turns
    // negative once the walk runs past its plan.
    return seconds - (liveSampleNo - windowFirst);
}

int restFieldToWrite(const std::array<QString, 10>& fields) {
    // The first pair with an empty length decides. If rest 1 is complete and rest 2 has only its
    // start, k = 2 gives index 3, the length of rest 2. A pair with a length but no start is
    // passed over.
    for (int k = 1; k <= 5; ++k) {
        const bool startEmpty = fields[2 * k - 2].trimmed().isEmpty();
        const bool lengthEmpty = fields[2 * k - 1].trimmed().isEmpty();
        if (startEmpty && lengthEmpty) {
            return 2 * k - 2;
        }
        if (!startEmpty && lengthEmpty) {
            return 2 * k - 1;
        }
    }
    return -1;
}

QString restStartField(const QString& walkElapsed) {
    // Hours are dropped: "00:12:45" gives "( 12:45 )".
    return QStringLiteral("( ") + walkElapsed.mid(3, 2) + QStringLiteral(":") +
           walkElapsed.mid(6, 2) + QStringLiteral(" )");
}

QString restLengthField(const QString& walkElapsed, const QString& restStartWalk) {
    using platform::dora::Num2Time;
    using platform::dora::Time2Num;
    // From 00:10:15 to 00:12:45 the difference is 00:02:30, and the field reads 02分30秒.
    const QString d = Num2Time(Time2Num(walkElapsed) - Time2Num(restStartWalk));
    return d.mid(3, 2) + QStringLiteral("分") + d.mid(6, 2) + QStringLiteral("秒");
}

}  // namespace device
