/*
 * Builds the troubleshooting help page as plain data and hands out one shared copy of it.
 * warningWindowsTopic fills a single HelpSubTopic: the text lines first, then two lists of line
 * numbers that pick out which of those lines are titles and which are emphasised. pageWarning
 * wraps that topic in a HelpPage on the first call and returns the same object afterwards. The
 * number lists depend on the order and count of the text lines, so text and lists have to be
 * edited together.
 */
#include "help/HelpPages.h"

#include "help/HelpPage.h"

#include <QString>

namespace help {

namespace {

// Returns a fresh topic by value. Blank entries and entries holding only spaces are lines like the
// others: they make the vertical gaps and they count in the numbering used by titleLines and
// emphasisLines. The text falls into blocks, each opened by a ◆ heading, in most cases followed by
// an explanation and a 対応 part with the remedy.
HelpSubTopic warningWindowsTopic() {
    HelpSubTopic t;
    // This is the page's one sub-topic, so its number 0 is also its position in the subTopics list
    // that pageWarning builds.
    t.subPage = 0;
    t.suffix = QStringLiteral(" ・［  警告ウインドウ と 対応 ］");
    // One help line a source line, each caption whole.
    // clang-format off
    t.lines = {
        QString(),
        QStringLiteral("★★★　警告ウインドウ と 対応　★★★"),
        QString(),
        QString(),
        QStringLiteral("◆シリアル機器 の アクセス権"),
        QStringLiteral("　＜機器No_××　ComPort番号×× は既に使用済み又は存在しない番号です。＞"),
        QStringLiteral("　＜（機器が接続されているのに表示される場合）＞"),
        QString(),
        QStringLiteral("  シリアル機器（/dev/ttyUSB0 など）を開く権限が利用者にない場合に表示されます。"),
        QStringLiteral("　       "),
        QStringLiteral("　対応："),
        QStringLiteral("　利用者を dialout グループに追加します。"),
        QString(),
        QStringLiteral("  方法：端末で sudo usermod -aG dialout 利用者名 を実行し、一度ログアウトして再ログインします。"),
        QStringLiteral("  　　　id コマンドの表示に dialout が含まれていれば設定済みです。"),
        QStringLiteral("　"),
        QStringLiteral("  ※ 機器の権限は ls -l /dev/ttyUSB0 で確認できます（グループ dialout）。"),
        QStringLiteral(" 　　(README の Serial ports を参照下さい)"),
        QString(),
        QStringLiteral("◆COM番号 と 機器の対応"),
        QStringLiteral("  プログラムフォルダの ComPorts.ini の行（例 COM3=/dev/ttyUSB0）が優先し、それ以外の検出された"),
        QStringLiteral("  シリアル機器には、空いている最小の番号が 1 から順に割り当てられます。"),
        QStringLiteral("  ［接続ComPort一覧］ボタンで、番号と機器の対応を確認できます。"),
        QString(),
        QStringLiteral("◆装置なしで試す場合"),
        QStringLiteral("  模擬オキシメータ build/tools/oxisim/oxisim --ini run/ComPorts.ini --com 3 --mode continua を起動すると、"),
        QStringLiteral("  その擬似端末が COM3 として ComPorts.ini に書き込まれます（他のモードは README を参照下さい）。"),
        QString(),
        QStringLiteral("◆フォルダ"),
        QStringLiteral("  プログラムフォルダは起動時のカレントフォルダです（scripts/run では run/）。"),
        QStringLiteral("  測定データは、その下の data、data0、data2 フォルダに保存されます。"),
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
        QStringLiteral("  3) 端末で ls /dev/ttyUSB* を実行し、USBドングル（専用ケーブル）の機器名を確認します。"),
        QStringLiteral("　 　［接続ComPort一覧］には USB Serial Port (COM 番号) と表示されます。ComPorts.ini に書いた"),
        QStringLiteral("　 　番号は、その機器があるときだけ使えます。"),
        QStringLiteral(" 　  確認のため、USBドングル（専用ケーブル）をPCのUSBポートから一度抜きます。その時に　USB Sirial Poet(Com 番号)"),
        QStringLiteral("　　 の表示が消えて 再度USBドングル（専用ケーブル）をPCのUSBポートに挿入した時に 表示されることで正しく設定されて"),
        QStringLiteral("　　 いることがわかります。　\""),
        QStringLiteral("　 ※ USBドングル（専用ケーブル）のComPort番号はPCのUSBポートにより異なる場合があります。番号の固定は ComPorts.ini で行います。"),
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
    t.titleLines = {1, 4, 5, 6, 19, 24, 28, 34, 35, 36, 53, 54, 55, 63};
    t.emphasisLines = {8, 10, 11, 38, 40, 57, 59, 65, 66, 68};
    t.heightFactor = 0.45;
    return t;
}

}  // namespace

// The page is a function-local static, built by the lambda on the first call; C++ runs that
// initialisation once even if threads race to it. The reference stays valid until the program's
// statics are destroyed, so callers needn't copy the page, and const keeps them from altering the
// shared object.
const HelpPage& pageWarning() {
    static const HelpPage page = [] {
        HelpPage p;
        p.subTopics = {warningWindowsTopic()};
        return p;
    }();
    return page;
}

}  // namespace help
