#include "help/HelpPages.h"

#include "help/HelpPage.h"

#include <QString>

namespace help {

namespace {

HelpSubTopic warningWindowsTopic() {
    HelpSubTopic t;
    t.subPage = 0;
    t.suffix = QStringLiteral(" ・［  警告ウインドウ と 対応 ］");
    // One help line a source line, each caption whole.
    // clang-format off
    t.lines = {
        QString(),
        QStringLiteral("★★★　警告ウインドウ と 対応　★★★"),
        QString(),
        QString(),
        QStringLiteral("◆ペディオン ：ｳｲﾝﾄﾞｳ"),
        QStringLiteral("　＜実行時エラー 429：＞"),
        QStringLiteral("　＜コンポーネントはオブジェクトを作成できません。＞"),
        QString(),
        QStringLiteral("  本ソフトウェアのインストール終了時に実行するライブラリ登録が正しく行われなかった場合に表示されます。"),
        QStringLiteral("　       "),
        QStringLiteral("　対応："),
        QStringLiteral("　ライブラリ登録を再実行します。"),
        QString(),
        QStringLiteral("  方法：インストール用USBメモリの フォルダ インストーラ ⇒ フォルダ ETC ⇒ フォルダ REGASM_実行 を開きます。"),
        QStringLiteral("  　　　フォルダ内の2つのライブラリ登録ツールのいずれかを『ダブルClick』で実行します。"),
        QStringLiteral("　"),
        QStringLiteral("  ※ Windows Vista,7,8,8.1.10 の場合は ファイルをマウスの右『Click』して「管理者として実行」から実行します。"),
        QStringLiteral(" 　　(フォルダ ETC ⇒ フォルダ お読みください　⇒  Readme1.txt を参照下さい)"),
        QString(),
        QString(),
        QString(),
        QString(),
        QString(),
        QString(),
        QString(),
        QString(),
        QString(),
        QString(),
        QString(),
        QString(),
        QString(),
        QString(),
        QString(),
        QString(),
        QStringLiteral("◆ComPort番号 ：ｳｲﾝﾄﾞｳ"),
        QStringLiteral("　＜機器No_××　ComPort番号×× は既に使用済み又は存在しない番号です。＞"),
        QStringLiteral("  ＜USBドングルまたはケーブル接続を確認の上、正しいComPort番号を設定して下さい。＞"),
        QStringLiteral("  "),
        QStringLiteral("  ComPort番号に存在しない、または使用中の番号を設定しようとしています。"),
        QStringLiteral("  "),
        QStringLiteral("　対応："),
        QStringLiteral("  1)［接続ComPort一覧］ボタン をクリックして表示するComPort番号が、選択した 機器Noボタン列 のComPort番号と"),
        QStringLiteral(" 　　一致していることを確認下さい。"),
        QStringLiteral("　2) USBドングルが正しくPCに装着されていることを確認下さい。"),
        QString(),
        QStringLiteral("  3) PCのデバイスマネージャを開き、設定されたCom番号を下記の順で確認します。"),
        QStringLiteral("　 　コントロールパネル ⇒ システム ⇒ ハードウエア ⇒ デバイスマネージャ の ポート（COMとLPT）を『Click』"),
        QStringLiteral("　 　します。ドライバーが正しく設定されている場合は USB Sirial Poet(Com 番号)が表示されます。"),
        QStringLiteral(" 　  確認のため、USBドングル（専用ケーブル）をPCのUSBポートから一度抜きます。その時に　USB Sirial Poet(Com 番号)"),
        QStringLiteral("　　 の表示が消えて 再度USBドングル（専用ケーブル）をPCのUSBポートに挿入した時に 表示されることで正しく設定されて"),
        QStringLiteral("　　 いることがわかります。　\""),
        QStringLiteral("　 ※ USBドングル（専用ケーブル）のComPort番号はPCのUSBポートにより異なる場合があります。"),
        QString(),
        QStringLiteral("◆ComPort番号 ：ｳｲﾝﾄﾞｳ"),
        QStringLiteral("　＜機器No_×× ComPort番号×× は通信不能です。＞"),
        QStringLiteral("  ＜接続機器、通信ケーブル 及び通信設定を確認して下さい。＞"),
        QStringLiteral("  "),
        QStringLiteral("  USBドングルまたはケーブルが接続されていない、または正しく接続されていない時に表示されます。"),
        QStringLiteral(" "),
        QStringLiteral("  対応："),
        QStringLiteral("  PC、USBドングル、専用ケーブル、パルスオキシメータの接続を確認します。"),
        QStringLiteral(" "),
        QStringLiteral(" "),
        QStringLiteral("◆パルスオキシメータからデータを正しくダウンロードできないケースとして（専用ケーブル使用時）"),
        QStringLiteral(" "),
        QStringLiteral("  ダウンロード待機中のまま、表示が変わらず点滅を繰り返す。"),
        QStringLiteral("  プログレスバーは進行するが、完了時にデータファイルがリストに表示されない。"),
        QString(),
        QStringLiteral("  対応："),
        QStringLiteral("  1) 通信設定の データビット、ストップビット、パリティ、ボーレート が正しくない可能性があります。"),
        QStringLiteral("     使用機器の通信設定を確認下さい。"),
        QStringLiteral("  2) メモリデータがクリアされ、転送データがない場合が考えられます。数分の測定を行い、再度ダウンロード"),
        QStringLiteral("     を実行して下さい。"),
        QStringLiteral(" "),
        QStringLiteral(" "),
        QStringLiteral(" "),
        QStringLiteral(" "),
    };
    // clang-format on
    t.titleLines = {1, 4, 5, 6, 34, 35, 36, 53, 54, 55, 63};
    t.emphasisLines = {8, 10, 11, 38, 40, 57, 59, 65, 66, 68};
    t.heightFactor = 0.45;
    return t;
}

}  // namespace

const HelpPage& pageWarning() {
    static const HelpPage page = [] {
        HelpPage p;
        p.subTopics = {warningWindowsTopic()};
        return p;
    }();
    return page;
}

}  // namespace help
