#include "analysis/BorgPhases.h"

#include <algorithm>

#include "platform/Dora.h"
#include "store/BorgUnrated.h"

namespace analysis {

namespace {

QString borgMinuteText(int position) {
    return QStringLiteral("( ") + (QStringLiteral("0") + QString::number(position)).right(2) +
           QStringLiteral(":00 )");
}

// A box that is no number counts as 0.
double borgBoxValue(const QString& text) {
    return text.trimmed().toDouble();
}

// A minute whose prompt was never answered has no rating and takes no part.
bool borgRated(const QString& box) {
    return !box.trimmed().isEmpty();
}

void updateBorg(BorgExtremes& e, double v, int position) {
    if (v > e.max) {
        e.max = v;
        e.maxMinute = borgMinuteText(position);
    }
    if (v < e.min) {
        e.min = v;
        e.minMinute = borgMinuteText(position);
    }
}

void borgTakePart(const QString& box, BorgExtremes& e, int position) {
    if (borgRated(box)) {
        updateBorg(e, borgBoxValue(box), position);
    }
}

QString borgRecoveryTimeText(int minute, int step) {
    using platform::dora::Num2Time;
    return Num2Time(minute * step * 60).mid(3, 2) + QStringLiteral("分") +
           Num2Time(minute * 60).mid(6, 2) + QStringLiteral("秒");
}

}  // namespace

QString borgValueText(double value) {
    return QString::number(value, 'g', 15);
}

QString storedBorgBoxText(const std::array<double, 90>& table, int slot) {
    return store::unratedBorg(table, slot) ? QString() : borgValueText(table[std::size_t(slot)]);
}

QString storedBorgText(double value) {
    QString text = borgValueText(value);
    if (text.startsWith(QStringLiteral("0."))) {
        text.remove(0, 1);
    } else if (text.startsWith(QStringLiteral("-0."))) {
        text.remove(1, 1);
    }
    return text == QStringLiteral(".5") ? QStringLiteral("0.5") : text;
}

void restBorg(BorgBoxTexts& boxes, const BorgPhaseLayout& layout, BorgValues& values) {
    for (int i = 0; i <= std::min(layout.preSteps, 24); ++i) {
        // A minute before the start of the recording has no box of its own. Without rest
        // minutes only the walk-start box is left, inside the recording when nothing is short.
        const bool inside =
            layout.preSteps == 0
                ? layout.preShortfall <= 0
                : double(layout.preSamples) / layout.preSteps * i >= layout.preShortfall;
        if (inside) {
            borgTakePart(boxes[i], values.rest, i);
        }
    }
}

void walkBorg(BorgBoxTexts& boxes, const BorgPhaseLayout& layout, BorgValues& values) {
    for (int i = 25; i <= std::min(layout.walkSteps + 24, 49); ++i) {
        borgTakePart(boxes[i], values.walk, i - 25);
    }
}

void recoveryBorg(BorgBoxTexts& boxes, const BorgPhaseLayout& layout, BorgValues& values) {
    for (int i = 50; i <= std::min(layout.postSteps + 49, 74); ++i) {
        const int minute = i - 49;
        if (minute * (double(layout.postSamples) / layout.postSteps) <=
            layout.postSamples - layout.tailShortfall) {
            borgTakePart(boxes[i], values.recovery, i - 50);
        }
    }
}

void borgRecoveryTest(const BorgBoxTexts& boxes, const BorgPhaseLayout& layout,
                      const BorgExtremes& walk, BorgValues& values) {
    // Without a rated rest minute there is no level to come back to, and without a rated walk
    // minute nothing to come back from.
    if (values.rest.untouched() || walk.untouched()) {
        return;
    }
    for (int i = 50; i <= std::min(layout.postSteps + 49, 74) && !values.found; ++i) {
        if (walk.max == walk.min) {
            values.recoveryTime = QStringLiteral("00分00秒");
            continue;
        }
        if (!borgRated(boxes[i])) {
            continue;
        }
        values.valueAtRecovery = boxes[i].trimmed();
        if (borgBoxValue(boxes[i]) <= values.rest.min) {
            values.recoveryTime = borgRecoveryTimeText(i - 49, layout.postStep);
            values.found = true;
        } else {
            values.recoveryTime = QStringLiteral("-----");
        }
    }
}

BorgValues borgValues(BorgBoxTexts& boxes, const BorgPhaseLayout& layout) {
    BorgValues values;
    restBorg(boxes, layout, values);
    walkBorg(boxes, layout, values);
    recoveryBorg(boxes, layout, values);
    borgRecoveryTest(boxes, layout, values.walk, values);
    return values;
}

}  // namespace analysis
