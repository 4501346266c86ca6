// The text pages of the parameter window: the pick-list editor, the report headers and the names
// of the free test items.
#include <algorithm>
#include <vector>

#include "platform/Twips.h"
#include "settings/Form10.h"
#include "settings/ParamPageFlow.h"

using platform::twipsToPixels;
using settings::pageflow::Flow;
using settings::pageflow::kCaptionTop;
using settings::pageflow::kGap;
using settings::pageflow::kPageWidth;
using settings::pageflow::options;
using settings::pageflow::Pages;
using settings::pageflow::textWidth;

namespace {

// A report box in a frame of its own, as wide as its text is long; the item names keep
// their kind buttons beside them.
platform::Frame* textBox(const Pages& pages, const platform::ControlArray<platform::TextBox>& boxes,
                         const QString& caption, int index, int width,
                         platform::Frame* holder = nullptr,
                         const std::vector<QWidget*>& beside = {}) {
    platform::Frame* f = holder ? holder : pages.frame();
    f->setCaption(caption);
    Flow flow(f, kGap, kCaptionTop, kPageWidth);
    flow.add(boxes.at(index), {width, 315});
    for (QWidget* w : beside) {
        flow.add(w);
    }
    f->resize(twipsToPixels(std::max(flow.right(), textWidth(f, caption) + 360)),
              twipsToPixels(flow.bottom() + kGap));
    return f;
}

}  // namespace

// Tab 8: pick-list editor and walking-prompt start times.
void Form10::layoutPickListPage() {
    const Pages pages(*this);
    Label11->setWidthTwips(9000);
    Label7->setWidthTwips(9000);
    pages.page(
        8, {pages.group(
                QStringLiteral("選択文字列 "),
                {pages.group(QStringLiteral("項目名"), options(Option2), Frame52.at(4), 4000),
                 pages.group(QString(), {Label11, nullptr, List3, nullptr, Text4, nullptr, Label7},
                             nullptr, 9600),
                 nullptr,
                 pages.group(QString(),
                             {SSCommand7.at(0), SSCommand7.at(1), SSCommand7.at(2),
                              SSCommand7.at(3), SSCommand7.at(4)},
                             Frame5),
                 pages.group(QStringLiteral("歩行開始からの「声掛文字列」表示開始タイム"),
                             {Combo6, SSCommand7.at(5)}, Frame14)},
                Frame13.at(5), kPageWidth),
            Label8});
    // The entries and the entry box take the width of the guidance line below them.
    List3->setWidthTwips(9000);
    Text4->setWidthTwips(9000);
}

// Tab 9: report headers and the facility name.
void Form10::layoutReportHeaderPage() {
    const Pages pages(*this);
    pages.page(
        9,
        {pages.group(
            QStringLiteral("報告書・施設名"),
            {textBox(pages, Text14, QStringLiteral("歩行テスト報告書Ⅰ（Header） "), 0, 6000),
             textBox(pages, Text14, QStringLiteral("歩行テスト報告書Ⅱ （Header）　"), 29, 6000),
             textBox(pages, Text14, QStringLiteral("ラップタイム・速度 （Header）"), 7, 6000),
             textBox(pages, Text14, QStringLiteral("歩行距離 （Header）"), 26, 6000),
             textBox(pages, Text14, QStringLiteral("安静回復時間 / 回復・歩行 相関 （Header）"), 6,
                     6000),
             textBox(pages, Text14, QStringLiteral("目標心拍数 （Header）"), 8, 6000),
             textBox(pages, Text14, QStringLiteral("SpO2測定値 （Header）"), 9, 6000),
             textBox(pages, Text14, QStringLiteral("施設名（Footer） 共通"), 1, 6000),
             textBox(pages, Text14, QStringLiteral("歩行テスト報告書 （患者用） "), 27, 6000),
             textBox(pages, Text14, QStringLiteral("****************"), 28, 6000, Frame52.at(13))},
            Frame13.at(6), 13600)});
}

// Tab 10: names and input kinds of the free test items; each item's pair of kind buttons
// shares the item's frame and no other option button.
void Form10::layoutFreeItemsPage() {
    const Pages pages(*this);
    std::vector<QWidget*> items;
    for (int item = 1; item <= 20; ++item) {
        const int index = item <= 4 ? item + 1 : item + 5;
        const QString caption = item == 1 ? QStringLiteral("No1_ 検査項目名")
                                          : QStringLiteral("検査項目名_No") + QString::number(item);
        items.push_back(textBox(pages, Text14, caption, index, 1100, nullptr,
                                {Option15.at(2 * item - 2), Option15.at(2 * item - 1)}));
    }
    SSPanel2->setGeometryTwips(0, 0, 13600, 300);
    pages.page(10, {SSPanel2, nullptr,
                    pages.group(QStringLiteral(" フリー検査項目"), items, Frame23.at(3), 13600)});
}
