#include <utility>

#include "graphs/EvaluationPages.h"
#include "mainwindow/ComparePanel.h"
#include "mainwindow/Form2.h"
#include "mainwindow/FrameLayout.h"
#include "mainwindow/TestDataPage.h"

namespace mainwindow {

// The pages of SSTab3 with their captions, and the lap-time tabs on the lap page.
void FrameLayout::layoutSubTabs() {
    f.SSTab3->setTabs(4);
    f.SSTab3->setTabsPerRow(4);
    const char* captions[] = {"       歩行データ           ", "   歩行テストグラフ作成   ",
                              "         ボルグ値          ", "       安静回復時間        "};
    for (int i = 0; i <= 3; ++i) {
        f.SSTab3->setTabCaption(i, QString::fromUtf8(captions[i]));
    }

    // Under the lap graph's frame, tall enough for the fifth row of boxes under the tab row.
    f.evaluation().SSTab5->setGeometryTwips(120, 4860, 7200, 3900);
    f.evaluation().SSTab5->setTabs(2);
    f.evaluation().SSTab5->setTabsPerRow(2);
    f.evaluation().SSTab5->setTabCaption(0, QStringLiteral("ラップ 1 ～ 15"));
    f.evaluation().SSTab5->setTabCaption(1, QStringLiteral("ラップ 16 ～ 30"));
    // Each page is titled with the lap form of the shown test.
    for (const auto& [page, title] : {std::pair{0, 21}, std::pair{1, 49}}) {
        platform::SSPanel& panel = f.SSPanel15[title];
        moveInto(panel, f.evaluation().SSTab5->page(page));
        panel.setGeometryTwips(120, 150, 6900, 300);
        panel.setVisible(true);
    }
    // The lap-time boxes: fifteen a page, in three columns of five, numbered by their lap.
    const int tabRow = f.evaluation().SSTab5->tabHeight();
    for (int lap = 0; lap <= 29; ++lap) {
        const int row = lap % 15 % 5;
        const int column = lap % 15 / 5;
        QWidget* page = f.evaluation().SSTab5->page(lap / 15);
        platform::Label* number = new platform::Label(page);
        number->setGeometryTwips(120 + column * 2340, tabRow + 180 + row * 480, 480, 270);
        number->setCaption(QString::number(lap + 1));
        number->setAlignment(platform::Label::AlignRight);
        moveInto(f.testData().Combo13[lap], page);
        f.testData().Combo13[lap].setGeometryTwips(660 + column * 2340, tabRow + 120 + row * 480,
                                                   1560, 330);
    }
    // The lap page's unit and item buttons stand beside its "コメント" button.
    const std::pair<int, const char*> lapButtons[] = {{25, "ラップタイム"}, {22, "分速 ・ 時速"}};
    int left = 3660;
    for (const auto& [index, caption] : lapButtons) {
        platform::CommandButton& button = f.evaluation().Command17[index];
        moveInto(button, f.evaluation().SSTab2->page(1));
        button.setCaption(QString::fromUtf8(caption));
        const int width = index == 25 ? 1380 : 1140;
        button.setGeometryTwips(left, 60, width, 360);
        left += width + 60;
    }

    f.compare().Frame5->setCaption(QStringLiteral("過去検査データリスト 【  降順ソート  】"));
    f.compare().Frame5->setGeometryTwips(120, 420, 7260, 3420);
    f.compare().vsFlexGrid1->setGeometryTwips(120, 300, 7020, 3000);
    f.compare().vsFlexGrid1->setVisible(false);
    f.Label65[2].setGeometryTwips(9240, 11070, 1800, 270);
    f.Label65[2].setCaption(QStringLiteral("総数　[ 5　]"));
    f.Label65[2].setVisible(false);
}

}  // namespace mainwindow
