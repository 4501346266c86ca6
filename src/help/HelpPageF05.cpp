/*
 * Provides the F05 help page, made of a long topic on RT capture measurement and a shorter one on
 * building the graph from downloaded memory data. Two private builders fill the topics from
 * literals, and pageF05 puts them together on its first call and returns the same constant page
 * from then on. Style is attached by row number alone, so the row lists and the number lists in
 * each builder form one unit. The two topics number their rows separately, each from 0.
 */
#include "help/HelpPages.h"

#include "help/HelpPage.h"

#include <QString>

namespace help {

namespace {

// The text follows the order of a session: the controls on the screen, the steps from start to
// finish under row 57, and the making of the graph under row 108. Figures such as at most 10
// rests, 30 laps and 10 comments, or the stop 20 seconds after the end, are plain words with no
// link to the program's constants, so they have to be kept in step by hand.
HelpSubTopic f05RtCaptureTopic() {
    // Fields not assigned below, mutedLines among them, keep the defaults of HelpSubTopic.
    HelpSubTopic t;
    // First in the list built by pageF05, so number and position agree; the download topic has 1
    // and comes second.
    t.subPage = 0;
    // Starts with a space and a middle dot like the suffixes of the other topics, and a suffix
    // without them would look different from its neighbours.
    t.suffix = QStringLiteral(" ・［ RT_キャプチャ測定 ］");
    // One help line a source line, each caption whole.
    // clang-format off
    t.lines = {
        QString(),
        QStringLiteral("★★★　　 RT_キャプチャ測定　　★★★"),
        QString(),
        QStringLiteral("RT_キャプチャは、パルスオキシメータの測定時計に同期して SpO2、PR 以外の歩行テスト情報を"),
        QStringLiteral("グラフで時間経過を確認しながら入力、検査終了時に保存し、パルスオキシメータのダウンロードデータと重ねて"),
        QStringLiteral("歩行テストグラフを自動作成するツールです｡"),
        QString(),
        QStringLiteral("■タイムアップ音 ON / OFF : チエック "),
        QStringLiteral("　稼働中であることを 1秒間隔のタイムアップ音で知らせます。"),
        QString(),
        QStringLiteral("■コメント ：ボタン"),
        QStringLiteral("　コメント入力画面のリストから選択したコメント文で、入力時刻のグラフ上に緑色のマークを表示します。"),
        QString(),
        QStringLiteral("■患者名 選択 ：ボタン"),
        QStringLiteral("　検査前患者情報_登録画面で入力した患者情報の検査前ファイルリストを表示します。"),
        QStringLiteral("　患者ファイルの『Click』で 患者名選択ｳｲﾝﾄﾞｳ が表示され、［ はい ］の選択で患者情報を取込みます。"),
        QStringLiteral("　以降、上部に氏名、ID等の患者情報が表示されます。"),
        QString(),
        QStringLiteral("■☆ 検査前に ：ボタン"),
        QStringLiteral("　6分間歩行テストにおける患者への注意事項の説明文を表示します。"),
        QStringLiteral("　説明文は TEXT入力 により追加、変更、保存が可能です。"),
        QString(),
        QStringLiteral("■開 始 ：ボタン"),
        QStringLiteral("　設定された歩行時間（例：3-6-3 分）により歩行テストを開始します。"),
        QString(),
        QStringLiteral("■休憩 ：ボタン"),
        QStringLiteral("　歩行中の『Click』で 休憩開始時刻を、再度の『Click』で時間幅を保存します。（Max休憩数 10）"),
        QString(),
        QStringLiteral("■ラップタイム ：ボタン"),
        QStringLiteral("　歩行開始時に自動スタート、以降 一周通過毎に『Click』で周回ごとのタイムを保存します。（Maxラップ数 30）"),
        QString(),
        QStringLiteral("■コメント ：ボタン"),
        QStringLiteral("　『Click』で 歩行中のコメントリスト を表示、選択したコメント文を保存します。（Maxコメント数 10）"),
        QString(),
        QStringLiteral("■歩行中止マーカー ：ボタン"),
        QStringLiteral("　歩行中、『Click』で 中断時刻を保存します"),
        QString(),
        QStringLiteral("■Borg（胸部,下肢部 ：ボタン"),
        QStringLiteral("　歩行中、指定時刻に 1値～10値 のボタンを表示、『Click』で値を保存します。また、★ボタンで拡大表示します。"),
        QString(),
        QStringLiteral("■修正ボルグスケール :"),
        QStringLiteral("　歩行テスト開始より 60秒毎にフルスケールとなりボルグ値の入力をチャイム音と共に促します。"),
        QString(),
        QStringLiteral("■歩行テストスケール :"),
        QStringLiteral("　歩行前安静時間、歩行時間、歩行後安静時間に区分したチャートを表示し、テスト中の位置"),
        QStringLiteral("　を１秒毎に示すグラフバーにより確認がきます。　"),
        QString(),
        QStringLiteral("■声掛け文字列の表示 : ※6"),
        QStringLiteral("　歩行中、1分毎に 患者に対する 声掛け文字列 を表示します。"),
        QString(),
        QStringLiteral("■その他項目 ：ボタン"),
        QStringLiteral("  歩行データ ：　歩行中のRT_キャプチャで保存された各データをりスト表示します。"),
        QStringLiteral("  測定条件 　：　RT_キャプチャのデータ保存に関する パラメータ 一覧をりスト表示します。"),
        QStringLiteral("  ﾊﾟﾗﾒｰﾀ設定 ：　測定パラメータ設定ｳｲﾝﾄﾞｳを表示します。"),
        QStringLiteral("  患者名登録 ：　検査前患者情報登録ｳｲﾝﾄﾞｳを表示します。"),
        QStringLiteral("  閉じる　　 ：　RT_キャプチャ終了ｳｲﾝﾄﾞｳを表示します。"),
        QString(),
        QStringLiteral(" 【 開始 から 終了まで 】"),
        QString(),
        QStringLiteral("   1) 患者にパルスオキシメータを装着、測定を開始して待機します。"),
        QStringLiteral("   2) 点滅する 患者名ボタン を『ダブルClick』、表示されるリストから患者ファイルを選択します。"),
        QStringLiteral("   3) 次に 開始ボタン を『Click』します。"),
        QStringLiteral("   4) ボルグ値を選択します。以降、60秒毎にチャイム音と点滅表示で入力を促します。"),
        QStringLiteral("   5) 安静時間の終了まで、歩行テストスケールの黄色のグラフバーで位置を表示します。"),
        QStringLiteral("   6) 歩行に移る時、2つの歩行開始方法を選択できます。"),
        QString(),
        QStringLiteral("   [ 待機なし ]"),
        QStringLiteral("    7) 歩行開始 をカウントダウン表示とチャイム音で知らせます。"),
        QStringLiteral("    8) チャイム音 ピッ、ピッ、ピッ、ピー のタイミングで歩行を開始します。"),
        QString(),
        QStringLiteral("   [ 待機あり ]"),
        QStringLiteral("    1) 歩行開始 をカウントダウン表示とチャイム音で知らせます。"),
        QStringLiteral("    2) カウントダウンが 0秒時に、歩行テストスケールのグラフバーが歩行開始前で待機します。"),
        QStringLiteral("    3) 患者の歩行開始のタイミングに合わせて 歩行開始ボタン を『Click』します。"),
        QStringLiteral("    4) タイミングが合わず歩行開始に失敗した場合は、何回でもやり直しができます。"),
        QStringLiteral("    5) り直しは 測定中ボタン を『Click』します。"),
        QStringLiteral("    6) 「歩行待機に戻します。」のｳｲﾝﾄﾞｳが表示されます。［ はい ］を選択します。"),
        QStringLiteral("    7) グラフバーが再び歩行開始前で待機します。"),
        QStringLiteral("    8) 患者の歩行開始に合わせて 歩行開始ボタン を『Click』すると歩行が開始されます。"),
        QStringLiteral("    9) 歩行開始からグラフバーがオレンジ色となり進行します。"),
        QStringLiteral(" 　10) 歩行開始と同時にラップタイム計測が自動スタートします。 ※ 7"),
        QStringLiteral("   11) 以降 一周通過毎に ラップタイムボタン の『Click』でタイムを保存します。"),
        QStringLiteral("   12) 歩行中に患者が休憩する時は 休憩ボタン を『Click』します。"),
        QStringLiteral("   13) 歩行の再開時に再度 休憩ボタン を『Click』すると、休憩の開始時刻と時間を保存します。"),
        QStringLiteral("   14) 歩行中、コメントボタン の『Click』で患者の状態を示すコメントを入力できます。"),
        QStringLiteral("   15) 登録文リストから『Click』で選択します。"),
        QStringLiteral("   16) コメント入力を示す緑色のマークがスケール上に表示されます。"),
        QStringLiteral("   17) 歩行開始より1分毎に患者に対する 声掛け文字列 が表示されます。 ※ 8"),
        QStringLiteral("   18) 歩行中にテストを中止する場合は 歩行中止マーカーボタン の『Click』でマーカーが表示されます。"),
        QStringLiteral("   19) 歩行時間を終えて歩行後安静時間に移ると、グラフバーが黄色になります。"),
        QStringLiteral("   20) グラフバーが歩行後安静時間に入ると、ラップタイム計測と休憩計測を自動停止します。"),
        QStringLiteral("   21) 全歩行テストの終了時、2つの終了方法を選択できます。"),
        QString(),
        QStringLiteral("   [ 歩行テスト終了時の自動停止 ＯＮ ]"),
        QStringLiteral(" 　　1) 歩行テスト終了時間 + 20秒後に　*** 歩行テスト終了 ***　が表示されます。"),
        QString(),
        QStringLiteral("   [ 歩行テスト終了時の自動停止 ＯＦＦ ]"),
        QStringLiteral(" 　　1) 歩行テスト終了後に 安静時間_継続中 が表示されます。"),
        QStringLiteral(" 　　2) 同時にグラフバーが左に圧縮され、時間の経過を確認できます。"),
        QStringLiteral(" 　　3) 歩行テストの終了は 測定中 ボタンを『Click』します。"),
        QStringLiteral(" 　　4) 「歩行テストを終了します。」のｳｲﾝﾄﾞｳが表示され［ はい ］を選択します。"),
        QStringLiteral(" 　　5) 次に「歩行履歴を保存します。」のｳｲﾝﾄﾞｳが表示され［ はい ］を選択します。"),
        QStringLiteral(" 　　6) 次に 歩行距離端数ｳｲﾝﾄﾞｳ が表示されます。［ はい ］or［ いいえ ］を選択します。"),
        QStringLiteral(" 　　7) 最後に データ保存ｳｲﾝﾄﾞｳ が表示され［ はい ］を選択します。"),
        QStringLiteral(" 　　8) RT_キャプチャを終了し、メインメニューに戻って検査履歴リストを選択します。"),
        QStringLiteral(" 　　9) 検査履歴リストの最上部に RT_キャプチャで作成した患者情報ファイルが緑色で表示されます。"),
        QString(),
        QString(),
        QStringLiteral(" 【 RT_キャプチャフィァイルによる歩行テストグラフの作成 】"),
        QStringLiteral("   1) RT_キャプチャで取得した歩行データと、パルスオキシメータまたは保存済みの検査履歴リストから"),
        QStringLiteral("      取り込んだ測定データを合わせて歩行テストグラフを作成します。"),
        QStringLiteral("   2) 『ダブルClick』で患者情報ｳｲﾝﾄﾞｳが表示され、パルスオキシメータのダウンロードか保存済みの"),
        QStringLiteral("      測定データファイルのどちらから取り込むかのＭＳＧが表示されます。［　OK　］を『Click』します。"),
        QStringLiteral("　　　"),
        QStringLiteral("    ●パルスオキシメータから取り込み"),
        QStringLiteral("      1) その他項目ボタン のダウンロードボタンを選択すると ダウンロードｳｲﾝﾄﾞｳ が表示されます。"),
        QStringLiteral("      2) パルスオキシメータとPCのUSBポートをケーブルで接続、通信設定 を確認し［ダウンロード］で開始します。"),
        QStringLiteral("      ※ パルスオキオシメータからのメモリデータのダウンロード方法は「ヘルプリスト」のメモリデータダウンロード"),
        QStringLiteral("　　　　 を参照下さい｡"),
        QStringLiteral("      3) ダウンロードリストの該当ファイルを『ダブルClick』すると歩行グラフ画面に切り替わり、SpO2/PR"),
        QStringLiteral("         測定データとRT_キャプチャデータを重ね合わせて歩行テストグラフを自動作成します。"),
        QStringLiteral("      4)［歩行テストグラフ作成］タブの歩行グラフ保存の［保存］ボタンを押すと、保存したファイルは"),
        QStringLiteral("         緑色から黒色に変わり、検査履歴リストの TOP に表示されます。"),
        QStringLiteral("　　　"),
        QStringLiteral("    ●測定データファイルから取り込み "),
        QStringLiteral("      1) 検査履歴リストの保存済み測定データを『ダブルClick』すると 測定データの取込みｳｲﾝﾄﾞｳ が表示され"),
        QStringLiteral("         ［ はい ］の選択でで歩行テストグラフを自動作成します。"),
        QStringLiteral("      2)［歩行テストグラフ作成］タブの歩行グラフ保存の［保存］ボタンを押すと、保存したファイルは"),
        QStringLiteral("         緑色から黒色に変わり、検査履歴リストの TOP に表示されます。"),
        QStringLiteral("　　　"),
        QStringLiteral("      ※ RT_キャプチャデータとSpO2/PR測定データの 検査日時 等の不一致 がある場合は警告ｳｲﾝﾄﾞｳを表示します。"),
        QString(),
        QStringLiteral("　　　"),
        QString(),
        QString(),
    };
    // clang-format on
    t.titleLines = {1, 7, 10, 13, 18, 22, 25, 28, 31, 34, 37, 40, 43, 47, 50, 57, 108};
    // In this topic the ■ headings are in titleLines, while the F03 topics put theirs in
    // emphasisLines, so numbers can't be carried over by mark. What is left here is the
    // introduction (3 to 5), the bracketed variants with and without waiting (66, 70) and with
    // automatic stop on and off (93, 96), and the two ● data sources (114, 124). The heading ■コメント
    // occurs twice, at rows 10 and 31, so a row has to be found by its count and not by its text.
    // One caption added before row 57 would move that title to 58, 108 to 109, and 66 and later
    // numbers here by one.
    t.emphasisLines = {3, 4, 5, 66, 70, 93, 96, 114, 124};
    // The 135 rows give about 0.0058 a row. Spacer rows are part of that count, whether written as
    // QString(), as at 131, or as full-width spaces, as at 132, so removing blank rows at the end
    // also changes the ratio.
    t.heightFactor = 0.78;
    return t;
}

// Steps 1 to 3 are shared, then the text splits into two ways of getting the data: steps 4 to 8
// download from the device, steps 9 to 11 take a file from the history list. The numbering runs on
// across both, so a step added to the first way also renumbers the second. From row 33 on, each
// group of steps starts again at 1.
HelpSubTopic f05DownloadTopic() {
    // Filled in the same order as the capture topic: number, suffix, rows, style lists, height.
    // The order doesn't affect the result, since no assignment reads another field.
    HelpSubTopic t;
    t.subPage = 1;
    t.suffix = QStringLiteral(" ・［ ﾒﾓﾘからﾀﾞｳﾝﾛｰﾄﾞ ］");
    // One help line a source line, each caption whole.
    // clang-format off
    t.lines = {
        QString(),
        QStringLiteral("★★★　　 ﾒﾓﾘからﾀﾞｳﾝﾛｰﾄﾞ　　★★★"),
        QString(),
        QStringLiteral("パルスオキシメータのメモリデータから歩行テストグラフを作成します。"),
        QStringLiteral("パルスオキシメータとPCのUSBポートを専用ケーブルで接続し、メモリデータをダウンロードします。"),
        QStringLiteral("ダウンロードした測定データのグラフに、検査中に記録した歩行データ(検査開始時刻、歩行開始時刻、"),
        QStringLiteral("休憩開始・終了時刻、ボルグ値)を重ね合わせて歩行テストグラフを作成します。"),
        QStringLiteral("作成方法は「パルスオキシメータからダウンロード」または「検査履歴リストの患者ファイル」を選択"),
        QStringLiteral("します。"),
        QString(),
        QString(),
        QString(),
        QStringLiteral(" 【 歩行テストグラフ作成方法の選択 】"),
        QStringLiteral("    ※ パルスオキオシメータからのメモリデータのダウンロード方法は「ヘルプリスト」の メモリデータダウン"),
        QStringLiteral("　　 　ロードを参照下さい｡"),
        QStringLiteral("     1) 検査前患者情報 画面で氏名等の患者情報を登録します。検査前登録ファイルが作成されます。"),
        QStringLiteral("     2) パルスオキシメータで歩行テストを行い、歩行開始時刻、休憩時間、ボルグ値等を記録します。"),
        QStringLiteral("     3) 検査終了後、検査履歴リストの検査前登録ファイル(赤色)を『ダブルClick』すると患者情報の"),
        QStringLiteral("        ＭＳＧが表示されます。［ OK ］の『Click』で患者情報を取り込みます。"),
        QString(),
        QStringLiteral("   ●SpO2/PR 測定データ をパルスオキシメータからダウンロードする："),
        QStringLiteral("     4) 検査履歴リスト画面で［その他項目］の［ダウンロード］ボタンからダウンロード画面を表示します。"),
        QStringLiteral("     5) パルスオキシメータとPCのUSBポートをケーブルで接続、通信設定を確認してダウンロードボタンで開始します。"),
        QStringLiteral("     6) ダウンロードリストの検査前登録ファイルに該当するデータファイルを『ダブルClick』で取り込みます。"),
        QStringLiteral("     7) 検査履歴リストから歩行グラフ画面に切り替わり、全測定データが表示されます。"),
        QStringLiteral("     8) ダウンロード画面 を閉じます。"),
        QString(),
        QStringLiteral("   ●検査履歴リストの患者ファイルからを使用する："),
        QStringLiteral("     9) 検査履歴リスト画面で、患者ファイルのデータを『ダブルClick』で取り込みます。"),
        QStringLiteral("    10) 測定データの取込みｳｲﾝﾄﾞｳ が表示されます。［ はい］を選択します。"),
        QStringLiteral("    11) 検査履歴リストから歩行グラフ画面に切り替わり、全測定データが表示されます。"),
        QString(),
        QString(),
        QStringLiteral(" 【 歩行テストグラフの作成 】"),
        QStringLiteral("     1)［歩行テストグラフ作成］タブ を『Click』します。"),
        QStringLiteral("     2)［3 - 6 - 3］分 歩行テストグラスの作成 で ◎グラフデータ を選択し［開始］を『Click』します。"),
        QStringLiteral("     3) グラフ上にマウスカーソルを移動し、左上の測定時刻が歩行開始時刻と一致する位置で『Click』します。"),
        QStringLiteral("     4) 歩行前安静、歩行、歩行後安静の設定時間により歩行グラフが作成、表示されます。"),
        QStringLiteral("     5) SpO2、PRの安静回復基準値から求めた安静回復時間のマーカーが表示されます。"),
        QString(),
        QStringLiteral("   □休憩マーカー設定："),
        QStringLiteral("     1)［作成］ボタン を『Click』します。"),
        QStringLiteral("     2) カーソルを移動し、左上の歩行経過時間が休憩開始時刻と一致する位置で『Click』して休憩始時刻を"),
        QStringLiteral("        取得 、続けて右上の休憩範囲が休憩時間と一致する位置で『Click』して休憩時間を設定します。"),
        QString(),
        QStringLiteral("   □歩行中止マーカー 設定："),
        QStringLiteral("     1) 歩行を途中で中止した場合に、歩行中止時刻を設定します。"),
        QStringLiteral("     2)［作成］ボタン を『Click』します。"),
        QStringLiteral("     3) カーソルを移動し、左上の歩行経過時間が歩行中止時刻と一致する位置で『Click』します。"),
        QString(),
        QStringLiteral("   □歩行グラフの 保存："),
        QStringLiteral("     1) 歩行テストグラフとして保存すると、検査履歴リストの［テストグラフ］項目に作成日が入ります。"),
        QString(),
        QString(),
        QString(),
        QString(),
    };
    // clang-format on
    t.titleLines = {1, 12, 33};
    // The introduction is one text wrapped over six rows, so 3 to 8 are all listed. Rows 20 and 27
    // are the two ● data sources, and 40, 45 and 50 are the □ headings for the rest marker, the
    // stop marker and saving. To check a number, count from the title at 1: three blank rows end
    // at 11, the section title is 12, and the first ● heading comes eight rows later at 20.
    t.emphasisLines = {3, 4, 5, 6, 7, 8, 20, 27, 40, 45, 50};
    // Less than half the capture topic's 0.78, for 56 rows against 135. The shorter text has
    // slightly more per row, about 0.0061, so the value is not an exact multiple of the row count.
    t.heightFactor = 0.34;
    return t;
}

}  // namespace

// Hands out a reference to a page that lives until the program ends. Callers don't own it and
// can't change it through this reference, and repeated calls cost no rebuilding of the long texts.
const HelpPage& pageF05() {
    // Building on first use avoids any dependence on the order in which globals in different
    // source files are initialized. Should the lambda throw, for example when memory runs out, the
    // static counts as not initialized and the next call tries again.
    static const HelpPage page = [] {
        HelpPage p;
        // A further topic needs its builder called here and a subPage of 2 to continue the
        // numbering; a builder that isn't in this list has no effect on the page.
        p.subTopics = {f05RtCaptureTopic(), f05DownloadTopic()};
        return p;
    }();
    return page;
}

}  // namespace help
