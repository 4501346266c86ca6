#include "help/HelpPageF02Topics.h"

#include <QString>

namespace help::f02 {

// The walk-test graph screen, its buttons and tabs, and how walk-test graphs and their markers are
// made.
HelpSubTopic walkTestGraphTopic() {
    HelpSubTopic topic;
    // Unique within the page that pageF02 assembles, where the data evaluation topic has 0. The
    // position in that page's list and this number are set in different places, so a reordering
    // there does not change it.
    topic.subPage = 1;
    topic.suffix = QStringLiteral(" ・［ 歩行テストグラフ ］");
    // One caption a source line, as the help window shows it.
    // clang-format off
    topic.lines = {
        QString(),
        QStringLiteral("★★★　　歩行テストグラフ　★★★"),
        QString(),
        QStringLiteral("検査履歴リストから ﾀﾞﾌﾞﾙ『Click』 で選択した患者ファイルのデータを歩行テストグラフ画面に表示します。"),
        QStringLiteral("リスト項目「テストグラフ」に青色の作成年月日があるファイルは、歩行テストグラフが作成済みです。"),
        QStringLiteral("青色の作成年月日を ﾀﾞﾌﾞﾙ『Click』 すると、歩行テストデータグラフを表示します。"),
        QStringLiteral("青色の作成年月日がないファイルは歩行テストグラフが未作成のため、全スパンの測定データグラフを表示します。"),
        QStringLiteral("ここでは、リアルタイムで作成した歩行データグラフの表示と、歩行テストグラフの再作成について説明します。"),
        QString(),
        QString(),
        // line 10
        QStringLiteral("◆①歩行テストのグラフ表示："),
        QStringLiteral("  検査履歴リストの測定データ項目「テストグラフ」の作成年月日を ﾀﾞﾌﾞﾙ『Click』 で歩行テストグラフを表示"),
        QStringLiteral("  します。"),
        QStringLiteral("◆②全測定データのグラフ表示："),
        QStringLiteral("  検査履歴リストの測定データ項目で「テストグラフ」以外を ﾀﾞﾌﾞﾙ『Click』 で全測定データをグラフ表示します。"),
        QStringLiteral("  グラフは上段から ATF(ｱｰﾃｨﾌｧｸﾄ)、SpO2、PR を表示し、マウスカーソル または キーボードの ← → キーで"),
        QStringLiteral("  歩行前・歩行中・歩行後の測定時刻、SpO2値、PR値、経過時間を表示します。右側の〔測定データリスト〕で"),
        QStringLiteral("　測定値をリスト表示します。"),
        QStringLiteral("  作成された歩行テストデータグラフから各データの入力、評価、報告書の印刷、グラフの再作成を行います。"),
        QStringLiteral("※ SpO2グラフ上部のバーは、ATF(ｱｰﾃｨﾌｧｸﾄ)（データ欠落）を黒色、SpO2のリミット範囲外を青色、"),
        // line 20
        QStringLiteral("   PRのリミット範囲外を緑色、SpO2とPRが同時にリミット範囲外の場合を赤色で表示します。"),
        QStringLiteral("   グラフ上でマウスカーソルを移動すると、その位置の ATF、SpO2、PR の異常をコメントで表示します。"),
        QStringLiteral(" "),
        QStringLiteral("  【 表示される各ボタン と タブ 】"),
        QString(),
        QStringLiteral("　 □標準/自動スケール ：ボタン"),
        QStringLiteral("　   標準スケール: 測定パラメータ設定ｳｲﾝﾄﾞｳ で設定"),
        QStringLiteral("　   自動スケール: 測定値のMaxとMinから自動設定"),
        QString(),
        QStringLiteral("　 □歩行テストグラフ/全スパングラ ：ボタン"),
        // line 30
        QStringLiteral("　   設定した歩行テスト時間、または全スパンの歩行データグラフを表示します。"),
        QString(),
        QStringLiteral("　 □[測定データリスト] "),
        QStringLiteral("　   SpO2、PR の連続データをリスト表示し、データの『Click』でグラフのカーソルが測定時刻に移動します。"),
        QString(),
        QStringLiteral(" 　■検査データ ：ボタン"),
        QStringLiteral("　   患者情報を表示し、各検査項目のデータを入力、保存します。"),
        QString(),
        QStringLiteral("　 ■データ評価：ボタン"),
        QStringLiteral("　   下記のタブにより、項目別に検査グラフを表示します。"),
        // line 40
        QString(),
        QStringLiteral("　   ●ラップタイム・速度：タブ"),
        QStringLiteral("　     ラップタイム、歩行距離、分速、時速 をグラフ表示します。"),
        QString(),
        QStringLiteral("　   ●歩行距離 ：タブﾞ"),
        QStringLiteral("　     基準距離と歩行距離を比較し、達成率、分速、時速 をグラフ表示します。"),
        QString(),
        QStringLiteral("　   ●安静回復時間 ：タブ"),
        QStringLiteral("　     SpO2、PR の回復時間の経過をグラフ表示します。"),
        QString(),
        // line 50
        QStringLiteral("　   ●回復・歩行 相関 ：タブ"),
        QStringLiteral("　     安静回復時間と歩行距離の相関をグラフ表示します。"),
        QString(),
        QStringLiteral("　   ●***************"),
        QStringLiteral("       **********************************************************  "),
        QString(),
        QStringLiteral("　   ●過去データ比較 ：タブ"),
        QStringLiteral("　     最新の測定データと過去に測定したデータをグラフ上で比較します。"),
        QStringLiteral("　     単数のデータファイル、または複数のデータファイルとの比較を選択できます。"),
        QString(),
        // line 60
        QStringLiteral("　 ■歩行テストグラフ ：ボタン"),
        QStringLiteral("　   検査履歴リストで選択した歩行テストグラフを表示します。"),
        QStringLiteral(" 　  歩行グラフ ボタンの選択で下記に4種の項目タブ が表示されます。"),
        QString(),
        QStringLiteral("     ●歩行データ ：タブ"),
        QStringLiteral("       歩行テスト（歩行前・歩行中・歩行後）の SpO2、PR、ボルグ の最大値と最小値を表示します。"),
        QString(),
        QStringLiteral("     ●歩行テストグラフ作成 ：タブ"),
        QStringLiteral("       このタブに表示される各項目ボタンで歩行テストグラフを作成します。"),
        QStringLiteral("       〇 歩行グラフの保存：保存 ﾎﾞﾀﾝ で作成したグラフと患者情報を保存し、検査履歴リストに登録します。"),
        // line 70
        QStringLiteral("       〇 歩行中止マーカー設定：作成 ﾎﾞﾀﾝ で歩行時間内の歩行を中止した時刻を設定します。"),
        QStringLiteral("       〇 休憩マーカー設定：作成 ﾎﾞﾀﾝ で歩行中の休憩の開始時刻と時間幅を設定します。"),
        QStringLiteral("       〇 歩行テストグラフの作成：作成 ﾎﾞﾀﾝ で、歩行テストグラフの測定データを下記3種の作成データ"),
        QStringLiteral("          ボタンから1つ選択し、歩行テストグラフを作成します。"),
        QStringLiteral("     ◎グラフデータ：開始(作成) ﾎﾞﾀﾝ の『Click』で「［3 - 6 - 3］分 歩行テストグラフの再作成？」を表示し、"),
        QStringLiteral("        ［はい］ の選択でグラフが橙色になり、歩行開始時刻をマウスカーソルで"),
        QStringLiteral("        グラフ上に合わせ、『Click』で確定します。"),
        QStringLiteral("        ※ ［開始］ﾎﾞﾀﾝ の『Click』で歩行テスト時間 ［3 - 6 - 3］分 がシステムの歩行テスト時間と"),
        QStringLiteral("           異なると警告された場合は、警告に従って歩行グラフの作成を進めます。"),
        QStringLiteral("     ◎RTｷｬﾌﾟﾁｬﾃﾞｰﾀ：作成ボタンの『Click』で「RTデータを使用して自動作成する？」を表示、はい で作成します。"),
        // line 80
        QStringLiteral("     ◎リストデータ：作成ボタンの『Click』で測定データリストを表示し、開始時刻の ﾀﾞﾌﾞﾙ『Click』 で作成します。"),
        QString(),
        QStringLiteral("     ●ボルグ値: タブ "),
        QStringLiteral("       作成した歩行テストグラフにボルグ値を設定します。"),
        QStringLiteral("       [胸部]・[下肢部] ボタンで入力を切替え、歩行前安静・歩行テスト・歩行後安静の入力位置の『Click』で"),
        QStringLiteral("       ボルグ入力支援ウインドウを表示し、上部に「入力選択位置」を表示します。"),
        QStringLiteral("       支援ウインドウの数字ボタンで選択したボルグ値が入力され、次の入力位置に自動で移動します。"),
        QStringLiteral("       入力値は [歩行テストグラフ作成] タブの 歩行グラフの [保存] ボタンの『Click』で保存します。"),
        QString(),
        QStringLiteral("     ●安静回復時間 ：タブ"),
        // line 90
        QStringLiteral("       歩行前安静期間の基準値が適切でない場合、↑↓ で基準値を移動して安静回復時間を直接変更できます。"),
        QString(),
        QStringLiteral("   ※ 歩行テストグラフ作成、ボルグ値、安静回復時間 のタブ選択時は [歩行テストグラフ] ボタンを選択できません。"),
        QStringLiteral("      歩行データ のタブを選択すると、再び選択が可能になります。"),
        QString(),
        QStringLiteral("　 ■検査履歴リスト ：ボタン"),
        QStringLiteral("   　検査履歴リスト に戻ります。"),
        QString(),
        QStringLiteral("   ■その他項目 ボタン"),
        QStringLiteral("     ・メインメニュー： メニュー画面に戻ります。 "),
        // line 100
        QStringLiteral("     ・報告書     　 ： 報告書 ｳｲﾝﾄﾞｳ を表示します。"),
        QStringLiteral("     ・ﾊﾟﾗﾒｰﾀ 設定 　： 測定パラメータ設定 ｳｲﾝﾄﾞｳ を表示します。"),
        QStringLiteral("     ・ダウンロード　： データダウンロード ｳｲﾝﾄﾞｳ を表示します。"),
        QString(),
        QString(),
        QStringLiteral("◆歩行テストデータグラフ の作成について：（◎グラフデータを選択）"),
        QStringLiteral("   ◇ 歩行テストグラフの表示から再作成する場合"),
        QStringLiteral("    1)［作成］ボタンの『Click』で［3 - 6 - 3］分 歩行テストグラフの再作成？とMSGウインドウが表示されます。"),
        QStringLiteral(" 　 2)［はい］の選択でグラフが橙色になります。"),
        QStringLiteral("  　3) マウスカーソルをグラフ上で移動させ 左上の 測定時刻 と 歩行開始時刻が一致する位置を『Click』します。"),
        // line 110
        QStringLiteral("  　4) 歩行前安静、歩行、歩行後安静 の設定時間に基づいた［3 - 6 - 3］分の歩行テストグラフが作成されます。"),
        QStringLiteral(" "),
        QStringLiteral("   ◇ 全スパングラフの表示から作成する場合"),
        QStringLiteral("    1)［作成］ボタンの『Click』でグラフが橙色になります。"),
        QStringLiteral("  　2) マウスカーソルをグラフ上で移動させ 左上の 測定時刻 と 歩行開始時刻が一致する位置を『Click』します。"),
        QStringLiteral("  　3) 歩行前安静、歩行、歩行後安静 の設定時間に基づいた［3 - 6 - 3］分の歩行テストグラフが作成されます｡"),
        QString(),
        QStringLiteral("   ※ 取得した SpO2、PR の安静回復基準値により、安静回復時間を示すマーカーを表示します。"),
        QString(),
        QStringLiteral("   　 □休憩マーカー設定："),
        // line 120
        QStringLiteral("     　 1)［作成］ボタン を『Click』します。"),
        QStringLiteral("        2) 歩行領域のグラフが橙色になります｡ "),
        QStringLiteral("        3) カーソルを移動し、右上に表示する歩行経過時間が休憩開始時刻と一致する位置を『Click』して"),
        QStringLiteral("        　 休憩開始時刻を取得し、右上に表示する休憩範囲が休憩時間幅と一致する位置を『Click』して休憩時間幅を"),
        QStringLiteral("　　　　 　設定します。"),
        QStringLiteral("　　　　4) 表示する ［設定］ ボタンの『Click』で終了します。"),
        QStringLiteral("　　　　5)［全リセット］ボタンの『Click』で作成した全休憩時間がクリアされます。"),
        QString(),
        QStringLiteral("   　 □歩行中止マーカー 設定："),
        QStringLiteral("     　 1)［作成］ボタン を『Click』します。"),
        // line 130
        QStringLiteral("        2) 歩行領域のグラフが橙色になります｡ "),
        QStringLiteral("        3) カーソルを移動し、右上に表示する歩行経過時間が歩行中止時刻と一致する位置を『Click』して"),
        QStringLiteral("　　　　　 設定します。"),
        QStringLiteral("　　　　4) 表示する ［設定］ ボタンの『Click』で終了します。"),
        QStringLiteral("　　　　5)［リセット］ボタンの『Click』で設定した歩行中止時間がクリアされます。"),
        QString(),
        QStringLiteral("    　□歩行グラフの 保存："),
        QStringLiteral("    　  1) 歩行テストグラフファイルとして検査履歴リストに保存します。"),
        QStringLiteral("　　　　2) リスト項目名の [テストグラフ] に青色の作成年月日が入ります。"),
        QString(),
        // line 140
        QString(),
        QString(),
        QString(),
    };
    // clang-format on
    topic.titleLines = {1, 10, 13, 23, 105};
    topic.emphasisLines = {3,  4,  5,  6,  7,  19, 20, 21, 25, 29, 32,  35,  38,  41,  44,
                           47, 50, 56, 60, 64, 67, 82, 89, 95, 98, 106, 112, 119, 128, 136};
    topic.mutedLines = {178};
    topic.heightFactor = 0.81;
    return topic;
}

}  // namespace help::f02
