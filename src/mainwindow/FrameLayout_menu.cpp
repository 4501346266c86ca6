#include "common/MenuItems.h"
#include "common/ShellPictures.h"
#include "graphs/GraphPanel.h"
#include "live/LivePanel.h"
#include "mainwindow/ComparePanel.h"
#include "mainwindow/Form2.h"
#include "mainwindow/FrameLayout.h"
#include "mainwindow/HistoryPage.h"
#include "mainwindow/TestDataPage.h"

namespace {

void placeButton(platform::CommandButton& button, const char* caption, int left, int top, int width,
                 int height) {
    button.setGeometryTwips(left, top, width, height);
    button.setCaption(QString::fromUtf8(caption));
}

void placeButton(platform::SSCommand& button, const char* caption, int left, int top, int width,
                 int height) {
    button.setGeometryTwips(left, top, width, height);
    button.setCaption(QString::fromUtf8(caption));
}

}  // namespace

namespace mainwindow {

// "その他項目" at the top left, each page's menu frame dropping down below it over the page.
void FrameLayout::layoutMenuBar() {
    constexpr int kItemHeight = 390;
    constexpr int kRowStep = 420;
    for (int i = 0; i < mainwindow::kMenuItemCount; ++i) {
        const mainwindow::MenuItem& item = mainwindow::menuItem(i);
        platform::SSPanel& panel = f.SSPanel2[i];
        panel.setCaption(QString::fromUtf8(item.caption));
        panel.setForeColor(0);
        panel.setBevelOuter(platform::SSPanel::Raised);
        panel.setHighlight(false);
        if (item.frame == 0) {
            panel.setGeometryTwips(60, 60, 1500, 450);
        } else {
            panel.setGeometryTwips(90, 210 + mainwindow::menuRow(item.action) * kRowStep, 2040,
                                   kItemHeight);
        }
    }
    f.SSPanel2[5].setBevelInner(platform::SSPanel::Inset);
    f.SSPanel2[6].setBevelInner(platform::SSPanel::Inset);
    for (const int i : {4, 5, 6}) {
        f.Frame9[i].setGeometryTwips(60, 540, 2220, 210 + 6 * kRowStep + 90);
        f.Frame9[i].setVisible(false);
    }

    f.live().Text4->setGeometryTwips(600, 600, 9600, 3000);
    f.live().Text4->setVisible(false);
    f.graph().List2->setGeometryTwips(0, 0, 11000, 0);
    f.graph().List2->setVisible(false);
    f.SSPanel6[3].setGeometryTwips(11100, 8520, 3880, 330);
    f.SSPanel6[3].setCaption(QStringLiteral("［ 測定データリスト ］"));
    placeButton(f.live().SSCommand30[0], "休 憩", 120, 2160, 1820, 420);
    placeButton(f.live().SSCommand30[1], "スタート", 2060, 2160, 1820, 420);
    f.live().SSCommand30[0].setEnabled(false);
    f.live().SSCommand30[1].setEnabled(false);

    f.Frame1[9].setParent(f.SSTab1->page(1));
    f.Frame1[9].setGeometryTwips(3000, 1200, 5000, 1800);
    f.Frame1[9].setVisible(false);
    f.Frame1[1].setGeometryTwips(60, 60, 3000, 600);
    f.Frame1[1].setVisible(false);
}

// The test-data page's fold frames at their design geometry (all folded), the buttons the
// frame mouse-moves restore, and the help icon.
void FrameLayout::layoutPanelToggles() {
    QWidget* dataPage = f.SSTab4->page(0);
    f.Frame19[1].setGeometryTwips(7800, 1598, 2415, 727);
    f.Frame19[1].setCaption(QStringLiteral(" 酸素流量（ L/min ）"));
    f.Frame48[0].setGeometryTwips(10320, 2636, 3975, 727);
    f.Frame48[0].setCaption(QStringLiteral("　休憩開始時刻"));
    f.Frame24[5].setParent(dataPage);
    f.Frame24[5].setGeometryTwips(10320, 3595, 3975, 727);
    f.Frame24[5].setCaption(QStringLiteral(" 血圧値　"));
    f.Frame24[5].setVisible(true);
    f.Frame48[2].setGeometryTwips(10320, 1598, 3975, 727);
    f.Frame48[2].setCaption(QStringLiteral("コメント"));
    f.Frame48[1].setGeometryTwips(4440, 2636, 5760, 4200);
    f.Frame48[1].setCaption(QStringLiteral("検査項目"));
    f.Frame46[0].setParent(dataPage);
    f.Frame46[0].setGeometryTwips(240, 1598, 4095, 1453);
    f.Frame46[0].setVisible(true);
    // Frame23(1) is the rule under the top row; Frame23(3) only lends its height to the opened
    // comment frame.
    for (const int i : {1, 3}) {
        f.Frame23[i].setParent(dataPage);
    }
    f.Frame23[1].setGeometryTwips(4440, 2397, 9855, 105);
    f.Frame23[1].setVisible(true);
    f.Frame23[3].setGeometryTwips(240, 3150, 4095, 5273);
    f.Frame23[3].setVisible(false);

    placeButton(*f.Command11, "▼", 3280, 240, 480, 360);
    placeButton(*f.Command5, "▼", 3280, 240, 480, 360);
    placeButton(*f.Command14, "▼", 3280, 240, 480, 360);
    placeButton(*f.Command1, "▼", 5160, 240, 480, 360);
    // The contents of a fold frame start below its folded height, so a folded frame shows its
    // caption and button only.
    f.testData().Text3[0].setParent(&f.Frame48[2]);
    f.testData().Text3[0].setGeometryTwips(120, 780, 3816, 4400);
    f.testData().Text3[0].setVisible(true);
    // The rest times and lengths of rests 1 to 5, a row each, in the rest-start frame; the save
    // button of the test data beside the lung-function frames.
    for (int rest = 0; rest <= 4; ++rest) {
        for (int part = 0; part <= 1; ++part) {
            platform::Label& label = f.testData().Label38[rest * 2 + part];
            moveInto(label, &f.Frame48[0]);
            label.setGeometryTwips(240 + part * 1860, 780 + rest * 480, 1740, 300);
            label.setBorderStyle(platform::Label::FixedSingle);
            label.setAlignment(platform::Label::AlignCenter);
        }
    }
    placeButton(f.testData().Command4[1], "保 存", 12480, 5400, 1800, 600);

    // The rest marking and the walk stop side by side under the source choice, each in its
    // captioned frame, so each "作 成" says which marker it makes; the walk stop's longer caption
    // takes the wider frame.
    f.graph().restMarkerFrame->setGeometryTwips(30, 1260, 1890, 1800);
    f.graph().restMarkerFrame->setCaption(QStringLiteral("休憩 マーカー 設定"));
    f.graph().walkStopMarkerFrame->setGeometryTwips(1950, 1260, 2190, 1800);
    f.graph().walkStopMarkerFrame->setCaption(QStringLiteral("歩行中止マーカー 設定"));
    moveInto(f.graph().SSCommand5[2], f.graph().walkStopMarkerFrame);
    placeButton(*f.graph().SSCommand4, "作 成", 90, 300, 1710, 420);
    placeButton(*f.graph().SSCommand7, "作 成", 240, 300, 1710, 420);
    placeButton(*f.graph().SSCommand9, "リセット", 90, 780, 1710, 420);
    placeButton(f.graph().SSCommand5[2], "リセット", 240, 780, 1710, 420);
    const char* comparison[] = {"クリア", "単数選択", "標準スケール", "リスト （大）"};
    for (int i = 0; i <= 3; ++i) {
        placeButton(f.compare().Command9[i], comparison[i], 120 + i * 1800, 7800, 1700, 420);
    }
    f.compare().Command9[3].setBackColor(0xC0E0FF);

    f.testData().SSPanel12->setGeometryTwips(120, 240, 1200, 360);
    f.testData().SSPanel12->setCaption(QStringLiteral("胸 部"));
    f.testData().SSPanel18->setGeometryTwips(120, 240, 1200, 360);
    f.testData().SSPanel18->setCaption(QStringLiteral("下肢 部"));
    f.history().SSPanel17[0].setGeometryTwips(60, 60, 1800, 420);
    f.history().SSPanel17[0].setCaption(QStringLiteral("各項目検索"));
    f.history().Frame10->setGeometryTwips(0, 8100, 15240, 1000);
    f.history().Frame10->lower();
    f.SSFrame2->lower();

    f.Image1->setStretch(true);
    f.Image1->setGeometryTwips(14700, 60, 480, 480);
    f.Image1->setPicture(shell::pictures::helpIcon(platform::twipsToPixels(480)));
    f.Image1->setBorderStyle(platform::Image::FixedSingle);
    f.Image1->setCursor(Qt::PointingHandCursor);
    f.setMouseTracking(true);
}

}  // namespace mainwindow
