/*
 * Words stored parameter values as captions and box texts, and reads two captions back to learn
 * what a window shows. The functions keep no state: each result follows from the arguments alone.
 * Codes that have no text of their own give an empty optional, which leaves the choice to the
 * caller. Blanks are removed by the one rule of trimmed, which the lap entry and pick-list rules
 * share.
 */
#include "settings/ParamLoadRules.h"

#include <QStringList>
#include <QStringView>
#include <algorithm>

namespace settings {

namespace {

const QString kNoSlot = QStringLiteral("*******************");

// Whether a step of the path, between slashes or backslashes, is "..".
bool climbsUp(QStringView path) {
    qsizetype stepStart = 0;
    // The loop runs one place past the end so that the last step is tested too; the size is
    // compared first, so path[i] is not read there. Whole steps are compared: "a/../b" climbs,
    // "a..b" does not.
    for (qsizetype i = 0; i <= path.size(); ++i) {
        if (i == path.size() || path[i] == u'/' || path[i] == u'\\') {
            if (path.sliced(stepStart, i - stepStart) == u"..") {
                return true;
            }
            stepStart = i + 1;
        }
    }
    return false;
}

}  // namespace

QString trimmed(const QString& text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text.at(begin) == u' ') {
        ++begin;
    }
    while (end > begin && text.at(end - 1) == u' ') {
        --end;
    }
    return text.mid(begin, end - begin);
}

QString numberText(int value) {
    return QString::number(value);
}

QString signedNumberText(int value) {
    // The blank stands where a minus sign would, so 5 and -5 take the same width.
    return value < 0 ? QString::number(value) : QStringLiteral(" ") + QString::number(value);
}

QString spo2UpperLineCaption(int value) {
    return value == 101 || value == 102 ? QStringLiteral("OFF") : numberText(value);
}

QString pulseUpperLineCaption(int value) {
    return value == 330 ? QStringLiteral("OFF") : numberText(value);
}

std::optional<LinkModeTexts> linkModeTexts(int mode) {
    switch (mode) {
        case 0:
            return LinkModeTexts{QStringLiteral("シングル"),
                                 QStringLiteral("[　通信接続　：　シングル　]"), false};
        case 1:
            return LinkModeTexts{QStringLiteral("マルチ_M1"),
                                 QStringLiteral("[　通信接続　：　マルチ_M1　]"), false};
        case 2:
            return LinkModeTexts{QStringLiteral("マルチ_M2"),
                                 QStringLiteral("[　通信接続　：　マルチ_M2　]"), true};
        default:
            return std::nullopt;
    }
}

SlotCaptions slotCaptions(const QString& name, const QString& address) {
    // The name alone decides: without one the address is masked as well, even if it holds text.
    if (name.isEmpty()) {
        return {kNoSlot, kNoSlot};
    }
    return {name, address};
}

QString slot0Pin(const std::optional<QString>& storedPin, const QString& fileField) {
    // A stored entry wins even when it is empty, and is taken untrimmed; the file's field counts
    // only when there is no entry at all.
    return storedPin ? *storedPin : trimmed(fileField);
}

QString trendReportHeader(const QString& asStored) {
    // Blanks are ignored for the comparison only; a header that does not match goes back with its
    // blanks.
    if (trimmed(asStored) == QStringLiteral("睡眠時無呼吸症候群（SAS）解析データ 報告書")) {
        return QStringLiteral("SpO2・脈拍トレンドグラフデータ 報告書");
    }
    return asStored;
}

QString patientReportHeader(const QString& asStored) {
    return trimmed(asStored).isEmpty() ? QStringLiteral("歩行テスト報告書") : asStored;
}

std::optional<QString> restReferenceCaption(int method) {
    switch (method) {
        case 0:
            return QStringLiteral("[ 歩行開始 直前値 ]");
        case 1:
            return QStringLiteral("[ 平均値 ]");
        case 2:
            return QStringLiteral("[ SpO2のMax値 PRのMin値 ]");
        default:
            return std::nullopt;
    }
}

QString rtIntervalText(int seconds) {
    return signedNumberText(seconds) + QStringLiteral(" 秒");
}

int shownRtCaptureInterval(int stored, int deviceInterval) {
    return stored >= 1 && stored <= 8 ? stored : deviceInterval;
}

QString lapLengthCaption(const QString& lapLength) {
    // The figure is padded to four places and keeps its last four characters: "50" gives "  50",
    // "1000" stays whole.
    return QStringLiteral("/ ") + (QStringLiteral("  ") + lapLength).right(4) +
           QStringLiteral(" m");
}

QString lapLengthFromCaption(const QString& caption) {
    // QString's own trimmed removes all white space at the ends, the full-width blank included,
    // unlike settings::trimmed. With "/" first and "m" last the text has at least two characters,
    // so the length below cannot be negative; "/   50 m" gives "50".
    QString figure = caption.trimmed();
    if (!figure.startsWith(u'/') || !figure.endsWith(u'm')) {
        return QString();
    }
    return figure.mid(1, figure.size() - 2).trimmed();
}

QString stdLapTimeCaption(const QString& lapTime) {
    return QStringLiteral("標準ラップタイム：") + lapTime;
}

QString stdSpeedKmhCaption(const QString& speed) {
    return QStringLiteral("標準 時速 ：") + speed + QStringLiteral("(Km)");
}

QString stdSpeedMminCaption(const QString& speed) {
    return QStringLiteral("標準 分速 ：") + speed + QStringLiteral("(m)");
}

QString stdDistanceCaption(const QString& lower, const QString& upper) {
    return QStringLiteral("※ 標準歩行距離 ： ") + trimmed(lower) + QStringLiteral(" m") +
           QStringLiteral(" ～ ") + trimmed(upper) + QStringLiteral(" m");
}

bool historyListUntouched(const QString& titleCaption) {
    // Only the outer blanks are ignored. The blanks inside the brackets must match the caption
    // exactly, so a change to that caption has to be made here too.
    return trimmed(titleCaption) == QStringLiteral("[  検査履歴 リスト  ]");
}

QString registeredFolder(const QString& stored) {
    const QString folder = trimmed(stored);
    // Tabs and line breaks count as control characters, but those at the ends are refused too,
    // since trimmed removes nothing but U+0020.
    const bool control = std::any_of(folder.cbegin(), folder.cend(), [](QChar c) {
        return c.unicode() < 0x20 || c.unicode() == 0x7F;
    });
    if (control || climbsUp(folder)) {
        return QString();
    }
    return folder;
}

}  // namespace settings
