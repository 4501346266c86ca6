#include "reports/LapReportRules.h"

#include <optional>

#include "mainwindow/FieldNumbers.h"
#include "platform/Dora.h"
#include "store/TimeText.h"

namespace reports {

int lapTextSeconds(const QString& lapText) {
    const QString t = store::trimBlanks(lapText);
    if (t.isEmpty() || t == QStringLiteral("00分00秒")) {
        return 0;
    }
    const qint32 seconds =
        platform::dora::Time2Num(QStringLiteral("00:") + t.mid(0, 2) + u':' + t.mid(3, 2));
    return seconds > 0 ? seconds : 0;
}

LapRowTexts lapRowTexts(const QString& lapText, const QString& lapLength) {
    const int seconds = lapTextSeconds(lapText);
    if (seconds == 0) {
        return {};
    }
    const QString length = store::trimBlanks(lapLength);
    const double metres = mainwindow::wholeNumber16(length).value_or(0);
    const double perMinute = metres / seconds * 60;
    return {QStringLiteral("/   ") + length + QStringLiteral(" m"),
            mainwindow::fixedText(perMinute, 1) + QStringLiteral(" m"),
            mainwindow::fixedText(perMinute * 60 / 1000, 2) + QStringLiteral(" km")};
}

QString lapLengthWhole(const QString& caption) {
    QString figure = store::trimBlanks(store::trimBlanks(caption).mid(1));
    if (figure.endsWith(u'm')) {
        figure.chop(1);
    }
    return store::trimBlanks(figure);
}

int lapComparedSlot(int lapCmpIndex) {
    return lapCmpIndex == 0 ? kLapShownSlot : lapCmpIndex;
}

}  // namespace reports
