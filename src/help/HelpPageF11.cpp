/*
 * Supplies the help text for four menu screens as one HelpPage with sub-pages 1 to 4. Each local
 * builder returns a HelpSubTopic whose lines explain the screen button by button and whose
 * titleLines give the zero-based positions of the headings. No suffix or emphasisLines is assigned
 * here, so headings are the only lines the builders mark. pageF11() runs the builders on its first
 * call, keeps the result and returns it by reference. The texts mention one another by menu number
 * and repeat some button descriptions, so an edit to one screen may call for the same edit in
 * another.
 */
#include "help/HelpPages.h"

#include <QString>

namespace help {

namespace {

// This text sends the reader on to other menus: entries 25 and 70 lead to No2, entry 41 to No3 and
// entry 64 to No4. These are plain words without any link to the other builders, so renumbering a
// menu means correcting each mention by hand.
HelpSubTopic f11MenuNo1() {
    HelpSubTopic topic;
    topic.subPage = 1;
    // Blank entries, the asterisk rows at 32, 44 and 67, and the entries at 42 and 66 that hold a
    // single space all take an index. Removing one as mere spacing moves every heading after it.
    topic.lines = {
        QString(),
        QStringLiteral("★★★　　ペディオン 　メニュー No1　　★★★"),  // 1
        QString(),
        QString(),
        QString(),
        QStringLiteral("【 検査前患者情報 登録 】ボタン"),  // 5
        QStringLiteral(" 検査前の患者情報（名前、生年月日、担当理学療法士等）を登録します。"),
        QStringLiteral(" 登録した情報は、歩行テストグラフの作成・保存時に使用します。"),
        QString(),
        QString(),
        QStringLiteral("【 検査履歴 リスト 】ボタン"),  // 10
        QStringLiteral(" 保存したオキシメータの測定データと患者情報の検査履歴リストを表示します。"),
        QStringLiteral(" 検査前患者情報登録で作成したファイルは赤色で表示します。"),
        QStringLiteral(" RTキャプチャで保存・作成したファイルは緑色で表示します。"),
        QStringLiteral(" ダウンロードしたデータや作成した歩行テストグラフを再表示できます。"),
        QStringLiteral(
            " 項目検索、ファイルの並べ替え・削除、リスト印刷はリスト下のボタンで行います。"),
        QString(),
        QString(),
        QStringLiteral("【 データ ダウンロード 】ボタン"),  // 18
        QStringLiteral(" オキシメータから測定データをダウンロードする画面を表示します。"),
        QStringLiteral(" この画面でオキシメータの変更もできます。"),
        QStringLiteral(" ダウンロードは、その画面の「ダウンロード」ボタンで開始します。"),
        QString(),
        QString(),
        QStringLiteral("【 歩行テストグラフ作成 】ボタン"),  // 24
        QStringLiteral(
            " メニュー画面 No2 "
            "へ移り、「検査履歴リスト」ボタンのリスト又はデータダウンロードでファイルを選びます。"),
        QStringLiteral(" 選んだ測定データをグラフに展開します。"),
        QStringLiteral(
            " 「歩行テストグラフ作成」タブでグラフを作成し、安静時間と歩行中断時間を設定して、"),
        QStringLiteral(" 歩行テストグラフを作成・保存します。"),
        QStringLiteral(
            " 「その他項目」ボタンから、報告書、測定パラメータ設定、患者情報の変更へ進みます。"),
        QString(),
        QString(),
        QStringLiteral("***************************************************************************"
                       "*********************************"),
        QString(),
        QString(),
        QStringLiteral("【 パルスオキシメータ 選択 】ボタン"),  // 35
        QStringLiteral(" 使用するオキシメータを選択します。メーカー名、機種名、通信パラメータで最大"
                       "10台登録できます。"),
        QStringLiteral(" 通信ポート番号は、手動入力又は自動選択の２つのモードで設定します。"),
        QString(),
        QString(),
        QStringLiteral("【 測定パラメータ 設定 】ボタン"),  // 40
        QStringLiteral(" メニュー画面 No3 へ移り、「測定パラメータ 変更」ボタンを表示します。"),
        QStringLiteral(" "),
        QString(),
        QStringLiteral("***************************************************************************"
                       "**********************************"),
        QString(),
        QString(),
        QStringLiteral("【 SpO2・PRデータグラフ 】ボタン"),  // 47
        QStringLiteral(" 表示される「検査リスト」ボタンで検査ファイルを読み込みます。"),
        QStringLiteral(" SpO2・PR の最大・最小、低酸素指数として SpO2 "
                       "連続下降の持続時間や下降の深さ等を項目別に表示します。"),
        QString(),
        QString(),
        QStringLiteral("【 歩行テスト ＲＴキャプチヤ 】ボタン"),  // 52
        QStringLiteral(
            " オキシメータの測定データ以外の歩行データ（歩行開始・終了時刻、ボルグ値、安静時間、"),
        QStringLiteral(" 歩行中断時間、ラップタイム、コメント等）をリアルタイムで保存します。"),
        QStringLiteral(" オキシメータのデータと "
                       "RTキャプチャのデータを照合して歩行テストグラフを自動作成します。"),
        QStringLiteral(" 測定値をメモリに記録するオキシメータ用です。"),
        QString(),
        QString(),
        QStringLiteral("【 歩行テスト リアルタイム 】ボタン"),  // 59
        QStringLiteral(
            " Bluetooth "
            "で歩行テストをリアルタイムに行い、歩行終了時にテストグラフを自動作成します。"),
        QString(),
        QString(),
        QStringLiteral("【 歩行テスト ナビゲーター 】ボタン"),  // 63
        QStringLiteral(" ナビゲーター画面（メニュー画面 "
                       "No_4）へ移り、患者登録から、リアルタイム測定・RTキャプチャ・"),
        QStringLiteral(" 手動による測定を経て報告書まで、全ての手順を案内します。"),
        QStringLiteral(" "),
        QStringLiteral("***************************************************************************"
                       "**********************************"),
        QString(),
        QStringLiteral("【 次へ】ボタン"),  // 69
        QStringLiteral(" メニュー画面 No2 へ進みます。"),
        QString(),
        QString(),
        QString(),
    };
    // Lists the banner at 1 and the eleven button headings; the asterisk dividers are left out.
    // Adding a line after entry 15, for instance, leaves 1, 5 and 10 alone but turns 18 into 19
    // and raises each later index by one, up to 69 becoming 70.
    topic.titleLines = {1, 5, 10, 18, 24, 35, 40, 47, 52, 59, 63, 69};
    // Set by hand for 74 entries and the largest height factor in this file. f11MenuNo4() has just
    // as many entries but uses 0.335 together with a heightScale of 1.3, so a factor cannot be
    // carried over without looking at heightScale too.
    topic.heightFactor = 0.43;
    // The other three menu topics do not assign line0Top and keep the value a new HelpSubTopic
    // starts with.
    topic.line0Top = 300;
    return topic;
}

// Repeats the history list description from f11MenuNo1(), including the red and green file
// colours, but entry 8 is narrower: green stands for a capture file whose walking test graph has
// not been made yet. Compare both texts when the colour rules change.
HelpSubTopic f11MenuNo2() {
    HelpSubTopic topic;
    topic.subPage = 2;
    // Entries 14 to 16 separate two cases by what was loaded: with the full data only the graph
    // creation tab is enabled, while with test graph data the graph can be made again. Keep both
    // lines, since together they explain why the available tabs differ.
    topic.lines = {
        QString(),
        QStringLiteral("★★★　　ペディオン 　メニュー No2　　★★★"),  // 1
        QString(),
        QString(),
        QString(),
        QStringLiteral("【 検査履歴 リスト 】ボタン"),  // 5
        QStringLiteral(" 保存したオキシメータの測定データと患者情報の検査履歴リストを表示します。"),
        QStringLiteral(" 検査前患者情報登録で作成したファイルは赤色で表示します。"),
        QStringLiteral(
            " RTキャプチャで保存し、歩行テストグラフが未作成のファイルは緑色で表示します。"),
        QStringLiteral(" ダウンロードしたデータや作成した歩行テストグラフを再表示できます。"),
        QStringLiteral(
            " 項目検索、ファイルの並べ替え・削除、リスト印刷はリスト下のボタンで行います。"),
        QString(),
        QString(),
        QStringLiteral("【 歩行テストグラフ作成 】ボタン"),  // 13
        QStringLiteral(" 検査履歴リストから、保存したファイルのデータを読み込みます。"),
        QStringLiteral(
            " 全データの読み込み時は、グラフ作成タブのみ有効になり、テストグラフを作成します。"),
        QStringLiteral(" テストグラフのデータを読み込んだ時は、テストグラフを再作成できます。"),
        QString(),
        QString(),
        QStringLiteral("【 データ評価  】ボタン"),  // 19
        QStringLiteral(" 作成したテストグラフからデータ評価ができます。ラップタイム、歩行距離、安静"
                       "回復時間、"),
        QStringLiteral(" 回復・歩行相関、過去データとの比較を表示します。"),
        QString(),
        QString(),
        QStringLiteral("【 検査データ入力 】ボタン"),  // 24
        QStringLiteral(" ボルグ値、診断名、MRC、GOLD 等の患者情報を入力します。"),
        QStringLiteral(" その他の検査項目として、20項目のフリー項目があります。"),
        QStringLiteral(" ※ 20項目のフリー項目は、項目名と数値・文字の選択をカスタマイズできます。"),
        QString(),
        QString(),
        QStringLiteral("***************************************************************************"
                       "************************************"),
        QString(),
        QString(),
        QStringLiteral("【 報告書 】ボタン"),  // 33
        QStringLiteral(" 現在読み込んでいる患者データファイルの「歩行テストグラフ」画面と、"),
        QStringLiteral("各報告書を印刷する「報告書」画面を表示します。"),
        QStringLiteral("　グループ番号を選択し、「印刷」又は「プレビュー」ボタンを選択します。"),
        QString(),
        QString(),
        QStringLiteral("***************************************************************************"
                       "************************************"),
        QString(),
        QString(),
        QStringLiteral("【 戻る】ボタン"),  // 42
        QStringLiteral(" メニュー画面 No1 へ戻ります。"),
        QString(),
        QStringLiteral("【 次へ】ボタン"),  // 45
        QStringLiteral(" メニュー画面 No3 へ進みます。"),
        QString(),
        QString(),
        QString(),
    };
    // The back and next headings at 42 and 45 are three apart because each has one line of
    // explanation and a single blank follows the first. Most other sections end with two blanks,
    // so count the entries instead of assuming a fixed gap.
    topic.titleLines = {1, 5, 13, 19, 24, 33, 42, 45};
    // Fits 50 entries with heightScale left unassigned; f11MenuNo3() has 46 entries but a factor
    // of 0.21, because it also sets heightScale to 1.3.
    topic.heightFactor = 0.29;
    return topic;
}

// The order of the two backup sections matters: entry 28, under the save button, tells the reader
// to restore with the button in "the next item". The restore section at 31 must therefore stay
// directly behind the save section at 26, or that sentence points to the wrong button.
HelpSubTopic f11MenuNo3() {
    HelpSubTopic topic;
    topic.subPage = 3;
    // Entry 33 tells the reader that loading a backup replaces the current measurement parameters.
    // f11MenuNo4() gives the same warning at entry 65, so keep the two in agreement.
    topic.lines = {
        QString(),
        QStringLiteral("★★★　　ペディオン 　メニュー No3　　★★★"),  // 1
        QString(),
        QString(),
        QString(),
        QStringLiteral("【 測定パラメータ 変更 】ボタン"),  // 5
        QStringLiteral(" 歩行テストに必要なパラメータの設定を変更・保存します。"),
        QStringLiteral(" 項目名の黒色は基本パラメータ、青色はリアルタイム測定用のパラメータです。"),
        QString(),
        QString(),
        QStringLiteral("【 測定パラメータ リスト 】ボタン"),  // 10
        QStringLiteral(" システムで現在選択されているパラメータの一覧です。"),
        QString(),
        QString(),
        QStringLiteral("【 グラフ基準ラインリスト 】ボタン"),  // 14
        QStringLiteral(" SpO2・PR グラフに値と共に表示する基準ライン（SpO2・PR の回復基準値、"),
        QStringLiteral(" SpO2 の限界値、歩行テスト中止時間等）です。"),
        QString(),
        QString(),
        QStringLiteral("【 バージョン情報 】ボタン"),  // 19
        QStringLiteral(" 最新のバージョン番号と更新日を表示します。"),
        QString(),
        QString(),
        QStringLiteral("***************************************************************************"
                       "************************************"),
        QString(),
        QString(),
        QStringLiteral("【 測定パラメータ バックアップ値 保存 】ボタン"),  // 26
        QStringLiteral(" 現在のパラメータをバックアップ値として保存します。"),
        QStringLiteral("次の項目の取込ボタンで、システムに戻すことができます。"),
        QString(),
        QString(),
        QStringLiteral("【 測定パラメータ バックアップ値 取込 】ボタン"),  // 31
        QStringLiteral(" バックアップ値を現在の測定パラメータとして取り込みます。"),
        QStringLiteral(" システムの測定パラメータがバックアップ値に変更されます。"),
        QString(),
        QString(),
        QStringLiteral("***************************************************************************"
                       "************************************"),
        QString(),
        QStringLiteral("【 戻る】ボタン"),  // 38
        QStringLiteral(" メニュー画面 No2 へ戻ります。"),
        QString(),
        QStringLiteral("【 次へ】ボタン"),  // 41
        QStringLiteral(" メニュー画面 No4 へ進みます。"),
        QString(),
        QString(),
        QString(),
    };
    // The divider rows at 23 and 36 are followed by differing numbers of blanks, two and one,
    // which puts the next headings at 26 and 38. Recount from the divider when changing the
    // spacing.
    topic.titleLines = {1, 5, 10, 14, 19, 26, 31, 38, 41};
    topic.heightScale = 1.3;
    topic.heightFactor = 0.21;
    // The only builder in this file that sets widthFactor; the other three topics keep the
    // constructed value.
    topic.widthFactor = 1.1;
    return topic;
}

// The headings are numbered as steps, and number 2 appears three times, at entries 9, 14 and 18,
// because real-time measurement, capture and manual recording are alternatives for the same step.
// Numbering them 2, 3 and 4 would break the banner, which promises steps 1 to 5. The back button
// leads to menu No1 here, not to No3.
HelpSubTopic f11MenuNo4() {
    HelpSubTopic topic;
    topic.subPage = 4;
    // Entry 54 repeats the limit of 10 oximeters given in f11MenuNo1(), but its literals are split
    // between the digits 1 and 0. Searching the source for the whole number misses it, so update
    // this entry by hand whenever the limit changes.
    topic.lines = {
        QString(),
        QStringLiteral("★★★　１） ～  ５）の ステップ で 歩行テストグラフ を作成します 　メニュー "
                       "No4　★★★"),  // 1
        QString(),
        QString(),
        QString(),
        QStringLiteral("１）【 検査前患者情報 登録 】ボタン"),  // 5
        QStringLiteral("   　検査前の患者情報（名前、生年月日、担当理学療法士等）を登録します。"),
        QStringLiteral("   　登録した情報は、歩行テストグラフの作成・保存時に使用します。"),
        QString(),
        QStringLiteral("２）【 リアルタイム測定 】ボタン"),  // 9
        QStringLiteral("   　Bluetooth 内蔵のオキシメータ、又は Bluetooth "
                       "ユニットとオキシメータでリアルタイムに測定します。"),
        QStringLiteral(
            "   　患者のリスク管理と共に、歩行データ（歩行開始・終了時刻、ボルグ値、安静時間、"),
        QStringLiteral("   　ラップタイム、コメント等）をリアルタイムで保存し、"),
        QStringLiteral("   　測定終了後に歩行テストグラフを自動作成します。"),
        QStringLiteral("２）【 ＲＴキャプチャ 】ボタン"),  // 14
        QStringLiteral(
            "   　オキシメータの測定データ以外の歩行データ（各歩行の開始・終了時刻、ボルグ値、"),
        QStringLiteral("   　安静時間、ラップタイム、コメント等）をリアルタイムで保存します。"),
        QString(),
        QStringLiteral("２）【 手動 】ボタン"),  // 18
        QStringLiteral(
            "   　オキシメータの測定データ以外の歩行データ（各歩行の開始・終了時刻、ボルグ値、"),
        QStringLiteral("   　安静時間、ラップタイム、コメント等）をリアルタイムで保存します。"),
        QString(),
        QString(),
        QStringLiteral("３）【 データ・ダウンロード 】ボタン"),  // 23
        QStringLiteral(
            "   　検査履歴リストを表示します。RTキャプチャで作成したデータファイルは緑色です。"),
        QStringLiteral("   　ダウンロードするファイルを、ファイル名のダブルクリックで選択します。"),
        QStringLiteral("   　緑色のファイルを選択するとダウンロード画面が開きます。"),
        QStringLiteral("   　専用ケーブルを接続して、オキシメータからデータをダウンロードします。"),
        QStringLiteral("   　ダウンロードリストの該当する測定行をクリックして、"),
        QStringLiteral("   　データを取り込みます。"),
        QString(),
        QStringLiteral("   　・ RTキャプチャで作成したファイルは、読み込んだ患者情報で"),
        QStringLiteral("     　歩行グラフを自動作成します。"),
        QString(),
        QStringLiteral("   　・ その他のデータファイルは、歩行テストグラフ作成画面が開きます。"),
        QStringLiteral(
            "     　マウスカーソルでグラフ上の歩行開始時刻を指定し、ボルグ値、安静時間、"),
        QStringLiteral("     　歩行中止時間等も同様にマウスカーソルで入力してグラフを完成します。"),
        QString(),
        QStringLiteral("４）【 検査履歴リスト 】ボタン"),  // 38
        QStringLiteral("   　検査履歴リストをクリックすると、測定データと患者情報を読み込みます。"),
        QStringLiteral(
            "   　各テストグラフの表示、検査データの入力、テストグラフの再作成ができます。"),
        QString(),
        QStringLiteral("５）【 報告書 】ボタン"),  // 42
        QStringLiteral("   　各テストグラフの印刷又はプレビューを選択します。"),
        QString(),
        QString(),
        QString(),
        QStringLiteral("***************************************************************************"
                       "************************************"),
        QString(),
        QString(),
        QString(),
        QStringLiteral("☆☆☆　　その他　項目　　☆☆☆"),  // 51
        QString(),
        QStringLiteral("【 パルスオキシメータ 】ボタン"),  // 53
        QStringLiteral("  "
                       "使用するオキシメータを選択します。メーカー名、機種名、通信パラメータで最大1"
                       "0台登録できます。"),
        QStringLiteral("  通信ポート番号は、手動入力又は自動選択の２つのモードで設定します。"),
        QString(),
        QString(),
        QStringLiteral("【 測定パラメータ 変更 】ボタン"),  // 58
        QStringLiteral("  歩行テストに必要なパラメータの設定を変更・保存します。"),
        QStringLiteral(
            "  項目名の黒色は基本パラメータ、青色はリアルタイム測定用のパラメータです。"),
        QString(),
        QString(),
        QStringLiteral("【 バックアップ値 取込 】ボタン"),  // 63
        QStringLiteral(
            "  測定パラメータのバックアップファイルを、現在の測定パラメータとして取り込みます。"),
        QStringLiteral("  システムの測定パラメータがバックアップ値に変更されます。"),
        QString(),
        QString(),
        QStringLiteral("【 戻る】ボタン"),  // 68
        QStringLiteral(" メニュー画面 No1 へ戻ります。"),
        QString(),
        QString(),
        QString(),
        QString(),
    };
    // Headings need not follow a blank line: 14 comes straight after the text at 13. Entry 51 is a
    // banner for the remaining buttons and is listed like the button headings. The bullets at 31
    // and 34 belong to step 3 and are deliberately absent from the list, as they are body text.
    topic.titleLines = {1, 5, 9, 14, 18, 23, 38, 42, 51, 53, 58, 63, 68};
    topic.heightScale = 1.3;
    // Used with the 1.3 above for 74 entries; f11MenuNo3() pairs the same heightScale with 0.21
    // for 46, so the longer text gets the larger factor.
    topic.heightFactor = 0.335;
    return topic;
}

}  // namespace

// The one function of this file that other code can link to, since the builders sit in an unnamed
// namespace. It returns a const reference, so a caller that wants a changed page has to work on
// its own copy.
const HelpPage& pageF11() {
    // Building inside a function-local static delays the work until the help page is first
    // requested and does it once, even if several threads ask at the same moment. Text edits take
    // effect only through a rebuild, as nothing is read at run time.
    static const HelpPage page = [] {
        HelpPage built;
        // Braced lists are evaluated from left to right, and here position n holds sub-page n + 1:
        // f11MenuNo1() lands at 0 and f11MenuNo4() at 3. Swapping calls changes the positions but
        // not the subPage numbers stored in the topics, so keep both in the same order.
        built.subTopics = {f11MenuNo1(), f11MenuNo2(), f11MenuNo3(), f11MenuNo4()};
        return built;
    }();
    // Returning a reference is valid because the static object outlives the call; returning a
    // reference to the lambda's local variable would leave it dangling.
    return page;
}

}  // namespace help
