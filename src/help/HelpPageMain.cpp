/*
 * Supplies the general help text: terms of use, the software's functions and specification, an
 * outline of RT capture and an outline of real-time measurement. Four builders each return a
 * sub-topic with its own captions, number and style indexes, and the accessor collects them into
 * one page the first time it is asked. The four do not share line numbering, so an edit to one
 * text affects only that builder's lists. Within a builder, captions and index lists form a pair
 * that has to be changed together.
 */
#include "help/HelpPages.h"

#include <QString>

namespace help {

namespace {

// Builds the opening text with its notes on the manual, trademarks, operating conditions and
// liability. Several sentences run over two or more captions because one caption fills one line
// slot; the break is chosen here in the text.
HelpSubTopic mainUse() {
    HelpSubTopic topic;
    // The number that selects this text. findSubTopic compares it with the requested sub-page and
    // does not look at the order of the builders.
    topic.subPage = 0;
    topic.suffix = QStringLiteral(" ・［  使用について  ］");
    // Empty entries are spacing and count as lines. Three of them, at 7 to 9, separate the first
    // section from the heading at 10, so removing one would move that heading to 9 while
    // titleLines still styled 10.
    topic.lines = {
        QString(),
        QStringLiteral("●使用について"),  // 1
        QStringLiteral("　この度は「ペディオン」をお買い上げいただき、誠にありがとうございます。"),
        QStringLiteral("　本ソフトウェアは、パルスオキシメータがメモリに記録したデータ、又は "
                       "Bluetooth で受信した"),
        QStringLiteral("　リアルタイムデータをPCに取り込み、独自のアルゴリズムで歩行テストデータを"
                       "評価する専用ツールです。"),
        QStringLiteral("　メモリデータのダウンロードとリアルタイム受信の通信フォーマットは、"),
        QStringLiteral("　Continua 規格及びその他のフォーマットにも対応しています。"),
        QString(),
        QString(),
        QString(),
        QStringLiteral("●本書について"),  // 10
        QStringLiteral("　本書は、本ソフトウェアのPCへのインストール、データの取込みと評価を"),
        QStringLiteral("　正しく行っていただくために、その使い方を説明したものです。"),
        QString(),
        QString(),
        QString(),
        QStringLiteral("●登録商標について"),  // 16
        QStringLiteral("　Linux は、米国及びその他の国における Linus Torvalds 氏の登録商標です。"),
        QString(),
        QString(),
        QString(),
        QStringLiteral("●確認事項"),  // 21
        QStringLiteral("　本ソフトウェアは、Linux（Debian 12）の Qt 6 デスクトップで動作します。"),
        QStringLiteral("　ビルドと起動は README の scripts/run "
                       "で行います。不足する部品はその時に導入されます。"),
        QStringLiteral(
            "　プログラムフォルダは起動時のカレントフォルダです（scripts/run では run/）。"),
        QStringLiteral("　測定データは、その下の data、data0、data2 フォルダに保存されます。"),
        QString(),
        QString(),
        QString(),
        QString(),
        QStringLiteral("●注事事項"),  // 30
        QString(),
        QString(),
        QStringLiteral("　本書の記載に誤りがありましたら、お買い上げの販売店までご連絡ください。"),
        QStringLiteral("　本書及び本書に記載された製品の使用により生じた事故、及びその復旧に要する"
                       "費用について、"),
        QStringLiteral("　製造元、販売元及び販売店は一切の責任を負いません。"),
        QString(),
        QString(),
        QString(),
    };
    // These are the five bulleted section headings. Captions outside the lists that contain text
    // are drawn as body lines.
    topic.titleLines = {1, 10, 16, 21, 30};
    // Index 100 lies beyond the 39 captions and beyond END at 39, so no visible text is
    // emphasised. The slot still exists among the 180 and receives the emphasis style with an
    // empty caption; text that grew to reach it would be emphasised there.
    topic.emphasisLines = {100};
    // The content height is 179 line steps times this factor, then adjusted by heightScale. Here
    // that is 44.75 steps before the scale, while END begins at 40.
    topic.heightFactor = 0.25;
    return topic;
}

HelpSubTopic mainSoftwareOverview() {
    HelpSubTopic topic;
    topic.subPage = 1;
    topic.suffix = QStringLiteral(" ・［ ソフトウェアの概要と仕様  ］");
    // The 147 captions fill indexes 0 to 146 and END takes 147, which leaves 32 of the 180 slots
    // empty. Up to 32 captions can be added before the text reaches the limit of 179; beyond that
    // the excess is cut off without an error.
    topic.lines = {
        QString(),
        QStringLiteral("★★★　ソフトウェアの概要と仕様　★★★"),  // 1
        QString(),
        QString(),
        QStringLiteral("【 本ソフトウェアの概要と仕様 】"),  // 4
        QString(),
        QStringLiteral(
            "　歩行テストでパルスオキシメータから得られる SpO2 と脈拍数の値は、呼吸器疾患の患者の"),
        QStringLiteral("　状態の把握に役立つことが、様々な報告で示されています。"),
        QStringLiteral(
            "　本ソフトウェアは、世界的な合意がある米国胸部学会の声明の６分間歩行試験（6MWT）の"),
        QStringLiteral("　基本に基づいた専用ツールです。独自の解析アルゴリズムでオキシメータのデー"
                       "タをPCに取り込み、"),
        QStringLiteral("　データ評価のトレンドグラフ、データ管理、報告書の作成を効率化します。"),
        QString(),
        QString(),
        QString(),
        QString(),
        QStringLiteral("【 3方法による 歩行データテストグラフの作成 】"),  // 15
        QString(),
        QStringLiteral(" 1) Bluetooth通信によるリアルタイムデータ受信　"),  // 17
        QStringLiteral("　　Bluetooth 付きのオキシメータから SpO2 "
                       "と脈拍数のリアルタイムデータを受信し、検査終了時に保存します。"),
        QStringLiteral("　　事前に設定したパラメータの詳細な条件で歩行テストを行います。"),
        QStringLiteral("　　リアルタイム測定の警告は、患者のリスク管理に役立ちます。"),
        QStringLiteral(" "),
        QStringLiteral(" 2) RT_キャプチャによる歩行データのリアルタイムで入力"),  // 22
        QStringLiteral("　　RTキャプチャは、検査中に患者の歩行データをPC画面でリアルタイムに入力す"
                       "るツールです。"),
        QStringLiteral("　　検査後、専用ケーブルでオキシメータからダウンロードしたデータと重ね、歩"
                       "行テストデータの"),
        QStringLiteral(
            "　　報告書を自動作成します。ストップウォッチ、笛、メモ用紙、ペンは不要です。"),
        QString(),
        QStringLiteral(" 3) パルスオキシメータのメモリからダウンロード"),  // 27
        QStringLiteral(
            "　　検査後、専用ケーブルで測定データをダウンロードし、歩行テストグラフを作成します。"),
        QString(),
        QString(),
        QStringLiteral("【 仕様ついて 】"),  // 31
        QString(),
        QStringLiteral("　 [ データ評価 ]"),  // 33
        QStringLiteral("　　・全ての検査のデータを保存し、検査履歴リストで管理します。"),
        QStringLiteral("　　・SpO2、脈拍数、ボルグ値（胸部・下肢部）のトレンドグラフと、全スパンの"
                       "測定データの再表示"),
        QStringLiteral("　　・同じ患者の過去の複数の検査とのトレンドグラフによる比較"),
        QStringLiteral(
            "　　・歩行中の SpO2、脈拍数、ボルグ値（最大値、最小値等）のリアルタイム表示"),
        QStringLiteral(
            "　　・SpO2 "
            "と脈拍数の安静回復時間マーカー（歩行開始から測定終了まで、又は測定延長で終了後も）"),
        QStringLiteral(
            "　　・作成済みの歩行グラフで、回復時間が歩行テスト時間内に収まらない場合は、"),
        QStringLiteral("　　　「全測定スパン表示ボタン」で表示します。"),
        QStringLiteral("　　・歩行開始・終了、コメント、中断、休憩の時刻"),
        QStringLiteral("　　・歩行距離からの達成率と、基準歩行距離、時速・分速"),
        QStringLiteral("　　・過去の複数の検査の「安静回復時間」「回復・歩行相関」「ラップタイム」"
                       "「目標心拍数」"),
        QStringLiteral("　　　「ラップタイム・速度」と、時速・分速のトレンドグラフ"),
        QString(),
        QStringLiteral("　［ データ入力 ］"),  // 46
        QStringLiteral("　　・患者登録（ID、名前、性別、生年月日、身長、体重、BMI、診療科名、担当医"
                       "師、理学療法士）"),
        QStringLiteral("　　・事前に作成する測定予定患者のリスト"),
        QStringLiteral("　　・ユーザーが名前を付ける20の入力項目（数値又は文字）"),
        QStringLiteral("　　・血圧、酸素流量、MRC、GOLD、歩行距離、血液ガスの値"),
        QStringLiteral("　　・歩行テスト中の休憩の開始時刻と合計時間（10件）"),
        QStringLiteral("　　・歩行テスト中のコメント（登録文字列から選択）"),
        QStringLiteral(
            "　　・歩行テスト中のラップタイム（30件、ボタンによる手動又は Bluetooth による自動）"),
        QStringLiteral("　　・歩行テスト中のボルグ値（胸部・下肢部の同時又は個別、歩行テスト時間内"
                       "の任意の位置）"),
        QStringLiteral("　　・使用するオキシメータの設定（各通信設定）"),
        QString(),
        QStringLiteral("　 [ 設定パラメータ項目 ]"),  // 57
        QStringLiteral("  　■安静・歩行 時間"),
        QStringLiteral("      ・歩行前安静、歩行、歩行後安静の時間（各 1 ～ 20分、1分単位）"),
        QStringLiteral("      "
                       "・歩行開始モード：歩行開始前の待機あり・待機なし、待機は歩行開始時又は任意"
                       "の時の２種類"),
        QStringLiteral("        （歩行開始のやり直し機能）"),
        QStringLiteral("      ・安静時計測の ON/OFF"),
        QStringLiteral("      ・歩行テスト終了時の自動停止の ON/OFF"),
        QStringLiteral("      ・回復マーカーが見つかるまで測定を自動延長し、その後停止"),
        QStringLiteral("    ■安静時基準値"),
        QStringLiteral("      ・歩行開始前の安静時間内の SpO2 "
                       "と脈拍数の基準値を、開始前の最後の１分間の平均、"),
        QStringLiteral(
            "        開始前の安静全体の平均、又は SpO2 の最大値と脈拍数の最小値から取得"),
        QStringLiteral("    ■ラップタイム"),
        QStringLiteral("      ・ラップタイム計測の ON/OFF と自動スタート"),
        QStringLiteral("      "
                       "・一周の距離、標準ラップタイム（男性・女性）、標準歩行距離の上下限（男性・"
                       "女性）、標準時速・分速（男性・女性）"),
        QStringLiteral("    ■基準歩行距離計算式"),
        QStringLiteral("      ・基準歩行距離計算式の選択（計算式Ⅰ又はⅡ）と、独自の計算式の作成"),
        QStringLiteral("    ■アラーム音・音量設定"),
        QStringLiteral("      ・パルス音、アラームⅠ、アラームⅡ、その他 8種類の音"),
        QStringLiteral("    ■上下限値・表示ON/OFF"),
        QStringLiteral(
            "      ・グラフの表示 "
            "ON/OFF：SpO2・脈拍数の安静回復時間マーカー、SpO2・脈拍数の安静回復基準値ライン、"),
        QStringLiteral("        胸部・下肢部の修正ボルグ値、基準歩行距離、コメントマーク、"),
        QStringLiteral("        検査前の案内文、歩行中の声掛け文字"),
        QStringLiteral("      ・グラフの上下限値とスケール："),
        QStringLiteral("        SpO2・脈拍数の上限値・下限値、SpO2・脈拍数の標準スケール値"),
        QStringLiteral("    ■選択文字列"),
        QStringLiteral("      "
                       "・診療科、担当医師、診断名、歩行中声掛け文字列Ⅰ・Ⅱ、理学療法士、歩行中コメ"
                       "ントの選択リストの作成"),
        QStringLiteral("    ■報告書・施設名"),
        QStringLiteral("      ・報告書のタイトル（8種類）"),
        QStringLiteral("    ■フリー検査項目名"),
        QStringLiteral("      ・20の検査項目名（20バイト、全角・半角文字）"),
        QStringLiteral("      "
                       "・データは数値（半角10バイト）又は文字（10バイト、全角・半角）で、検査デー"
                       "タ画面で入力"),
        QStringLiteral("    ■画面サイズ"),
        QStringLiteral(
            "      ・Main Menu 画面、歩行データ画面、RTキャプチャ画面の最大表示又は標準表示"),
        QStringLiteral("    ■修正ボルグスケール"),
        QStringLiteral("      ・スケールの最大値：10 又は 20"),
        QStringLiteral("      ・胸部修正ボルグ入力の ON/OFF と、入力時のチャイム回数"),
        QStringLiteral("      ・下肢部修正ボルグ入力の ON/OFF と、入力時のチャイム回数"),
        QStringLiteral("      ・入力ポイント："),
        QStringLiteral("        歩行前安静、歩行テスト、歩行後安静の１分ごとの ON/OFF"),
        QStringLiteral("      ・ボルグスケール値の文字列表："),
        QStringLiteral("        0 ～ 10 の各ボルグスケール値に任意の文字列を設定"),
        QStringLiteral("      ・自動ポップアップ："),
        QStringLiteral("        ボルグ値の入力時に、文字列表を拡大して表示"),
        QStringLiteral("    ■SAS設定値"),
        QStringLiteral("      ・各設定条件の選択"),
        QStringLiteral("    ■歩行テストデータ取込"),
        QStringLiteral("      ・検査の再作成時に、既存の歩行テストデータのどれを取り込むかの選択"),
        QStringLiteral("    ■Bluetooth 通信"),
        QStringLiteral("      ・Bluetooth 通信の ON/OFF"),
        QStringLiteral(
            "      ・アラーム音待機、受信異常待機、データ表示間隔、データ通信間隔の値（全て秒）"),
        QStringLiteral("      ・ペアリングと通信確認："),
        QStringLiteral("        シングル接続のペアリング（Bluetooth 機器１台の検索・登録）"),
        QStringLiteral("        マルチ接続のペアリング（Bluetooth 機器４台の検索・登録）"),
        QStringLiteral("        通信確認と接続データ（ASCIIデータ、Continua）の表示"),
        QStringLiteral("        ATコマンドによる Bluetooth ドングルの制御"),
        QString(),
        QString(),
        QString(),
        QStringLiteral("　  [ データ管理 ]"),  // 115
        QStringLiteral("　　・全ての測定データと患者情報の保存"),
        QStringLiteral("　　・歩行テストを中断した時点までのデータの保存"),
        QStringLiteral("　　・測定日、患者名、測定時刻等による検索"),
        QStringLiteral("　　・登録済み検査のリストでの患者名の変更"),
        QStringLiteral("　　・任意の患者のデータの他メディアへの転送と、その読み込み・表示"),
        QString(),
        QString(),
        QString(),
        QStringLiteral("【 その他  】"),  // 124
        QString(),
        QStringLiteral("　  [ 梱包品 ]"),  // 126
        QStringLiteral("　　・ソースコード一式（scripts/run でビルドと起動、scripts/test で試験）"),
        QStringLiteral("　　・README（起動、シリアルポート、模擬オキシメータの説明）"),
        QStringLiteral("　　・Bluetooth USBドングル"),
        QStringLiteral("　　・ダイポールアンテナ"),
        QString(),
        QStringLiteral("　  [ 準備品 ]"),  // 132
        QStringLiteral("　　・パルスオキシメータ本体"),
        QStringLiteral("　　・データダウンロードケーブル 1本（オプション）"),
        QString(),
        QStringLiteral("　  [ PC 動作条件 ]"),  // 136
        QStringLiteral("　　・プロセッサ：Core i3 以上"),
        QStringLiteral("　　・実装メモリ：4MB 以上"),
        QStringLiteral("　　・HDドライブ：500MB 以上"),
        QStringLiteral("　　・VIDEO Bord：XGA（1024 × 768）以上"),
        QStringLiteral("　　・Interface：USBポート 2個以上"),
        QStringLiteral("　　・対応OS：Linux（Debian 12、Qt 6）、日本語フォント（IPA フォント）"),
        QString(),
        QString(),
        QString(),
        QString(),
    };
    // Holds the main title and the four top-level sections in heavy brackets. The trailing numbers
    // beside the captions match these entries, and both have to be renumbered when a line is
    // inserted above them.
    topic.titleLines = {1, 4, 15, 31, 124};
    // Second-level headings: 17, 22 and 27 are the three ways of obtaining data, the others the
    // square-bracketed groups. The square-bulleted parameter names, such as the one at 58, are in
    // neither list and so appear as body text.
    topic.emphasisLines = {17, 22, 27, 33, 46, 57, 115, 126, 132, 136};
    // Needs to be far larger than in the sibling texts because the height is not derived from the
    // number of captions. It yields about 152.2 line steps before heightScale, and END starts at
    // 148; the factor 0.25 of the first text would give only 44.75.
    topic.heightFactor = 0.85;
    return topic;
}

// Builds the outline of RT capture: the records a test with a memory-type oximeter needs, what the
// tool does about them, and the list of data it saves. It has 50 captions, so END is written at
// index 50.
HelpSubTopic mainRtCapture() {
    HelpSubTopic topic;
    // Distinct from the numbers 0, 1 and 3 used by the other builders; a repeated number would
    // leave the later sub-topic unreachable through the lookup.
    topic.subPage = 2;
    topic.suffix = QStringLiteral(" ・［ RTキャプチャの概要  ］");
    // A literal continued on a second source line is still one caption. The entry at index 6 is
    // written that way, so counting source lines instead of entries would give wrong indexes for
    // the lists below.
    topic.lines = {
        QString(),
        QStringLiteral("★★★　RTキャプチャの概要　★★★"),  // 1
        QString(),
        QString(),
        QStringLiteral("【 RTキャプチャの概要 】"),  // 4
        QString(),
        QStringLiteral("　メモリにデータを記録するオキシメータで６分間歩行テストを行うには、オキシ"
                       "メータのメモリデータの他に、"),
        QStringLiteral("　測定開始・安静・歩行開始・終了の時刻、歩行中のボルグ値、休止の時刻と時間"
                       "、毎分の患者への声掛け、"),
        QStringLiteral("　患者の状態のメモ、ラップタイム、患者データの記録と保管が必要です。"),
        QStringLiteral("　これまでは、メモリデータをPCソフトウェアにダウンロードした後、これらの記"
                       "録を手入力して"),
        QStringLiteral("　歩行テストグラフを作成する方法が基本でした。"),
        QString(),
        QString(),
        QString(),
        QStringLiteral(" [ RT_キャプチャは ]"),  // 14
        QStringLiteral(
            "　　RTキャプチャは、オキシメータ以外の患者の歩行データを、検査中にリアルタイムで"),
        QStringLiteral("　　PC画面に入力するツールです。"),
        QString(),
        QStringLiteral(" [ RT_キャプチャは ]"),  // 18
        QStringLiteral("　　・画面に歩行の経過をグラフで時系列に表示します。"),
        QStringLiteral(
            "　　・患者向けの声掛け文字の表示で、全ての患者に同じ高い品質の指示を行えます。"),
        QStringLiteral(
            "　　・チャイム等で入力項目を知らせ、必要な情報をマウスでグラフ上に入力します。"),
        QString(),
        QStringLiteral(" [ RT_キャプチャは ]"),  // 23
        QStringLiteral(
            "　　PCの時計で検査を行います。オキシメータとの時間差が事前に分かっていれば、"),
        QStringLiteral(
            "　　グラフ作成時にオキシメータからダウンロードしたデータの時刻を自動で補正します。"),
        QString(),
        QStringLiteral(" [ RT_キャプチャは ]"),  // 27
        QStringLiteral("　　・歩行テストグラフを全自動で作成します。"),
        QStringLiteral("　　・最初に、RTキャプチャで作成した患者歩行データファイルを選択します。"),
        QStringLiteral("　　・次にオキシメータの測定データを選択すると、両方をグラフ上に展開し、"),
        QStringLiteral("　　　歩行テストグラフを自動作成します。"),
        QString(),
        QStringLiteral(" [ RT_キャプチャは ]"),  // 33
        QStringLiteral("　　メモリにデータを記録するオキシメータで、複数の時計、ストップウォッチ、"
                       "笛、カウンター、"),
        QStringLiteral(
            "　　メモ用紙、ペンを使わずに、簡単で誤りのない６分間歩行テストを行えます。"),
        QString(),
        QString(),
        QStringLiteral("【 RT_キャプチャで保存されるデータ一覧 】"),  // 38
        QStringLiteral("　　・歩行前安静、歩行開始、中断、歩行終了等の時刻と時間"),
        QStringLiteral("　　・検査中のボルグ値"),
        QStringLiteral("　　・歩行中の休憩の時刻と時間"),
        QStringLiteral("　　・歩行中のラップタイム（歩行距離、分速、時速）"),
        QStringLiteral("　　・患者の状態のメモとコメント"),
        QStringLiteral(
            "　　・患者情報（名前、ID、性別、生年月日、身長、体重、酸素使用、歩行距離）"),
        QStringLiteral("　　・スタッフ情報（担当理学療法士、担当医師、診療科）"),
        QStringLiteral("  "),
        QString(),
        QString(),
        QString(),
    };
    // The title, the introduction heading and the heading of the saved data list at 38. Items
    // under the last one start at 39 and take the body style.
    topic.titleLines = {1, 4, 38};
    // The five lines share the same caption text, so only their position tells them apart.
    // Searching for the caption to find an index would hit 14 each time; the numbers beside the
    // entries are the practical guide.
    topic.emphasisLines = {14, 18, 23, 27, 33};
    // Gives 53.7 line steps before heightScale, with END starting at 51, so only a few more
    // captions fit within that measure.
    topic.heightFactor = 0.3;
    return topic;
}

// Builds the outline of real-time measurement, from the drawbacks of downloading after a test to
// the benefits of live reception and the recommended equipment. With 29 captions it is the
// shortest of the four texts.
HelpSubTopic mainRealTime() {
    HelpSubTopic topic;
    topic.subPage = 3;
    topic.suffix = QStringLiteral(" ・［ リアルタイム測定の概要  ］");
    topic.lines = {
        QString(),
        QStringLiteral("★★★　リアルタイム測定の概要　★★★"),  // 1
        QString(),
        QString(),
        QStringLiteral("【 リアルタイム測定の概要 】"),  // 4
        QString(),
        QStringLiteral("　歩行テストでは、オキシメータの結果は他の歩行データと共に使用する必須の項"
                       "目の一つです。"),
        QStringLiteral("　メモリにデータを記録するオキシメータでは、検査後に専用ケーブルでデータを"
                       "ダウンロードし、"),
        QStringLiteral("　全スパングラフを表示して初めてトレンドが分かりました。そのため、SpO2 "
                       "や脈拍数が上下限値を"),
        QStringLiteral("　超えた危険な値で検査が行われていたことが後から判明することもあり、"),
        QStringLiteral("　患者のリスク管理が適切に行われないことが少なくありませんでした。"),
        QStringLiteral(
            "　Bluetooth "
            "によるリアルタイム受信は、これらの問題を解消します。毎秒送信されるデータから、"),
        QStringLiteral(
            "　PCソフトウェアが表示する値と警告音により、患者の状態をリアルタイムで把握でき、"),
        QStringLiteral("　患者のリスク管理が可能になります。"),
        QStringLiteral(
            "　検査中にPCで入力した歩行データと共に、検査後に歩行テストの結果を自動作成します。"),
        QStringLiteral("　リアルタイム歩行テストは、時計、ストップウォッチ、笛、カウンター、メモ用"
                       "紙、ペンが不要で、"),
        QStringLiteral("　患者のリスク管理と検査の迅速な運用を実現します。"),
        QString(),
        QString(),
        QString(),
        QStringLiteral("【 推奨機器 】 "),  // 20
        QStringLiteral(" "),
        QStringLiteral("　　パルスオキシメータ：ノーニン社　リストックス2  モデル3150"),
        QStringLiteral("　　Bluetooth 機器：SENA社 SD1000U USBドングル"),
        QStringLiteral("　　オプション：ラップタイム自動計測"),
        QString(),
        QString(),
        QString(),
        QString(),
    };
    topic.titleLines = {1, 4, 20};
    // As there are just 29 captions, 100 falls in the empty slots after END and has no visible
    // effect on the text. The equipment and prose lines therefore stay in the ordinary body style.
    topic.emphasisLines = {100};
    // Works out at 35.8 line steps before heightScale, against 30 for the top of END at index 29.
    topic.heightFactor = 0.2;
    return topic;
}

}  // namespace

// Hands out a shared, read-only page that lives until the program ends. Callers must not delete
// it, and pointers to its sub-topics remain usable because the page is const and its list is not
// rebuilt.
const HelpPage& pageMain() {
    // Static initialization runs once, on the first call, and the language makes concurrent first
    // callers wait for it to finish. Building inside the lambda lets the page be filled step by
    // step and still be const afterwards.
    static const HelpPage page = [] {
        HelpPage built;
        // List order matches the numbers 0 to 3 for readability, but selection depends on each
        // subPage value. A new builder has to be added here, with an unused number, before its
        // text can be found.
        built.subTopics = {mainUse(), mainSoftwareOverview(), mainRtCapture(), mainRealTime()};
        return built;
    }();
    return page;
}

}  // namespace help
