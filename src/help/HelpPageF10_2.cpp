/*
 * Builds the help text for eight settings topics, sub-pages 8 to 15, as plain data. Each
 * file-local builder fills a fresh HelpSubTopic with a page number, a suffix, the text as a list
 * of lines, index lists that mark some lines as titles or emphasis, and sizing numbers.
 * pageF10_2() gathers the results in page order into one HelpPage on its first call and returns a
 * reference to that same object from then on. The builders share no state, so a topic can be
 * edited alone as long as its text and index lists change together.
 */
#include "help/HelpPages.h"

#include <QString>

namespace help {

namespace {

// The length limits quoted in this topic count bytes, with two for a full-width character: six
// full-width and eight half-width characters give 6 × 2 + 8 = 20 and just fit the first group. The
// second group, from entry 12, allows 200 bytes. These figures are wording only, with no constant
// behind them, so a changed limit has to be edited here by hand.
HelpSubTopic f10bPickStrings() {
    HelpSubTopic topic;
    topic.subPage = 8;
    topic.suffix = QStringLiteral(" ・［  選択文字列   ］");
    // A line is identified by its position, counted from 0, and blank QString() entries count as
    // well. Neighbouring literals inside one QStringLiteral are joined into a single entry, so
    // entry 10, written in two pieces, takes one index. The trailing numbers are hand-kept counts
    // for checking the index lists below; the program never reads them.
    topic.lines = {
        QString(),
        QStringLiteral("★★★ 　 選択文字列　　★★★"),  // 1
        QString(),
        QString(),
        QStringLiteral(
            "　患者情報の各入力項目、歩行中のコメント、歩行中の声掛け文字列を登録します。"),  // 4
        QString(),
        QString(),
        QStringLiteral("【 項目名 】"),                                                        // 7
        QStringLiteral("　「◎診療科名」「◎担当医師名」「◎理学療法士名」「◎診断名」の各項目"),  // 8
        QStringLiteral(
            "　検査前患者登録画面と検査履歴リストの患者情報変更画面でコンボボックスに表示します。"),
        QStringLiteral("　全角10文字又は半角20文字（20バイト、全角は2文字分）まで、各項目 "
                       "30件まで登録できます。"),
        QString(),
        QStringLiteral(
            "　「◎歩行中_コメント」「◎歩行中声掛文字列_Ⅰ」「◎歩行中声掛文字列_Ⅱ」の各項目"),  // 12
        QStringLiteral("　Bluetooth 通信中と RTキャプチャ測定中に表示します。"),
        QStringLiteral(
            "　全角100文字又は半角200文字（200バイト）まで、各項目 20件まで登録できます。"),
        QString(),
        QString(),
        QStringLiteral("【 登録方法 】"),                                                  // 17
        QStringLiteral("　項目名を選択すると、その項目に登録された文字列を表示します。"),  // 18
        QString(),
        QStringLiteral(" ■追加作成 ：ボタン"),  // 20
        QStringLiteral(
            "　クリックするとタブ中央の文字入力行の色が変わり、入力できるようになります。"),
        QStringLiteral("　入力後 Enter キーで「登録ｳｲﾝﾄﾞｳ」が開き、「はい」で登録が完了します。"),
        QString(),
        QStringLiteral(" ■文字変更 ：ボタン"),  // 24
        QStringLiteral("　クリックすると、選択した項目の登録文字列を選択できるようになります。"),
        QStringLiteral("　変更する文字列をクリックすると、中央の文字入力行に入ります。"),
        QStringLiteral("　変更後 Enter キーで「登録ｳｲﾝﾄﾞｳ」が開き、「はい」で登録が完了します。"),
        QString(),
        QStringLiteral(" ■並順変更 ：ボタン"),  // 29
        QStringLiteral("　クリックすると、登録文字列を選択できるようになります。"),
        QStringLiteral("　移動する文字列をクリックし、次に挿入する位置をクリックすると「並順位置変"
                       "更ｳｲﾝﾄﾞｳ」が開き、"),
        QStringLiteral("　「はい」で並び順の変更が完了します。"),
        QString(),
        QStringLiteral(" ■削 除 ：ボタン"),  // 34
        QStringLiteral("　クリックすると、登録文字列を選択できるようになります。"),
        QStringLiteral(
            "　削除する文字列を選択すると「削除ｳｲﾝﾄﾞｳ」が開き、「はい」で削除が完了します。"),
        QString(),
        QStringLiteral("【 歩行テスト中での声掛文字列表示開始タイムの設定 】"),  // 38
        QStringLiteral("　先に声掛け文字列を登録しておきます。"),
        QStringLiteral("　1) "
                       "項目「歩行中声掛文字列_Ⅰ」又は「歩行中声掛文字列_"
                       "Ⅱ」を選択すると、登録文字列を表示します。"),
        QStringLiteral(
            "　2) "
            "右下の「[文字列選択]」ボタンをクリックすると、リストの声掛け文字列を選択できます。"),
        QStringLiteral("　3) 開始タイムを設定又は変更する声掛け文字列をクリックします。"),
        QStringLiteral(
            "　4) 選択エリア下のコンボボックスで、歩行開始からの開始タイムを選択します。"),
        QStringLiteral(
            "　5) 「声掛け開始タイム変更ｳｲﾝﾄﾞｳ」が開き、「はい」で変更又は新規登録が完了します。"),
        QStringLiteral("【 歩行テスト中での声掛文字列及び表示開始タイムのダイレクト設定 】"),  // 45
        QStringLiteral("　1) "
                       "歩行中声掛けの項目を選択し「［文字変更］」ボタンをクリックして、表示された"
                       "リストから文字列を選択します。"),
        QStringLiteral("　　 文字入力行に表示された開始タイムと声掛け文字列を編集します。"),
        QStringLiteral(
            "　　 キーボードの Enter キーで「登録ｳｲﾝﾄﾞｳ」が開き、「はい」で登録が完了します。"),
        QString(),
    };
    // Inserting one line just before entry 17 moves that heading to 18, so 17, 38 and 45 must
    // become 18, 39 and 46, and the emphasis indices from 18 to 34 must each rise by one. Nothing
    // here checks this: a stale index still compiles and marks a neighbouring line instead.
    topic.titleLines = {1, 7, 17, 38, 45};
    // Covers the introduction (4), the first line under some titles (8, 18), a second group of
    // items (12) and the button headings (20 to 34). In this file no index stands in both lists of
    // a topic, so a line is either a title or emphasised, not both.
    topic.emphasisLines = {4, 8, 12, 18, 20, 24, 29, 34};
    // Chosen by hand for 50 entries, the longest text in this file. The shorter topics carry
    // smaller factors, for example 0.25 for 40 entries, so look at this number again when the line
    // count changes noticeably.
    topic.heightFactor = 0.29;
    // Of the eight builders, only this one sets line0Top; the others keep whatever a newly
    // constructed HelpSubTopic holds.
    topic.line0Top = 300;
    return topic;
}

HelpSubTopic f10bReportHeaders() {
    HelpSubTopic topic;
    topic.subPage = 9;
    topic.suffix = QStringLiteral(" ・［ 報告書・施設名  ］");
    // From entry 8 on, the text repeats a block of three entries: heading, character limit, blank.
    // The ten headings therefore sit at 8 + 3 × n, from 8 for n = 0 to 35 for n = 9. The limit is
    // 20 full-width characters except at entries 21 and 33, where it is 100.
    topic.lines = {
        QString(),
        QStringLiteral("★★★　　報告書・施設名　　★★★"),  // 1
        QString(),
        QString(),
        QStringLiteral("　各報告書のヘッダーと、フッターの施設名を登録します。"),  // 4
        QString(),
        QString(),
        QString(),
        QStringLiteral("【 歩行テスト報告書Ⅰ（Header） 】"),  // 8
        QStringLiteral("　Max文字数：20（全角）"),
        QString(),
        QStringLiteral("【 歩行テスト報告書Ⅱ Header） 】"),  // 11
        QStringLiteral("　Max文字数：20（全角）"),
        QString(),
        QStringLiteral("【 ラップタイム・速度 （Header） 】"),  // 14
        QStringLiteral("　Max文字数：20（全角）"),
        QString(),
        QStringLiteral("【 歩行距離 （Header） 】"),  // 17
        QStringLiteral("　Max文字数：20（全角）"),
        QString(),
        QStringLiteral("【 SpO2・PR 安静回復時間 （Header） 】"),  // 20
        QStringLiteral("　Max文字数：100（全角）"),
        QString(),
        QStringLiteral("【 SpO2面積比 ・ 運動強度 （Header） 】"),  // 23
        QStringLiteral("　Max文字数：20（全角）"),
        QString(),
        QStringLiteral("【 SASデータ評価 （Header） 】"),  // 26
        QStringLiteral("　Max文字数：20（全角）"),
        QString(),
        QStringLiteral("【 施設名（Footer） 共通 】"),  // 29
        QStringLiteral("　Max文字数：20（全角）"),
        QString(),
        QStringLiteral("【 起動時の社名表示 】"),  // 32
        QStringLiteral("　Max文字数：100（全角）"),
        QString(),
        QStringLiteral("【 **************** 】"),  // 35
        QStringLiteral("　Max文字数：20（全角）"),
        QString(),
        QString(),
        QString(),
    };
    // Keep the step of three when editing: a block appended after the last one starts at 38, while
    // a block put in earlier raises every later heading index by 3.
    topic.titleLines = {1, 8, 11, 14, 17, 20, 23, 26, 29, 32, 35};
    topic.emphasisLines = {4};
    // heightScale is not assigned in this builder or in f10bPickStrings(), whereas the six
    // builders below set it to 1.3. Compare height factors only between topics that treat
    // heightScale the same way.
    topic.heightFactor = 0.25;
    return topic;
}

HelpSubTopic f10bFreeItems() {
    HelpSubTopic topic;
    topic.subPage = 10;
    topic.suffix = QStringLiteral(" ・［ フリー検査項目 ］");
    // Entries 12 to 15 state the input limits: names and text values share 10 full-width or 20
    // half-width characters, while a numeric value may have 10 characters including the decimal
    // point, so "123.45" uses six of them.
    topic.lines = {
        QString(),
        QStringLiteral("★★★　　フリー検査項目　　★★★"),  // 1
        QString(),
        QString(),
        QStringLiteral(
            "　検査データ入力画面に表示する検査項目です。各項目名は任意の名前に変更でき、"),  // 4
        QStringLiteral("　入力値は数値又は文字を選択できます。"),                             // 5
        QString(),
        QString(),
        QString(),
        QStringLiteral("【 フリー項目名_No1 ～ No20 】"),  // 9
        QStringLiteral(
            "　20項目の検査項目ごとに、項目名と数値入力・文字入力を設定できます。"),  // 10
        QString(),
        QStringLiteral("　項目名：全角10文字又は半角20文字まで"),
        QString(),
        QStringLiteral("　「◎数値を選択」：小数点を含めて10文字までの数値"),
        QStringLiteral("　「◎文字を選択」：全角10文字又は半角20文字までの文字"),
        QString(),
        QString(),
        QString(),
    };
    topic.titleLines = {1, 9};
    // Entries 4 and 5 are both listed because one sentence is split across them; an index marks
    // one entry, not a paragraph, so listing 4 alone would leave the second half unmarked.
    topic.emphasisLines = {4, 5, 10};
    topic.heightScale = 1.3;
    // The smallest factor in the file, matching its shortest text of 19 entries.
    topic.heightFactor = 0.1;
    return topic;
}

HelpSubTopic f10bScreenSize() {
    HelpSubTopic topic;
    topic.subPage = 11;
    topic.suffix = QStringLiteral(" ・［ 画面サイズ ］");
    // Entries 16, 19 and 22 each break the resolution "1024 × 768" between two literals. A source
    // search for the whole phrase finds only entry 9, so check these three as well when the
    // recommended size changes.
    topic.lines = {
        QString(),
        QStringLiteral("★★★　　画面サイズ　　★★★"),  // 1
        QString(),
        QString(),
        QStringLiteral(
            "「MainMenu画面」、各機能の画面、RTキャプチャ画面の表示サイズを変更します。"),  // 4
        QString(),
        QString(),
        QString(),
        QStringLiteral("●PCの推奨デイスプレイ解像度"),  // 8
        QStringLiteral(" 推奨解像度：XGA（1024 × 768）以上、Full HD（1920 × 1080）以下"),
        QStringLiteral(" ※ 報告書の表示とグラフの印刷を正しく行うため、"),
        QStringLiteral("     PCのシステムの文字サイズを 100% に設定してください。"),
        QStringLiteral("  GNOME ：「設定」→「ディスプレイ」の「拡大縮小」を 100% に、"
                       "「アクセシビリティ」の「大きな文字」をオフに設定"),
        QStringLiteral("  KDE Plasma ：「システム設定」→「ディスプレイとモニター」の"
                       "「全体の拡大縮小」を 100% に設定"),
        QString(),
        QStringLiteral("【 MainMenu 画面 】"),  // 15
        QStringLiteral(" 「最大表示」：PC画面の縦横サイズに合わせます。「標準表示」：XGA（1024 × "
                       "768）が基準です。"),
        QString(),
        QStringLiteral("【 各システム 画面 】"),  // 18
        QStringLiteral(" 「最大表示」：縦横の比率からPC画面に合わせます。「標準表示」：XGA（1024 × "
                       "768）が基準です。"),
        QString(),
        QStringLiteral("【 RT_キャプチャ 画面 】"),  // 21
        QStringLiteral(" 「最大表示」：PC画面のサイズに合わせます。「標準表示」：XGA（1024 × "
                       "768）が基準です。"),
        QString(),
        QString(),
        QString(),
    };
    topic.titleLines = {1, 8};
    // The bracketed headings at 15, 18 and 21 are listed as emphasis here, although similar
    // brackets mark titles in other topics. The style comes from these index lists and not from
    // the characters in the text, so a new heading has no marking until its index is added.
    topic.emphasisLines = {4, 15, 18, 21};
    topic.heightScale = 1.3;
    topic.heightFactor = 0.13;
    return topic;
}

HelpSubTopic f10bBorgScale() {
    HelpSubTopic topic;
    topic.subPage = 12;
    topic.suffix = QStringLiteral(" ・［ 修正ボルグスケール ］");
    // The per-minute settings described from entry 23 depend on the rest and walking times set in
    // another tab, which entry 24 names by its label. If that tab is renamed, this text has to
    // follow.
    topic.lines = {
        QString(),
        QStringLiteral("★★★　　修正ボルグスケール　　★★★"),  // 1
        QString(),
        QString(),
        QStringLiteral(
            "修正ボルグスケール値の選択、リアルタイム測定中の修正ボルグ値入力の ON/OFF、"),  // 4
        QStringLiteral("チャイム音の回数を設定します。"),                                    // 5
        QString(),
        QString(),
        QString(),
        QStringLiteral("【 修正ボルグスケールMax 値 】"),  // 9
        QStringLiteral(" スケールの最大値を 10 又は 20 から選択します。"),
        QString(),
        QStringLiteral("【 胸部 修正ボルグ値 入力 】、【 下肢部 修正ボルグ値 入力 】"),  // 12
        QStringLiteral(" 「ON」：歩行前安静から歩行、歩行後安静の終了まで、1分ごとにボルグ値の入力"
                       "を求めます。"),
        QStringLiteral(" 「OFF」：ボルグ値は入力できません。"),
        QString(),
        QStringLiteral("【 入力時を知らせるチャイム音 】"),  // 16
        QStringLiteral(" 「OFF」、1 ～ 8回、「連続」から選択します。"),
        QString(),
        QStringLiteral("【 ボルグスケール値文字列表一覧 】"),  // 19
        QStringLiteral(" ボルグ値 0 ～ 10 の各文字列を設定します（全角10文字まで）。"),
        QStringLiteral(" 「自動ポップアップ」：チェックすると、ボルグ値の入力時にボルグスケールの一"
                       "覧を表示します。"),
        QString(),
        QStringLiteral("【 ボルグ値入力位置 指定 】"),  // 23
        QStringLiteral(
            " 「[ 安静・歩行時間 ]」タブで設定した歩行前安静・歩行・歩行後安静の時間内で、"),
        QStringLiteral(
            " 1分ごとにボルグ入力を ON/OFF します。クリックで「○」を付け、再クリックで外します。"),
        QStringLiteral(" 「○」を付けた時刻にボルグ値の入力を求めます。"),
        QStringLiteral(
            " 「[ ALL_OFF ]」ボタンで、歩行テスト全体のボルグ入力を一度に ON/OFF します。"),
        QString(),
        QString(),
        QString(),
    };
    // Entry 12 names two settings, chest and legs, in a single heading because the ON and OFF
    // explanations in 13 and 14 apply to both; it therefore needs just one index.
    topic.titleLines = {1, 9, 12, 16, 19, 23};
    topic.emphasisLines = {4, 5};
    topic.heightScale = 1.3;
    // The factor is set per topic and not computed from the line count: these 31 entries use 0.14,
    // and so do the 28 entries of f10bWalkDataImport().
    topic.heightFactor = 0.14;
    return topic;
}

// Entries 15 and 16 describe how the automatic setting picks the minimum duration from the
// sampling interval. Each listed interval divides its duration evenly: 2 s fits five times into 10
// s and 4 s three times into 12 s, whereas 4 s would not divide 10 s. Keep that relation if an
// interval is added to the text.
HelpSubTopic f10bMeasuredValues() {
    HelpSubTopic topic;
    topic.subPage = 13;
    topic.suffix = QStringLiteral(" ・［ SpO2・PR 測定値 ］");
    // Some explanations, such as entries 16, 29 and 31, begin with a run of spaces that sets them
    // in under the line above. The indentation is part of the string, so trimming or reformatting
    // these literals shifts the text.
    topic.lines = {
        QString(),
        QStringLiteral("★★★　　SpO2・PR 測定値　　★★★"),  // 1
        QString(),
        QString(),
        QStringLiteral("SpO2・PR データのグラフ表示の条件を設定します。"),  // 4
        QString(),
        QString(),
        QStringLiteral("【 低酸素指数 算出条件 】"),  // 7
        QStringLiteral(" SpO2・PR データから、低酸素指数の条件による各項目の結果を表示します。"),
        QStringLiteral(
            " 「SpO2連続下降設定値」と「1回数時間幅」を超えたデータは、その経過をたどる"),
        QStringLiteral(" 連続下降マークを SpO2・PR グラフに重ねて表示します。"),
        QString(),
        QStringLiteral("［１回数 時間幅(秒) ］"),  // 12
        QStringLiteral(" SpO2 連続下降・PR 連続上昇を１回と数える最短の時間です。"),
        QStringLiteral(" 値で設定：コンボボックスで 10秒又は 12秒を選択します。"),
        QStringLiteral(" 自動で設定：オキシメータのサンプリング時間が 1、2、5、10秒の時は 10秒、"),
        QStringLiteral("           ：4、6、12秒の時は 12秒になります。"),
        QString(),
        QStringLiteral("［ SpO2値 連続下降回数Ⅰ（リミット値）］"),  // 18
        QStringLiteral(" １回数時間幅以上続く連続下降の、一晩（7時間）の回数のリミット値です。"),
        QString(),
        QStringLiteral("［ SpO2値 連続下降回数Ⅱ（リミット値）］"),  // 21
        QStringLiteral(" 同じく、１時間あたりの回数のリミット値です。"),
        QString(),
        QStringLiteral("［ SpO2 Max_連続下降時間 グラフ スケール値 ］"),  // 24
        QStringLiteral(
            " SpO2・PR "
            "トレンドグラフで連続下降時間を示すスケールの最大値を、コンボボックスで選択します。"),
        QString(),
        QStringLiteral("［ 連続下降・上昇値 ］"),  // 27
        QStringLiteral("　SpO2値 連続下降数Ⅰ：低酸素指数の連続下降値です。"),
        QStringLiteral(
            "　　　　　　　　　　　 これにより合計時間、時間比率、回数Ⅰ、回数Ⅱを表示します。"),
        QStringLiteral("　SpO2値 連続下降数Ⅱ：２つ目の連続下降値です。"),
        QStringLiteral(
            "　　　　　　　　　　　 同様に合計時間、時間比率、回数Ⅰ、回数Ⅱを表示します。"),
        QStringLiteral("　PR値 連続上昇数Ⅰ：低酸素指数の脈拍数の連続上昇値です。"),
        QStringLiteral("　　　　　　　　　　　 これにより合計時間、時間比率、回数を表示します。"),
        QString(),
        QStringLiteral("［ 基準値 ］"),  // 35
        QStringLiteral("　SpO2(%) Ⅰ：低酸素指数の SpO2 基準値です。"),
        QStringLiteral("　　　　　　　　　　　 "
                       "選択した測定範囲の合計時間、時間比率、回数Ⅰ、回数Ⅱを表示します。"),
        QStringLiteral("　SpO2(%) Ⅱ：２つ目の SpO2 基準値です。"),
        QStringLiteral(
            "　　　　　　　　　　　 同様に合計時間、時間比率、回数Ⅰ、回数Ⅱを表示します。"),
        QStringLiteral("　PR(bpm) Ⅰ：低酸素指数の PR 基準値です。"),
        QStringLiteral(
            "　　　　　　　　　　　 選択した測定範囲の合計時間、時間比率、回数を表示します。"),
        QStringLiteral("　PR(bpm) Ⅱ：２つ目の PR 基準値です。"),
        QStringLiteral(
            "　　　　　　　　　　　 選択した測定範囲の合計時間、時間比率、回数を表示します。"),
        QString(),
        QString(),
        QString(),
    };
    topic.titleLines = {1, 7};
    // Two heading levels are kept apart here: the wide section at 7 is a title, while the
    // individual settings beneath it, at 12, 18, 21, 24, 27 and 35, are emphasised.
    topic.emphasisLines = {4, 12, 18, 21, 24, 27, 35};
    topic.heightScale = 1.3;
    topic.heightFactor = 0.22;
    return topic;
}

HelpSubTopic f10bWalkDataImport() {
    HelpSubTopic topic;
    topic.subPage = 14;
    topic.suffix = QStringLiteral(" ・［ 歩行テストデータ取込  ］");
    // The introduction starts at entry 3, after one blank line, while the other topics in this
    // file start theirs at 4. Copying index lists from another builder would therefore miss its
    // first line.
    topic.lines = {
        QString(),
        QStringLiteral("★★★　　歩行テストデータ取込  　　★★★"),  // 1
        QString(),
        QStringLiteral("検査履歴リストの検査を「歩行テストグラフ」又は「全スパングラフ」で表示して"
                       "歩行グラフを再作成する時、"),                          // 3
        QStringLiteral("以前に作成した歩行データの取込み方法を設定します。"),  // 4
        QString(),
        QString(),
        QString(),
        QStringLiteral("【 歩行グラフ再作成時 の 歩行データの取込み 】"),  // 8
        QString(),
        QStringLiteral(" ◎歩行データを取込まない："),  // 10
        QStringLiteral(
            " 以前の歩行データは取り込まず、SpO2・PR の値のみで歩行グラフを作成します。"),
        QString(),
        QStringLiteral(" ◎歩行データを全て取込む："),  // 13
        QStringLiteral(" 以前に作成した全ての歩行データを、新しい歩行グラフに取り込みます。"),
        QString(),
        QStringLiteral(" ◎歩行データを項目ごとに選択："),  // 16
        QStringLiteral(" 項目ごとの取込みを「MSG画面」で確認しながら歩行グラフを作成します。"),
        QString(),
        QString(),
        QString(),
        QStringLiteral("※ 歩行データとは："),                                               // 21
        QStringLiteral(" 安静開始時刻とその時間、歩行中断時刻、胸部・下肢部のボルグ値、"),  // 22
        QStringLiteral(" 及びコメント文字です。"),
        QString(),
        QString(),
        QString(),
        QString(),
    };
    topic.titleLines = {1, 8, 21};
    // The three import choices at 10, 13 and 16 each consist of a choice, its explanation and a
    // blank, hence the step of three. Entries 3 and 4 are the two halves of the introduction.
    topic.emphasisLines = {3, 4, 10, 13, 16, 22};
    topic.heightScale = 1.3;
    topic.heightFactor = 0.14;
    return topic;
}

HelpSubTopic f10bBluetooth() {
    HelpSubTopic topic;
    topic.subPage = 15;
    topic.suffix = QStringLiteral(" ・［ Bluetooth 通信 ］");
    // The two alarm delays are described as 2 to 60 seconds, the two data intervals as 1 to 60
    // with an initial value of 1. The ranges are typed into each entry separately, so a change to
    // one leaves the others as they are.
    topic.lines = {
        QString(),
        QStringLiteral("★★★　　Bluetooth 通信　　★★★"),  // 1
        QString(),
        QString(),
        QStringLiteral(
            "Bluetooth（Class 1）の通信デバイスとして、USBドングル SD1000U を使用します。"),  // 4
        QString(),
        QString(),
        QString(),
        QStringLiteral("【 Bluetooth 通信 】"),  // 8
        QStringLiteral(
            " パルスオキシメータと、PCに挿した USBドングル SD1000U の間で通信します。"),  // 9
        QString(),
        QStringLiteral("[ PC Bluetoothドングル ] "),  // 11
        QStringLiteral(" ◇ON / OFF ："),              // 12
        QStringLiteral(
            "   「ON」で Bluetooth 付きパルスオキシメータからのデータ受信が有効になります。"),
        QString(),
        QStringLiteral(" ◇アラーム音待機 (秒)："),  // 15
        QStringLiteral(
            "   SpO2・PR の上下限値異常のアラーム音を遅らせます（コンボボックス 2 ～ 60秒）。"),
        QString(),
        QStringLiteral(" ◇受信異常 待機 (秒) ："),  // 18
        QStringLiteral(
            "   Bluetooth 通信の切断・異常のアラーム音を遅らせます（コンボボックス 2 ～ 60秒）。"),
        QString(),
        QStringLiteral(" ◇データ表示 間隔（秒）:"),  // 21
        QStringLiteral("   受信データの表示間隔です（コンボボックス 1 ～ 60秒、初期値 1）。"),
        QString(),
        QStringLiteral(" ◇データ通信 間隔（秒）:"),  // 24
        QStringLiteral(
            "   受信データのサンプリング間隔です（コンボボックス 1 ～ 60秒、初期値 1）。"),
        QString(),
        QString(),
        QString(),
        QStringLiteral("※ "
                       "COM番号等の通信設定は「［パルスオキシメータの選択］」で「機種No」を選択して"
                       "行います。"),  // 29
        QString(),
        QString(),
        QString(),
        QString(),
    };
    topic.titleLines = {1, 8, 11};
    // The five options run from 12 to 24 in steps of three. Entry 29 is built from several joined
    // literals, with its number comment after the last piece, and still counts as one line.
    topic.emphasisLines = {4, 9, 12, 15, 18, 21, 24, 29};
    topic.heightScale = 1.3;
    topic.heightFactor = 0.16;
    return topic;
}

}  // namespace

// Callers get a const reference to a shared object, so there is nothing to free and the content
// cannot be changed through it. The reference stays valid until static objects are destroyed at
// program exit.
const HelpPage& pageF10_2() {
    // The lambda runs once, when control first reaches this line; later calls skip straight to the
    // return. C++ also makes simultaneous first calls wait until that one initialisation is
    // finished, so no extra lock is needed here.
    static const HelpPage page = [] {
        HelpPage built;
        // The list order follows the subPage numbers, but the two are separate: position 0 holds
        // sub-page 8 and position 7 holds sub-page 15. A new topic needs both its own subPage
        // value and a call in this list, otherwise its builder is never run.
        built.subTopics = {f10bPickStrings(),    f10bReportHeaders(), f10bFreeItems(),
                           f10bScreenSize(),     f10bBorgScale(),     f10bMeasuredValues(),
                           f10bWalkDataImport(), f10bBluetooth()};
        return built;
    }();
    return page;
}

}  // namespace help
