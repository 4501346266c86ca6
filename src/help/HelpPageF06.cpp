/*
 * Builds the help text for measuring a walk test in real time, as one page made of three topics:
 * running a measurement, alarms and reconnection, and entering comments during a test. Each topic
 * comes from its own builder, which takes no input and fills a HelpSubTopic with text lines plus
 * lists of positions saying which of those lines are titles or emphasised. The page function runs
 * the builders on its first call and returns the same constant page from then on. Because the
 * lists point into the text by position, text and lists have to be edited together.
 */
#include "help/HelpPages.h"

#include "help/HelpPage.h"

#include <QString>

namespace help {

namespace {

// The text falls into two halves: the ■ sections up to position 55 explain the screen's buttons
// and displays, and the part from position 60 walks through a test from start to finish. That
// second half branches twice, first by how walking begins (positions 76, 80 and 86) and then by
// how the test stops (101, 105 and 109). Limits such as 10 comments, 10 breaks and 30 laps are
// typed into the sentences; no setting feeds them, so a changed limit must be edited here by hand.
HelpSubTopic f06LiveTopic() {
    HelpSubTopic t;
    // The three builders number themselves 0, 1 and 2, in the same order in which pageF06 lists
    // them. The number is stored in the topic and not derived from its place in the list, so
    // reordering the list does not renumber anything.
    t.subPage = 0;
    // The leading space and middle dot belong to the stored text, so code that joins the suffix to
    // something else gets a separator along with it.
    t.suffix = QStringLiteral(" ・［ リアルタイム測定 ］");
    // One help line a source line, each caption whole.
    // clang-format off
    t.lines = {
        QString(),
        QStringLiteral("★★★　　リアルタイム測定　　★★★"),
        QString(),
        QStringLiteral("リアルタイム通信機能(Bluetooth)付きパルスオキシメータの測定データを受信し、同時に歩行データ情報を"),
        QStringLiteral("入力、保存して、終了時に歩行テストグラフを自動作成します。メインメニュー No1 の画面から"),
        QStringLiteral("［歩行テストリアルタイム］または［歩行テストナビゲーター］の［リアルタイム測定］ボタンを選択します。"),
        QString(),
        QString(),
        QStringLiteral("■コメント :ボタン"),
        QStringLiteral("　コメント入力画面のリストからコメント文を選択すると、入力時刻のグラフ上に緑色のマークを表示します。"),
        QStringLiteral("（Maxコメント数 10）　"),
        QString(),
        QStringLiteral("■患者名 選択 :ボタン"),
        QStringLiteral("　偏差前患者情報画面 の検査前ファイルリストが 表示されます。"),
        QStringLiteral("　患者ファイル列の『ダブル Click』で 患者名選択ｳｲﾝﾄﾞｳ が表示され［ はい ］の選択で患者情報を取込みます。"),
        QStringLiteral("　測定画面の左上に氏名と ID が表示されます。"),
        QString(),
        QStringLiteral("■☆ 検査前に :ボタン"),
        QStringLiteral("　歩行テストにおける患者への注意事項の説明文を表示します。"),
        QStringLiteral("　表示した説明文は TEXT入力 により追加、変更、保存が可能です。"),
        QString(),
        QStringLiteral("■開始 :ボタン"),
        QStringLiteral("  パルスオキシメータの測定を開始し、送信状態にします。"),
        QStringLiteral("  開 始ボタン により ［ Bloutooth_データ確認中 ］グラフを表示し、データが正しく受信していることを確認します｡ "),
        QStringLiteral(" ［ Bloutooth_データ確認中 ］が赤色から緑色に変わることで安定受信と判断します。"),
        QStringLiteral("  測定開始ボタン の『Click』で歩行テストグラフに変わり、パルスオキシメータの受信データがグラフに表示されます。"),
        QStringLiteral("　以降、ボタン名は 測定中 となり、歩行テスト中のボタンの『Click』で、再歩行、テスト終了 を実行します。"),
        QString(),
        QStringLiteral("■休憩 :ボタン"),
        QStringLiteral("　歩行中の『Click』で 休憩開始時刻を、再度の『Click』で時間幅を保存します。（Max休憩数 10）"),
        QString(),
        QStringLiteral("■ラップタイム :ボタン"),
        QStringLiteral("　歩行開始時に自動スタート、以降 一周通過毎の『Click』で周回ごとのタイムを保存します。（Maxラップ数 30）"),
        QString(),
        QStringLiteral("■歩行中止マーカー :ボタン"),
        QStringLiteral("　歩行中、『Click』で 中断時刻を保存します"),
        QString(),
        QStringLiteral("■Borg（胸部,下肢部) :ボタン"),
        QStringLiteral("　歩行中、指定時刻に 1値～10値 のボタンを表示、『Click』で値を保存します。［ ★ ］ボタンで拡大表示します。"),
        QString(),
        QStringLiteral("■修正ボルグインジケータ :"),
        QStringLiteral("　歩行テスト開始より 60秒毎にフルスケールとなり、ボルグ値の入力指定時の時、チャイム音と共に促します。"),
        QString(),
        QStringLiteral("■歩行テストグラフ :"),
        QStringLiteral("　歩行前安静時間、歩行時間、歩行後安静時間に区分したグラフを表示します。"),
        QStringLiteral("　１秒毎に描画される測定データで、歩行テストの進み具合を確認できます。"),
        QStringLiteral(" "),
        QStringLiteral("■声掛け文字列の表示 : "),
        QStringLiteral("　歩行中、設定時刻に患者に対する 声掛け文字列 を表示します。"),
        QString(),
        QStringLiteral("■その他項目 :ボタン"),
        QStringLiteral("   ・メインメニュー： メニュー画面に戻ります。 "),
        QStringLiteral(" "),
        QStringLiteral("   ・報告書    　  ： 報告書 ｳｲﾝﾄﾞｳ を表示します。"),
        QStringLiteral("   ・ﾊﾟﾗﾒｰﾀ 設定　 ： 測定パラメータ設定 ｳｲﾝﾄﾞｳ を表示します。(通信開始以降は選択不可)"),
        QStringLiteral("   ・測定情報　 　 ： クリック毎に、BT測定画面と歩行テスト中のSpO2、PR、ボルグ の 各Max,Min,Ave 値を表示します。"),
        QString(),
        QString(),
        QString(),
        QString(),
        QStringLiteral(" 【 開始 から 終了まで 】"),
        QString(),
        QStringLiteral("   1) 患者にパルスオキシメータを装着、測定を開始して待機します。"),
        QStringLiteral("   2) メニューより、［ 歩行テストリアルタイム ］または［ リアルタイム測定 ］を選択します。"),
        QStringLiteral("   3) ［患者名選択］ボタン を『Click』、リストから測定する患者ファイルを ﾀﾞﾌﾞﾙ『Click』で選択します。"),
        QStringLiteral("   4) 次に［開始］ボタン を『Click』します。　測定待機中　の赤色グラフとなります。"),
        QStringLiteral("   5) 20秒後に［ Bloutooth_データ確認中 ］となり、測定データがグラフに表示されます。"),
        QStringLiteral("   6) [ Bloutooth_データ確認中 ] 文字とグラフ緑色に変わった後、［歩行開始］ボタンを『Click』します。※１"),
        QStringLiteral("   7) 歩行テストグラフに変わり､パルスオキシメータの受信データがグラフに表示されます｡ "),
        QStringLiteral("   8) グラフの黄色帯は歩行前安静時間と歩行後安静時間、白色帯は歩行時間を現します。 "),
        QStringLiteral("   9) ボルグ値入力は指定時刻で、チャイム音と点滅表示で入力を促します。"),
        QStringLiteral("  10) この時、［ ★ ］ボタンの『Click』でボルグ値番号と内容を示すボルグ一覧表を拡大表示します。"),
        QStringLiteral("  11) 歩行開始前の歩行前安静時間のSpO2/PRの平均基準値を自動取得して歩行終了後の安静時間帯での"),
        QStringLiteral("   　 SpO2/PR値と比較それぞれの回復時間をグラフ上に回復時間マーカーとして表示します。 "),
        QStringLiteral("  12) 安静時間帯から歩行に移る時、3つの歩行開始方法を選択できます。"),
        QString(),
        QStringLiteral("   [ 待機なし ]"),
        QStringLiteral("  　1) 歩行開始 をカウントダウン表示とチャイム音で知らせます。"),
        QStringLiteral("    2) チャイム音 ピッ、ピッ、ピッ、ピー　のタイミングで歩行を開始します。"),
        QString(),
        QStringLiteral("   [ 待機あり・歩行開始時 ]"),
        QStringLiteral("　  1) 歩行開始 をカウントダウン表示とチャイム音で知らせます。"),
        QStringLiteral(" 　 2) カウントダウンが 0秒時に、歩行テストグラフ、歩行開始前で待機となります。"),
        QStringLiteral("    3) 患者の歩行開始のタイミングに合わせて 歩行開始ボタンを『Click』します。"),
        QStringLiteral("    4) タイミングが合わず、歩行開始が失敗した場合は［測定中］ボタン の『Click』でやり直しが可能です。"),
        QString(),
        QStringLiteral("   [ 待機あり・歩行開始後・任意 ]"),
        QStringLiteral("    1) 歩行開始時に待機とならず、任意の時に［測定中］ボタンの『Click』で歩行開始のやり直しができます。"),
        QString(),
        QStringLiteral(" 　 2) 歩行開始と同時にラップタイム計測が自動スタートします。 ※ 自動/手動選択"),
        QStringLiteral("  　3) 以降 一周通過毎に［ラップタイム］ボタンの『Click』でタイムを保存していきます。"),
        QStringLiteral(" 　 4) 歩行中の休憩発生時は［休憩］ボタンの『Click』で開始となります。"),
        QStringLiteral(" 　 5) 休憩から歩行開始時に再度］休憩］ボタンの『Click』で休憩開始時刻と時間を保存します。"),
        QStringLiteral("  　6) 歩行中［コメント］ボタンの『Click』で、患者の状況を示すコメント文の選択が可能となります。"),
        QStringLiteral("  　7) コメント入力を示すマークがグラフ上にコメントマーカーとして緑色で表示されます。"),
        QStringLiteral("  　8) 歩行開始より1分毎に患者に対する 声掛け文字列 が表示されます。 ※ 選択時"),
        QStringLiteral("  　9) 歩行中、歩行テストを中止する場合［歩行中止マーカー］ボタンの『Click』でマーカーが表示されます。"),
        QStringLiteral("   10) 歩行時間帯を終えて、歩行後安静時間に移るとグラフバーが黄色になります。"),
        QStringLiteral("   11) グラフバーが歩行後安静時間に移った時にラップタイム計測と休憩計測を自動停止します。"),
        QStringLiteral("   12) 全歩行テストの終了時、2つの終了方法を選択できます。"),
        QString(),
        QStringLiteral("   [ 歩行テスト終了時の自動停止 ＯＮ ]"),
        QStringLiteral(" 　 1) 歩行テスト終了時間 + 30秒後に　*** 歩行テスト終了 ***　が表示されます。"),
        QStringLiteral(" 　 2) 測定データ及び歩行テスト情報は保存され、患者データ履歴リストのTOPに追加されます。"),
        QString(),
        QStringLiteral("　 [ 歩行テスト終了時以降 安静回復時間の取得後に 自動停止 ＯＮ　]"),
        QStringLiteral(" 　1) 歩行後安静時間内に回復時間マーカーが立たなかった場合に測定を続けSpO2/PRの回復マーカーが立った時点で"),
        QStringLiteral(" 　     測定を停止し、測定データ及び歩行テスト情報は保存され、患者データ履歴リストのTOPに追加されます。"),
        QString(),
        QStringLiteral("   [ 歩行テスト終了時の自動停止 ＯＦＦ ]"),
        QStringLiteral("    1) 歩行テスト終了後に 「自動停止 OFF 連続測定中」が表示されます。"),
        QStringLiteral("    2) 同時にグラフ表示幅が左に圧縮され時間の経過を確認できます。"),
        QStringLiteral(" 　 3) 歩行テストの終了は、［ 終了 ］ボタンを『Click』します。"),
        QStringLiteral(" 　 4)「歩行テストを終了します。」のMSGｳｲﾝﾄﾞｳが表示され ［ はい ］を選択します。　"),
        QStringLiteral("  　5) 以降「データを保存します。」のMSGｳｲﾝﾄﾞｳが表示され［ はい ］を選択します。　"),
        QStringLiteral(" 　 6) 次に、歩行距離端数ｳｲﾝﾄﾞｳが表示されます。［ はい  ］or ［ いいえ ］を選択します。※ ラップタイム測定時"),
        QStringLiteral(" 　 7) 最後に「歩行テストグラフ作成 完了。測定を終了しました。」のMSGｳｲﾝﾄﾞｳが表示され［ はい ］を選択します。"),
        QStringLiteral(" 　 8) メインメニューに戻り、検査履歴リストを選択します。"),
        QStringLiteral(" 　 9) 検査履歴リストの最上部に作成された患者情報ファイルが表示されます。"),
        QString(),
        QString(),
        QStringLiteral(" ※ 途中で強制終了する場合は、画面右上部の［その他項目］ボタン→［閉じる］ボタンのクリックで"),
        QStringLiteral("   ［Bluetooth リアルライム測定を中止、リセットします］MSGが表示されます。 ［はい］ボタンの"),
        QStringLiteral("    選択でメニュー画面 に戻ります。"),
        QStringLiteral(" ※ 途中で強制終了及び歩行テストグラフ の保存は［測定中］ボタンで表示する「データを保存します。」"),
        QStringLiteral("　　MSGより保存します。　"),
        QString(),
        QStringLiteral(" ※１ 連続でグリーン色にならない場合は［Bluetoothデータ確認中］文字をクリックしてデータをリセットします。"),
        QStringLiteral("　　　改善のない場合はパルスオキシメータの電源ON/OFF または 本ソフトウェアを再起動して下さい。　"),
        QStringLiteral("      測定開始の条件はデータが途切れることなく連続でグラフがグリーン色であることが必須です。 "),
        QStringLiteral("　　　上記改善対応でも同一現象の場合は、USBドングル、パルスオキシメータ、本ソフトウェア、PC等の不具合が"),
        QStringLiteral("　　　考えられますので医療機器販売店に連絡して下さい。"),
        QString(),
        QString(),
        QString(),
        QString(),
    };
    // clang-format on
    t.titleLines = {1, 8, 12, 17, 21, 28, 31, 34, 37, 40, 43, 47, 50, 60};
    // Positions count from 0 and include the blank QString() entries, so the starred title is 1
    // and the first ■ heading is 8. Here 3 to 5 are the introduction, 76 to 109 the bracketed
    // start and stop modes, and 121 to 131 the closing notes, with 126 left out because it is the
    // blank between them. A line inserted at position 70 would leave title 60 alone but turn 76
    // into 77, and likewise every later number; without that, the marking lands on the wrong
    // lines.
    t.emphasisLines = {3,   4,   5,   76,  80,  86,  101, 105, 109, 121,
                       122, 123, 124, 125, 127, 128, 129, 130, 131};
    // Across this page the factor follows the number of lines: 136 lines have 0.78, 64 have 0.38
    // and 31 have 0.2, roughly 0.006 for each line. Ten more lines here would therefore suggest a
    // value near 0.84.
    t.heightFactor = 0.78;
    return t;
}

// Describes first the alarms for a loose probe and for SpO2 and pulse limits, singly and in pairs,
// then what happens when the connection drops. The reconnection part depends on the phase: between
// 30 and 10 seconds of the countdown the user must press start again, between 9 and 0 seconds the
// warning shows five times before an automatic attempt, and once the walk graph is up the second
// rule applies again. These figures are plain text and have to be kept in step with the program's
// timing by hand.
HelpSubTopic f06AlarmsTopic() {
    HelpSubTopic t;
    t.subPage = 1;
    // The same topic name appears again, between stars, at position 1 of the lines. The two are
    // separate literals, so a renamed topic needs both changed.
    t.suffix = QStringLiteral(" ・［ ﾘｱﾙﾀｲﾑ測定時の ｱﾗｰﾑ・再接続 ］");
    // One help line a source line, each caption whole.
    // clang-format off
    t.lines = {
        QString(),
        QStringLiteral("★★★　　 ﾘｱﾙﾀｲﾑ測定時の ｱﾗｰﾑ・再接続　　★★★"),
        QString(),
        QStringLiteral("リアルタイム通信機能(Bluetooth)付きパルスオキシメータの測定データについて、測定パラメータ設定画面の"),
        QStringLiteral("設定値によるアラーム表示と、Bluetooth接続が切断された時の再接続表示を"),
        QStringLiteral("SpO2値、PR値の下部に表示します。"),
        QString(),
        QStringLiteral("■アラーム表示"),
        QStringLiteral("　リアルタイム測定画面の SpO2/PR値表示の下部にアラームを表示します。"),
        QString(),
        QStringLiteral("［ プローブ確認　］　パルスオキシメータのプローブセンサーから指が外れた時に赤色点滅表示します。"),
        QString(),
        QStringLiteral("［   SpO2 高値   ］  表示するSpO2値が 設定上限値を外れた時に赤色点滅表示"),
        QStringLiteral("                     "),
        QStringLiteral("［   SpO2 低値   ］  表示するSpO2値が 設定下限値を外れた時に赤色点滅表示"),
        QStringLiteral("                   　"),
        QStringLiteral("［ 　 PR 高値    ］  表示するPR値が 設定上限値を外れた時に赤色点滅表示"),
        QStringLiteral("                    "),
        QStringLiteral("［ 　 PR 低値    ］  表示するPR値が 設定下限値を外れた時に赤色点滅表示"),
        QStringLiteral("                   "),
        QStringLiteral("［ SpO2 高,PR 高 ］  表示するSpO2/PR値が 設定上限値を外れた時に赤色点滅表示"),
        QStringLiteral("                     "),
        QStringLiteral("［ SpO2 高,PR 低 ］  表示するSpO2/PR値が 設定上下限値を外れた時に赤色点滅表示"),
        QStringLiteral("                     "),
        QStringLiteral("［ SpO2 低,PR 高 ］  表示するSpO2/PR値が 設定上下限値を外れた時に赤色点滅表示"),
        QStringLiteral("                     "),
        QStringLiteral("［ SpO2 低,PR 低 ］  表示するSpO2/PR値が 設定下限値を外れた時に赤色点滅表示。"),
        QStringLiteral("                   "),
        QString(),
        QStringLiteral(" ※ 各アターム表示は測定パラメータ設定画面の「表示ON/OFF・上下限値」タブのSpO2/PR上下限値を参照しています。"),
        QStringLiteral(" ※ 上記アラーム時には警告音が発生します。"),
        QStringLiteral("　  アラーム音ON/OFF、アラーム音待機、アラーム音量等の変更は測定パラメータ設定画面の各項目タブで行います。"),
        QString(),
        QString(),
        QStringLiteral("■再接続"),
        QStringLiteral("　リアルタイム測定中に何らかの原因でPCとパルスオキシメータの通信が切断された時は、"),
        QStringLiteral("　<<<　 再接続   >>> 及び <<<   接続中  >>> を表示、再接続を実行します。"),
        QString(),
        QStringLiteral("　 1)［測定待機中］:"),
        QStringLiteral("　    赤色グラフ表示、カウントダウン 30～10秒間に通信切断の発生時はＭＳＧウインドウ「接続できません」"),
        QStringLiteral("  　　が表示しますので「開始」ボタンをクリックしてやり直します。（このケースでは自動接続は行いません）"),
        QStringLiteral(" 　2)［Bluetoothデータ確認中］："),
        QStringLiteral("　    赤色グラフ表示、カウントダウン 9～0秒間に通信切断の発生時は受信異常待機の後にアラーム音と共に"),
        QStringLiteral("      <<<　 再接続   >>> が赤色点滅表示します。5回連続表示後に、<<<   接続中  >>>となり、自動接続を"),
        QStringLiteral("　　　実行して再接続を試みます。"),
        QStringLiteral("　　　パルスオキシメータのSPO2/PR値およびBluetoothインジケータが共に表示状態であれば通信接続を確立します。"),
        QStringLiteral("      SpO2/PR値の再表示により接続がを確認されます。"),
        QStringLiteral("　 3)［歩行テストグラフ表示中］：         "),
        QStringLiteral("　　　上記　2) と同様に自動接続します。　"),
        QString(),
        QStringLiteral("　 ※ <<<　 再接続   >>> の表示部へのクリックでダイレクトに自動接続を実行します。　"),
        QString(),
        QString(),
        QStringLiteral("■SpO2・PR値表示とデータ情報"),
        QStringLiteral("  本通信システムはコンティニュア規格に準拠しています "),
        QStringLiteral(" "),
        QStringLiteral("   1) SpO2/PR値 ： パルスオキシメータの測定範囲値を表示"),
        QStringLiteral("   2) パルス　　： パルスの潅流状態を色別で表示"),
        QStringLiteral("   3) センサ　　： センサの外れ等を色別で表示"),
        QStringLiteral(" 　4) バッテリ　： Lowバッテリ時に色別で表示"),
        QString(),
        QString(),
        QString(),
        QString(),
    };
    // clang-format on
    t.titleLines = {1, 7, 34, 53};
    // Entries that hold only spaces count as positions too: the eight limit alarms sit on the even
    // numbers from 12 to 26 because a spacer follows each one. In this list 38, 41 and 47 are the
    // three connection phases, unevenly spaced because their explanations take two, five and one
    // lines. Position 50 is the note on clicking the reconnect display, and 54 the line under the
    // last heading. Lengthening one phase's explanation moves all the numbers after it, including
    // title 53.
    t.emphasisLines = {3, 4, 5, 8, 35, 36, 38, 41, 47, 50, 54};
    t.heightFactor = 0.38;
    return t;
}

// Covers picking a prepared comment, stamping it with the time, typing one by hand and clearing
// the list. The closing note, at positions 26 and 27, says the comment button does not respond
// from 55 to 59 seconds before a Borg entry is due and that an open comment window closes by
// itself. It is marked neither as title nor as emphasis.
HelpSubTopic f06CommentsTopic() {
    HelpSubTopic t;
    t.subPage = 2;
    t.suffix = QStringLiteral(" ・［ 歩行テスト測定時のコメント入力 ］");
    // One help line a source line, each caption whole.
    // clang-format off
    t.lines = {
        QString(),
        QStringLiteral("★★★　　 歩行テスト測定時のコメント入力　　★★★"),
        QString(),
        QStringLiteral("リアルタイム測定、RT_キャプチャ測定中の任意の時にコメントを入力します。コメントを選択すると"),
        QStringLiteral("歩行テストグラフの上部にコメントマーカーを表示し、その内容は報告書のコメント欄に反映されます。"),
        QString(),
        QString(),
        QStringLiteral("■登録コメント文リスト"),
        QStringLiteral(" ｢測定パラメータ設定画面｣の｢選択文字｣タブ、 項目名｢歩行中_コメント｣ で作成されたコメント文が表示されます。 "),
        QStringLiteral(" リストのコメント文の『Click』で選択します。選択したコメント文は下部のTEXT欄に"),
        QStringLiteral(" 時間順に表示されます。"),
        QString(),
        QStringLiteral("■時刻入力 ON : チエックボックス"),
        QStringLiteral(" ON の時、下部のTEXT欄で選択したコメント文の前に選択時刻を付けます。"),
        QString(),
        QStringLiteral("■フォント：ラジオボタン"),
        QStringLiteral(" コメントリストの文字サイズを選択します。"),
        QString(),
        QStringLiteral("■コメントクリア：ボタン"),
        QStringLiteral(" 入力したコメントの選択リストの全文をクリアします。"),
        QString(),
        QStringLiteral("■コメントのマニュアル入力"),
        QStringLiteral(" 入力コメントリストにはキーボードからも入力できます。マウスカーソルで入力位置を設定し、"),
        QStringLiteral(" 入力した文字は『Enter』で取り込みます。"),
        QString(),
        QString(),
        QStringLiteral("※ ボルグ入力時刻の手前55秒～59秒間はリアルタイム測定画面の「コメント」ボタンのクリックは無効となり、"),
        QStringLiteral("　 既に表示済みのコメント画面は自動で閉じられます。"),
        QString(),
        QString(),
        QString(),
    };
    // clang-format on
    t.titleLines = {1};
    // Unlike the other two topics, this one lists its ■ headings (7, 12, 15, 18 and 21) as
    // emphasis and keeps only the starred line as a title. A new ■ section therefore needs its
    // position added here, not to titleLines, if it is to match its neighbours.
    t.emphasisLines = {3, 4, 7, 12, 15, 18, 21};
    t.heightFactor = 0.2;
    return t;
}

}  // namespace

// Returns a reference to one shared page, so callers must not modify it and need not free it. It
// stays valid until static objects are destroyed at program exit.
const HelpPage& pageF06() {
    // A function-local static is initialised when control first reaches it, and callers arriving
    // at the same moment from other threads wait until that is finished. If a builder throws, for
    // instance for lack of memory, the page counts as not yet built and the next call tries again.
    // The lambda lets the page be filled in step by step and still end up const.
    static const HelpPage page = [] {
        HelpPage p;
        // The builders run from left to right, which matches their sub-page numbers 0, 1 and 2. A
        // further topic would need both a builder with a number of its own and an entry here; a
        // builder left out of this list contributes nothing to the page.
        p.subTopics = {f06LiveTopic(), f06AlarmsTopic(), f06CommentsTopic()};
        return p;
    }();
    return page;
}

}  // namespace help
