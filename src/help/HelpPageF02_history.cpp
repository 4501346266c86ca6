/*
 * Builds one help sub-page as plain data: a page number, a caption suffix, an ordered list of
 * display rows, and lists of row numbers that pick out the title rows and the emphasized rows.
 * Those numbers are zero-based positions in the row list, so text and style lists have to change
 * together. The function takes no input and keeps no state, so each call makes a fresh topic with
 * equal content. The data-graph and test-data topics in help::f02 follow the same pattern with
 * their own text and numbers.
 */
#include "help/HelpPageF02Topics.h"

#include <QString>

namespace help::f02 {

// The test history list: its kinds of file, buttons, sorting, search, printing and file operations.
HelpSubTopic testHistoryTopic() {
    HelpSubTopic topic;
    // Differs from the 4 of the data-graph topic and the 2 of the test-data topic, so the three
    // can be told apart by this number.
    topic.subPage = 3;
    topic.suffix = QStringLiteral(" ・［ 検査履歴リスト ］");
    // One caption a source line, as the help window shows it.
    // clang-format off
    topic.lines = {
        QString(),
        QStringLiteral("★★★　 検査履歴リスト　★★★"),
        QString(),
        QStringLiteral("パルスオキシメータの測定データと患者情報を保存したデータファイルを、検査履歴としてリスト表示します。"),
        QStringLiteral("各測定データファイルについて、グラフ表示、患者情報の変更、削除、検索、ソートを行います。"),
        QStringLiteral("作成済みの歩行テストグラフ、または全スパンデータグラフの表示を選択できます。"),
        QString(),
        QString(),
        QString(),
        QStringLiteral("【 表示される各ボタン と タブ 】"),
        // line 10
        QString(),
        QStringLiteral("  ■検査履歴リスト ：ボタン"),
        QStringLiteral("    検査履歴リストに 表示されるデータファイルは3種類から構成されます。"),
        QStringLiteral("    1)患者データファイル(黒色)　 ： 患者情報を含む測定データです"),
        QStringLiteral("       ［テストグラフ］ の項目に日付がある場合は、歩行テストグラフが作成済みです。"),
        QStringLiteral("    2)検査前登録ファイル(赤色)   ： 検査前登録ファイルを示します。"),
        QStringLiteral("    3)RT_キャプチャファイル(緑色) ： RTキャプチャで作成した患者情報と歩行テストデータを含むファイルです。"),
        QString(),
        QStringLiteral("  ■歩行テストグラフ(SpO2・PRデータグラフ) ：ボタン"),
        QStringLiteral("    検査履歴リストで選択した測定データファイルのグラフを表示します。"),
        // line 20
        QString(),
        QStringLiteral("  ■データ評価 ：ボタン"),
        QStringLiteral("    歩行テストグラフとして取込んだ場合に ［データ評価］ ボタンを表示します。"),
        QStringLiteral("    全スパンデータとして取込んだ場合は表示しません。"),
        QString(),
        QStringLiteral("  ■検査データ ：ボタン"),
        QStringLiteral("    測定データ（SpO2、PR）以外の各検査項目のデータを入力します。"),
        QString(),
        QStringLiteral("  ■その他項目 ：ボタン"),
        QStringLiteral("    ・メインメニュー： メニュー画面に戻ります。 "),
        // line 30
        QStringLiteral(" "),
        QStringLiteral("    ・報告書     　 ： 報告書 ｳｲﾝﾄﾞｳ を表示します。"),
        QStringLiteral("    ・ﾊﾟﾗﾒｰﾀ 設定 　： 測定パラメータ設定 ｳｲﾝﾄﾞｳ を表示します。"),
        QStringLiteral("    ・ダウンロード　： データダウンロード ｳｲﾝﾄﾞｳ を表示します。"),
        QString(),
        QStringLiteral("■Sort off ：ボタン"),
        QStringLiteral(" 『Click』でリストの 各項目について昇順/降順 のソートを実行します。"),
        QString(),
        QStringLiteral("■各項目検索 ：ボタン"),
        QStringLiteral(" 『Click』で 名前、担当医師、理学療法士、受付日、検査日、検査前ファイル、RT_キャプチャファイル"),
        // line 40
        QStringLiteral("  歩行テスト中止ファイル の各項目で選択された同一文字列を検索、表示します。"),
        QString(),
        QStringLiteral("■ファイル削除 ：ボタン"),
        QStringLiteral(" 『Click』で選択したファイル をリストから削除します。"),
        QString(),
        QStringLiteral("■リスト印刷 ：ボタン"),
        QStringLiteral("  検査履歴リストの印刷 及び PDFファイルへの変換が可能です。"),
        QString(),
        QStringLiteral("■ファイル操作 ：ボタン"),
        QStringLiteral(" ファイル操作ウインドウが表示されます。"),
        // line 50
        QStringLiteral(" ・既存フォルダ ： 検査リストに表示するデータファイルのドライブとフォルダ名を示します。"),
        QStringLiteral(" ・選択フォルダ ： データファイルをコピーするドライブとフォルダ名を示します。"),
        QString(),
        QStringLiteral("　・既存フォルダのファイルを選択（外部）フォルダにコピーする：[ラジオ]ボタン"),
        QStringLiteral("　　選択すると、既存フォルダに指定したドライブ、フォルダのデータファイルをリスト表示します。"),
        QStringLiteral("　・選択（外部）フォルダのファイルをグラフ表示または既存ファルダにコピーする：[ラジオ]ボタン"),
        QStringLiteral("　　選択すると、選択フォルダに保存されたデータファイルをリスト表示します。"),
        QString(),
        QStringLiteral("  　検査履歴リストのデータファイルを保存する既存フォルダと、任意に指定した選択フォルダの間で双方向に"),
        QStringLiteral("  　検査ファイルのコピーが可能です。　"),
        // line 60
        QString(),
        QStringLiteral("　・ダイアログ ：ボタン"),
        QStringLiteral("　　表示されるフォルダツリーから、コピーするデータファイルの保存先のドライブとフォルダを登録します。"),
        QStringLiteral("　　登録後、操作ウインドウ中央の「選択フォルダ」に選択したドライブ、フォルダ名を表示します。"),
        QStringLiteral("　・コピー実行 ：ボタン　"),
        QStringLiteral("　　検査リストで『Click』により選択したデータファイルを [コピー実行] ボタンで「選択フォルダ」に表示の"),
        QStringLiteral("　　ドライブ、フォルダ、または「既存フォルダ」に表示のドライブ、フォルダにコピーします。"),
        QStringLiteral("　・閉じる : ボタン "),
        QStringLiteral("　　ファイル操作ウインドウ を閉じます。"),
        QStringLiteral(" "),
        // line 70
        QStringLiteral("■患者情報 ：ボタン"),
        QStringLiteral("  ID、名前、生年月日、年齢、身長、体重、診療科名、担当医師、理学療法士、基準歩行距離計算式の選択"),
        QStringLiteral("　コメント入力等、患者情報の変更を行います。"),
        QString(),
        QString(),
        QString(),
        QString(),
    };
    // clang-format on
    topic.titleLines = {1, 9};
    topic.emphasisLines = {3, 4, 5, 11, 18, 21, 25, 28, 35, 38, 42, 45, 48, 53, 55, 61, 64, 67, 70};
    // Goes with the 77 rows above, about 0.0058 a row. Nothing here derives it from topic.lines,
    // so a longer or shorter text needs a new value by hand.
    topic.heightFactor = 0.45;
    return topic;
}

}  // namespace help::f02
