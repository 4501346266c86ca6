/*
 * Supplies the help text for changing a registered patient's details, as a single sub-topic in a
 * page built on first use and shared.
 */
#include "help/HelpPages.h"

#include <QString>

namespace help {

namespace {

HelpSubTopic f15PatientChange() {
    HelpSubTopic topic;
    topic.subPage = 0;
    // No suffix is assigned before the captions, so the heading gets only the field's default
    // appended.
    topic.lines = {
        QString(),
        QStringLiteral("★★★　 患者情報変更　　★★★"),  // 1
        QString(),
        QStringLiteral(
            "　検査履歴リストに登録されたファイルの患者情報を、名前も含めて変更します。"),  // 3
        QString(),
        QString(),
        QString(),
        QStringLiteral("■検査履歴 ファイル番号"),  // 7
        QStringLiteral("　検査履歴リストで選択したファイルの番号を表示します。"),
        QString(),
        QStringLiteral("■患者情報 "),  // 10
        QStringLiteral("　ID、名前、性別、生年月日、身長、体重、診療科名、担当医師、理学療法士、コ"
                       "メントを変更できます。"),
        QString(),
        QStringLiteral("■変更 ボタン "),  // 13
        QStringLiteral("　「名前変更ウインドウ」を表示します。「はい」を選択すると変更されます。"),
        QString(),
        QStringLiteral("■パラメータ変更 ボタン "),  // 16
        QStringLiteral("　「基準歩行距離計算式」を変更します。計算式Ⅰ・Ⅱ・Ⅲの詳細は「測定パラメータ"
                       "確認」ボタンで表示します。"),
        QString(),
        QString(),
    };
    topic.titleLines = {1, 7, 10, 13, 16};
    topic.emphasisLines = {3};
    // The factor scales a fixed measure of 179 line steps, not the caption count: 179 times 0.14
    // is about 25 steps before heightScale, against 21 steps to the top of END at index 20.
    topic.heightFactor = 0.14;
    return topic;
}

}  // namespace

const HelpPage& pageF15() {
    static const HelpPage page = [] {
        HelpPage built;
        built.subTopics = {f15PatientChange()};
        return built;
    }();
    return page;
}

}  // namespace help
