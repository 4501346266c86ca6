/*
 * Decides from the displayed text alone whether help may open, and cuts the last name off a
 * diagnosis text; neither function changes a control.
 */
#include "mainwindow/PanelToggleRules.h"

#include "common/TestDataCheck.h"

namespace mainwindow {

bool helpRefused(const QString& walkStartStatus) {
    const QString t = trimBlanks(walkStartStatus);
    const qsizetype minutes = t.indexOf(QStringLiteral("分"));
    if (minutes < 0) {
        return false;
    }
    // With neither word in the text the range stays 0 to 0. "3分04秒まで" reads 4, inside 0 to 5, and
    // is refused.
    int first = 0;
    int last = 0;
    if (t.contains(QStringLiteral("まで"))) {
        last = 5;
    } else if (t.contains(QStringLiteral("より"))) {
        first = 55;
        last = 59;
    }
    bool isNumber = false;
    const int seconds = trimBlanks(t.mid(minutes + 1, 2)).toInt(&isNumber);
    return isNumber && seconds >= first && seconds <= last;
}

QString diagnosisWithoutLastName(const QString& boxText) {
    // Trimming first means a joint left at the end by an earlier reset does not count: "A  " gives
    // an empty text.
    const QString s = trimBlanks(boxText);
    const qsizetype joint = s.lastIndexOf(QLatin1String("  "));
    return joint < 0 ? QString() : s.left(joint + 2);
}

}  // namespace mainwindow
