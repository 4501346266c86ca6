/*
 * Turns what was typed for a lap time or a speed into its fixed written form. A lap time is split
 * into two texts of up to two characters, each is read as a number, and the surplus is carried
 * before both are written back.
 */
#include "settings/LapEntryRules.h"

#include "settings/ParamLoadRules.h"

namespace settings {

namespace {

const QChar kMinuteMark = QChar(0x5206);  // 分
const QChar kSecondMark = QChar(0x79D2);  // 秒

// One foreign character voids the whole part: "5x" gives 0, not 5. An empty part gives 0 too.
int twoDigitValue(const QString& part) {
    int value = 0;
    for (const QChar c : part) {
        if (c < u'0' || c > u'9') {
            return 0;
        }
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}

// Minutes and seconds as the box text spells them, two characters each.
std::pair<QString, QString> minutesAndSeconds(const QString& text) {
    const qsizetype point = text.indexOf(u'.');
    if (point >= 0) {
        // "5.3" becomes "005.3" with the point at 3: the minutes are "05", and the added zeros
        // make the seconds "30".
        const QString padded = QStringLiteral("00") + text;
        const qsizetype at = point + 2;
        return {padded.mid(at - 2, 2), (padded + QStringLiteral("00")).mid(at + 1, 2)};
    }
    if (text.size() < 4) {
        const QString padded = QStringLiteral("000000") + text;
        return {padded.mid(padded.size() - 4, 2), padded.right(2)};
    }
    return {text.left(2), text.mid(2, 2)};
}

}  // namespace

std::optional<QString> normalisedLapTime(const QString& boxText) {
    QString text = trimmed(boxText);
    const bool minuteThird = text.size() >= 3 && text.at(2) == kMinuteMark;
    const bool secondSixth = text.size() >= 6 && text.at(5) == kSecondMark;
    if (minuteThird && secondSixth) {
        return std::nullopt;
    }
    if (text.contains(kSecondMark) && !secondSixth) {
        text = QStringLiteral("0000");
    }
    const auto [minutePart, secondPart] = minutesAndSeconds(text);
    int minutes = twoDigitValue(minutePart);
    int seconds = twoDigitValue(secondPart);
    // Two digits give at most 99, so one subtraction is enough. The carry comes before the minutes
    // wrap: "5990" becomes 60 minutes 30 seconds, then "00分30秒".
    if (seconds >= 60) {
        seconds -= 60;
        minutes = (minutes + 1) % 100;
    }
    if (minutes >= 60) {
        minutes -= 60;
    }
    return QStringLiteral("%1分%2秒")
        .arg(minutes, 2, 10, QLatin1Char('0'))
        .arg(seconds, 2, 10, QLatin1Char('0'));
}

QString fixedDecimals(const QString& text, int decimals) {
    bool ok = false;
    const double value = trimmed(text).toDouble(&ok);
    if (!ok) {
        return text;
    }
    return QString::number(value, 'f', decimals);
}

}  // namespace settings
