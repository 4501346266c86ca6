/*
 * Holds the rules of the lap table: reading entries and captions, wording the averages, filling
 * the distance box and scaling the lap axis. Readers and writers of a caption depend on the same
 * character positions, so a changed layout needs both sides changed. No running state is kept
 * here; totals, lap positions and the last remainder come in as arguments.
 */
#include "common/LapTableRules.h"

#include "common/EvalAxisSteps.h"
#include "common/FieldNumbers.h"
#include "platform/Dora.h"
#include "store/RoundHalfEven.h"
#include "store/TimeText.h"

namespace {

constexpr int kLapRulesDivisions = 9;
constexpr int kLapRulesSecondsPerStep = 10;
// The lap axis's captions keep their minute digit only below ten minutes.
constexpr int kLapRulesShortCaptionLimit = 600;

}  // namespace

namespace graphs {

bool lapEntryEmpty(const QString& trimmed) {
    return trimmed.isEmpty() || trimmed == QStringLiteral("00分00秒") ||
           trimmed == QStringLiteral("００分００");
}

// Minutes and seconds are cut out by position, so both need two digits: "05分30秒" becomes
// "00:05:30", which is 330 seconds. A negative result counts as 0.
int lapEntrySeconds(const QString& trimmed) {
    const qint32 seconds = platform::dora::Time2Num(QStringLiteral("00:") + trimmed.mid(0, 2) +
                                                    u':' + trimmed.mid(3, 2));
    return seconds > 0 ? seconds : 0;
}

std::optional<int> lapCaptionLength(const QString& caption) {
    // Skips the slash and reads the five characters behind it, so "/   50 m" gives 50.
    return mainwindow::wholeNumber16(store::trimBlanks(caption).mid(1, 5));
}

bool walkDistanceZeroText(const QString& trimmed) {
    static const QStringList zeros = {
        QStringLiteral("0"),   QStringLiteral("."),   QStringLiteral(".0"),   QStringLiteral("0."),
        QStringLiteral("0.0"), QStringLiteral(".00"), QStringLiteral("0.00"), QStringLiteral("00"),
        QStringLiteral("000"), QStringLiteral("0000")};
    return zeros.contains(trimmed);
}

// The position must not be 0. 125 seconds over 2 laps are 62.5, rounded half to even to 62 and
// shown as 01分02秒; the hours of the clock text are left out.
QString averageLapTimeText(int totalSeconds, int position) {
    const QString clock = platform::dora::Num2Time(
        store::roundHalfEven(static_cast<double>(totalSeconds) / position));
    return QStringLiteral("平均ラップタイム：") + clock.mid(3, 2) + u'分' + clock.mid(6, 2) + u'秒';
}

QString lapMminText(double mmin) {
    return mainwindow::fixedText(mmin, 1) + QStringLiteral(" m");
}

QString lapKmhText(double kmh) {
    return mainwindow::fixedText(kmh, 2) + QStringLiteral(" km");
}

QString averageMminText(double sum, int position) {
    return QStringLiteral("平均 分速 ：") + mainwindow::fixedText(sum / position, 1) +
           QStringLiteral("(m)");
}

QString averageKmhText(double sum, int position) {
    return QStringLiteral("平均 時速 ：") + mainwindow::fixedText(sum / position, 2) +
           QStringLiteral("(km)");
}

// A stored walking distance goes first and only fills an empty box; an unset box in the result
// means it stays as it is. Without one the box is always rewritten as remainder plus lap distance,
// so 20 and 150 give "170".
LapDistanceBox lapDistanceBox(const QString& walkDistance, const QString& box,
                              const QString& remainder, int lapDistance, int keptRemainder) {
    LapDistanceBox r;
    r.walkDistance =
        walkDistanceZeroText(store::trimBlanks(walkDistance)) ? QString() : walkDistance;
    r.remainderM = keptRemainder;
    const QString stored = store::trimBlanks(r.walkDistance);
    if (!stored.isEmpty()) {
        if (store::trimBlanks(box).isEmpty()) {
            r.box = stored;
        }
        return r;
    }
    if (store::trimBlanks(remainder).isEmpty()) {
        r.remainderM = 0;
    } else if (const std::optional<int> rest = mainwindow::wholeNumber16(remainder)) {
        r.remainderM = *rest;
    }
    r.box = QString::number(r.remainderM + lapDistance);
    return r;
}

std::optional<LapAxisStep> lapAxisStepFor(int longestSeconds) {
    if (longestSeconds < 0) {
        return std::nullopt;
    }
    const int span = kLapRulesDivisions * kLapRulesSecondsPerStep;
    // Rounds up to whole spans of 90 seconds: 90 gives step 1, 91 gives (91 + 89) / 90 = 2 and 181
    // gives 3. The first case also covers 0, for which the division would give step 0.
    const int stepNo = longestSeconds <= span ? 1 : (longestSeconds + span - 1) / span;
    return LapAxisStep{stepNo,
                       mainwindow::lapAxisSeconds(stepNo, kLapRulesSecondsPerStep * stepNo)};
}

QStringList lapAxisTickCaptions(int seconds) {
    // At 60 seconds a division the axis ends at 540 and the common captions serve; at 70 it ends
    // at 630, which needs two minute digits, "10:30".
    if (kLapRulesDivisions * seconds < kLapRulesShortCaptionLimit) {
        return mainwindow::lapAxisCaptions(seconds);
    }
    QStringList captions;
    for (int d = 0; d <= kLapRulesDivisions; ++d) {
        const int tick = d * seconds;
        captions << QStringLiteral("%1:%2").arg(tick / 60).arg(tick % 60, 2, 10, QChar(u'0'));
    }
    return captions;
}

std::optional<int> lapAxisCaptionSeconds(const QString& caption) {
    const qint32 seconds = platform::dora::Time2Num(caption);
    // A negative number is taken as a caption that is no time; 0 remains a valid tick.
    if (seconds < 0) {
        return std::nullopt;
    }
    return seconds;
}

}  // namespace graphs
