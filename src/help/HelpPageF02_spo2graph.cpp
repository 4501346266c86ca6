/*
 * Describes the long-recording graph view as a fixed table of 126 text rows plus the row numbers
 * that carry a style. The rows run from the buttons through the measured items to the graph
 * functions, and the title rows 9, 35 and 71 open those three parts. Limits quoted in the text,
 * such as 30 events in a seven-hour night or 5 an hour, are only words here: no setting or
 * constant feeds them, so a change of those rules in the program has to be carried into the
 * captions by hand.
 */
#include "help/HelpPageF02Topics.h"

#include <QString>

namespace help::f02 {

// The SpO2 and pulse-rate data graph of the long recordings: buttons, measured items and graph
// functions.
HelpSubTopic dataGraphTopic() {
    // Starts from a default-constructed topic and sets only what this page uses. The mutedLines
    // list, which the test-data topic fills, is left at its default here.
    HelpSubTopic topic;
    // The highest number among the three help::f02 topics shown together (2, 3 and 4); it is
    // written out here and does not follow from the order of the source files.
    topic.subPage = 4;
    // QStringLiteral accepts only a string literal and lays out the string data at compile time,
    // which suits fixed captions like this one and the rows below. Text put together at run time
    // would need another way to make a QString.
    topic.suffix = QStringLiteral(" ・［ SpO2・PR データグラフ ］");
    // One caption a source line, as the help window shows it.
    // clang-format off
    topic.lines = {
        QString(),
        QStringLiteral("★★★　 SpO2・PR データグラフ表示　★★★"),
        QString(),
        QStringLiteral("検査履歴リストが表示されます｡"),
        QStringLiteral("検査履歴リスト から患者ファイル の選択で SpO2・PR データグラフ を表示します。　"),
        QStringLiteral("全測定データから選択した範囲の拡大、縮小により、データの連続した下降、上昇を確認できます。"),
        QString(),
        QString(),
        QString(),
        QStringLiteral("【 表示される各ボタン 】"),
        // line 10
        QString(),
        QStringLiteral("  ■その他項目 ：ボタン"),
        QStringLiteral("    ・メインメニュー     ： メニュー画面に戻ります。 "),
        QStringLiteral(" "),
        QStringLiteral("    ・報告書     　      ： 報告書 ｳｲﾝﾄﾞｳ を表示します。"),
        QStringLiteral("    ・ﾊﾟﾗﾒｰﾀ 設定 　     ： 測定パラメータ設定 ｳｲﾝﾄﾞｳ を表示します。"),
        QStringLiteral("    ・ダウンロード     　： データダウンロード ｳｲﾝﾄﾞｳ を表示します。"),
        QStringLiteral("　　・標準スケール       ： SpO2・PRグラフのY軸目盛値を　標準 ⇔ 自動 に切り替えます。   "),
        QStringLiteral("　　・SpO2下降値 表示    ： SpO2の連続下降値をグラフ上 に表示 ⇔ 非表示 に切り替えます。    "),
        QStringLiteral("　　・グラフ(1時間レンジ)： 全測定データを1時間レンジに分割してグラフ表示します。　"),
        // line 20
        QString(),
        QString(),
        QStringLiteral("　■検査履歴リスト ：ボタン"),
        QStringLiteral("　　検査履歴リスト に戻ります。"),
        QString(),
        QStringLiteral("　■SpO2・PR データグラフ：ボタン"),
        QStringLiteral("　　検査履歴リストで選択した測定データの測定情報を表示します。"),
        QString(),
        QStringLiteral("　■データ評価 ：ボタン"),
        QStringLiteral("　　*******************"),
        // line 30
        QString(),
        QStringLiteral("　■検査データ ：ボタン"),
        QStringLiteral("　　測定データ（SpO2/PR）以外の各検査項目のデータを入力します。"),
        QString(),
        QString(),
        QStringLiteral("◆各測定データ項目："),
        QStringLiteral("　測定パラメータ設定 の [SpO2・PR 測定値] タブで設定された値による各項目値を表示します。"),
        QString(),
        QStringLiteral("  □SpO2、PR の平均値、最大値、最小値：　"),
        QStringLiteral("　　各値とその測定時刻を表示します。"),
        // line 40
        QString(),
        QStringLiteral("  □SpO2 Max連続下降時間："),
        QStringLiteral("　　全測定データの中で最大の連続下降時間を示します。"),
        QStringLiteral("　　最大連続下降の合計時間、下降値、測定時刻を表示します。"),
        QString(),
        QStringLiteral("  □SpO2値 < 基準値："),
        QStringLiteral("　　基準値以下の合計時間と、有効時間に対する％時間率を表示します。"),
        QString(),
        QStringLiteral("  □SpO2連続下降↓ 設定値 以上："),
        QStringLiteral("　　SpO2値が連続で設定値以上の下降時の合計時間 とその ％時間率、回数Ⅰ、回数Ⅱ を表示します。"),
        // line 50
        QString(),
        QString(),
        QStringLiteral("  ※ 回数Ⅰ ： 一晩（7時間）に指定値を超える連続下降が 回数時間幅 以上発生した回数。30回以上で文字色を変更。"),
        QStringLiteral("  ※ 回数Ⅱ ： 1時間あたりに指定値を超える連続下降が 回数時間幅 以上発生した回数。　 5回以上で文字色を変更。"),
        QString(),
        QStringLiteral("　※ 回数時間幅 ： 自動または数値指定により選択。"),
        QStringLiteral("　　　　　　　　 　パルスオキシメータのサンプリングレートが1,2,5,10秒の場合は10秒に 4,6秒では12秒に設定。　"),
        QString(),
        QString(),
        QStringLiteral("  □PR Max連続上昇時間："),
        // line 60
        QStringLiteral("　　全測定データの中で最大の連続上昇時間を示します。"),
        QStringLiteral("　　最大連続上昇の合計時間、上昇値、測定時刻を表示します。"),
        QString(),
        QStringLiteral("  □PR 値 <基準値："),
        QStringLiteral("　　基準値以上の合計時間と、有効時間に対する％時間率を表示します。"),
        QString(),
        QStringLiteral("  □PR連続上昇↑ 設定値 以上："),
        QStringLiteral("　　PR値が連続で設定値以上の上昇時の合計時間 とその ％時間率、回数 を表示します。"),
        QString(),
        QString(),
        // line 70
        QString(),
        QStringLiteral("◆測定データグラフと機能："),
        QStringLiteral("  □ATF/Limitグラフ："),
        QStringLiteral("  　データの状態を色別のラインで表示します。"),
        QStringLiteral("  　アーテイファクト= 黒、SpO2リミット範囲外 = 青、PRリミット範囲外 = 緑、SpO2とPRが共にリミット外 = 赤"),
        QStringLiteral("  　マウスカーソルの移動で、その位置の ATF(アーテイファクト)、SpO2、PR の異常をコメント表示します。"),
        QStringLiteral("  □選択範囲確認グラフ："),
        QStringLiteral("  　全データのグラフ内の拡大位置と選択範囲を表示し、『Click』で選択範囲の開始位置をその位置に移動します。"),
        QString(),
        QStringLiteral("  □SpO2グラフ："),
        // line 80
        QStringLiteral("  　全スパンの SpO2 データを表示します。"),
        QString(),
        QStringLiteral("  □PR グラフ："),
        QStringLiteral("  　全スパンの PR データを表示します。"),
        QString(),
        QString(),
        QStringLiteral("　◎全グラフデータから選択範囲の拡大、縮小"),
        QString(),
        QStringLiteral("　　拡大範囲の選択："),
        QStringLiteral("    SpO2・PR グラフ上から最初に拡大の開始位置を、次に拡大終了位置を『Click』して選択範囲を確定します。"),
        // line 90
        QStringLiteral("　　選択範囲の中央部の『Click』でその範囲を拡大してSpO2・PRグラフ表示されます。"),
        QStringLiteral("　　選択範囲外の『Click』で選択範囲をリセットします。"),
        QStringLiteral("　  ・[　← ]ボタン："),
        QStringLiteral("  　　 測定開始時刻方向にグラフ画面が移動します。　"),
        QStringLiteral("  　・[　→ ]ボタン："),
        QStringLiteral("  　　 測定終了時刻方向にグラフ画面が移動します。　"),
        QStringLiteral("  　・[　＋ ]ボタン："),
        QStringLiteral("　   　選択範囲を拡大します。　"),
        QStringLiteral("  　・[　－ ]ボタン："),
        QStringLiteral("   　　選択範囲を縮小します。　"),
        // line 100
        QStringLiteral(" 　 ・[Reset]ボタン："),
        QStringLiteral("   　 全スパンの測定データグラフに戻します。　"),
        QString(),
        QStringLiteral("　◎グラフ上のカーソル移動方法（測定時刻、SpO2値、PR値）を上部に表示）"),
        QStringLiteral("　　・マウスカーソルによる移動　"),
        QStringLiteral("　　・キーボードの [←][→]ボタンによる移動　"),
        QStringLiteral("　　・SpO2グラフ、PRグラフの中央右位置の [←][→]ボタンによるマウス『Click』での移動"),
        QString(),
        QStringLiteral("　◎グラフ上のY軸目盛の変更"),
        QStringLiteral("　　SpO2グラフ、PRグラフの左位置するSpO2・PRの各上下限 [▲][▼]ボタンによる目盛幅変更"),
        // line 110
        QString(),
        QStringLiteral("　◎標準/自動スケール ボタン"),
        QStringLiteral("　　SpO2・PR グラフ のY軸目盛をボタンの『Click』で標準/自動を交互に表示します。"),
        QString(),
        QStringLiteral("　◎SpO2下降値 表示/非表示 ボタン"),
        QStringLiteral("　　全測定データについて、回数時間幅を超える SpO2連続下降時間の値 を表示または非表示します。"),
        QString(),
        QString(),
        QStringLiteral("　※ 拡大範囲の選択時、範囲終了位置の『Click』で選択幅が＋方向に増加する場合がりますが選択幅の目盛位置が整数に"),
        QStringLiteral("　　 なるように自動変更しています。"),
        // line 120
        QStringLiteral("　※ [ － ]ボタンによるグラフ表示範囲の変更時、データのサンプリングレート = 1秒の場合の最大スパンは3分までです。"),
        QStringLiteral("　※ [ ← ]、[ → ]、[ ＋ ]、[ － ]、[←]、[→] の各ボタンはマウスダウンの長押しにより移動速度を速めます。"),
        QStringLiteral("     マウスアップにより移動を停止し以降、ワンクリック毎にサンプリングレートでの移動となります。"),
        QString(),
        QString(),
        QString(),
    };
    // clang-format on
    topic.titleLines = {1, 9, 35, 71};
    topic.emphasisLines = {3,  4,  5,  11, 22, 25, 28, 31, 36, 38,  41,  45,  48,
                           59, 63, 66, 72, 76, 79, 82, 86, 88, 103, 108, 111, 114};
    // The largest of the three help::f02 topics, in step with its length: 0.73 for 126 rows is
    // about 0.0058 a row, against 0.46 for 78 rows in the test-data topic. Ten more rows at that
    // rate would bring it to about 0.79.
    topic.heightFactor = 0.73;
    // The local topic is moved or built in place for the caller, so the long row list isn't copied
    // on return.
    return topic;
}

}  // namespace help::f02
