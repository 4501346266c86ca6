/*
 * Assembles the help for the measurement parameter settings, with one topic for each of eight
 * settings tabs, from rest and walk times to display switches and limits. Every builder returns a
 * finished HelpSubTopic holding text, layout values and the positions of its title and emphasised
 * lines. The page function gathers them in tab order on its first call and afterwards returns the
 * same constant page. The builders share no data, yet some texts describe the same rule or name
 * another tab, so a change in one topic can call for a change in another.
 */
#include "help/HelpPages.h"

#include <QString>

namespace help {

namespace {

// Explains the length of each test phase, how walking begins, whether breaks are timed and how the
// test ends. The permitted ranges, such as 1 to 20 minutes for a phase or 10 to 30 seconds for
// going back to the start of the walk, are literals in the text. They must be changed by hand
// along with the setting they describe.
HelpSubTopic f10aRestWalkTimes() {
    HelpSubTopic topic;
    topic.subPage = 0;
    topic.suffix = QStringLiteral(" ・［ 安静・歩行 時間  ］");
    // The number after an entry is its position counted from 0, with blank entries included. It
    // marks the places that the title and emphasis lists refer to, which saves counting across
    // sentences split over several source lines.
    topic.lines = {
        QString(),
        QStringLiteral("★★★　 安静・歩行 時間 　★★★"),  // 1
        QString(),
        QStringLiteral("　歩行テストの開始から終了までの検査時間、歩行開始モード、安静時計測の "
                       "ON/OFF、"),                                                      // 3
        QStringLiteral("　歩行終了時の停止方法、及び連続測定の測定時間を設定します。"),  // 4
        QString(),
        QString(),
        QString(),
        QStringLiteral("【 歩行テスト測定時間の設定 】"),  // 8
        QStringLiteral("　歩行前安静時間、歩行時間、歩行後安静時間をそれぞれ 1 ～ "
                       "20分で設定します（例：3分、6分、3分）。"),
        QStringLiteral("　登録した時間は、歩行テストグラフの作成・保存時に適用されます。"),
        QString(),
        QStringLiteral("【 歩行開始モード 】"),  // 12
        QStringLiteral(
            "　リアルタイム測定で、歩行前安静から歩行開始へ移る方法を３つのモードから選択します。"),
        QStringLiteral("　「待機あり」「歩行開始時」：歩行前安静の終了で歩行開始を待ち、「歩行開始"
                       "ボタン」のクリックで開始します。"),
        QStringLiteral("　「歩行開始後任意」：安静終了から歩行へ移り、「測定中ボタン」で歩行開始待"
                       "ちに戻せます。"),
        QStringLiteral("　「歩行開始より、やり直し可能時間」：歩行開始から設定秒数の間、歩行開始待"
                       "ちへの戻りを繰り返せます（10 ～ 30秒）。"),
        QStringLiteral("　「待機なし」：歩行前安静の開始から歩行、歩行後安静を経て終了まで、待機せ"
                       "ずに実行します。"),
        QString(),
        QStringLiteral("【 休憩（時刻・時間）計測 】"),  // 19
        QStringLiteral("　リアルタイム測定で、歩行中の休憩の計測を ON/OFF します。"),
        QStringLiteral("　「安静回復時間の取得後に停止」：歩行前安静時間内の基準 "
                       "SpO2・基準脈拍数に達すると測定を停止します。"),
        QString(),
        QStringLiteral("【 歩行テスト終了時の自動停止 】"),  // 23
        QStringLiteral("　リアルタイム測定で、歩行テスト（歩行前安静→歩行→歩行後安静）終了時の自動"
                       "停止を ON/OFF します。"),
        QStringLiteral("　「安静回復時間の取得後に停止」：歩行終了後に変化した "
                       "SpO2・脈拍数が安静回復基準値に戻ると自動で停止します。"),
        QString(),
        QStringLiteral("【 歩行テスト or 連続測定 】"),  // 27
        QStringLiteral(
            "　「歩行テスト」：上記「安静・歩行時間」の各項目の設定値で歩行テストを実行します。"),
        QStringLiteral("　「連続測定」：選択した 3 ～ "
                       "24時間まで測定を続け、終了時にデータを保存して自動で停止します。"),
        QString(),
        QString(),
    };
    topic.titleLines = {1, 8, 12, 19, 23, 27};
    // The opening sentence is broken by hand into two entries, so both positions are needed;
    // listing only 3 would leave its second half looking like body text.
    topic.emphasisLines = {3, 4};
    topic.heightFactor = 0.2;
    // This topic sets its own first-line position, line height and left edge, while the other
    // seven leave whatever values HelpSubTopic starts with. A change to those starting values
    // would therefore not reach this tab.
    topic.line0Top = 450;
    topic.lineHeight = 450;
    topic.left = 460;
    return topic;
}

// Describes the resting reference, which is what SpO2 and pulse must return to after the walk for
// the recovery marker to appear. Three ways of obtaining it are listed: the mean of the last
// minute before walking, the mean of the whole rest, or the highest SpO2 with the lowest pulse.
// Under the third, SpO2 readings of 96, 98 and 97 with pulses of 72, 70 and 75 give 98 and 70. The
// second half covers the default way of choosing the walking start time for the graph.
HelpSubTopic f10aRestReference() {
    HelpSubTopic topic;
    topic.subPage = 1;
    topic.suffix = QStringLiteral(" ・［ 安静時基準値  ］");
    topic.lines = {
        QString(),
        QStringLiteral("★★★ 　安静時基準値　　★★★"),  // 1
        QString(),
        QStringLiteral("　歩行テストでは、歩行前安静期間の SpO2 "
                       "と脈拍数の値を安静時基準値として取得します。"),                        // 3
        QStringLiteral("　安静時基準値は「安静回復時間マーカー」の表示のために作成します。"),  // 4
        QStringLiteral("　このマーカーは、歩行終了後に変化した "
                       "SpO2・脈拍数が安静時基準値に戻るまでの時間を示し、"),  // 5
        QStringLiteral("　歩行終了後の歩行後安静期間以降に表示されます。"),    // 6
        QString(),
        QString(),
        QString(),
        QStringLiteral("【 歩行前安静時間内 SpO2 と PR の 安静時基準値の選択 】"),   // 10
        QStringLiteral("　安静時基準値は、次の３つのモードのいずれかで求めます。"),  // 11
        QString(),
        QStringLiteral("　「歩行開始前 1分間平均値」：歩行開始前の１分間の平均値です。"),
        QStringLiteral("　「平均値」：歩行前安静時間の平均値です。"),
        QStringLiteral("　「SpO2 のMax値・PR のMin値」：歩行前安静時間内の SpO2 "
                       "の最大値と脈拍数の最小値です。"),
        QString(),
        QStringLiteral("　３つのモードとも「ｱｰﾃｨﾌｱｸﾄ」を除いて求めます。"),
        QString(),
        QString(),
        QStringLiteral("【 歩行テストグラフ作成方式（デフォルト）の選択 】"),  // 20
        QStringLiteral("　歩行テストグラフは歩行開始時刻を基準に作成します。その取得方法を３つのモ"
                       "ードから選び、ここでの選択が初期値です。"),  // 21
        QString(),
        QStringLiteral(
            "　「グラフデータ」：グラフ上でマウス又は ← → キーにより歩行開始時刻を選択します。"),
        QStringLiteral("　「リストデータ」：測定データのリストでマウス又は ↑ ↓ "
                       "キーにより歩行開始時刻を選択します。"),
        QStringLiteral(
            "　「RT_"
            "ｷｬﾌﾟﾁｬﾃﾞｰﾀ」：RTキャプチャで作成したファイルは、選択するとグラフを自動作成します。"),
        QString(),
        QStringLiteral("　３つのモードは、グラフ作成時に変更できます。"),
        QString(),
        QString(),
        QString(),
    };
    topic.titleLines = {1, 10, 20};
    // Positions 3 to 6 are the introduction. 11 and 21 are the sentences directly below headings
    // 10 and 20 that introduce the choices, so they move whenever their heading moves.
    topic.emphasisLines = {3, 4, 5, 6, 11, 21};
    topic.heightFactor = 0.2;
    return topic;
}

// Explains continuous and single lap timing, then the standard values for men and women. Speed is
// described in two units that have to agree: 4.8 km/h is the same as 80 m/min, which makes a 60 m
// lap take 45 seconds.
HelpSubTopic f10aLapTime() {
    HelpSubTopic topic;
    topic.subPage = 2;
    topic.suffix = QStringLiteral(" ・［ ラップタイム ］");
    topic.lines = {
        QString(),
        QStringLiteral("★★★　ラップタイム　★★★"),  // 1
        QString(),
        QStringLiteral("　歩行中のラップタイム計測について設定します。"),  // 3
        QString(),
        QString(),
        QString(),
        QStringLiteral("【 ラップタイム 計測 】"),  // 7
        QStringLiteral("　リアルタイム測定で、ラップタイムの計測を ON/OFF します。"),
        QString(),
        QStringLiteral("【 計測形態 】"),  // 10
        QStringLiteral(
            "　「連続測定」：スタートから一周ごとに通過時間を記録し、連続して計測します。"),
        QStringLiteral("　「単回測定」：スタートから一周ごとに計測を停止して時間を記録します。"),
        QStringLiteral("　　　　　　次の単回計測は「再スタートボタン」で開始します。"),
        QStringLiteral("　「自動スタート（連続測定時）」：歩行開始と同時にラップタイム計測を自動で"
                       "開始し、連続して計測します。"),
        QString(),
        QStringLiteral("【 標準歩行距離（ｍ）】"),  // 16
        QStringLiteral(
            "　「男性 上範囲値」：「データ評価」の歩行距離グラフに上範囲ラインとして表示します。"),
        QStringLiteral(
            "　「男性 下範囲値」：「データ評価」の歩行距離グラフに下範囲ラインとして表示します。"),
        QStringLiteral(
            "　「女性 上範囲値」：「データ評価」の歩行距離グラフに上範囲ラインとして表示します。"),
        QStringLiteral(
            "　「女性 下範囲値」：「データ評価」の歩行距離グラフに下範囲ラインとして表示します。"),
        QString(),
        QStringLiteral("【 標準ラップタイム  】"),  // 22
        QStringLiteral("　男性：「歩行一周距離（ｍ）」から計算した標準ラップタイムを設定します。"),
        QStringLiteral("　女性：「歩行一周距離（ｍ）」から計算した標準ラップタイムを設定します。"),
        QString(),
        QStringLiteral("【 歩行一周距離（ｍ）】"),  // 26
        QStringLiteral("　コーン等で示した２点間の歩行距離を設定します。"),
        QString(),
        QStringLiteral("【 標準 時速、分速 の設定 】"),  // 29
        QStringLiteral(
            "　「男性 標準時速」：歩行一周距離から計算した標準の時速（km/h）を設定します。"),
        QStringLiteral(
            "　「男性 標準分速」：歩行一周距離から計算した標準の分速（m/分）を設定します。"),
        QStringLiteral(
            "　「女性 標準時速」：歩行一周距離から計算した標準の時速（km/h）を設定します。"),
        QStringLiteral(
            "　「女性 標準分速」：歩行一周距離から計算した標準の分速（m/分）を設定します。"),
        QString(),
        QString(),
        QString(),
    };
    // All the 【 】 headings are listed, and the gaps between them follow the number of settings in
    // each section: four distance limits separate 16 from 22, but a single line separates 26 from
    // 29.
    topic.titleLines = {1, 7, 10, 16, 22, 26, 29};
    topic.emphasisLines = {3};
    // From this tab onward each builder also sets heightScale to 1.3, which the first two leave
    // alone. The factors are smaller for their length to match: 37 lines have 0.18 here, about
    // 0.005 a line, against 0.2 for 32 lines on the first tab, about 0.006. When copying a topic
    // as a starting point, take both values together.
    topic.heightScale = 1.3;
    topic.heightFactor = 0.18;
    return topic;
}

// Shows the formulas for the reference walking distance, which apply only to a six-minute walk.
// Formula Ⅰ takes height in metres and formula Ⅱ in centimetres. For 1.6 m, 60 years and 50 kg,
// formula Ⅰ gives 454 - 52.2 - 33 = 368.8, and since the ±82 is inside the bracket the result runs
// from 1.6 × 286.8 to 1.6 × 450.8, about 459 to 721 m. For a man of 170 cm, 60 years and 60 kg,
// formula Ⅱ gives 1286.9 - 301.2 - 105.6 - 309 = 571.1 m.
HelpSubTopic f10aDistanceFormula() {
    HelpSubTopic topic;
    topic.subPage = 3;
    topic.suffix = QStringLiteral(" ・［ 基準歩行距離計算式 ］");
    topic.lines = {
        QString(),
        QStringLiteral("★★★　　基準歩行距離計算式　　★★★"),  // 1
        QString(),
        QStringLiteral("　基準歩行距離の計算式を選択します（歩行時間 "
                       "6分の場合のみ）。基準歩行距離は身長、体重、"),  // 3
        QStringLiteral(
            "　年齢と設定パラメータから、次の３つのモードのいずれかで計算します。"),  // 4
        QString(),
        QStringLiteral("　歩行時間が 6分以外の場合、基準歩行距離は表示されません。"),
        QString(),
        QString(),
        QString(),
        QStringLiteral("【 計算式 Ⅰ 】"),  // 10
        QStringLiteral(
            " 男女 =   身長(m) × (( 454  -  ( 0.87 × 年齢(歳)) - ( 0.66 × 体重(Kg))) ± 82 )"),
        QStringLiteral("　出典：慢性心不全治療ガイドライン（2010年改訂版）"),
        QString(),
        QStringLiteral("【 計算式 Ⅱ 】"),  // 14
        QStringLiteral(
            " 男性  =  (( 7.57 × 身長(cm)) - ( 5.02 × 年齢(歳)) - ( 1.76 × 体重(Kg))) - 309(m)"),
        QStringLiteral(
            " 女性  =  (( 2.11 × 身長(cm)) - ( 2.29 × 年齢(歳)) - ( 5.78 × 体重(Kg))) + 667(m)"),
        QStringLiteral("　出典：ATS（米国胸部学会）の６分間歩行試験ガイドライン"),
        QString(),
        QStringLiteral("【 計算式 Ⅲ（ 任意の計算式を作成 ）】"),  // 19
        QStringLiteral("　a（身長）、b（年齢）、c（体重）と記号「+－÷×()"
                       "」で、男性用・女性用の計算式を作成します。"),
        QStringLiteral(
            "　「[例式]」ボタン：「計算式 Ⅱ」（上記の男性・女性の式）を例として表示します。"),
        QStringLiteral("　「[確認]」ボタン：作成した計算式が正しい式かどうかを確認します。"),
        QString(),
        QStringLiteral("　「[保存]」ボタン：作成した計算式を保存し、計算に使用する式にします。"),
        QString(),
        QString(),
        QString(),
    };
    // Besides the starred title, these are the headings of the three formulas. Every formula has
    // its own number of lines below it, so the steps between headings differ.
    topic.titleLines = {1, 10, 14, 19};
    topic.emphasisLines = {3, 4};
    topic.heightScale = 1.3;
    topic.heightFactor = 0.14;
    return topic;
}

// The lead and option lines of this tab stand in black.
HelpSubTopic f10aWalkStopMarker() {
    // Two alternatives are described for what the graph does after a walk is stopped early: carry
    // on plotting in the walking area, or skip the remaining walking time and go straight to the
    // rest after it. Each is explained twice, once for the live graph and once for a test reopened
    // from the history list, so a change in behaviour may touch both passages.
    HelpSubTopic topic;
    topic.subPage = 4;
    topic.suffix = QStringLiteral(" ・［ 歩行中止マーカー ］");
    topic.lines = {
        QString(),
        QStringLiteral("★★★　　歩行中止マーカー 　★★★"),  // 1
        QString(),
        QStringLiteral("　歩行テストグラフの作成中に「歩行中止」を実行すると、グラフに歩行中止マー"
                       "カーを表示します。"),                                              // 3
        QStringLiteral("　マーカー以降のグラフ表示は、下記で選択したモードに従います。"),  // 4
        QString(),
        QString(),
        QStringLiteral("【 歩行中止マーカー以降のグラフ表示の選択 】"),  // 7
        QString(),
        QStringLiteral(" ◎歩行中止 以降も 連続して歩行時間エリアに測定データを表示："),  // 9
        QStringLiteral("　リアルタイムグラフ画面で「[歩行中止]"
                       "」ボタンをクリックすると、グラフに歩行中止マーカーを表示します。"),
        QStringLiteral("　以降、休憩・ラップタイム機能と「声掛け文字」の表示は OFF "
                       "になり、「ボルグ値」のみ入力できます。"),
        QStringLiteral(
            "　歩行中止後も、歩行テスト終了までデータを収集し続けることをお勧めします。"),
        QString(),
        QStringLiteral("　歩行テストグラフ作成後に「検査履歴リスト」から開いた検査も、"),
        QStringLiteral("　歩行中止マーカー以降のデータグラフを途切れなく表示します。"),
        QString(),
        QStringLiteral(" ◎歩行中止 以降の測定データを 歩行後安静時間エリアに表示："),  // 17
        QStringLiteral("　リアルタイムグラフ画面で「[歩行中止]"
                       "」ボタンをクリックすると、グラフに歩行中止マーカーを表示します。"),
        QStringLiteral("　グラフ上で残りの歩行時間をスキップし、歩行後安静期間から測定を続けます（"
                       "ボルグ値のみ入力可）。"),
        QStringLiteral("　歩行中止後の歩行時間をスキップするため、測定時間を短縮できます。"),
        QString(),
        QStringLiteral("　歩行テストグラフ作成後に検査履歴リストから開いた検査は、歩行中止マーカー"
                       "以降の歩行時間を"),
        QStringLiteral(
            "　スキップし、歩行後安静時間の開始からデータグラフを途切れなく表示します。"),
        QString(),
        QString(),
        QString(),
    };
    topic.titleLines = {1, 7};
    // 3 and 4 are the introduction, while 9 and 17 are the ◎ lines naming the two alternatives.
    // Those are kept out of titleLines because they are choices under heading 7, not sections of
    // their own.
    topic.emphasisLines = {3, 4, 9, 17};
    topic.heightScale = 1.3;
    topic.heightFactor = 0.13;
    // Zero in every colour channel is black whatever the channel order. No other builder on this
    // page sets emphasisColour, so this affects only the four lines listed above.
    topic.emphasisColour = 0x0;
    return topic;
}

// Covers graph colour and line width, then thinning out a long list of readings before printing.
// The printed interval is the thinning number times the measuring interval, so thinning by 5 with
// a reading every 2 seconds prints one row for every 10 seconds. The text gives 1 to 120 as the
// range for the thinning number.
HelpSubTopic f10aPrinting() {
    HelpSubTopic topic;
    topic.subPage = 5;
    topic.suffix = QStringLiteral(" ・［ 印 刷 ］");
    topic.lines = {
        QString(),
        QStringLiteral("★★★　　報告書 印刷　　★★★"),  // 1
        QString(),
        QStringLiteral("　報告書の印刷について設定します。"),  // 3
        QString(),
        QString(),
        QString(),
        QStringLiteral("【 報告書 印刷 】"),  // 7
        QStringLiteral("　「グラフの色」：「カラー」"),
        QStringLiteral("　「グラフの色」：「モノクロ」"),
        QStringLiteral("　「グラフのライン幅」：0 ～ 10（初期値 0）"),
        QString(),
        QStringLiteral("【 全測定 データの印刷 】"),  // 12
        QStringLiteral("　「間引き数」：データ数が非常に多い時、ここで設定した数で間引いて印刷しま"
                       "す（1 ～ 120）。"),
        QStringLiteral("　「測定間隔」：現在読み込んでいる SpO2・脈拍数データの測定間隔です。"),
        QStringLiteral("　「印刷間隔」：間引き数 × 測定間隔で表示します。"),
        QString(),
        QString(),
        QString(),
    };
    // Title 7 covers the report settings and 12 the printing of all readings; the blank entry at
    // 11 separates them and takes up a position as well.
    topic.titleLines = {1, 7, 12};
    topic.emphasisLines = {3};
    topic.heightScale = 1.3;
    topic.heightFactor = 0.1;
    return topic;
}

// Separates choosing a sound, which is offered for the two alarms and the pulse, from setting
// volumes, which are listed for nine events at positions 15 to 23. Position 15 names the display
// and limits tab by its title, so renaming that tab means editing this sentence as well as the
// suffix in f10aDisplayLimits.
HelpSubTopic f10aAlarmSounds() {
    HelpSubTopic topic;
    topic.subPage = 6;
    topic.suffix = QStringLiteral(" ・［ アラーム音・音量 ］");
    topic.lines = {
        QString(),
        QStringLiteral("★★★　　アラーム音・音量　　★★★"),  // 1
        QString(),
        QStringLiteral(
            "　リアルタイム測定を含む、システムの各イベントの確認音とその音量を設定します。"),  // 3
        QString(),
        QString(),
        QString(),
        QStringLiteral("【 音の確認 】"),  // 7
        QStringLiteral("　アラームⅠ( SpO2・PR 上下限値異常)：コンボリストから音を選択します。"),
        QStringLiteral("　アラームⅡ( 通信異常 ）：コンボリストから音を選択します。"),
        QStringLiteral("　パルス 音：コンボリストから音を選択します。"),
        QString(),
        QStringLiteral("　※「ON」ボタンで、選択した音を再生して確認できます。"),
        QString(),
        QStringLiteral("【 音量設定 】"),  // 14
        QStringLiteral("　アラーム(上下限値)：リアルタイム測定中、SpO2 又は脈拍数が「[ "
                       "表示ON/OFF・上下限値 ]」タブの上下限値を外れた時"),
        QStringLiteral(
            "　アラーム(通信異常)：リアルタイム測定中、データの受信が停止又は異常になった時"),
        QStringLiteral("　パルス音：リアルタイム測定中の脈拍の音量"),
        QStringLiteral("　ボルグ入力音：リアルタイム測定中、ボルグ値の入力を確定した時"),
        QStringLiteral("　終了音：リアルタイム測定中、歩行テストの終了時"),
        QStringLiteral("　歩行中掛け声：リアルタイム測定中、歩行中の声掛けを表示した時"),
        QStringLiteral("　歩行開始前音：リアルタイム測定中、歩行開始前"),
        QStringLiteral("　歩行前ｶｳﾝﾄﾀﾞｳﾝ：リアルタイム測定中、歩行開始前の残り秒数"),
        QStringLiteral("　クリック確認音：システムの全てのボタンのクリック確認音"),
        QString(),
        QString(),
        QStringLiteral("　※ 音量：各項目の白いバーの高さが音量を示します。"),
        QStringLiteral("　　　　　バーの範囲内の上又は下をクリックすると音量が変わります。"),
        QStringLiteral("　※ 「有」で音量が有効に、「無」で無効になります。"),
        QString(),
        QString(),
        QString(),
    };
    // Only the two 【 】 headings and the starred title are marked. The ※ notes at 12, 26 and 28
    // belong to the section above them and stay body text.
    topic.titleLines = {1, 7, 14};
    topic.emphasisLines = {3};
    topic.heightScale = 1.3;
    topic.heightFactor = 0.155;
    return topic;
}

// Goes through what can be shown or hidden on the graph. Two rules are easy to miss: the upper and
// lower limits go on triggering the warning sound during a live measurement even when their lines
// are hidden, and the reference distance can be shown only for a six-minute walk. The second rule
// is also stated at position 6 of f10aDistanceFormula, so both places need changing together.
HelpSubTopic f10aDisplayLimits() {
    HelpSubTopic topic;
    topic.subPage = 7;
    topic.suffix = QStringLiteral(" ・［ 表示ON/OFF・上下限値 ］");
    topic.lines = {
        QString(),
        QStringLiteral("★★★　　表示ON/OFF・上下限値　　★★★"),  // 1
        QString(),
        QStringLiteral("　歩行グラフの標準スケール値、上下限値、パラメータに関わる機能の表示・非表"
                       "示を設定します。"),  // 3
        QString(),
        QString(),
        QString(),
        QStringLiteral("【 SpO2 ・PR 安静回復時間マーカー 】"),  // 7
        QStringLiteral("　歩行テストグラフ作成後、安静回復基準値から求めた回復時間マーカーを歩行後"
                       "安静期間以降に表示します。"),
        QString(),
        QStringLiteral("【 SpO2 ・PR 安静回復基準値ライン 】"),  // 10
        QStringLiteral(
            "　歩行テストグラフ作成後、歩行前安静期間で作成した回復基準ラインを表示します。"),
        QString(),
        QString(),
        QStringLiteral("【 胸部修正ボルグ値 】【 下肢部修正ボルグ値 】"),  // 14
        QStringLiteral("　入力したボルグ値を表示・非表示にします。"),
        QString(),
        QStringLiteral("【 基準歩行距離 】（歩行時間6分限定）"),  // 17
        QStringLiteral("　歩行時間が "
                       "6分の時に表示・非表示を選択できます。6分以外では注意メッセージを表示し、"),
        QStringLiteral("　このチェックボックスは自動的に外れます。"),
        QString(),
        QStringLiteral("【 コメント有りマーク 】"),  // 21
        QStringLiteral("　安静中・歩行中にコメントを入力した位置に、グラフ上でマークを表示するかど"
                       "うかを選択します。"),
        QString(),
        QStringLiteral("【 検査前の案内文 】"),  // 24
        QStringLiteral(
            "　歩行テスト開始前に、検査の注意事項の一覧を表示するかどうかを選択します。"),
        QString(),
        QStringLiteral("【 歩行中 声掛け文字 】"),  // 27
        QStringLiteral(
            "　歩行開始から設定時間ごとに、患者への歩行のメッセージをウインドウで表示します。"),
        QStringLiteral("　「表示Ⅰ」「表示Ⅱ」「表示OFF」から選択し、表示Ⅰ・Ⅱの文字は「[ 選択文字列 "
                       "]」タブで変更・追加します。"),
        QString(),
        QString(),
        QStringLiteral("【 SpO2 Base Line 】"),  // 32
        QStringLiteral(
            "　標準の最低 SpO2 として固定した値を、SpO2 グラフにベースラインとして表示します。"),
        QString(),
        QStringLiteral("【 SpO2 上限値、下限値ライン、 PR 上限値、下限値ライン 】"),  // 35
        QStringLiteral("　各ラインはグラフ上で表示・非表示にできます。リアルタイム測定中は表示の有"
                       "無に関わらず"),
        QStringLiteral("　上下限値として働き、値が範囲を外れると警告音で知らせます。"),
        QString(),
        QString(),
        QStringLiteral("【 歩行グラフ 標準スケール値 】"),  // 40
        QStringLiteral(
            "　歩行グラフのスケール値（SpO2 上限・下限、脈拍数 上限・下限）を設定します。"),
        QString(),
        QString(),
        QString(),
    };
    // A heading may cover several settings, as 14 does for the chest and leg Borg values and 35
    // for four limit lines, so the number of titles is not the number of switches. Some sections
    // are set apart by one blank entry and others by two, which is why positions cannot be worked
    // out from a fixed step.
    topic.titleLines = {1, 7, 10, 14, 17, 21, 24, 27, 32, 35, 40};
    topic.emphasisLines = {3};
    topic.heightScale = 1.3;
    // The largest factor on this page goes with its longest text, 45 entries; the shortest,
    // printing with 19, has 0.1.
    topic.heightFactor = 0.21;
    return topic;
}

}  // namespace

const HelpPage& pageF10_1() {
    // The eight topics are built together on the first call, so that call bears the whole cost and
    // later ones only return the reference. Any edit to the text takes effect after a rebuild,
    // since nothing is loaded while the program runs.
    static const HelpPage page = [] {
        HelpPage built;
        // The order here matches the sub-page numbers 0 to 7 set inside the builders. Nothing
        // checks that the two agree, so a tab moved or inserted in the middle needs its own number
        // and those after it changed in the builders too.
        built.subTopics = {f10aRestWalkTimes(),   f10aRestReference(),  f10aLapTime(),
                           f10aDistanceFormula(), f10aWalkStopMarker(), f10aPrinting(),
                           f10aAlarmSounds(),     f10aDisplayLimits()};
        return built;
    }();
    return page;
}

}  // namespace help
