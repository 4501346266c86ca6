/*
 * Supplies the fixed Japanese help text for downloading stored measurements from a pulse oximeter.
 * A builder fills one sub-topic with captions and with index lists that style those captions by
 * position. The page around it is built on the first request and then shared by later callers.
 * Text and index lists must therefore be edited together.
 */
#include "help/HelpPages.h"

#include "help/HelpPage.h"

#include <QString>

namespace help {

namespace {

HelpSubTopic f12DownloadTopic() {
    HelpSubTopic t;
    t.subPage = 0;
    t.suffix = QStringLiteral(" ・［ メモリデータダウンロード ］");
    // One help line a source line, each caption whole.
    // clang-format off
    t.lines = {
        QString(),
        QStringLiteral("★★★　　 メモリデータダウンロード　　★★★"),
        QString(),
        QStringLiteral("メモリに測定データ(SpO2 / PR)を記憶するパルスオキシメータから、データをPCに取り込みます。"),
        QStringLiteral("取り込んだデータは保存時に検査履歴リストに登録されます。"),
        QStringLiteral("※ リストックス3150による長時間の連続測定時データのダウンロードは専用通信ケーブルの使用を推薦します。"),
        QString(),
        QString(),
        QStringLiteral("【 ロード中のFile情報 】"),
        QStringLiteral(" グラフにロード中のファイルの属性と、検査履歴リストで選択したNo・氏名を表示します。"),
        QString(),
        QString(),
        QStringLiteral("【 現在の通信 設定 】"),
        QStringLiteral(" 現在の通信設定を表示します。"),
        QString(),
        QStringLiteral(" ComPort番号  :  自動または任意で選択された ComPort番号"),
        QStringLiteral(" 機器 No      :  パルスオキシメータ の 登録No (No1 ～ No10)"),
        QStringLiteral(" Maker名　　  :  パルスオキシメータ の メーカー名"),
        QStringLiteral(" 機種名　　 　:  パルスオキシメータ の 機種名"),
        QStringLiteral(" メモ         :  Max文字数　15 (全角)　"),
        QStringLiteral(" 受信形態     :  機種別対応 or コンティニュア"),
        QStringLiteral(" 時計補正日   :  実施日"),
        QStringLiteral(" 時計補正値   :  PC基準時計値に対する差の値"),
        QString(),
        QString(),
        QStringLiteral("■機種 選択 ：ボタン"),
        QStringLiteral("　［パルスオキシメータの選択］ｳｲﾝﾄﾞｳを表示します。機器を変更した時は機器No等の設定を変更します。"),
        QString(),
        QString(),
        QStringLiteral("■ダウンロード ：ボタン"),
        QStringLiteral("　パルスオキシメータからメモリデータのダウンロードを開始します。"),
        QStringLiteral("　ダウンロードの進み具合をプログレスバーで表示します。"),
        QStringLiteral("　ダウンロード中のボタンの『Click』でデータの受信を中止します。"),
        QString(),
        QString(),
        QStringLiteral("■ダウンロードファイル リスト"),
        QStringLiteral("　パルスオキシメータのメモリデータを、測定日時の新しい順にファイルで表示します。"),
        QStringLiteral("  非測定データが90%以上のデータファイルは列の左端に ｢ * ｣　が表示されます。"),
        QStringLiteral("  リストのデータファイルの Ｗクリック でグラフに取り込みます。"),
        QString(),
        QString(),
        QString(),
        QString(),
    };
    // clang-format on
    t.titleLines = {1, 8, 12};
    // Indexes count from zero and include the empty entries. Here 3 to 5 are the introduction, 25
    // and 29 the two button headings and 35 the file list heading.
    t.emphasisLines = {3, 4, 5, 25, 29, 35};
    // These are the clock correction date and value entries; an index also present in an
    // earlier-checked list would lose the faint look.
    t.faintLines = {21, 22};
    t.heightFactor = 0.26;
    return t;
}

}  // namespace

const HelpPage& pageF12() {
    static const HelpPage page = [] {
        HelpPage p;
        p.subTopics = {f12DownloadTopic()};
        // Zero equals the subPage of the page's sole sub-topic, so the two numbers have to change
        // together.
        p.forcedSubPage = 0;
        return p;
    }();
    return page;
}

}  // namespace help
