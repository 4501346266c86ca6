#include "mainwindow/Form2.h"

namespace {
constexpr int kClientWidth = 15360;
constexpr int kClientHeight = 11400;
}  // namespace

// The frame of the main window at its design size; the screen modes scale it from here.
void Form2::layoutFrame() {
    setClientSize(kClientWidth, kClientHeight);
    setCaption("ペディオン");

    const std::pair<int, const char*> menu[] = {{2, "その他項目"},     {7, "ダウンロード"},
                                                {8, "パラメータ設定"}, {9, "報告書"},
                                                {11, "*****"},         {12, "患者情報変更"}};
    int left = 60;
    for (const auto& [index, caption] : menu) {
        SSPanel2[index].setGeometryTwips(left, 60, 1500, 450);
        SSPanel2[index].setCaption(caption);
        left += 1560;
    }

    const char* tabButtons[] = {"データ評価", "歩行テストグラフ", "検査データ", "検査履歴リスト"};
    for (int i = 0; i <= 3; ++i) {
        SSPanel10[i].setGeometryTwips(60 + i * 1860, 600, 1800, 420);
        SSPanel10[i].setCaption(tabButtons[i]);
        SSPanel10[i].setForeColor(0);
        SSPanel10[i].setHighlight(false);
    }

    SSPanel4->setGeometryTwips(7560, 600, 7740, 420);
    Text2[1].setGeometryTwips(1200, 60, 3600, 300);

    Frame27->setGeometryTwips(60, 1050, 7440, 480);
    Frame27->setCaption("Bluetooth ﾘｱﾙﾀｲﾑ 測定 ");
    SSCommand2->setGeometryTwips(120, 180, 1200, 270);
    SSCommand2->setCaption("開 始");
    Label17[48].setGeometryTwips(1440, 210, 5800, 240);
    Label17[48].setVisible(false);

    Frame4->setGeometryTwips(7560, 1050, 7585, 480);
    Label4[0].setGeometryTwips(120, 210, 600, 240);
    Label4[1].setGeometryTwips(2520, 210, 600, 240);
    const char* livePanels[] = {"コメント", "患者名 選択", ""};
    for (int i = 0; i <= 2; ++i) {
        SSPanel16[i].setGeometryTwips(4200 + i * 1140, 150, 1080, 300);
        SSPanel16[i].setCaption(livePanels[i]);
    }

    SSTab1->setGeometryTwips(60, 1560, 15240, 9450);
    // The page headers stay unused: the main tab buttons above choose the page.
    SSTab1->setTabCaption(0, "   ");
    SSTab1->setTabCaption(1, "    ");
    SSTab1->setTabCaption(2, "Tab 2");

    SSTab2->setGeometryTwips(0, 0, 7500, 8900);
    SSTab2->setTabs(7);
    SSTab4->setGeometryTwips(7560, 0, 7560, 8900);
    // The Borg tables: only the field of the first minute shows at design.
    int top = 120;
    for (const int i : Text10.indices()) {
        Text10[i].setGeometryTwips(120, top, 900, 300);
        Text10[i].setVisible(i == 14);
        top += 360;
    }
    top = 120;
    for (const int i : Text14.indices()) {
        Text14[i].setGeometryTwips(1140, top, 900, 300);
        Text14[i].setVisible(false);
        top += 360;
    }

    VSDraw1->setGeometryTwips(0, 0, 11000, 4200);
    VSDraw2->setGeometryTwips(0, 4260, 11000, 4200);
    SSTab3->setGeometryTwips(0, 8460, 11000, 480);
    Frame23[0].setGeometryTwips(11100, 0, 4000, 3900);
    Frame23[8].setGeometryTwips(11100, 3960, 4000, 1500);
    SSPanel9[0].setGeometryTwips(11100, 5520, 1900, 420);
    SSPanel9[2].setGeometryTwips(13080, 5520, 1900, 420);
    SSCommand6[4].setGeometryTwips(11100, 6000, 3880, 420);
    SSCommand6[4].setCaption("歩行テスト グラフ");
    Label50[45].setGeometryTwips(11100, 6480, 3880, 270);
    Label42[0].setGeometryTwips(11100, 6780, 1900, 270);
    Label42[1].setGeometryTwips(13080, 6780, 1900, 270);

    Frame9[1].setGeometryTwips(60, 8400, 6000, 600);
    const int popupLeft[] = {3000, 5400, 7800};
    for (int i = 4; i <= 6; ++i) {
        Frame9[i].setGeometryTwips(popupLeft[i - 4], 2400, 3600, 3000);
        Frame9[i].setVisible(false);
    }

    Label23[5].setGeometryTwips(60, 11070, 6000, 270);
    Label65[0].setGeometryTwips(6180, 11070, 3000, 270);
    Label65[0].setCaption("過去検査データリスト");
    Label65[0].setVisible(false);
    Label33[18].setCaption("[  検査履歴 リスト  ]");
}
