/*
 * Supplies the help text of the test-data view as rows and gives three kinds of row numbers with
 * it: titles, emphasized rows and muted rows. The first part of the rows covers the buttons, and
 * the part after title row 36 covers the input items. Several notes are wrapped by hand over two
 * rows, and each piece counts as a row of its own. Rewrapping a note therefore shifts the numbers
 * after it just as a new caption does.
 */
#include "help/HelpPageF02Topics.h"

#include <QString>

namespace help::f02 {

// The test-data view: its buttons and the test items entered there.
HelpSubTopic testDataTopic() {
    HelpSubTopic topic;
    topic.subPage = 2;
    topic.suffix = QStringLiteral(" ・［ 検査データ ］");
    // One caption a source line, as the help window shows it.
    // clang-format off
    topic.lines = {
        QString(),
        QStringLiteral("★★★　 検査データ　★★★"),
        QString(),
        QStringLiteral("歩行テストデータを表示し、検査データの入力と保存を行います。"),
        QStringLiteral("患者情報として、1段目に選択したファイルの属性、リスト番号、ファイル名を表示します。"),
        QStringLiteral("2段目に、患者情報（名前、ID、年齢等）と測定情報（検査日、測定時間、評価時間等）を表示します。"),
        QString(),
        QString(),
        QString(),
        QStringLiteral(" 【 表示される各ボタン と タブ 】"),
        // line 10
        QString(),
        QStringLiteral("  ■検査履歴リスト ：ボタン"),
        QStringLiteral("　  検査履歴リスト に戻ります。"),
        QString(),
        QStringLiteral("  ■歩行グラフ ：ボタン"),
        QStringLiteral("    検査履歴リストから選択した測定データのグラフを表示します。"),
        QString(),
        QStringLiteral("  ■データ評価 ：ボタン"),
        QStringLiteral("    歩行テストグラフの取込みで表示します。"),
        QStringLiteral("    全スパンデータ の取込みでは表示しません。"),
        // line 20
        QString(),
        QStringLiteral("  ■検査データ ：ボタン"),
        QStringLiteral("    各検査項目のデータを入力します。"),
        QString(),
        QStringLiteral("  ■その他項目 ボタン"),
        QStringLiteral("    ・メインメニュー： メニュー画面に戻ります。 "),
        QStringLiteral(" "),
        QStringLiteral("    ・報告書     　 ： 報告書 ｳｲﾝﾄﾞｳ を表示します。"),
        QStringLiteral("    ・ﾊﾟﾗﾒｰﾀ 設定 　： 測定パラメータ設定 ｳｲﾝﾄﾞｳ を表示します。"),
        QStringLiteral("    ・ダウンロード　： データダウンロード ｳｲﾝﾄﾞｳ を表示します。"),
        // line 30
        QString(),
        QString(),
        QStringLiteral("  ■保存 ：ボタン"),
        QStringLiteral("    入力された各項目のデータを『Click』で 保存します。"),
        QString(),
        QString(),
        QStringLiteral("【 入力検査項目】"),
        QString(),
        QStringLiteral("  □診断名："),
        QStringLiteral("  　コンボから登録済みを選択（複数選択可）、または ダイレクトに入力します。"),
        // line 40
        QString(),
        QStringLiteral("  □歩行距離："),
        QStringLiteral("  　ダイレクトの入力が可能です。"),
        QStringLiteral("    1) 測定パラメータ設定画面 の ［表示ON/OFF・上下限値］ ﾀﾌﾞ 基準歩行距離 の チエック ON時に基準歩行距離"),
        QStringLiteral("　　   と達成率を表示します。（歩行テスト測定時間の歩行時間が6分の設定時のみチエックが入ります）"),
        QStringLiteral("　　2) リアルタイム測定時にラップタイムの測定がON時に自動で歩行距離値が入ります。"),
        QStringLiteral("    3) 歩行距離値の入力がある場合、分速と時速は表示されますが、基準歩行距離と達成率は患者情報である"),
        QStringLiteral("　　　 性別、年齢、身長、体重 のデータ入力が必要です。　検査履歴リストより該当する患者ファイルを選択、"),
        QStringLiteral("　　  ［患者情報変更］ボタンにより入力、保存します。"),
        QString(),
        // line 50
        QStringLiteral("  □MRC息切れスケール :"),
        QStringLiteral("　  Grade1 ～ Grade5 から選択します。"),
        QString(),
        QStringLiteral("  □GOLD（病期分類）："),
        QStringLiteral("    Ⅰ期～Ⅳ期から選択します。"),
        QString(),
        QStringLiteral("  □酸素流量："),
        QStringLiteral("  　使用の選択 で Max 小数点含む5桁の数値を入力します。"),
        QString(),
        QStringLiteral("  □フリー項目："),
        // line 60
        QStringLiteral("  　20項目について数値または文字の入力ができます。"),
        QStringLiteral("    数値 : Max 10 小数点含む半角 、　文字数 ：Max 10（全角）、Max 20（半角）"),
        QStringLiteral("    (測定パラメータ設定画面、フリー検査項目名 ﾀﾌﾞ、変更する項目名の登録、数値 or 文字 の選択を設定します）"),
        QString(),
        QStringLiteral("  □休憩開始時刻 時間幅："),
        QStringLiteral("  　リアルタイム測定時、または 歩行テストグラフ作成 の［作成］ボタンよりグラフ上から入力します。"),
        QString(),
        QStringLiteral("  □血圧値："),
        QStringLiteral("　  ダイレクトに入力します。"),
        QString(),
        // line 70
        QStringLiteral("  □血液ガス：\""),
        QStringLiteral("  　ダイレクトに入力します。"),
        QString(),
        QStringLiteral("  □コメント："),
        QStringLiteral("　  ダイレクトに入力します。"),
        QString(),
        QString(),
        QString(),
    };
    // clang-format on
    topic.titleLines = {1, 9, 36};
    // Row 36, the input-items title, is missing here because titleLines already holds it; no row
    // is in both lists. The six rows 43 to 48 are three numbered notes on walking distance,
    // wrapped in pairs, which is why the list jumps from 41 to 50. Joining one pair into a single
    // row would turn 50 into 49 and lower every later number by one.
    topic.emphasisLines = {3, 4, 5, 11, 14, 17, 21, 24, 32, 38, 41, 50, 53, 56, 59, 64, 67, 70, 73};
    // These are the two blank rows above the ■保存 heading at row 32. Taking one of them out would
    // move that heading to 31, into this list, unless the numbers here and above are lowered as
    // well.
    topic.mutedLines = {30, 31};
    // Fits 78 rows, one more than the history topic with its 0.45.
    topic.heightFactor = 0.46;
    return topic;
}

}  // namespace help::f02
