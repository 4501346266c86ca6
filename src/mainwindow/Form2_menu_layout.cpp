#include "common/MenuItems.h"
#include "common/ShellPictures.h"
#include "graphs/GraphPanel.h"
#include "live/LivePanel.h"
#include "mainwindow/ComparePanel.h"
#include "mainwindow/Form2.h"
#include "mainwindow/HistoryPage.h"
#include "mainwindow/TestDataPage.h"

namespace {

// Rows of a menu frame, the same order on every page.
int menuRow(mainwindow::MenuAction action) {
    switch (action) {
        case mainwindow::MenuAction::Download:
            return 0;
        case mainwindow::MenuAction::Parameters:
            return 1;
        case mainwindow::MenuAction::Report:
            return 2;
        case mainwindow::MenuAction::MainMenu:
            return 3;
        case mainwindow::MenuAction::Blank:
            return 4;
        default:
            return 5;
    }
}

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

platform::ControlArray<platform::SSPanel> Form2::makeMenuItems() {
    platform::ControlArray<platform::SSPanel> items;
    for (int i = 0; i < mainwindow::kMenuItemCount; ++i) {
        const int frame = mainwindow::menuItem(i).frame;
        QWidget* parent = frame == 0 ? static_cast<QWidget*>(this) : &Frame9[frame];
        items.add(i, new platform::SSPanel(parent));
    }
    return items;
}

// "その他項目" at the top left, each page's menu frame dropping down below it over the page.
void Form2::layoutMenuBar() {
    constexpr int kItemHeight = 390;
    constexpr int kRowStep = 420;
    for (int i = 0; i < mainwindow::kMenuItemCount; ++i) {
        const mainwindow::MenuItem& item = mainwindow::menuItem(i);
        platform::SSPanel& panel = SSPanel2[i];
        panel.setCaption(QString::fromUtf8(item.caption));
        panel.setForeColor(0);
        panel.setBevelOuter(platform::SSPanel::Raised);
        panel.setHighlight(false);
        if (item.frame == 0) {
            panel.setGeometryTwips(60, 60, 1500, 450);
        } else {
            panel.setGeometryTwips(90, 210 + menuRow(item.action) * kRowStep, 2040, kItemHeight);
        }
    }
    SSPanel2[5].setBevelInner(platform::SSPanel::Inset);
    SSPanel2[6].setBevelInner(platform::SSPanel::Inset);
    for (const int i : {4, 5, 6}) {
        Frame9[i].setGeometryTwips(60, 540, 2220, 210 + 6 * kRowStep + 90);
        Frame9[i].setVisible(false);
    }

    Text4->setGeometryTwips(600, 600, 9600, 3000);
    Text4->setVisible(false);
    graph().List2->setGeometryTwips(0, 0, 11000, 0);
    graph().List2->setVisible(false);
    SSPanel6[3].setGeometryTwips(11100, 8520, 3880, 330);
    SSPanel6[3].setCaption(QStringLiteral("［ 測定データリスト ］"));
    placeButton(live().SSCommand30[0], "休 憩", 120, 2160, 1820, 420);
    placeButton(live().SSCommand30[1], "スタート", 2060, 2160, 1820, 420);
    live().SSCommand30[0].setEnabled(false);
    live().SSCommand30[1].setEnabled(false);

    Frame1[9].setParent(SSTab1->page(1));
    Frame1[9].setGeometryTwips(3000, 1200, 5000, 1800);
    Frame1[9].setVisible(false);
    Frame1[1].setGeometryTwips(60, 60, 3000, 600);
    Frame1[1].setVisible(false);
}

// The test-data page's fold frames at their design geometry (all folded), the buttons the
// frame mouse-moves restore, and the help icon.
void Form2::layoutPanelToggles() {
    QWidget* dataPage = SSTab4->page(0);
    Frame19[1].setGeometryTwips(7800, 1598, 2415, 727);
    Frame19[1].setCaption(QStringLiteral(" 酸素流量（ L/min ）"));
    Frame48[0].setGeometryTwips(10320, 2636, 3975, 727);
    Frame48[0].setCaption(QStringLiteral("　休憩開始時刻"));
    Frame24[5].setParent(dataPage);
    Frame24[5].setGeometryTwips(10320, 3595, 3975, 727);
    Frame24[5].setCaption(QStringLiteral(" 血圧値　"));
    Frame24[5].setVisible(true);
    Frame48[2].setGeometryTwips(10320, 1598, 3975, 727);
    Frame48[2].setCaption(QStringLiteral("コメント"));
    Frame48[1].setGeometryTwips(4440, 2636, 5760, 4200);
    Frame48[1].setCaption(QStringLiteral("検査項目"));
    Frame46[0].setParent(dataPage);
    Frame46[0].setGeometryTwips(240, 1598, 4095, 1453);
    Frame46[0].setVisible(true);
    // Frame23(1) is the rule under the top row; Frame23(3) only lends its height to the opened
    // comment frame.
    for (const int i : {1, 3}) {
        Frame23[i].setParent(dataPage);
    }
    Frame23[1].setGeometryTwips(4440, 2397, 9855, 105);
    Frame23[1].setVisible(true);
    Frame23[3].setGeometryTwips(240, 3150, 4095, 5273);
    Frame23[3].setVisible(false);

    placeButton(*Command11, "▼", 3280, 240, 480, 360);
    placeButton(*Command5, "▼", 3280, 240, 480, 360);
    placeButton(*Command14, "▼", 3280, 240, 480, 360);
    placeButton(*Command1, "▼", 5160, 240, 480, 360);
    // The contents of a fold frame start below its folded height, so a folded frame shows its
    // caption and button only.
    testData().Text3[0].setParent(&Frame48[2]);
    testData().Text3[0].setGeometryTwips(120, 780, 3816, 4400);
    testData().Text3[0].setVisible(true);
    // The rest times and lengths of rests 1 to 5, a row each, in the rest-start frame; the save
    // button of the test data beside the lung-function frames.
    for (int rest = 0; rest <= 4; ++rest) {
        for (int part = 0; part <= 1; ++part) {
            platform::Label& label = testData().Label38[rest * 2 + part];
            moveInto(label, &Frame48[0]);
            label.setGeometryTwips(240 + part * 1860, 780 + rest * 480, 1740, 300);
            label.setBorderStyle(platform::Label::FixedSingle);
            label.setAlignment(platform::Label::AlignCenter);
        }
    }
    placeButton(testData().Command4[1], "保 存", 12480, 5400, 1800, 600);

    // The rest marking and the walk stop side by side under the source choice, each in its
    // captioned frame, so each "作 成" says which marker it makes; the walk stop's longer caption
    // takes the wider frame.
    graph().restMarkerFrame->setGeometryTwips(30, 1260, 1890, 1800);
    graph().restMarkerFrame->setCaption(QStringLiteral("休憩 マーカー 設定"));
    graph().walkStopMarkerFrame->setGeometryTwips(1950, 1260, 2190, 1800);
    graph().walkStopMarkerFrame->setCaption(QStringLiteral("歩行中止マーカー 設定"));
    moveInto(graph().SSCommand5[2], graph().walkStopMarkerFrame);
    placeButton(*graph().SSCommand4, "作 成", 90, 300, 1710, 420);
    placeButton(*graph().SSCommand7, "作 成", 240, 300, 1710, 420);
    placeButton(*graph().SSCommand9, "リセット", 90, 780, 1710, 420);
    placeButton(graph().SSCommand5[2], "リセット", 240, 780, 1710, 420);
    const char* comparison[] = {"クリア", "単数選択", "標準スケール", "リスト （大）"};
    for (int i = 0; i <= 3; ++i) {
        placeButton(compare().Command9[i], comparison[i], 120 + i * 1800, 7800, 1700, 420);
    }
    compare().Command9[3].setBackColor(0xC0E0FF);

    testData().SSPanel12->setGeometryTwips(120, 240, 1200, 360);
    testData().SSPanel12->setCaption(QStringLiteral("胸 部"));
    testData().SSPanel18->setGeometryTwips(120, 240, 1200, 360);
    testData().SSPanel18->setCaption(QStringLiteral("下肢 部"));
    history().SSPanel17[0].setGeometryTwips(60, 60, 1800, 420);
    history().SSPanel17[0].setCaption(QStringLiteral("各項目検索"));
    history().Frame10->setGeometryTwips(0, 8100, 15240, 1000);
    history().Frame10->lower();
    SSFrame2->lower();

    Image1->setStretch(true);
    Image1->setGeometryTwips(14700, 60, 480, 480);
    Image1->setPicture(shell::pictures::helpIcon(platform::twipsToPixels(480)));
    Image1->setBorderStyle(platform::Image::FixedSingle);
    Image1->setCursor(Qt::PointingHandCursor);
    setMouseTracking(true);
}
