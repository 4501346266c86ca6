#include "settings/ParamWindowLists.h"

#include <QString>
#include <QStringView>
#include <algorithm>

#include "settings/ParamLoadRules.h"

namespace settings::lists {

namespace {

QStringList plainRange(int first, int last, int step = 1) {
    QStringList items;
    items.reserve((last - first) / step + 1);
    for (int v = first; v <= last; v += step) {
        items << QString::number(v);
    }
    return items;
}

QStringList signedRange(int first, int last, int step = 1) {
    QStringList items;
    items.reserve((last - first) / step + 1);
    for (int v = first; v <= last; v += step) {
        items << signedNumberText(v);
    }
    return items;
}

// Two digits written straight into the text: the thousands of entries of the time lists are
// built on every loading of the window.
QChar* putTwoDigits(QChar* at, int v) {
    at[0] = QLatin1Char(char('0' + v / 10));
    at[1] = QLatin1Char(char('0' + v % 10));
    return at + 2;
}

// "hh:mm:ss" after the given prefix.
QString clockText(QStringView prefix, int seconds) {
    QString text(prefix.size() + 8, Qt::Uninitialized);
    QChar* at = std::copy(prefix.begin(), prefix.end(), text.data());
    at = putTwoDigits(at, seconds / 3600);
    *at++ = u':';
    at = putTwoDigits(at, seconds / 60 % 60);
    *at++ = u':';
    putTwoDigits(at, seconds % 60);
    return text;
}

// "mm分ss秒".
QString minutesSecondsText(int seconds) {
    QString text(6, Qt::Uninitialized);
    QChar* at = putTwoDigits(text.data(), seconds / 60 % 60);
    *at++ = u'分';
    at = putTwoDigits(at, seconds % 60);
    *at = u'秒';
    return text;
}

QStringList minutesSeconds(int last, int step) {
    QStringList items;
    items.reserve(last / step + 1);
    for (int v = 0; v <= last; v += step) {
        items << minutesSecondsText(v);
    }
    return items;
}

}  // namespace

QStringList phaseMinutes() {
    return plainRange(1, 20);
}

QStringList retryWindow() {
    return {QStringLiteral("10秒"), QStringLiteral("20秒"), QStringLiteral("30秒"),
            QStringLiteral("40秒"), QStringLiteral("50秒")};
}

QStringList clockCorrection() {
    QStringList items;
    items.reserve(2 * 1800 + 1);
    for (int v = 1800; v >= 1; --v) {
        items << clockText(u"- ", v);
    }
    for (int v = 0; v <= 1800; ++v) {
        items << clockText(u"+ ", v);
    }
    return items;
}

QStringList captureInterval() {
    QStringList items;
    for (int v = 1; v <= 8; ++v) {
        items << rtIntervalText(v);
    }
    return items;
}

QStringList walkStartOffset() {
    QStringList items;
    items.reserve(1800 / 10 + 1);
    for (int v = 0; v <= 1800; v += 10) {
        items << clockText(u"", v);
    }
    return items;
}

QStringList sensorSetting() {
    return plainRange(1, 20);
}

QStringList lapLength() {
    return plainRange(1, 300);
}

QStringList stdLapTime() {
    return minutesSeconds(3590, 10);
}

QStringList stdDistance() {
    return plainRange(0, 1000, 10);
}

// Built by adding 0.1 step by step, as the stored values were made: the sum stays just below 10
// and still shows as "10.00".
QStringList stdSpeedKmh() {
    QStringList items;
    for (double v = 0; v <= 10; v += 0.1) {
        items << QString::number(v, 'f', 2);
    }
    return items;
}

QStringList stdSpeedMmin() {
    QStringList items;
    for (int v = 0; v <= 150; ++v) {
        items << QString::number(v, 'f', 1);
    }
    return items;
}

QStringList listThinning() {
    return signedRange(1, 15) + signedRange(20, 120, 10);
}

QStringList printLineWidth() {
    return plainRange(0, 1);
}

QStringList graphLineWidth() {
    return plainRange(0, 10);
}

QStringList alarmSoundFiles() {
    return {QStringLiteral("Limit_1.wav"), QStringLiteral("Level1.wav"),
            QStringLiteral("Level2.wav"),  QStringLiteral("Level3.wav"),
            QStringLiteral("Level4.wav"),  QStringLiteral("No_sound.wav")};
}

QStringList pulseSoundFiles() {
    return {QStringLiteral("P_S.wav"), QStringLiteral("P_0.wav"), QStringLiteral("P_1.wav"),
            QStringLiteral("P_2.wav"), QStringLiteral("P_3.wav"), QStringLiteral("P_4.wav"),
            QStringLiteral("P_5.wav"), QStringLiteral("P_6.wav")};
}

QStringList promptStartTimes() {
    return minutesSeconds(1800, 5);
}

QStringList borgChimes() {
    QStringList items{QStringLiteral("OFF")};
    for (int v = 1; v <= 8; ++v) {
        items << QString::number(v) + QStringLiteral(" 回");
    }
    items << QStringLiteral("連続");
    return items;
}

QStringList areaDropRange() {
    return signedRange(3, 10);
}

QStringList matBaudRates() {
    return {QStringLiteral("4800"),   QStringLiteral("9600"),   QStringLiteral("19200"),
            QStringLiteral("38400"),  QStringLiteral("57600"),  QStringLiteral("115200"),
            QStringLiteral("230400"), QStringLiteral("460800"), QStringLiteral("921600")};
}

QStringList longRecordingStatistic(int index) {
    switch (index) {
        case 0:
        case 5:
        case 6:
            return signedRange(2, 20);
        case 1:
            return signedRange(10, 12, 2);
        case 2:
            return signedRange(5, 40);
        case 3:
            return signedRange(3, 15);
        case 4:
            return signedRange(60, 240, 60);
        case 7:
        case 8:
        case 9:
            return signedRange(10, 200, 10);
        case 10:
        case 13:
            return signedRange(20, 100);
        case 11:
        case 14:
            return signedRange(20, 300, 10);
        case 12: {
            QStringList items;
            for (int v : {0, 1, 2, 3, 6, 10, 20, 30, 60, 120}) {
                items << signedNumberText(v);
            }
            return items;
        }
        default:
            return {};
    }
}

}  // namespace settings::lists
