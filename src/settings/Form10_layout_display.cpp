// The display pages of the parameter window: the graphs' limit lines, scales and switches, and
// the screen sizes.
#include "settings/Form10.h"
#include "settings/ParamPageFlow.h"

using settings::pageflow::options;
using settings::pageflow::Pages;

// Tab 7: limit lines, base line, standard scales and display switches. Each value label
// sits in a frame of its own; the pointer over one of these frames takes back the hover
// colours of the labels, over the frame of a panel pair the pair's sunken look.
void Form10::layoutLimitsPage() {
    const Pages pages(*this);
    for (const auto* pair : {&SSPanel10, &SSPanel11, &SSPanel14, &SSPanel15}) {
        (*pair)[0].setCaption(QStringLiteral("▲"));
        (*pair)[1].setCaption(QStringLiteral("▼"));
    }
    const auto limitLine = [&](const QString& caption, platform::Label* value, int box,
                               int holder) {
        return pages.group(caption, {value, Check5.at(box)}, Frame10.at(holder));
    };
    const auto scaleValue = [&](const QString& caption, int label, int holder) {
        return pages.group(caption, {Label21.at(label)}, Frame7.at(holder));
    };
    const auto switchBox = [&](const QString& caption, int index,
                               platform::Frame* holder = nullptr) {
        return pages.group(caption, {Check5.at(index)}, holder);
    };
    platform::Frame* lines = pages.group(
        QStringLiteral("SpO2・PR 上下限値 / Base Line"),
        {limitLine(QStringLiteral("SpO2 Base Line"), Label21.at(0), 6, 0),
         limitLine(QStringLiteral("SpO2 上限 （%） ライン"), Label4.at(1), 10, 1),
         limitLine(QStringLiteral("SpO2 下限 （%） ライン"), Label4.at(2), 9, 2), nullptr,
         limitLine(QStringLiteral("PR 上限 （BPM ） ライン"), Label4.at(3), 8, 3),
         limitLine(QStringLiteral("PR 下限 （BPM） ライン"), Label4.at(4), 7, 4), SSPanel10.at(0),
         SSPanel10.at(1)},
        Frame4, 8400);
    platform::Frame* scales =
        pages.group(QStringLiteral("SpO2・PR  標準スケール値"),
                    {scaleValue(QStringLiteral("SpO2  Scale Hi （%）"), 12, 0),
                     scaleValue(QStringLiteral("SpO2  Scale Low （%）"), 13, 1), nullptr,
                     scaleValue(QStringLiteral("PR  Scale Hi （BPM ）"), 14, 2),
                     scaleValue(QStringLiteral("PR  Scale Low （BPM ）"), 15, 3), nullptr,
                     SSPanel11.at(0), SSPanel11.at(1)},
                    Frame6, 5000);
    platform::Frame* pretestGuide = switchBox(QStringLiteral("検査前の案内文"), 11);
    platform::Frame* promptWords =
        pages.group(QStringLiteral("歩行中 声掛け文字"), options(Option20), &Frame18[7]);
    // The two hidden switches go last, so that the space they keep is at the end.
    pages.page(7, {pages.group(QStringLiteral("各上下限値 ・スケール値 （グラフ ）"),
                               {lines, scales}, Frame18.at(13), 13800),
                   nullptr,
                   pages.group(QStringLiteral("表示ON/OFF （グラフ ）"),
                               {switchBox(QStringLiteral("SpO2 ・PR 安静回復基準値ライン"), 0),
                                switchBox(QStringLiteral("SpO2 ・PR 安静回復時間マーカー"), 3),
                                switchBox(QStringLiteral("基準歩行距離 （歩行時間6分限定 ）"), 5),
                                switchBox(QStringLiteral("胸部 修正Borg値"), 2),
                                switchBox(QStringLiteral("下肢部 修正Borg値"), 13), pretestGuide,
                                switchBox(QStringLiteral("コメント有りマーク"), 12),
                                switchBox(QStringLiteral("SpO2 基準値"), 4, Frame18.at(4)),
                                switchBox(QStringLiteral("PR参照値ライン"), 1, Frame18.at(1))},
                               Frame18.at(8), 10600),
                   promptWords});
}

// Tab 11: screen sizes.
void Form10::layoutScreenSizePage() {
    const Pages pages(*this);
    pages.page(11, {pages.group(QStringLiteral("画面サイズ"),
                                {pages.group(QStringLiteral("MainMenu 画面"), options(Option18)),
                                 pages.group(QStringLiteral("各システム 画面"), options(Option16))},
                                &Frame13[22])});
}
