/*
 * Supplies the Bluetooth help text as three sub-topics: single connection, multi connection and
 * communication check. Each builder fills its captions first, then the index lists that style them
 * by position and the factors that size the scrolled content. The accessor gathers the three into
 * one page on its first call and returns that same page from then on. A sub-topic is chosen by its
 * subPage number, so those numbers must stay distinct within the page.
 */
#include "help/HelpPages.h"

#include "help/HelpPage.h"

#include <QString>

namespace help {

namespace {

// Builds the single connection text: an introduction, the route to the pairing screen, the
// controls on it, and the numbered pairing steps with a checklist. The 59 captions occupy indexes
// 0 to 58, and layout adds END at 59.
HelpSubTopic f17SingleTopic() {
    HelpSubTopic t;
    // This number is the lookup key for the sub-topic; its place in the page's list does not
    // select it.
    t.subPage = 0;
    t.suffix = QStringLiteral(" ・［ シングル接続 ］");
    // One help line a source line, each caption whole.
    // clang-format off
    t.lines = {
        QString(),
        QStringLiteral("★★★     シングル接続　     ★★★"),
        QString(),
        QStringLiteral("PCに装着したBluetoothドングルと、Bluetooth搭載パルスオキシメータとのデータ通信を設定します。"),
        QStringLiteral("シングル接続は一般的に行われるペアリング接続で、PCのドングルをマスター、パルスオキシメータを"),
        QStringLiteral("スレーブとして SpO2/PR データを受信します。"),
        QString(),
        QString(),
        QStringLiteral("測定パラメータ変更ボタン → Bloutooth 通信タブ → ペアリング・通信確認 、ペアリングボタン の『 Click 』で"),
        QStringLiteral("ペアリング・通信確 認画面が表示されます"),
        QString(),
        QStringLiteral("［　ペアリング ：タブ　］"),
        QStringLiteral("  シングル接続タブを選択します。"),
        QString(),
        QStringLiteral("●シングル接続 ：タブﾞ"),
        QStringLiteral("  PCのBluetoothドングルをマスター、パルスオキシメータをスレーブに設定します。"),
        QString(),
        QStringLiteral("■機器リスト：リスト"),
        QStringLiteral("  近辺の接続待機中のBluetooth機器を表示します。"),
        QString(),
        QStringLiteral("■検 索 :ボタン"),
        QStringLiteral("  近辺の接続待機中で接続可能なBluetooth機器を機器リストに表示します。"),
        QString(),
        QStringLiteral("■選択機器情報 "),
        QStringLiteral("　機器名変更： 機器リストより選択したBT機器名が表示され、機器名の変更が可能です。"),
        QStringLiteral("　アドレス　： 機器リストより選択したBT機器アドレスが表示されます。"),
        QString(),
        QStringLiteral("■ペアリング情報"),
        QStringLiteral("　機器名　： 保存ボタンにより、保存されたBT機器名が表示されます。"),
        QStringLiteral("　アドレス： 保存ボタンにより、保存されたアドレスが表示されます。"),
        QString(),
        QStringLiteral("■保 存 :ボタン"),
        QStringLiteral("　ペアリング情報を保存します。"),
        QString(),
        QStringLiteral("■戻る  :ボタン"),
        QStringLiteral("　測定パラメータ設定 画面に戻ります。"),
        QString(),
        QString(),
        QStringLiteral("【 ペアリングの開始から終了まで  】"),
        QString(),
        QStringLiteral("   1) PCにBloutoothドングルをUSBポートに、BloutoothパルスオキシメータをペアリングON状態でスタンバイします。"),
        QStringLiteral("      (PCのドングル用ドライバーの設定およびCom番号の設定は簡易マニュアルを参照下さい）"),
        QStringLiteral(" 　2) 検索ボタン の『 Click 』で接続するBloutooth機器を探します。"),
        QStringLiteral("　 3) 接続可能である機器が上部の機器リストに表示されます。(表示されない場合 ※１)"),
        QStringLiteral(" 　4) 接続する機器を『 Click 』して選択します。"),
        QStringLiteral("　 5) 下記の選択機器情報の機器名およびアドレスに機器リストから選択した機器情報が反映されます。"),
        QStringLiteral("　　　機器名はTEXT入力により任意の名前に変更が可能です。"),
        QStringLiteral("　 6) 保存ボタンの『 Click 』でペアリング情報に表示される機器名、アドレスが保存されます。"),
        QStringLiteral("　 7) 戻るボタンで終了します。"),
        QString(),
        QString(),
        QString(),
        QStringLiteral("　※１検索開始後20秒経過で再度検索のＭＳＧが表示されます。"),
        QString(),
        QStringLiteral("　　　確認事項："),
        QStringLiteral("　　　1) BloutoothパルスオキシメータがペアリングONの状態で待機している"),
        QStringLiteral("　　　2) パルスオキシメータの選択画面で、ComPorn番号が正しく設定されている（保存ボタンのONで警告がないこと）"),
        QString(),
        QString(),
    };
    // clang-format on
    t.titleLines = {1, 11, 14, 17, 20, 23, 27, 31, 34, 38};
    t.emphasisLines = {3, 4, 5};
    // Largest factor on this page because the text is the longest: 179 steps times 0.36 gives
    // about 64.4 steps before heightScale, while END starts at 60. Adding captions without raising
    // the factor uses up that margin.
    t.heightFactor = 0.36;
    return t;
}

HelpSubTopic f17MultiTopic() {
    HelpSubTopic t;
    t.subPage = 1;
    t.suffix = QStringLiteral(" ・［ マルチ接続 ］");
    // One help line a source line, each caption whole.
    // clang-format off
    t.lines = {
        QString(),
        QStringLiteral("★★★      マルチ接続　      ★★★"),
        QString(),
        QStringLiteral("マルチ接続は、BT搭載パルスオキシメータと他の目的を持ったBT機器のアドレスを登録し、同時に受信します。"),
        QStringLiteral("（他の目的を持ったBT機器例 = ラップタイムの開始、通過時の信号を出力するBT機器）"),
        QString(),
        QString(),
        QStringLiteral("測定パラメータ変更ボタン → Bloutooth 通信タブ → ペアリング・通信確認 、ペアリングボタン の『 Click 』で"),
        QStringLiteral("ペアリング・通信確 認画面が表示されます"),
        QString(),
        QStringLiteral("［　ペアリング ：タブ　］"),
        QStringLiteral("  マルチ接続のタブを選択します。"),
        QString(),
        QStringLiteral("●マルチ接続 ：タブﾞ"),
        QStringLiteral("  PCのBluetoothドングルをマスター、パルスオキシメータをスレーブに設定します。"),
        QString(),
        QStringLiteral("■機器リスト： リスト"),
        QStringLiteral("  近辺の接続待機中のBluetooth機器を表示します。"),
        QString(),
        QStringLiteral("■検 索： ﾎﾞﾀﾝ"),
        QStringLiteral("  近辺の接続待機中で接続可能なBluetooth機器を機器リストに表示します。"),
        QString(),
        QStringLiteral("■選択機器情報 "),
        QStringLiteral("　機器名変更： 機器リストより選択したBT機器名が表示され、機器名の変更が可能です。"),
        QStringLiteral("　アドレス　： 機器リストより選択したBT機器アドレスが表示されます。"),
        QString(),
        QStringLiteral("■選択機器情報の取り込み "),
        QStringLiteral("マルチ１～マルチ４の各ボタンに毎に、設定した機器名とアドレスを表示します。"),
        QString(),
        QStringLiteral("■保 存 :ボタン"),
        QStringLiteral("マルチ_1～マルチ_4 の機器情報を保存します。"),
        QString(),
        QStringLiteral("■戻る  :ボタン"),
        QStringLiteral("　測定パラメータ設定 画面に戻ります。"),
        QString(),
        QString(),
        QStringLiteral("【 選択機器情報の登録の開始から終了まで  】"),
        QStringLiteral(" "),
        QStringLiteral("   1) PCにBloutoothドングルをUSBポートに、BloutoothパルスオキシメータをペアリングON状態でスタンバイします。"),
        QStringLiteral("      (PCのドングル用ドライバーの設定およびCom番号の設定は簡易マニュアルを参照下さい）"),
        QStringLiteral(" 　2) 検索ボタン の『 Click 』で接続するBloutooth機器を探します。"),
        QStringLiteral("　 3) 接続可能である機器が上部の機器リストに表示されます。(表示されない場合は簡易マニュアルを参照下さい)"),
        QStringLiteral(" 　4) 接続する機器を『 Click 』して選択します。（ここではラップタイム通過センサ用のBloutooth機器を選択します）"),
        QStringLiteral("　 5) 下記の選択機器情報の機器名およびアドレスに機器リストから選択した機器情報が反映されます。"),
        QStringLiteral("　　　機器名はTEXT入力により任意の名前に変更が可能です。"),
        QStringLiteral("　 6) 選択機器情報の取り込み からマルチ_1 ボタンを『 Click 』して取り込みます。"),
        QStringLiteral("　 7) 次に ラップタイムの開始、通過時の信号を出力するBT機器を機器リストから選択します。"),
        QStringLiteral("　 8) 同様に選択機器情報の機器名およびアドレスに機器リストから選択した機器情報が反映されます。"),
        QStringLiteral("　 9) 選択機器情報の取り込み からマルチ_2 ボタンを『 Click 』して取り込みます。\""),
        QStringLiteral("　10) 保存ボタンの『 Click 』で選択機器情報の取り込み に表示される機器名、アドレスが保存されます。"),
        QStringLiteral("  11) 戻るボタンで終了します。"),
        QString(),
        QString(),
        QString(),
        QString(),
    };
    // clang-format on
    t.titleLines = {1, 10, 13, 16, 19, 22, 26, 29, 32, 36};
    // Only the two introductory lines are emphasised; the numbered steps from 38 to 50 appear in
    // no list and so take the body style.
    t.emphasisLines = {3, 4};
    // Gives about 60.9 line steps before heightScale; the 55 captions put END at index 55, whose
    // top is at 56 steps.
    t.heightFactor = 0.34;
    // Widens the content area but not the individual lines: for a view 10000 wide the content
    // becomes 13500, while each line's own width remains 10000.
    t.widthFactor = 1.35;
    t.line0Top = 300;
    // Unlisted lines skip the blank test and are styled as body text, so the empty separators here
    // get the view width and body colour. The same applies to the empty slots after END.
    t.styleFirst = true;
    return t;
}

// Builds the communication check text, covering the data list, receiving, the connection choice,
// AT commands and free input. Control names and their explanations alternate within the sections,
// which is why the emphasis list is long and mostly holds every other line.
HelpSubTopic f17CheckTopic() {
    HelpSubTopic t;
    // Must differ from the other two sub-topics: the search stops at the first match, so a
    // duplicate number would hide the later entry.
    t.subPage = 2;
    t.suffix = QStringLiteral(" ・［  通信確認  ］");
    // One help line a source line, each caption whole.
    // clang-format off
    t.lines = {
        QString(),
        QStringLiteral("★★★　　　 通信確認　　　　★★★"),
        QString(),
        QStringLiteral("シングル、マルチ接続でのBT機器との通信状態の確認と、ATコマンドによるBTドングルの制御を行います。"),
        QStringLiteral("また、シングル、マルチ接続で保存した機器情報を新しいBTドングルにコピーします。"),
        QString(),
        QString(),
        QStringLiteral("測定パラメータ変更ボタン → Bloutooth 通信タブ → ペアリング・通信確認 、ペアリングボタン の『 Click 』で"),
        QStringLiteral("ペアリング・通信確 認画面が表示されます"),
        QString(),
        QStringLiteral("［　通信確認 ：タブ　］"),
        QString(),
        QStringLiteral("●シングルまたはマルチ接続、近辺のBT機器の確認、BTドングルの設定状況の確認が可能です。"),
        QStringLiteral(" "),
        QString(),
        QStringLiteral("■通信データリスト： ﾘｽﾄ"),
        QStringLiteral("  シングル、マルチ接続の受信データと、ATコマンドによるBTドングルとのやり取りを表示します。"),
        QString(),
        QStringLiteral("■通信"),
        QStringLiteral("　開 始 :ボタン"),
        QStringLiteral("　　シングル、マルチ接続で接続したBT機器からのデータ受信を開始します。"),
        QStringLiteral("　切 断 :ボタン"),
        QStringLiteral("　　BT機器からのデータ受信を切断します。"),
        QString(),
        QStringLiteral("■データリスト"),
        QStringLiteral("  自動クリア："),
        QStringLiteral("　　表示した通信データがリストの最下行に達するとリストをクリアし、最上行から表示します。"),
        QStringLiteral("　連 続　   ："),
        QStringLiteral("　　通信データをクリアせずに連続して表示します。"),
        QStringLiteral("　クリアボタン："),
        QStringLiteral("　　『Click』でリストをクリアします。"),
        QString(),
        QStringLiteral("■通信接続"),
        QStringLiteral("  コンボ： BOX"),
        QStringLiteral("　　シングル または マルチM1 を選択します。設定した接続は画面の左上に表示されます。"),
        QStringLiteral("　送信 :ボタン"),
        QStringLiteral("　　コンボBOXに表示したシングル、マルチ接続に変更します。以降、変更した接続で受信します。"),
        QString(),
        QStringLiteral("■ATコマンド"),
        QStringLiteral("  コンボ： BOX"),
        QStringLiteral("　　コンボBOXからコマンドを選択します。"),
        QStringLiteral("　送信 :ボタン"),
        QStringLiteral("　　コンボBOXに表示したコマンドをBTドングルに送信し、結果を通信データリストに表示します。"),
        QStringLiteral("  ※ USBドングルのハードウエアリセットである コマンド A+TF を選択、実行する場合はパルス"),
        QStringLiteral("     オキシメータの電源をOFFにします｡ \""),
        QString(),
        QStringLiteral("■送信"),
        QStringLiteral("　入力： テキスト"),
        QStringLiteral("　　任意のコマンドまたはデータを入力します。"),
        QStringLiteral("　送信 :ボタン"),
        QStringLiteral("　　入力したコマンドまたはデータをBTドングルに送信し、結果を通信データリストに表示します。"),
        QString(),
        QString(),
        QString(),
        QString(),
    };
    // clang-format on
    t.titleLines = {1, 10, 12, 15, 18, 24, 32, 38, 46};
    t.emphasisLines = {3, 4, 19, 21, 25, 27, 29, 33, 35, 39, 41, 43, 44, 47, 49};
    // About 59.1 steps before heightScale, with the top of END at 56, so the margin is narrower
    // than in the multi connection text of equal length.
    t.heightFactor = 0.33;
    t.widthFactor = 1.35;
    t.line0Top = 300;
    // Also covers the caption at 13, which holds just a space: it is given the body style without
    // its content being examined.
    t.styleFirst = true;
    return t;
}

}  // namespace

// Returns a reference to storage that lasts until the program ends, so callers can keep it without
// owning it. The const page is shared, and nothing here rebuilds it.
const HelpPage& pageF17() {
    static const HelpPage page = [] {
        HelpPage p;
        // The three builders run inside the initializer, hence once for the page and not on each
        // request or sub-page change.
        p.subTopics = {f17SingleTopic(), f17MultiTopic(), f17CheckTopic()};
        return p;
    }();
    return page;
}

}  // namespace help
