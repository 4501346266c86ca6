/*
 * Assembles the F03 help page from three sub-topics: the USB dongle, the serial cable, and the COM
 * port setup for the dongle. Each builder in the unnamed namespace returns a filled topic by
 * value, and pageF03 gathers them once and hands out the same page on later calls. The builders
 * depend on nothing but their literals, though the texts refer to one another, so a change in one
 * may call for a change in the next.
 */
#include "help/HelpPages.h"

#include "help/HelpPage.h"

#include <QString>

namespace help {

namespace {

// Holds shell commands and paths that users type as shown, so they must stay exact. In row 18 the
// -a goes with -G, because usermod with -G alone would replace the user's other supplementary
// groups; the request to log in again follows because a new group takes effect at login.
HelpSubTopic f03DongleTopic() {
    HelpSubTopic t;
    // Equal to the topic's position in the list that pageF03 builds, counted from 0; reordering
    // that list would break the match.
    t.subPage = 0;
    t.suffix = QStringLiteral(" ・［ Bluetooth USBﾄﾞﾝｸﾞﾙ ］");
    // One help line a source line, each caption whole.
    // clang-format off
    t.lines = {
        QString(),
        QStringLiteral("★★★　 Bluetooth USBﾄﾞﾝｸﾞﾙ　　★★★"),
        QString(),
        QStringLiteral("本ソフトウェアはパルスオキシメータ リストックス２ モデル 3150 と通信を行うBluetoothデバイスとして"),
        QStringLiteral("SENA社 SD1000U USBドングルを使用します。"),
        QString(),
        QString(),
        QStringLiteral("■自動設定"),
        QStringLiteral("  1) PCのUSBポートにUSBドングルを装着します。"),
        QStringLiteral("　2) Linux はUSBドングルを USB シリアル機器（/dev/ttyUSB0 など）として自動で認識します。ドライバは不要です。"),
        QStringLiteral("　　 本ソフトウェアは検出したシリアル機器に、空いている最小の COM 番号を 1 から順に割り当てます。"),
        QString(),
        QStringLiteral("    --------------------------------------------------------"),
        QStringLiteral("     確認：端末で ls /dev/ttyUSB* を実行します "),
        QStringLiteral("　 　USBドングルの装着で /dev/ttyUSB0 などが表示されます。 "),
        QStringLiteral("    --------------------------------------------------------"),
        QStringLiteral(" "),
        QStringLiteral("　シリアル機器を使うには、利用者が dialout グループに属している必要があります。端末で"),
        QStringLiteral("　sudo usermod -aG dialout 利用者名 を実行し、一度ログアウトして再ログインします。"),
        QString(),
        QStringLiteral("    --------------------------------------------------------"),
        QStringLiteral("     COM 番号を固定する場合 "),
        QStringLiteral("　 　プログラムフォルダの ComPorts.ini に 「COM3=/dev/ttyUSB0」 "),
        QStringLiteral("   　のように書きます。"),
        QStringLiteral("    --------------------------------------------------------"),
        QStringLiteral(" "),
        QStringLiteral(" "),
        QStringLiteral("※ 機器が表示されない場合は、USBドングルを差し直し、dmesg で認識の記録を確認して下さい。 "),
        QStringLiteral("※ 装置なしで試すには、模擬オキシメータ build/tools/oxisim/oxisim --ini run/ComPorts.ini --com 3 を使います（README 参照）。"),
        QStringLiteral(" "),
        QStringLiteral(" "),
        QStringLiteral("■手動設定"),
        QStringLiteral("※ ComPorts.ini の行は自動検出より優先します。番号と機器の対応は［接続ComPort一覧］で確認できます。"),
        QStringLiteral(" "),
        QStringLiteral(" "),
        QStringLiteral(" "),
        QStringLiteral(" "),
        QStringLiteral(" "),
    };
    // clang-format on
    t.titleLines = {1};
    // Rows 7 and 31 are the headings for automatic and manual setup. The dashed frames at 12 to 15
    // and 20 to 24 are ordinary text rows and still count, so adding a line inside the first frame
    // makes 31 become 32.
    t.emphasisLines = {3, 4, 7, 31};
    t.heightFactor = 0.235;
    return t;
}

// Row 12 sends the reader to the dongle topic for the dialout group, so that explanation has to
// remain there or be written out here.
HelpSubTopic f03CableTopic() {
    HelpSubTopic t;
    t.subPage = 1;
    t.suffix = QStringLiteral(" ・［ 専用シリアルケーブル ］");
    // One help line a source line, each caption whole.
    // clang-format off
    t.lines = {
        QString(),
        QStringLiteral("★★★　 専用シリアルケーブル　　★★★"),
        QString(),
        QStringLiteral("本ソフトウェアはパルスオキシメータ リストックス２ モデル 3150 と通信を行うBluetoothデバイスとして"),
        QStringLiteral("Nonin社 専用シリアルケーブルを使用します。"),
        QString(),
        QString(),
        QStringLiteral("■手動設定"),
        QStringLiteral("　1) PCのUSBポートに、リストックス 3150　に接続したシリアルケーブルを装着します。"),
        QStringLiteral("　   リストックス 3150 に「CP」表示があることを確認します。"),
        QStringLiteral("　2) ケーブルは USB シリアル機器（/dev/ttyUSB0 など）として認識されます。COM 番号は ComPorts.ini で固定できます。"),
        QString(),
        QStringLiteral("※ 利用者が dialout グループに属していない場合、ポートを開けません（Bluetooth USBﾄﾞﾝｸﾞﾙ の項を参照）。"),
        QStringLiteral(" "),
        QStringLiteral(" "),
        QStringLiteral(" "),
        QStringLiteral(" "),
        QStringLiteral(" "),
    };
    // clang-format on
    t.titleLines = {1};
    // The same first three numbers as in the dongle topic, since both open with title, blank row,
    // two introduction rows and two blank rows before the first heading at 7.
    t.emphasisLines = {3, 4, 7};
    // About half the dongle topic's 0.235, as this text has 18 rows against 38.
    t.heightFactor = 0.12;
    return t;
}

// The steps are numbered in the text itself, and the note in row 26 points back to step 3.
// Inserting a step before it means renumbering the captions and that reference as well as the
// style rows.
HelpSubTopic f03DonglePortTopic() {
    HelpSubTopic t;
    t.subPage = 2;
    t.suffix = QStringLiteral(" ・［ PCとBluetooth USBドングル ］");
    // One help line a source line, each caption whole.
    // clang-format off
    t.lines = {
        QString(),
        QStringLiteral("★★★　 PCとBluetooth USBドングル　　★★★"),
        QString(),
        QStringLiteral("本ソフトウェアはパルスオキシメータ リストックス２ モデル 3150 と通信を行うBluetoothデバイスとして"),
        QStringLiteral("SENA社 SD1000U USBドングルを使用します。"),
        QString(),
        QStringLiteral("PにBluetoothデバイス のComPort番号を設定します。"),
        QStringLiteral("PCのUSBポートにSD1000U USBドングルが装着されていることを確認します。"),
        QString(),
        QString(),
        QStringLiteral("■設定"),
        QStringLiteral("  1) 本ソフトウェアの起動後、メニューから [パルスオキシメータ選択] をクリックします。"),
        QStringLiteral("  2) パルスオキシメータの選択画面が表示されます。 "),
        QStringLiteral("  3) 接続ComPort一覧］ボタンで表示するリストから［USB Serial Port（Com）］の存在 とCom番号を確認します。 "),
        QStringLiteral("  4)［機器_Noボタン］　をクリックします。"),
        QStringLiteral("  5)［Com_Port番号］コンボリストから ComPort番号を選択します。"),
        QStringLiteral("  6)［機種名］コンボリストから 「 3150 」 を選択します。"),
        QStringLiteral("  7)［測定間隔］コンボリストから 「 1 」 を選択します。"),
        QStringLiteral("  8)［コンティニュア］を選択します。"),
        QStringLiteral("  9)［通信設定］の値はパルスオキシメータのメーカ仕様値を各コンボリスト設定します。"),
        QStringLiteral(" 10)［保存］ボタンをクリックして登録します。"),
        QStringLiteral(" "),
        QStringLiteral(" "),
        QStringLiteral(" "),
        QStringLiteral("※［保存］ボタン のクリックで"),
        QStringLiteral("  ［機器No_1、ComPort番号は使用済みまたは存在しない番号です］ のＭＳＧ表示時は ①USB Serial Port（Com）"),
        QStringLiteral(" 　 の存在と_ComPort番号の選択を確認、または上記3) より再実行して通信設定を完了します。\""),
        QStringLiteral(" "),
        QStringLiteral("※ ComPort番号の設定は添付の［ペディオンマニュアル］の通信設定、ページ34に記載しています。"),
        QStringLiteral(" "),
        QStringLiteral(" "),
        QStringLiteral(" "),
        QStringLiteral(" "),
        QStringLiteral(" "),
    };
    // clang-format on
    t.titleLines = {1};
    // Rows 24 to 26 are one note wrapped over three rows, so all three are listed; leaving one out
    // would style part of a sentence differently.
    t.emphasisLines = {3, 4, 6, 7, 10, 24, 25, 26, 28};
    t.heightFactor = 0.22;
    return t;
}

}  // namespace

const HelpPage& pageF03() {
    // A function-local static is built on the first call and once only, even when threads arrive
    // together. The lambda is called on the spot so that the page can be filled step by step and
    // still be const afterwards.
    static const HelpPage page = [] {
        HelpPage p;
        // Braced elements are evaluated from left to right, giving sub-pages 0, 1 and 2 in that
        // order.
        p.subTopics = {f03DongleTopic(), f03CableTopic(), f03DonglePortTopic()};
        return p;
    }();
    return page;
}

}  // namespace help
