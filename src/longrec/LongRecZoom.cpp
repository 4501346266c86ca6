/*
 * Turns a selection's width into a caption, an accept or refuse decision, a refusal message and
 * the sample count of the zoom. The acceptance test and the message both take their lower limit
 * from selectionMinimumSeconds, so they cannot disagree.
 */
#include "longrec/LongRecZoom.h"

#include "platform/Dora.h"
#include "store/RoundHalfEven.h"

namespace longrec {

namespace {

constexpr qint64 zoomDaySeconds = 86400;

}  // namespace

int selectionMinimumSeconds(int interval) {
    return interval == 1 ? 180 : 300;
}

QString selectionCaption(qint64 seconds) {
    const QString t = platform::dora::Num2Time(qint32(seconds));
    return QStringLiteral("[ 選択範囲_ ") + t.mid(0, 2) + QStringLiteral("：") + t.mid(3, 2) +
           QStringLiteral("：") + t.mid(6, 2) + QStringLiteral(" ]");
}

int selectionEndToEighth(int start, int end, const std::function<void()>& betweenSteps) {
    // Widened to 64 bits so that marks far apart cannot overflow. Start 10 and end 21 give width
    // 11, and five steps bring the end to 26.
    while ((qint64(end) - start) % 8 != 0) {
        ++end;
        if (betweenSteps) {
            betweenSteps();
        }
    }
    return end;
}

bool selectionWidthAccepted(qint64 seconds, int interval) {
    // The minimum itself is refused: at interval 1, 180 fails and 181 passes.
    return seconds > selectionMinimumSeconds(interval) && seconds <= zoomDaySeconds;
}

QString zoomRefusalText(int interval) {
    return QStringLiteral("拡大幅 > 24時間     OR     ") +
           QString::number(selectionMinimumSeconds(interval) / 60) +
           QStringLiteral("分 > 拡大幅    \r\r選択範囲内に再設定して下さい。");
}

QString selectionEndRefusalText() {
    return QStringLiteral(
        "  範囲設定に失敗しました！ 選択範囲の終わりに測定データがありません。"
        "\r\rやり直して下さい   ");
}

int zoomCount(int startSeconds, int endSeconds, int interval) {
    qint64 span = qint64(endSeconds) - startSeconds;
    // Marks at 86390 and 10 give -86380, corrected to 20 seconds, or 10 samples at interval 2.
    if (startSeconds > endSeconds) {
        span += zoomDaySeconds;
    }
    // A recording without an interval counts its samples as seconds rather than dividing by 0.
    return store::roundHalfEven(double(span) / (interval > 0 ? interval : 1));
}

}  // namespace longrec
