// The long-recording statistics page of the parameter window.
#include <algorithm>
#include <utility>

#include "platform/Twips.h"
#include "settings/Form10.h"
#include "settings/ParamPageFlow.h"

using platform::twipsToPixels;
using settings::pageflow::Flow;
using settings::pageflow::kCaptionTop;
using settings::pageflow::kGap;
using settings::pageflow::kPageWidth;
using settings::pageflow::Pages;
using settings::pageflow::textWidth;

// Tab 13: long-recording statistics; each list in a frame of its own with its unit. The
// lists hold at most three digits, so they stay narrow and the groups fit side by side.
std::pair<platform::Frame*, platform::Frame*> Form10::layoutStatisticsPage() {
    const Pages pages(*this);
    // Puts list Combo8(index) and its unit into Frame20(holder) and sizes the frame around them. A
    // control has one parent at a time, so an index or holder used twice would be pulled out of
    // its first place. Lists 0 to 14 are each placed once on this page, number 1 directly and the
    // others through here.
    const auto statistic = [&](const QString& caption, int index, int holder, const QString& unit) {
        // A new label comes with each call, so building the page twice would leave the first set
        // of labels behind in the window.
        auto* unitLabel = new platform::Label(this);
        unitLabel->setCaption(unit);
        platform::Frame* f = Frame20.at(holder);
        f->setCaption(caption);
        Flow flow(f, kGap, kCaptionTop, kPageWidth);
        flow.add(Combo8.at(index), {1100, 315});
        flow.add(unitLabel, {textWidth(unitLabel, unit) + 120, 300});
        // Read only after both controls are in the flow, since right() and bottom() depend on what
        // was added. The 360 twips leave room at the ends of the caption when it is wider than the
        // contents.
        f->resize(twipsToPixels(std::max(flow.right(), textWidth(f, caption) + 360)),
                  twipsToPixels(flow.bottom() + kGap));
        return f;
    };
    // The hypoxia sentences are cut into pieces around Label13, so that showDesaturationWidth can
    // change the number alone. With the fixed width at 10, both sentences show 10 between their
    // brackets; with the automatic width they show the mark of the note at the end of that group.
    const auto sentenceLabel = [this](const QString& caption) {
        auto* label = new platform::Label(this);
        label->setCaption(caption);
        return label;
    };
    const QString atLeast = QStringLiteral("（以上 ）");
    // Level Ⅲ of both counts is kept in variables because the page places these frames outside the
    // main group and the caller gets them back.
    platform::Frame* drop3 = statistic(QStringLiteral("SpO2値 連続下降数 Ⅲ"), 6, 16, atLeast);
    platform::Frame* rise3 = statistic(QStringLiteral("PR値 連続上昇数 Ⅲ"), 9, 19, atLeast);
    // Joins the reference values and the graph scale into one block, so that the page can place
    // the two, one above the other, as a single item. The SpO2 limits count at or below the value,
    // the PR limits at or above it.
    platform::Frame* references = pages.group(
        QString(),
        {pages.group(
             QStringLiteral("基準値 "),
             {statistic(QStringLiteral("SpO2 （%）Ⅰ"), 10, 21, QStringLiteral("(以下)")),
              statistic(QStringLiteral("SpO2 （%）Ⅱ"), 13, 22, QStringLiteral("(以下)")), nullptr,
              statistic(QStringLiteral("PR （bpm）Ⅰ"), 11, 23, QStringLiteral("(以上)")),
              statistic(QStringLiteral("PR （bpm）Ⅱ"), 14, 26, QStringLiteral("(以上)"))},
             Frame20.at(4)),
         nullptr,
         pages.group(QStringLiteral("SpO2 Max_連続下降時間グラフスケール値"),
                     {statistic(QStringLiteral("Max スケール値"), 4, 24, QStringLiteral("(秒)"))},
                     Frame20.at(6))});
    platform::Frame* mask = pages.group(
        QStringLiteral("測定データ マスク値設定"),
        {statistic(QStringLiteral("測定データ前後 マスク範囲"), 12, 13, QStringLiteral("(分)"))},
        Frame20.at(8));
    // This block has no caption and serves only to hold its two groups together, so its border is
    // taken away.
    references->setBorderStyle(platform::Frame::NoBorder);
    // The inner groups are arguments, so they are finished before the group around them is built.
    // Option14 and Combo8(1) belong together: Option14_Click enables the list for button 0 alone,
    // the fixed width. The last two frames stand beside the main group, not in it.
    pages.page(
        13,
        {pages.group(QStringLiteral("SpO2・PR 測定値"),
                     {pages.group(QStringLiteral("連続下降・上昇値"),
                                  {statistic(QStringLiteral("SpO2値 連続下降数 Ⅰ"), 0, 14, atLeast),
                                   statistic(QStringLiteral("SpO2値 連続下降数 Ⅱ"), 5, 15, atLeast),
                                   statistic(QStringLiteral("PR値 連続上昇数 Ⅰ"), 7, 17, atLeast),
                                   statistic(QStringLiteral("PR値 連続上昇数 Ⅱ"), 8, 18, atLeast)},
                                  Frame20.at(2), 13000),
                      mask, nullptr,
                      pages.group(QStringLiteral("低酸素指数 算出条件"),
                                  {pages.group(QStringLiteral("１回数 時間幅"),
                                               {Option14.at(0), Option14.at(1), Combo8.at(1),
                                                sentenceLabel(QStringLiteral("(秒)"))},
                                               Frame20.at(11)),
                                   nullptr,
                                   sentenceLabel(QStringLiteral("一晩(7時間)に")),
                                   sentenceLabel(QStringLiteral("(")),
                                   Label13.at(0),
                                   sentenceLabel(QStringLiteral(")")),
                                   sentenceLabel(QStringLiteral("秒 以上の連続下降回数")),
                                   nullptr,
                                   sentenceLabel(QStringLiteral("1時間あたりに")),
                                   sentenceLabel(QStringLiteral("(")),
                                   Label13.at(1),
                                   sentenceLabel(QStringLiteral(")")),
                                   sentenceLabel(QStringLiteral("秒 以上の連続下降回数")),
                                   nullptr,
                                   statistic(QStringLiteral("SpO2値 連続下降回数Ⅰ （リミット値）"),
                                             2, 12, QStringLiteral("（回）")),
                                   statistic(QStringLiteral("SpO2値 連続下降回数 Ⅱ （リミット値）"),
                                             3, 20, QStringLiteral("（回）")),
                                   nullptr,
                                   sentenceLabel(QStringLiteral(
                                       " (注1) 自動選択 ： 10秒設定（ﾊﾟﾙｽｵｷｼﾒｰﾀのｻﾝﾌﾟﾘﾝｸﾞﾀｲﾑ"
                                       "　= 1、2、5、10 sec の場合）    ")),
                                   nullptr,
                                   sentenceLabel(QStringLiteral(
                                       "                   12秒設定（4、6、12 sec の場合） "))},
                                  Frame20.at(3), 7600),
                      references},
                     Frame20.at(5), 13600),
         drop3, rise3});
    // The SpO2 decline comes first and the PR rise second; both have the same type, so a swap
    // would compile unnoticed.
    return {drop3, rise3};
}
