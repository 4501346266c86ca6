#include <QSize>

#include "mainwindow/TestDataFrame.h"
#include "mainwindow/TestDataPage.h"
#include "platform/Twips.h"

namespace {

constexpr double kRecoveryPanelFont = 9;
constexpr int kCaptionTop = 300;
constexpr int kFieldTop = 560;
constexpr int kFieldHeight = 330;

void recoveryCaption(platform::Label& label, int left, int top, int width, const char* caption) {
    label.setGeometryTwips(left, top, width, 240);
    label.setCaption(QString::fromUtf8(caption));
    label.setVisible(true);
}

void recoveryField(platform::Label& label, int left, int top, int width) {
    label.setGeometryTwips(left, top, width, kFieldHeight);
    label.setBorderStyle(platform::Label::FixedSingle);
    label.setAlignment(platform::Label::AlignCenter);
    label.setBackColor(platform::colour::kWhite);
    label.setVisible(true);
}

}  // namespace

namespace mainwindow {

// The recovery-edit panel fills the recovery page: the SpO2/PR switch and the quantity shown,
// then the edited reference with its spin button, the recovery time, the value reached and the
// time shown before the last step, the rest references, and the buttons under them.
void TestDataPage::layoutRecoveryPanel() {
    QWidget* page = f.SSTab3()->page(3);
    const QSize size = page->size();
    platform::Frame& panel = f.Frame23()[8];
    panel.setParent(page);
    panel.setGeometryTwips(60, 0, platform::pixelsToTwips(size.width()) - 120,
                           platform::pixelsToTwips(size.height()) - 60);
    panel.setCaption(QStringLiteral("歩行開始前 安静時間内 基準値の変更"));
    panel.setFontSize(kRecoveryPanelFont);
    panel.setVisible(true);

    SSCommand3[0].setGeometryTwips(120, kCaptionTop, 1440, 420);
    SSCommand3[0].setCaption(QStringLiteral("切り替え"));
    // The switch's text colour holds the quantity; it starts on SpO2, so the first switch
    // shows the pulse rate.
    SSCommand3[0].setForeColor(192);
    // The quantity: "SpO" with a lowered "2", or "PR".
    f.Label46()[0].setGeometryTwips(240, 840, 720, 420);
    f.Label46()[0].setFontAll(QStringLiteral("ＭＳ Ｐゴシック"), 16, true);
    f.Label46()[0].setAlignment(platform::Label::AlignRight);
    f.Label46()[0].setCaption(QStringLiteral("PR"));
    f.Label46()[3].setGeometryTwips(960, 1000, 300, 300);
    f.Label46()[3].setFontAll(QStringLiteral("ＭＳ Ｐゴシック"), 10, true);
    f.Label46()[3].setCaption(QString());
    // The unit of the reference under the quantity.
    f.Label46()[10].setGeometryTwips(240, 1260, 1020, 270);
    f.Label46()[10].setAlignment(platform::Label::AlignRight);
    f.Label46()[10].setCaption(QStringLiteral("(bpm)"));
    for (const int i : {0, 3, 10}) {
        f.Label46()[i].setVisible(true);
    }

    for (const int i : {4, 5}) {
        Label40[i].setParent(&panel);
    }
    recoveryCaption(RecoveryCaption[0], 1740, kCaptionTop, 1400, "基準値");
    recoveryField(Label40[5], 1740, kFieldTop, 960);
    CSSpin1->setGeometryTwips(2700, kFieldTop - 45, 300, 420);
    CSSpin1->setVisible(true);
    recoveryCaption(RecoveryCaption[1], 3180, kCaptionTop, 1800, "回復時間");
    Combo19[0].setGeometryTwips(3180, kFieldTop, 1800, kFieldHeight);
    Combo19[0].setVisible(true);
    // The reference and value lists stand under the time box, narrower, so it hides them whole.
    for (const int i : {1, 2}) {
        Combo19[i].setGeometryTwips(3180, kFieldTop, 1200, kFieldHeight);
        Combo19[i].setVisible(true);
    }
    recoveryCaption(f.Label46()[4], 5160, kCaptionTop, 1200, "回復値 (bpm)");
    recoveryField(Label40[4], 5160, kFieldTop, 1000);
    recoveryCaption(RecoveryCaption[2], 6360, kCaptionTop, 1700, "変更前の回復時間");
    recoveryField(Label40[10], 6360, kFieldTop, 1500);
    recoveryCaption(RecoveryCaption[3], 8100, kCaptionTop, 2400, "安静時基準値");
    recoveryCaption(RecoveryCaption[4], 8100, kFieldTop + 45, 600, "SpO2");
    recoveryField(f.Label46()[12], 8700, kFieldTop, 700);
    recoveryCaption(RecoveryCaption[5], 9480, kFieldTop + 45, 400, "PR");
    recoveryField(f.Label46()[13], 9900, kFieldTop, 700);
    f.Label46()[12].setCaption(QStringLiteral("SpO2"));
    f.Label46()[13].setCaption(QStringLiteral("PR"));

    // The result cells the recovery page shows: SpO2 time and pair, pulse time and pair.
    const int results[] = {93, 94, 92, 91};
    for (int k = 0; k <= 3; ++k) {
        f.Label17()[results[k]].setParent(&panel);
        recoveryField(f.Label17()[results[k]], 1740 + k * 1560, 1020, 1500);
        f.Label17()[results[k]].setBackColor(platform::syscolor::kButtonFace);
    }
    f.Label46()[5].setParent(&panel);
    f.Label46()[5].setGeometryTwips(7980, 1500, 2900, 270);
    f.Label46()[5].setVisible(true);
    const char* buttons[] = {"保 存", "キャンセル", "実測値"};
    for (int i = 0; i <= 2; ++i) {
        Command10[i].setParent(&panel);
        Command10[i].setGeometryTwips(1740 + i * 1560, 1440, 1440, 400);
        Command10[i].setCaption(QString::fromUtf8(buttons[i]));
        Command10[i].setVisible(true);
    }
}

}  // namespace mainwindow
