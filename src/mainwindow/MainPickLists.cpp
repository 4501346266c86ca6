/*
 * Builds the fixed text lists offered for choosing years, months, times, dates, laps and counts,
 * each afresh on a call and with no shared state.
 */
#include "mainwindow/MainPickLists.h"

#include "platform/Dora.h"

namespace mainwindow {

QStringList searchYears(const QDate& today) {
    QStringList years;
    // The bound is inclusive, so a date in 2000 gives one entry and an earlier or invalid date
    // gives an empty list.
    for (int year = 2000; year <= today.year(); ++year) {
        years << QStringLiteral(" %1").arg(year);
    }
    return years;
}

QStringList searchMonths() {
    QStringList months;
    for (int month = 1; month <= 12; ++month) {
        months << QStringLiteral("%1").arg(month, 2, 10, QLatin1Char('0'));
    }
    return months;
}

QStringList startTimes() {
    QStringList times;
    // The last step, 84600 s, is 23.5 hours, hence "23:30:00".
    for (int t = 0; t <= 84600; t += 60) {
        times << platform::dora::Num2Time(t);
    }
    return times;
}

QStringList testDates(const QDate& today) {
    QStringList dates;
    for (int k = 0; k <= 29; ++k) {
        dates << today.addDays(-k).toString(QStringLiteral("yyyy/MM/dd"));
    }
    return dates;
}

QStringList lapTimes() {
    QStringList laps;
    for (int s = 0; s <= 1799; ++s) {
        const QString t = platform::dora::Num2Time(s);
        // The hour is cut off: 754 s is "00:12:34", which becomes "12分34秒".
        laps << t.mid(3, 2) + QStringLiteral("分") + t.mid(6, 2) + QStringLiteral("秒");
    }
    return laps;
}

// Gives last + 1 entries, and none when last is negative.
QStringList counts(int last) {
    QStringList list;
    for (int i = 0; i <= last; ++i) {
        list << QString::number(i);
    }
    return list;
}

QStringList historySearchFields() {
    return {QStringLiteral("ID"),
            QStringLiteral("名前"),
            QStringLiteral("担当 医師"),
            QStringLiteral("理学療法士"),
            QStringLiteral("受付日"),
            QStringLiteral("検査日"),
            QStringLiteral("診断名"),
            QStringLiteral("検査前ﾌｧｲﾙ"),
            QStringLiteral("RT_ｷｬﾌﾟﾁｬﾃﾞｰﾀﾌｧｲﾙ"),
            QStringLiteral("歩行テスト中止ﾌｧｲﾙ")};
}

}  // namespace mainwindow
