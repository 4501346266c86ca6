/*
 * Turns the lap page's texts into the figures the lap report prints: a lap time into seconds,
 * seconds and length into speeds, and the comparison choice into a slot and its length.
 */
#include "reports/LapReportRules.h"

#include <optional>

#include "common/FieldNumbers.h"
#include "common/LapTableRules.h"
#include "store/TimeText.h"

namespace reports {

int lapTextSeconds(const QString& lapText) {
    const QString t = store::trimBlanks(lapText);
    if (t.isEmpty() || t == QStringLiteral("00分00秒")) {
        return 0;
    }
    return graphs::lapEntrySeconds(t);
}

LapRowTexts lapRowTexts(const QString& lapText, const QString& lapLength) {
    const int seconds = lapTextSeconds(lapText);
    // Without a time all texts stay empty, and the division below never meets a zero.
    if (seconds == 0) {
        return {};
    }
    const QString length = store::trimBlanks(lapLength);
    const double metres = mainwindow::wholeNumber16(length).value_or(0);
    // For 30 m in 20 seconds this gives 90 m/min, and 90 * 60 / 1000 = 5.4 km/h. A length that is
    // no whole number counts as 0.
    const double perMinute = metres / seconds * 60;
    return {QStringLiteral("/   ") + length + QStringLiteral(" m"), graphs::lapMminText(perMinute),
            graphs::lapKmhText(perMinute * 60 / 1000)};
}

QString lapLengthWhole(const QString& caption) {
    // Drops the first character whatever it is: "/ 30 m" becomes "30 m", then "30" without the
    // unit and its blank.
    QString figure = store::trimBlanks(store::trimBlanks(caption).mid(1));
    if (figure.endsWith(u'm')) {
        figure.chop(1);
    }
    return store::trimBlanks(figure);
}

int lapComparedSlot(int lapCmpIndex) {
    return lapCmpIndex == 0 ? kLapShownSlot : lapCmpIndex;
}

QString lapComparedLength(int lapCmpIndex, const QString& shownLength,
                          const std::array<QString, 12>& slotLengths) {
    if (lapCmpIndex == 0) {
        return store::trimBlanks(shownLength);
    }
    const int slot = lapComparedSlot(lapCmpIndex);
    // Entry 0 is not read here, and a slot outside the array gives an empty text.
    return slot >= 1 && slot < int(slotLengths.size())
               ? store::trimBlanks(slotLengths[std::size_t(slot)])
               : QString();
}

}  // namespace reports
