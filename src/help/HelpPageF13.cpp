/*
 * Supplies the help text that explains the lines and marks drawn on the walking graphs, as one
 * sub-topic in a page built once and shared. Headings are picked out by their position in the
 * caption list.
 */
#include "help/HelpPages.h"

#include <QString>

namespace help {

namespace {

HelpSubTopic f13GraphLines() {
    HelpSubTopic topic;
    topic.subPage = 0;
    topic.suffix = QStringLiteral(" ・［ 各グラフライン ］");
    // Adjacent literals inside one QStringLiteral join into one caption, so the entry after
    // heading 9 is a single line, index 10, although it spans two source lines.
    topic.lines = {
        QString(),
        QStringLiteral("★★★　 各グラフライン　　★★★"),  // 1
        QString(),
        QString(),
        QStringLiteral(
            "　歩行グラフ及び歩行テストグラフに表示される各ラインについて説明します。"),  // 4
        QString(),
        QString(),
        QString(),
        QString(),
        QStringLiteral("【 SpO2 ・ PR 安静回復基準値　】ライン"),  // 9
        QStringLiteral("　歩行前安静時間内の SpO2 と PR "
                       "の安静時基準値を、歩行テストグラフに赤色で表示します。"),
        QString(),
        QStringLiteral("【 SpO2 ・ PR 回時間　】ライン"),  // 12
        QStringLiteral(
            "　歩行後の SpO2 と PR の測定値が安静回復基準値に達した時刻をグラフに表示します。"),
        QString(),
        QStringLiteral("【 SpO2 上下限値　】ライン"),  // 15
        QStringLiteral(
            "　測定パラメータの「表示ON/OFF・上下限値」タブで設定した上下限値を紫色で表示します。"),
        QString(),
        QStringLiteral("【 PR  上下限値　】ライン"),  // 18
        QStringLiteral(
            "　測定パラメータの「表示ON/OFF・上下限値」タブで設定した上下限値を紫色で表示します。"),
        QString(),
        QStringLiteral("【 SpO2 Base Line　】"),  // 21
        QStringLiteral("　SpO2 の許容できる最低値を、緑色の破線で表示します。"),
        QString(),
        QStringLiteral("【 歩行テスト 中止マーカ　】ライン"),  // 24
        QStringLiteral("　歩行中にテストを中止した時刻を、歩行中止ラインとして赤色で表示します。"),
        QString(),
        QStringLiteral("【 コメント有りマーク　】マーク"),  // 27
        QStringLiteral("　歩行テスト中にコメントを入力した時刻に、緑色のマークを表示します。"),
        QString(),
        QString(),
        QString(),
    };
    // From 9 to 27 the headings come every third line: heading, explanation, empty line. Adding a
    // line to one block shifts the indexes after it.
    topic.titleLines = {1, 9, 12, 15, 18, 21, 24, 27};
    topic.emphasisLines = {4};
    // The 32 captions put END at index 32.
    topic.heightFactor = 0.2;
    return topic;
}

}  // namespace

const HelpPage& pageF13() {
    static const HelpPage page = [] {
        HelpPage built;
        built.subTopics = {f13GraphLines()};
        return built;
    }();
    return page;
}

}  // namespace help
