#include "reports/ActiveReport8Rules.h"

#include "reports/ReportFieldText.h"
#include "store/TimeText.h"

namespace reports::report8 {

namespace {
const QString kR8LapBlank = QStringLiteral("__________");
}

QString valueOr(const QString& source, const QString& placeholder) {
    const QString t = store::trimBlanks(source);
    return t.isEmpty() ? placeholder : t;
}

QString withUnit(const QString& source, const QString& unit) {
    return store::trimBlanks(source) + unit;
}

QString walkStopLine(const QString& caption) {
    return valueOr(caption, QStringLiteral("歩行中止タイム：__________"));
}

QString restCell(const QString& caption, bool walkGraphMade) {
    const QString blank = QStringLiteral("_________");
    return walkGraphMade ? valueOr(caption, blank) : blank;
}

QString meanSpeedText(const QString& line, const QString& heading) {
    const QString t = store::trimBlanks(line);
    return t == heading ? QStringLiteral("_______") : textAfterColon(t, 10);
}

QString lapTimeOnCourse(const QString& line, const QString& lapLength) {
    return textAfterColon(line, 20) + QLatin1Char('/') + store::trimBlanks(lapLength) +
           QLatin1Char('m');
}

QString meanLapTimeText(const QString& line, const QString& lapLength) {
    if (store::trimBlanks(line) == QStringLiteral("平均ラップタイム：")) {
        return QStringLiteral("________");
    }
    return lapTimeOnCourse(line, lapLength);
}

LapRow lapRow(const QString& time, const QString& length) {
    const QString t = store::trimBlanks(time);
    if (t.isEmpty()) {
        return {kR8LapBlank, kR8LapBlank};
    }
    return {t, store::trimBlanks(length)};
}

}  // namespace reports::report8
