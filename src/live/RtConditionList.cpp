/*
 * Words the measuring conditions as 13 numbered lines and spreads them into list rows. Each line
 * has a fixed index, and a setting outside its known values leaves that line empty instead of
 * moving the later ones up. The small helpers return an empty string for such values, and their
 * callers pass it on or test for it before adding more text. Nothing is stored: the conditions
 * come in as a struct and the lines go out by value.
 */
#include "live/RtConditionList.h"

namespace live::rt {

namespace {

// The argument is an "off" switch, so 0 reads as ON.
QString onOff(int off) {
    return off == 0 ? QStringLiteral("ＯＮ") : QStringLiteral("ＯＦＦ");
}

// The wording of a Borg mode on lines 6 and 7; the chest line pads "ＯＦＦ" further.
QString borgModeText(int mode, const QString& onLabel, const QString& offLabel) {
    switch (mode) {
        case 0:
            return onLabel + QStringLiteral("ＯＮ  ");
        case 1:
            return offLabel + QStringLiteral("ＯＦＦ");
        case 2:
            return onLabel + QStringLiteral("ＯＮ 安静時間内 ");
    }
    // An unknown mode gives no wording, which the caller takes as the sign to drop the whole line,
    // number and scale included.
    return {};
}

QString borgLine(const QString& number, int mode, const QString& onLabel, const QString& offLabel,
                 const QString& scale) {
    const QString text = borgModeText(mode, onLabel, offLabel);
    if (text.isEmpty()) {
        return {};
    }
    return number + text + QStringLiteral(" ( ") + scale + QStringLiteral(" )");
}

// The wait setting and the number of seconds appear in mode 1 only; modes 2 and 3 have fixed
// wording.
QString runModeLine(const Conditions& c) {
    const QString head = QStringLiteral(" 3. 歩行開始モード    ： ");
    switch (c.runMode) {
        case 1:
            return head + QStringLiteral("歩行開始前待機有り ") +
                   (c.waitAtStart != 0 ? QStringLiteral("［ 歩行開始時_待機 ］")
                                       : QStringLiteral("［ 歩行開始後_任意待機 ］")) +
                   QStringLiteral("( 歩行開始から") + QString::number(c.retryWindowSec) +
                   QStringLiteral("秒間まで有効 )");
        case 2:
            return head + QStringLiteral("ﾄﾚﾝﾄﾞﾁｴｯｸ連続測定");
        case 3:
            return head + QStringLiteral("歩行開始前待機無し");
    }
    return {};
}

QString lapLine(const Conditions& c) {
    // Checked first because the wording below would show every nonzero value as OFF.
    if (c.lapTimingOff != 0 && c.lapTimingOff != 1) {
        return {};
    }
    QString line = QStringLiteral(" 5. ラップタイム    　： ") +
                   (c.lapTimingOff == 0 ? QStringLiteral("ＯＮ　") : QStringLiteral("ＯＦＦ"));
    // The form is added even when lap timing is off. Auto start is mentioned only with the
    // repeated form 0, and a form other than 0 or 1 adds nothing.
    if (c.lapMeasureForm == 1) {
        line += QStringLiteral("（ 単回 ）");
    } else if (c.lapMeasureForm == 0) {
        line += QStringLiteral("（ 連続 ）");
        if (c.lapAutoStart == 1) {
            line += QStringLiteral("自動スタート");
        }
    }
    return line;
}

// A line chosen by a 0/1 switch; empty for any other value.
QString switchLine(int value, const QString& forZero, const QString& forOne) {
    return value == 0 ? forZero : value == 1 ? forOne : QString();
}

// Without a chime word the head is dropped too, so no line ends in a bare colon.
QString chimeLine(const QString& head, int chimes) {
    const QString word = chimeWord(chimes);
    return word.isEmpty() ? QString() : head + word;
}

}  // namespace

QString phaseMinutesLine(int preRestMin, int walkMin, int postRestMin) {
    return QStringLiteral(" 1. 歩行テスト時間　  ： ") + QString::number(preRestMin) +
           QStringLiteral(" 分 - ") + QString::number(walkMin) + QStringLiteral(" 分 - ") +
           QString::number(postRestMin) + QStringLiteral(" 分");
}

// Knows 0 (off), 1..8 as full-width digits with the counter, and 3600 as continuous; 9, for
// example, gives an empty text. The range check also guards the table: count 8 reads index 7, its
// last entry.
QString chimeWord(int chimes) {
    static const char* const kCounts[] = {"１", "２", "３", "４", "５", "６", "７", "８"};
    if (chimes == 0) {
        return QStringLiteral("ＯＦＦ");
    }
    if (chimes >= 1 && chimes <= 8) {
        return QString::fromUtf8(kCounts[chimes - 1]) + QStringLiteral(" 回");
    }
    if (chimes == 3600) {
        return QStringLiteral("連続");
    }
    return {};
}

// Despite its name the argument is a 0/1 choice, not the maximum itself: 0 gives "１０", 1 gives
// "２０" and a real 10 would give nothing.
QString borgScaleText(int borgScaleMax) {
    return switchLine(borgScaleMax, QStringLiteral("１０"), QStringLiteral("２０"));
}

// Line n of the display is at index n - 1. Entries start out empty, and those whose setting is
// unknown stay so.
std::array<QString, 13> conditionLines(const Conditions& c) {
    // Shared by the chest and legs lines; an unknown scale leaves their brackets empty but keeps
    // the lines.
    const QString scale = borgScaleText(c.borgScaleMax);
    std::array<QString, 13> lines;
    lines[0] = phaseMinutesLine(c.preRestMin, c.walkMin, c.postRestMin);
    lines[1] = QStringLiteral(" 2. 測定間隔          ： ") + QString::number(c.deviceIntervalSec) +
               QStringLiteral(" 秒");
    lines[2] = runModeLine(c);
    // The guard is needed because the ON/OFF helper reads any nonzero value as OFF.
    if (c.restTimingOff == 0 || c.restTimingOff == 1) {
        lines[3] = QStringLiteral(" 4. 休憩マーカー    　： ") + onOff(c.restTimingOff);
    }
    lines[4] = lapLine(c);
    lines[5] =
        borgLine(QStringLiteral(" 6. "), c.borgChestMode, QStringLiteral("胸部ボルグスケール  ： "),
                 QStringLiteral("胸部ボルグスケール    ： "), scale);
    lines[6] =
        borgLine(QStringLiteral(" 7. "), c.borgLegsMode, QStringLiteral("下肢部ボルグスケール： "),
                 QStringLiteral("下肢部ボルグスケール： "), scale);
    lines[7] = switchLine(c.showRefDistance, QStringLiteral(" 8. 基準歩行距離表示   :  ＯＦＦ"),
                          QStringLiteral(" 8. 基準歩行距離表示   :  ＯＮ"));
    lines[8] =
        switchLine(c.autoStopOff, QStringLiteral(" 9. 歩行テスト終了時の自動停止    :  ＯＮ"),
                   QStringLiteral(" 9. 歩行テスト終了時の自動停止    :  ＯＦＦ"));
    lines[9] = chimeLine(QStringLiteral("10. ボルグ値の入力を知らせるチャイム数　　： "),
                         c.borgChestChime);
    switch (c.walkPromptTextMode) {
        case 0:
            lines[10] = QStringLiteral("11. 歩行中の声掛け文字の表示　 :  ＯＦＦ");
            break;
        case 1:
            lines[10] = QStringLiteral("11. 歩行中の声掛け文字の表示Ⅰ :  ＯＮ");
            break;
        case 2:
            lines[10] = QStringLiteral("11. 歩行中の声掛け文字の表示Ⅱ :  ＯＮ");
            break;
    }
    const QString autoStart =
        switchLine(c.lapAutoStart, QStringLiteral("12. ラップタイム自動スタート　 :  ＯＦＦ"),
                   QStringLiteral("12. ラップタイム自動スタート　 :  ＯＮ"));
    // The note is added only to a line that exists; otherwise an unknown switch would show the
    // note alone.
    if (!autoStart.isEmpty()) {
        lines[11] = autoStart + QStringLiteral("  (連続測定の選択時）");
    }
    lines[12] = chimeLine(QStringLiteral("13. 下肢 ボルグ値の入力を知らせるチャイム数　　： "),
                          c.borgLegsChime);
    return lines;
}

// Puts a blank row before each line, so line index i lands on row 4 + 2i: index 1 on row 6, index
// 12 on row 28. With the closing blank there are always 30 rows, since an empty line still takes
// its row.
QStringList conditionListRows(const std::array<QString, 13>& lines) {
    QStringList rows = {QString(), QStringLiteral(" 測定条件　一覧"),
                        QStringLiteral(" ") + QString(41, QLatin1Char('-')), QString(), lines[0]};
    for (std::size_t i = 1; i < lines.size(); ++i) {
        rows << QString() << lines[i];
    }
    rows << QString();
    return rows;
}

}  // namespace live::rt
