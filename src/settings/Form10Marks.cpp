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
        case 15:
            return {QStringLiteral("ペアリング．通信確認"),
                    QStringLiteral("ラップタイム スタートマット"),
                    QStringLiteral("PC Bloutooth ドングル")};
        default:
            return {};
    }
}

}  // namespace settings::marks
