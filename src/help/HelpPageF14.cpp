/*
 * Supplies the help text for previewing and printing reports, including display scaling advice for
 * GNOME and KDE Plasma. The single sub-topic pairs captions with index lists, and the page
 * accessor builds it once and hands out the same object afterwards.
 */
#include "help/HelpPages.h"

#include <QString>

namespace help {

namespace {

HelpSubTopic f14ReportSelection() {
    HelpSubTopic topic;
    topic.subPage = 0;
    topic.suffix = QStringLiteral(" ・［ プレビュー と 印刷 ］");
    topic.lines = {
        QString(),
        QStringLiteral("★★★　 報告書 プレビュー と 印刷　　★★★"),  // 1
        QString(),
        QStringLiteral(
            "　歩行テストグラフ及び歩行データの報告書を、プレビュー又は印刷します。"),  // 3
        QStringLiteral(
            "　プレビュー画面では、PDFファイル変換、CSVファイル変換、印刷ができます。"),  // 4
        QStringLiteral(
            "　グループ 1 ～ 3 ごとに、各報告書名のチェックの有無を選択できます。"),  // 5
        QString(),
        QString(),
        QString(),
        QStringLiteral("[ 印刷部数 ] "),                              // 9
        QStringLiteral("　印刷部数を設定します。初期値は 1 です。"),  // 10
        QString(),
        QStringLiteral("[ 選択ファイル名 ] "),  // 12
        QStringLiteral("　グラフに読み込まれているファイルの番号と患者名を表示します。"),
        QStringLiteral(
            "　複数のファイルを読み込んだ時は、最初に読み込んだファイルが選択ファイルです。"),
        QString(),
        QString(),
        QStringLiteral("■印刷 :ボタン"),  // 17
        QStringLiteral(
            "　選択したグループでチェックされた報告書を、バックグラウンドで印刷します。"),
        QString(),
        QStringLiteral("■プレビュー :ボタン"),  // 20
        QStringLiteral("　選択したグループでチェックされた報告書をプレビューします。"),
        QStringLiteral("　プレビュー画面で、PDF変換、CSV変換又は印刷を選択します。"),
        QString(),
        QStringLiteral("■グループ ボタン 1 ～ 3"),  // 24
        QStringLiteral("　グループごとに、報告書名のチェックを個別に保持します。"),
        QStringLiteral("　印刷とプレビューは、選択したグループでチェックされた報告書が対象です。"),
        QString(),
        QString(),
        QStringLiteral("※ 報告書の画面表示と印刷される報告書のグラフを正しく表示するため、"),  // 29
        QStringLiteral("　 PCの文字サイズを 100% に設定してください。"),                       // 30
        QStringLiteral("　 GNOME ：「設定 → ディスプレイ」の「拡大縮小」と「アクセシビリティ」の"
                       "「大きな文字」で設定します。"),  // 31
        QStringLiteral("　 KDE Plasma ：「システム設定 → ディスプレイとモニター」の"
                       "「全体の拡大縮小」で設定します。"),  // 32
        QString(),
        QString(),
        QString(),
        QString(),
        QString(),
    };
    // Only the page title and the two bracketed field headings are titles; the button headings at
    // 17, 20 and 24 are emphasised instead.
    topic.titleLines = {1, 9, 12};
    topic.emphasisLines = {3, 4, 5, 10, 17, 20, 24, 29, 30, 31, 32, 33};
    topic.heightFactor = 0.24;
    topic.line0Top = 400;
    return topic;
}

}  // namespace

const HelpPage& pageF14() {
    static const HelpPage page = [] {
        HelpPage built;
        built.subTopics = {f14ReportSelection()};
        return built;
    }();
    return page;
}

}  // namespace help
