#include "device/ClockCorrection.h"

#include <QDateTime>

#include "platform/Clock.h"
#include "platform/Dora.h"

namespace device {

namespace {

constexpr qint64 kClockDaySeconds = 86400;
// A correction entered by hand is at most half an hour either way.
constexpr qint32 kClockManualLimit = 1800;
const QString kClockBreak = QStringLiteral("\r\n\r\n");

// Seconds since day 0, or -1 when the date or the time of day cannot be read.
qint64 clockMoment(const QString& date, const QString& time) {
    const qint64 day = platform::dora::JDate2Num(date.trimmed());
    const std::optional<qint32> seconds = platform::dora::ClockTime2Num(time);
    if (day <= 0 || !seconds) {
        return -1;
    }
    return day * kClockDaySeconds + *seconds;
}

QString clockMomentLines(const QString& refDate, const QString& refTime, const QString& deviceDate,
                         const QString& deviceTime) {
    return QStringLiteral("PC基準時刻　：　") + refTime.trimmed() + QStringLiteral("  ") + refDate +
           kClockBreak + QStringLiteral("機器時刻    　：　") + deviceTime.trimmed() +
           QStringLiteral("  ") + deviceDate.trimmed();
}

}  // namespace

ClockOffset measureClockOffset(const QString& refDate, const QString& refTime,
                               const QString& deviceDate, const QString& deviceTime) {
    const qint64 reference = clockMoment(refDate, refTime);
    const qint64 device = clockMoment(deviceDate, deviceTime);
    if (reference < 0 || device < 0) {
        return {};
    }
    const qint64 diff = device - reference;
    if (diff >= kClockDaySeconds || diff <= -kClockDaySeconds) {
        return {};
    }
    ClockOffset offset;
    offset.accepted = true;
    offset.seconds = qint32(diff < 0 ? -diff : diff);
    offset.sign = diff > 0   ? QStringLiteral("＋")
                  : diff < 0 ? QStringLiteral("－")
                             : QStringLiteral("±");
    return offset;
}

QString clockCorrectionCaption(const QString& refDate, const QString& sign, qint32 seconds) {
    return refDate.trimmed() + QStringLiteral("   ") + sign + platform::dora::Num2Time(seconds);
}

bool clockCorrectionExpired(const QString& today, const QString& refDate,
                            const QString& validDaysText) {
    const qint32 corrected = platform::dora::JDate2Num(refDate.trimmed());
    if (corrected <= 0) {
        return false;
    }
    return platform::dora::JDate2Num(today) > corrected + validDaysText.trimmed().toInt();
}

ClockReading clockReadingNow() {
    const QDateTime now = platform::clock().now();
    return {now.date().toString(QStringLiteral("yyyy/MM/dd")),
            now.time().toString(QStringLiteral("hh:mm:ss"))};
}

QStringList manualOffsetItems() {
    QStringList items;
    items.reserve(2 * kClockManualLimit + 1);
    for (qint32 s = kClockManualLimit; s >= 1; --s) {
        items << QStringLiteral("－") + platform::dora::Num2Time(s);
    }
    items << QStringLiteral("±00:00:00");
    for (qint32 s = 1; s <= kClockManualLimit; ++s) {
        items << QStringLiteral("＋") + platform::dora::Num2Time(s);
    }
    return items;
}

ClockOffset manualOffset(const QString& item) {
    const QString text = item.trimmed();
    ClockOffset offset;
    offset.sign = text.left(1);
    const qint32 seconds = platform::dora::Time2Num(text.mid(1, 10).trimmed());
    offset.accepted = seconds >= 0;
    offset.seconds = offset.accepted ? seconds : 0;
    return offset;
}

QString waitingTimeText(double elapsedSeconds) {
    QString number = QString::number(10.0 - elapsedSeconds, 'g', 15);
    if (number.startsWith(QLatin1String("0."))) {
        number.remove(0, 1);
    }
    return QStringLiteral("Waiting time : ") + number.left(3);
}

QString clockQuestionText(int row, const QString& refDate, const QString& refTime,
                          const QString& deviceDate, const QString& deviceTime, const QString& sign,
                          qint32 seconds) {
    return QStringLiteral("機器 No_") + QString::number(row + 1) +
           QStringLiteral(" の時計補正値を取得しました。　　    　") + kClockBreak +
           clockMomentLines(refDate, refTime, deviceDate, deviceTime) + kClockBreak +
           QStringLiteral("補正値         ：  ［ ") + sign + QLatin1Char(' ') +
           platform::dora::Num2Time(seconds) + QStringLiteral("  ］") + kClockBreak +
           QStringLiteral("登録しますか？　　");
}

QString clockNoCorrectionText() {
    return QStringLiteral("はい　＝　補正無し ［ ±00:00:00　］ で登録します。       ") +
           kClockBreak + QStringLiteral("いいえ ＝ 前回の補正値にもどします。");
}

QString clockRefusalText(int row, const QString& refDate, const QString& refTime,
                         const QString& deviceDate, const QString& deviceTime) {
    return QStringLiteral("No_") + QString::number(row + 1) +
           QStringLiteral(" 補正時間差が 24H を越えています。 　　    　") + kClockBreak +
           clockMomentLines(refDate, refTime, deviceDate, deviceTime) + kClockBreak +
           QStringLiteral("機器の時計を合わせて下さい。");
}

}  // namespace device
