/*
 * Turns what is typed into a lap box into "mm分ss秒", or refuses it. acceptsKey filters single keys,
 * normaliseLapEntry judges the whole text, and nextLapBox gives the box to go to afterwards; none
 * of them keeps state.
 */
#include "mainwindow/LapTimeEntry.h"

#include "common/TestDataCheck.h"

namespace mainwindow::lapentry {

namespace {

const QChar kMinuteMark = u'分';
const QChar kSecondMark = u'秒';

bool lapEntryDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// The digits are checked first because toInt alone would also take a sign or a blank, as in "+5".
std::optional<int> lapEntryTwoDigits(const QString& text) {
    if (text.size() != 2 || !lapEntryDigit(text[0]) || !lapEntryDigit(text[1])) {
        return std::nullopt;
    }
    return text.toInt();
}

}  // namespace

bool acceptsKey(int keyAscii, const QString& text) {
    if ((keyAscii >= '0' && keyAscii <= '9') || keyAscii == 8 || keyAscii == 13) {
        return true;
    }
    return keyAscii == '.' && !text.contains(u'.');
}

LapEntry normaliseLapEntry(const QString& text) {
    const QString t = trimBlanks(text);
    const bool secondsAtSix = t.size() >= 6 && t[5] == kSecondMark;
    if (secondsAtSix && t[2] == kMinuteMark) {
        return {LapEntry::Kept, text};
    }
    // A misplaced "秒" becomes "0000", which ends below as an empty lap instead of a refusal.
    const QString u = t.contains(kSecondMark) && !secondsAtSix ? QStringLiteral("0000") : t;
    QString minutes;
    QString seconds;
    // The added zeros guarantee two characters before the point and two after it: ".5" becomes
    // "00.5", then "00" and "50".
    if (const qsizetype point = (QStringLiteral("00") + u).indexOf(u'.'); point >= 0) {
        const QString v = QStringLiteral("00") + u;
        minutes = v.mid(point - 2, 2);
        seconds = (v + QStringLiteral("00")).mid(point + 1, 2);
    } else {
        const QString digits = u.size() >= 4 ? u : u.rightJustified(4, u'0');
        minutes = digits.mid(0, 2);
        seconds = digits.mid(2, 2);
    }
    std::optional<int> m = lapEntryTwoDigits(minutes);
    std::optional<int> s = lapEntryTwoDigits(seconds);
    if (!m || !s) {
        return {LapEntry::Refused, {}};
    }
    // Two digits reach 99 at most, so one carry is enough: "0190" becomes 02分30秒.
    if (*s >= 60) {
        *s -= 60;
        *m += 1;
    }
    // The boxes hold minutes and seconds only; an hour or more would wrap into a short lap.
    if (*m >= 60) {
        return {LapEntry::Refused, {}};
    }
    if (*m == 0 && *s == 0) {
        return {LapEntry::Changed, {}};
    }
    return {LapEntry::Changed, QStringLiteral("%1分%2秒")
                                   .arg(*m, 2, 10, QLatin1Char('0'))
                                   .arg(*s, 2, 10, QLatin1Char('0'))};
}

// Box 27 leads to 28; from 28 on there is no next box.
std::optional<int> nextLapBox(int index) {
    if (index < 0 || index >= 28) {
        return std::nullopt;
    }
    return index + 1;
}

}  // namespace mainwindow::lapentry
