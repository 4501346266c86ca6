#include "common/MenuItems.h"
#include "longrec/Form22.h"

namespace {

constexpr int kForm22MenuItemHeight = 390;
constexpr int kForm22MenuRowStep = 420;

}  // namespace

// The long-recording window's menu holds the same nineteen items in the same groups as the
// main window's.
platform::ControlArray<platform::SSPanel> Form22::makeMenuItems() {
    platform::ControlArray<platform::SSPanel> items;
    for (int i = 0; i < mainwindow::kMenuItemCount; ++i) {
        const int group = mainwindow::menuItem(i).frame;
        QWidget* parent = group == 0 ? static_cast<QWidget*>(this) : &Frame9[group];
        items.add(i, new platform::SSPanel(parent));
    }
    return items;
}

// "その他項目" at the top left, each page's menu group dropping down below it over the page;
// the graph page's group also holds the graph switches under its items.
void Form22::layoutMenu() {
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
            panel.setGeometryTwips(90, 210 + mainwindow::menuRow(item.action) * kForm22MenuRowStep,
                                   2040, kForm22MenuItemHeight);
        }
    }
    SSPanel2[5].setBevelInner(platform::SSPanel::Inset);
    SSPanel2[6].setBevelInner(platform::SSPanel::Inset);

    const char* switches[] = {"SpO2下降値 表示", "グラフ(1時間レンジ)", "標準 スケール"};
    for (int i = 1; i <= 3; ++i) {
        SSPanel3[i].setGeometryTwips(90, 210 + (5 + i) * kForm22MenuRowStep + 60, 2040,
                                     kForm22MenuItemHeight);
        SSPanel3[i].setCaption(QString::fromUtf8(switches[i - 1]));
    }
    for (const int i : {4, 5, 6}) {
        const int rows = i == 5 ? 9 : 6;
        Frame9[i].setGeometryTwips(60, 540, 2220, 210 + rows * kForm22MenuRowStep + 150);
        Frame9[i].setVisible(false);
        Frame9[i].raise();
    }
}
