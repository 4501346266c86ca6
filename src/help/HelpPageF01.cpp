/*
 * Supplies one help page as plain data: three builder functions each fill a HelpSubTopic, and
 * pageF01 gathers the results once into a HelpPage that lives until the program ends. A topic's
 * text is a list in which the position of a caption is its line number, and the style tables refer
 * to those positions. Text, tables and content height therefore have to change together. Nothing
 * is drawn here; callers read the finished data through a const reference.
 */
#include "help/HelpPages.h"

#include "help/HelpPage.h"

#include <QString>

namespace help {

namespace {

HelpSubTopic f01AutoPortTopic() {
    HelpSubTopic t;
    t.subPage = 0;
    t.suffix = QStringLiteral(" ・［ Com Port 番号 (自動選択）］");
    // One help line a source line, each caption whole.
    // clang-format off
    t.lines = {
        QString(),
        QStringLiteral("★★★　 Com Port 番号 (自動選択）　★★★"),
        QString(),
        QStringLiteral("ケーブル接続による機器からのデータダウンロード開始時に、Com Port 番号を自動認識します。"),
        QStringLiteral("リアルタイム通信では、PCに接続したBluetooth機器の Com Port 番号を受信開始時に自動認識します。"),
        QStringLiteral("Max10種類の異なる 機器の通信設定 が登録できます。"),
        QString(),
        QString(),
        QString(),
        QStringLiteral("●Com Port 番号 (自動選択）：タブ "),
        QStringLiteral(" 機器 No_1 ～No_10 まで個々に機器 の メーカー名、機種名、測定間隔、メモ、通信設定 が可能です。"),
        QString(),
        QString(),
        QStringLiteral("■機器 No ：ボタン"),
        QStringLiteral("　1～10の番号 を選択、以降この番号に機種名、測定間隔等、下記の全ての設定値が登録されます。"),
        QString(),
        QString(),
        QStringLiteral("■メーカー名 ：コンボﾞ"),
        QStringLiteral("　登録済みメーカー名を選択します。"),
        QString(),
        QString(),
        QStringLiteral("■機種名 ：ｺﾝﾎﾞ"),
        QStringLiteral("　登録済み機種名を選択します。"),
        QString(),
        QString(),
        QStringLiteral("■測定間隔(秒) ：ｺﾝﾎﾞ"),
        QStringLiteral("　登録済み測定間隔を選択します。"),
        QString(),
        QString(),
        QStringLiteral("■メモ ：ｺﾝﾎﾞ"),
        QStringLiteral("　登録済み機種名を選択します。"),
        QString(),
        QString(),
        QStringLiteral("■機種名 ：コンボ"),
        QStringLiteral("　30文字(全角)が入力可能です。"),
        QString(),
        QString(),
        QStringLiteral("■補正日、補正値(秒) ：ﾗﾍﾞﾙ"),
        QStringLiteral("　機器の時計を補正した補正日と補正時値(秒)を表示します。"),
        QString(),
        QString(),
        QStringLiteral("［ 通信設定 ］"),
        QStringLiteral("   機器 NoごとにコンボBOXのデータビット(8), ストップビット(1), パリティ(N), ボーレート(9600)を設定します。"),
        QStringLiteral("   ※ 通信設定の詳細は機器の取扱説明書を参照するか、機器メーカーにお問い合わせ下さい。"),
        QString(),
        QString(),
        QStringLiteral("［ リアルタイム時 受信形態 ］"),
        QStringLiteral("   リアルタイム通信(Bluetooth)時の、送信側機器の通信形態を選択します。"),
        QString(),
        QStringLiteral("   ◎コンティニュア"),
        QStringLiteral("   　コンティニュア フォーマットで受信します。"),
        QString(),
        QStringLiteral("　 ◎機種別対応"),
        QStringLiteral("　　 専用フォーマットで受信します。"),
        QString(),
        QString(),
        QStringLiteral("［ 機器の専用通信ウインドウ ］"),
        QStringLiteral("   PCと送信側機器の間で時計、日付等の変更を行う機器の専用ウインドウを表示します。"),
        QString(),
        QString(),
        QStringLiteral("［ 機器の時計補正 ］"),
        QStringLiteral("   リアルタイム通信では、歩行データのイベントの発生時刻、時計時刻をPCの時計を基準に取り込みます。"),
        QStringLiteral("   機器の時計補正は PCの時計を基準に機器の時計との差を検出して、その時間差を補正します。"),
        QString(),
        QStringLiteral(" 　  操作方法"),
        QStringLiteral(" 　  機器の時計補正 表示 をクリックすると時計補正ｳｲﾝﾄﾞｳが表示されます。　"),
        QString(),
        QStringLiteral("   　●時計補正 ：ﾀﾌﾞ "),
        QStringLiteral(" 　　  機器の時計補正 を行う手順 が表示されます。　"),
        QStringLiteral(" 　  　選択した機器 No を確認して ① ～ ③ を実行します。"),
        QStringLiteral("       やり直しは何回でもできます。 ① ～ ③ を正しく実行します。"),
        QStringLiteral(" 　  　次に ④ ～ ⑥ を実行します。［閉じる］ボタンのクリックで全ての手順をリセットします。"),
        QStringLiteral(" 　  　ダウンロード終了後に 機器の時計補正ｳｲﾝﾄﾞｳ が表示され、［はい］の選択で登録が完了します。"),
        QStringLiteral(" 　  　［いいえ］の選択では 機器の時計補正２ｳｲﾝﾄﾞｳ が表示され、［はい］か［いいえ］を選択します。"),
        QString(),
        QStringLiteral("   　●有効日数 ：ﾀﾌﾞ "),
        QStringLiteral("　  　 補正実施日からの有効日数を選択します。　コンボBOX 1～30（日）"),
        QStringLiteral(" 　  　保存 ボタン で登録を完了します。"),
        QString(),
        QString(),
        QStringLiteral("※ 機器とは：　パルスオキシメータ または Bluetooth機能搭載型パルスオキシメータ。"),
        QString(),
        QString(),
        QString(),
    };
    // clang-format on
    t.titleLines = {1, 9, 13, 17, 21, 25, 29, 33, 37, 41, 46, 56, 60};
    // Zero-based positions in the captions: 3 to 5 are the introduction and 80 the closing note on
    // what counts as a device. None of them is also in titleLines. Captions in no table, such as
    // the tabs at 67 and 75, become Body_Line.
    t.emphasisLines = {3, 4, 5, 80};
    t.heightFactor = 0.5;
    t.line0Top = 300;
    return t;
}

HelpSubTopic f01ChosenPortTopic() {
    HelpSubTopic t;
    t.subPage = 1;
    t.suffix = QStringLiteral(" ・［ Com Port 番号 (任意選択）］");
    // One help line a source line, each caption whole.
    // clang-format off
    t.lines = {
        QString(),
        QStringLiteral("★★★　 Com Port 番号 (任意選択）　★★★"),
        QString(),
        QStringLiteral("USBドングル(Bluetoothデバイス)の装着時、専用ケーブルの接続時の Com Port 番号と通信設定を登録します。"),
        QStringLiteral("Max10種類の異なる 機器の通信情報 が登録できます。"),
        QString(),
        QString(),
        QString(),
        QStringLiteral("●接続ComPort一覧 ：ボタン"),
        QStringLiteral("  PCに登録されている Com Port 番号を一覧表示します。"),
        QStringLiteral("  1) リアルタイム通信時は、通信用Bluetoothデバイス(USBドングル)をPCのUSBポートに装着します。"),
        QStringLiteral("  2) ケーブル接続時は、専用ケーブルでパルスオキシメータをPCのUSBポートに接続します。"),
        QString(),
        QString(),
        QStringLiteral("●Com Port 番号 (任意選択）：タブﾞ"),
        QStringLiteral("  機器 No_1 ～No_10まで個々に機器の Com Port番号, メーカー名, 機種名, 測定間隔, メモの通信設定が可能です。"),
        QString(),
        QStringLiteral("■機器 No：ボタン"),
        QStringLiteral("　1～10の番号 を選択、以降この番号に機種名、測定間隔等、下記の全ての設定値が登録されます。"),
        QString(),
        QStringLiteral("■Com Port番号 ：ボタン"),
        QStringLiteral("　 Com Port番号の設定方法 :"),
        QStringLiteral("   機器 No ボタン を選択します。"),
        QStringLiteral("   ［接続ComPort一覧］ボタンで［USB Serial Port (COM番号)  機器名  (/dev/ttyUSB番号)］の有無と Com番号 を確認します。"),
        QStringLiteral("   その行の (COM番号) に表示されたポート番号をコンボBOXで選択、設定します。"),
        QStringLiteral("   保存 ボタン で登録します。"),
        QStringLiteral("   Com Port番号警告ｳｲﾝﾄﾞｳ が表示された時は内容を確認し、正しい Com Port番号を再設定します。"),
        QString(),
        QStringLiteral("■メーカー名 ：コンボﾞ"),
        QStringLiteral("　登録済みメーカー名を選択します。"),
        QString(),
        QString(),
        QStringLiteral("■機種名 ：コンボﾞ"),
        QStringLiteral(" ［機種名設定］タブで登録済み機種名を選択します。"),
        QString(),
        QString(),
        QStringLiteral("■測定間隔(秒) ：コンボﾞ"),
        QStringLiteral(" ［機種名設定］タブで登録済み測定間隔を選択します。"),
        QString(),
        QString(),
        QStringLiteral("■メモ ：TEXTﾞ"),
        QStringLiteral("　任意のメモが可能です。全角15文字、半角30文字 (全角+半角 30 Byte)"),
        QString(),
        QString(),
        QStringLiteral("［ 選択機器のモード設定 ］"),
        QStringLiteral("  PCと送信側機器の間でセンサーON、時計、日付の変更等を行う専用ウインドウを表示します。(PCの日時を反映)"),
        QString(),
        QStringLiteral("［ 受信形態 ］"),
        QStringLiteral("  リアルタイム通信(Bluetooth)時の、機器メーカーの通信形態を選択します。"),
        QString(),
        QStringLiteral("［ 通信設定 ］"),
        QStringLiteral("  機器 NoごとにコンボBOXのデータビット(8), ストップビット(1), パリティ(N), ボーレート(9600)を設定します。"),
        QStringLiteral("  ※ 通信設定の詳細は機器の取扱説明書を参照するか、機器メーカーにお問い合わせ下さい。"),
        QString(),
        QStringLiteral("   ◎コンティニュア"),
        QStringLiteral("   　コンティニュア フォーマットで受信します。"),
        QStringLiteral("　 ◎機種別対応"),
        QStringLiteral("　　機器メーカーの提供する専用フォーマットで受信します。"),
        QString(),
        QStringLiteral("［ ペアリング ］"),
        QStringLiteral("  ペアリングボタンのクリックで［ペアリング・通信確認］画面を表示します。"),
        QString(),
        QStringLiteral(" 操作方法は［ヘルプリスト］ボタンからペアリング情報の設定、または［ペアリング・通信確認］"),
        QStringLiteral(" 画面のヘルプアイコンより確認下さい、"),
        QString(),
        QString(),
        QStringLiteral("●機種名設定：タブ"),
        QStringLiteral("　メーカー名、機種名 を登録します。"),
        QString(),
        QString(),
        QString(),
    };
    // clang-format on
    t.titleLines = {1, 8, 14, 66};
    t.emphasisLines = {3, 4, 17, 20, 28, 32, 36, 40, 44, 47, 50, 59};
    t.heightFactor = 0.43;
    t.line0Top = 300;
    t.lineStep = 300;
    return t;
}

// Builds sub-page 2, the shortest topic of the page, from 25 captions, 0 to 24. It leaves line0Top
// at the default 250.
HelpSubTopic f01ModelNamesTopic() {
    HelpSubTopic t;
    t.subPage = 2;
    t.suffix = QStringLiteral(" ・［  機種名設定  ］");
    // One help line a source line, each caption whole.
    // clang-format off
    t.lines = {
        QString(),
        QStringLiteral("★★★　 機種名設定　★★★"),
        QString(),
        QStringLiteral(" パルスオキシメータの選択 で使用される「メーカー名」と「機種名」 を登録します。"),
        QString(),
        QString(),
        QString(),
        QStringLiteral("●機種名設定：ﾀﾌﾞ"),
        QStringLiteral(" メーカー名、機種名の登録を行います。"),
        QString(),
        QString(),
        QString(),
        QStringLiteral("【 メーカー名  】"),
        QStringLiteral("　 Max メーカー名数 : 15"),
        QStringLiteral("　 Max 文字数：全角10文字、半角20文字（全角+半角 20 Byte）"),
        QStringLiteral("　 1メーカー名について　15 の 機種名が登録が可能"),
        QString(),
        QString(),
        QStringLiteral("【 機種名  】"),
        QStringLiteral("　 Max 機種名数 : 15"),
        QStringLiteral(" 　Max 文字数：：全角10文字、半角20文字（全角+半角 20 Byte）"),
        QString(),
        QString(),
        QString(),
        QString(),
    };
    // clang-format on
    t.titleLines = {1, 7};
    t.emphasisLines = {3, 12, 18};
    t.heightFactor = 0.16;
    return t;
}

}  // namespace

// The static is built on the first call, and C++ makes concurrent first callers wait until it is
// ready. The lambda fills only subTopics, so hidesView stays true and forcedSubPage stays -1.
const HelpPage& pageF01() {
    static const HelpPage page = [] {
        HelpPage p;
        p.subTopics = {f01AutoPortTopic(), f01ChosenPortTopic(), f01ModelNamesTopic()};
        return p;
    }();
    return page;
}

}  // namespace help
