// The print page of the parameter window.
#include "settings/Form10.h"
#include "settings/ParamPageFlow.h"

using settings::pageflow::kWideLabel;
using settings::pageflow::options;
using settings::pageflow::Pages;

// Tab 5: print settings. The thinning count stands in a small formula: the print interval
// above, the measuring interval times the count below.
void Form10::layoutPrintPage() {
    const Pages pages(*this);
    // Label42[0] is the measuring interval and Label42[1] the print interval it leads to. With a
    // measuring interval of 2 and a thinning count of 5, the print interval is 10.
    Label42[0].setCaption(QStringLiteral("測定データ間隔  = ?"));
    Label42[1].setCaption(QStringLiteral("印刷データ間隔 = ?"));
    // Only the size matters here, as the group built below gives both labels their place.
    for (int i = 0; i <= 1; ++i) {
        Label42[i].setGeometryTwips(0, 0, kWideLabel, 300);
    }
    // Each label is born with the window as its parent, so Qt deletes it and no pointer has to be
    // kept.
    const auto printLabel = [this](const QString& caption) {
        auto* label = new platform::Label(this);
        label->setCaption(caption);
        return label;
    };
    // A nullptr in a list starts a new row, so the print interval stands alone above its formula.
    // Option3_Click and Option8_Click store the bare button index, so the order inside those
    // arrays is the meaning of the stored setting.
    pages.page(
        5, {pages.group(
               QStringLiteral("印 刷"),
               {pages.group(QStringLiteral("全測定 データの印刷"),
                            {pages.group(QStringLiteral("印刷データ間隔設定"),
                                         {&Label42[1], nullptr, printLabel(QStringLiteral("（")),
                                          &Label42[0], printLabel(QStringLiteral(" × ")),
                                          printLabel(QStringLiteral("間引き数  = ")), Combo18,
                                          printLabel(QStringLiteral("）"))},
                                         Frame18.at(10), 9600)},
                            nullptr, 9800),
                nullptr,
                pages.group(QStringLiteral("報告書 印刷"),
                            {pages.group(QStringLiteral("グラフの色"), options(Option3)),
                             pages.group(QStringLiteral("グラフのライン幅"),
                                         {Combo9.at(1), Combo9.at(2), Combo9.at(3), Combo9.at(4)},
                                         Frame18.at(12))},
                            Frame18.at(11), 9800),
                nullptr,
                pages.group(QStringLiteral("歩行テスト報告 （単数ﾌｧｲﾙ時）"), options(Option8),
                            Frame52.at(10))},
               Frame18.at(9), 13600)});
}
