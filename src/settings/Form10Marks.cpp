/*
 * Holds the captions of the frames that belong to the live-measurement settings, keyed by tab
 * number. Form10::markRealTimeCaptions compares them with the trimmed captions of the frames on
 * that tab. An entry must therefore equal the page's caption character for character, including
 * inner blanks, full-width brackets and half-width kana, or the frame keeps its colour.
 */
#include "settings/Form10Marks.h"

namespace settings::marks {

QSet<QString> realTimeFrames(int tab) {
    switch (tab) {
        case 6:
            return {QStringLiteral("アラームⅠ(上下限値)"),
                    QStringLiteral("アラームⅡ(通信異常)"),
                    QStringLiteral("パルス音"),
                    QStringLiteral("ボルグ入力音"),
                    QStringLiteral("終了音"),
                    QStringLiteral("歩行中掛け声"),
                    QStringLiteral("歩行開始前音"),
                    QStringLiteral("歩行前ｶｳﾝﾄﾀﾞｳﾝ"),
                    QStringLiteral("クリック確認音"),
                    QStringLiteral("*********"),
                    QStringLiteral("選択可能音の確認")};
        case 7:
            return {QStringLiteral("検査前の案内文"), QStringLiteral("歩行中 声掛け文字")};
        case 12:
            return {QStringLiteral("ボルグスケール値 文字列表一覧"),
                    QStringLiteral("ボルグ値 入力位置 指定"),
                    QStringLiteral("胸部 修正ボルグ値 入力"),
                    QStringLiteral("下肢部 修正ボルグ値 入力")};
        case 15:
            return {QStringLiteral("ペアリング．通信確認"),
                    QStringLiteral("ラップタイム スタートマット"),
                    QStringLiteral("PC Bloutooth ドングル")};
        // Other tabs get an empty set, so no frame there can match.
        default:
            return {};
    }
}

}  // namespace settings::marks
