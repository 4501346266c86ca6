#include "help/HelpPageF02Topics.h"

#include <QString>

namespace help::f02 {

// The data evaluation tabs of the main window and where the data behind them are changed.
HelpSubTopic dataEvaluationTopic() {
    // Starts from the defaults, so only the fields that differ are set below: lineStep and
    // lineHeight stay 400, heightScale and widthFactor 1.0, and styleFirst false. With styleFirst
    // false the text is written before the style pass, which lets the empty captions become
    // Blank_Line.
    HelpSubTopic topic;
    // Tells this topic from the others of the page, so the number must stay unique among them; the
    // walk-test graph topic has 1.
    topic.subPage = 0;
    topic.suffix = QStringLiteral(" ・［ データ評価 ］");
    // One caption a source line, as the help window shows it.
    // clang-format off
    topic.lines = {
        QString(),
        QStringLiteral("★★★　 データ評価　★★★"),
        QString(),
        QStringLiteral("歩行テストグラフからのデータ評価として、安静回復時間、ラップタイム、歩行距離等をグラフで表示します。"),
        QStringLiteral("同一患者の最新の歩行データに複数の過去データを重ねて表示し、歩行データの経過と比較を容易にします。"),
        QString(),
        QStringLiteral("画面下部の1段目に、選択したファイルの属性、リスト番号、ファイル名を表示します。"),
        QStringLiteral("2段目に、患者情報（名前、ID、年齢等）と測定情報（検査日、測定時間、評価時間等）を表示します。"),
        QString(),
        QString(),
        // line 10
        QString(),
        QStringLiteral("【 表示される各ボタン と タブ 】"),
        QString(),
        QStringLiteral("   ■検査履歴リスト：ボタン"),
        QStringLiteral("　   検査履歴リスト に戻ります。"),
        QString(),
        QStringLiteral("   ■歩行テストグラフ ：ボタン"),
        QStringLiteral("　   検査履歴リストから選択した測定データのグラフを表示します。"),
        QString(),
        QStringLiteral("   ■データ評価 ：ボタン"),
        // line 20
        QStringLiteral("　   検査履歴リストの項目「テストグラフ」からデータを取込んだ時に選択可能になります。"),
        QString(),
        QStringLiteral("　 ■検査データ ：ボタン"),
        QStringLiteral("　   SpO2・PR 以外の任意の検査項目のデータを入力します。"),
        QString(),
        QStringLiteral("   ■その他項目 ：ボタン"),
        QStringLiteral("     ・メインメニュー： メニュー画面に戻ります。 "),
        QStringLiteral("     ・報告書     　 ： 報告書 ｳｲﾝﾄﾞｳ を表示します。"),
        QStringLiteral("     ・ﾊﾟﾗﾒｰﾀ 設定　 ： 測定パラメータ設定 ｳｲﾝﾄﾞｳ を表示します。"),
        QStringLiteral("     ・ダウンロード　： データダウンロード ｳｲﾝﾄﾞｳ を表示します。"),
        // line 30
        QString(),
        QString(),
        QStringLiteral("【 項目別 データ評価値及びグラフを表示します 】"),
        QString(),
        QStringLiteral(" ●ラップタイム・速度  ﾀﾌﾞ:"),
        QStringLiteral(" 　 1～30 の範囲でコンボBOXからラップタイム値を入力します。（単数ファイルの選択時のみ入力が可能です)"),
        QStringLiteral(" 　 ラップタイム測定がONの場合は、リアルタイム測定中に入力された値を表示します。"),
        QStringLiteral(" 　 ラップタイム値を入力する毎に、設定した歩行距離での分速と時速を合わせて表示します。"),
        QStringLiteral(" 　"),
        QStringLiteral(" 　 ※ 歩行終了時の1周に満たないラップタイムは除外し、平均の km/h、m/min には含めません。"),
        // line 40
        QString(),
        QString(),
        QStringLiteral("    ■AUTO ：ボタン"),
        QStringLiteral("　　  オートレンジによるグラフを表示"),
        QString(),
        QStringLiteral("　  ■↑↓ ：ボタン"),
        QStringLiteral("　 　 マニュアルによるレンジを変更"),
        QString(),
        QStringLiteral("　  ■REF-ALL ：ボタン"),
        QStringLiteral("　  　最初に取込んだ歩行データを基準に、過去データを No_1 から順に表示して経過を確認できます。"),
        // line 50
        QString(),
        QStringLiteral("　  ■REF-個々 ：ボタン"),
        QStringLiteral("　  　最初に取込んだ歩行データを基準に、各過去データを1対1で並べて比較表示します。"),
        QString(),
        QStringLiteral("　  ■コメン ：ボタン"),
        QStringLiteral("　  　Max 500文字（全角）"),
        QString(),
        QStringLiteral("   ※ ［REF-ALL］、［REF-個々］ ボタンで表示した過去No.のデータは報告書に反映されます。"),
        QString(),
        QStringLiteral(" ●歩行距離 ：ﾀﾌﾞ"),
        // line 60
        QStringLiteral("   最初に取込んだ歩行データ を No1に、Max 10 の過去データ を表示します。"),
        QStringLiteral("   基準距離に対する実歩行距離の達成率、分速、時速を一覧表示します。"),
        QStringLiteral("   グラフには、標準歩行距離を示す緑色のライン、基準距離、実歩行距離を表示します。"),
        QString(),
        QStringLiteral("　  ■AUTO ：ボタン"),
        QStringLiteral("　 　 オートレンジによるグラフを表示"),
        QString(),
        QStringLiteral("　  ■↑↓ ：ボタン"),
        QStringLiteral("　    マニュアルによるレンジを変更"),
        QString(),
        // line 70
        QStringLiteral("　  ■コメント ：ボタン"),
        QStringLiteral("　    Max 500文字（全角）"),
        QString(),
        QString(),
        QStringLiteral(" ●安静回復時間：ﾀﾌﾞ"),
        QStringLiteral("   最初に取込んだ歩行データ を No1に、Max 10 の過去データ を表示します。"),
        QStringLiteral("   歩行後の安静時間を示す緑色のラインと、SpO2・PR の回復時間を比較できます。"),
        QString(),
        QStringLiteral(" 　 ■AUTO ：ボタン"),
        QStringLiteral(" 　　 オートレンジによるグラフを表示"),
        // line 80
        QString(),
        QStringLiteral(" 　 ■↑↓ ：ボタン"),
        QStringLiteral("   　 マニュアルによるレンジを変更"),
        QString(),
        QStringLiteral("　  ■コメント ：ボタン"),
        QStringLiteral("　  　Max 500文字（全角）"),
        QString(),
        QString(),
        QStringLiteral(" ●回復・歩行 相関：ﾀﾌﾞ"),
        QStringLiteral("   最初に取込んだ歩行データ を No1に、Max 10 の過去データ を表示します。"),
        // line 90
        QStringLiteral("   緑色のゾーン内に表示された歩行距離、SpO2・PR の回復時間は、それぞれの基準範囲内にあります。"),
        QString(),
        QStringLiteral("　  ■AUTO ：ボタン"),
        QStringLiteral("　  　オートレンジによるグラフを表示"),
        QString(),
        QStringLiteral("  　■↑↓ ：ボタン"),
        QStringLiteral("    　マニュアルによるレンジを変更"),
        QString(),
        QStringLiteral("　  ■コメント ：ボタン"),
        QStringLiteral("　  　Max 500文字（全角）"),
        // line 100
        QString(),
        QString(),
        QStringLiteral(" ●過去データ比較：タブﾞ"),
        QStringLiteral("   検査履歴リストから選択したデータファイルと ID 及び 名前が一致する過去データファイルを"),
        QStringLiteral("   降順のソートでリスト表示し、選択したファイルを基準としてリストから任意に選択した過去ファイルを"),
        QStringLiteral("   重ねて表示します。単数ファイルとの比較、または複数ファイルとの比較を選択できます。"),
        QStringLiteral("   複数ファイル選択では最大10までの過去のデータとの比較を行います。"),
        QStringLiteral("   マウスカーソルの移動で表示する過去データの SpO2、PR、時刻は、最後に選択したデータファイルの値です。"),
        QStringLiteral("   ※ 歩行中止マーカーがあり、以降のデータを歩行後安静時間として表示する測定ファイルは比較の対象外です。"),
        QString(),
        // line 110
        QStringLiteral(" ●目標心拍数：ﾀﾌﾞ"),
        QStringLiteral("   運動強度について："),
        QStringLiteral("   運動療法では、自分に合った運動量（強さ）で運動することが大切です。"),
        QStringLiteral("   この強さのことを「運動強度」といいます。"),
        QStringLiteral("   適した強さを知る方法の一つに脈拍から判断する方法があり、自分の運動の限界となる強さ"),
        QStringLiteral("   を100％とすると、一般的に運動療法に適しているのは、50～60％の強度が適度な数値といわれています。"),
        QString(),
        QStringLiteral("   脈拍から運動強度を判断する方法： "),
        QStringLiteral("　 まず、運動をしてから、脈拍を 15秒間数えます。そしてその数を 4倍して、1分間の脈拍数を算出します。"),
        QStringLiteral("   下記の計算式と運動後の自分の1分間の脈拍数を比べて、運動強度が適切かどうかを判断します。"),
        // line 120
        QString(),
        QStringLiteral("   1分間の脈拍数 ＝ 128 － 年齢 ÷ 2 "),
        QString(),
        QStringLiteral("   例として、年齢が50歳の人ではまず、自分の年齢を 2で割り「50÷2＝25」になります。"),
        QStringLiteral("　 算出された 25を 128から引きます。「128－25＝103」ですので、50歳の人の場合は運動後の1分間の脈拍数が"),
        QStringLiteral("  「103」ぐらいが適切な運動量となります。　"),
        QStringLiteral("   運動後の15秒間の脈拍数が「30」だったとすると、4倍して「30×4＝120」ですので、1分間の脈拍数が「120」"),
        QStringLiteral("   となります。これだと、「103」より少し多いので、運動強度を少し下げた方がよい、ということになります。"),
        QString(),
        QStringLiteral("   ※ 上記は運動強度を示す一つの計算式です。"),
        // line 130
        QString(),
        QString(),
        QString(),
        QStringLiteral("※　体重、身長、年齢、歩行距離、回復時間等の患者データを変更した場合、評価グラフ等には"),
        QStringLiteral("    データを保存した後に反映されます。"),
        QString(),
        QStringLiteral("※　患者情報の変更と保存"),
        QStringLiteral("    ・検査履歴リスト ボタンから［患者情報変更］ボタンで表示する［患者情報変更画面］より患者情報を入力後、"),
        QStringLiteral("　　　　　　　　　　　　　     ［変更］ボタンを実行します。"),
        QStringLiteral("    ・検査データ 　　ボタンから 歩行距離 及び その他項目よりデータを入力後、［保存］ボタンを実行します。"),
        // line 140
        QString(),
        QStringLiteral("※　標準ラップタイム、歩行一周距離、標準歩行距離、標準時速、標準分速 は パラメータ設定 の"),
        QStringLiteral("    ［ラップタイム］タブ で変更します。"),
        QString(),
        QStringLiteral("※　基準歩行距離の計算式 は ［パラメータ設定画面］ の［基準歩行距離計算式］タブ で変更します。"),
        QString(),
        QString(),
        QString(),
        QString(),
    };
    // clang-format on
    topic.titleLines = {1, 11, 34, 59, 74, 88, 102, 110};
    topic.emphasisLines = {3, 4, 6, 7, 133, 134, 136, 137, 138, 139, 141, 142, 144};
    topic.heightFactor = 0.85;
    topic.line0Top = 300;
    return topic;
}

}  // namespace help::f02
