#include "common/ShellPictures.h"
#include "longrec/DataPage.h"
#include "longrec/Form22.h"
#include "longrec/ListPage.h"
#include "platform/Twips.h"

namespace {
constexpr int kForm22ClientWidth = 15360;
constexpr int kForm22ClientHeight = 11400;
}  // namespace

// The frame at its design size: the view buttons in a row over the pages, whose own tab strip
// stays unused, and the help icon at the top right. The screen modes scale it from here.
void Form22::layoutFrame() {
    setClientSize(kForm22ClientWidth, kForm22ClientHeight);
    setCaption(QStringLiteral("ペディオン F22"));

    const char* views[] = {"データ評価", "SpO2・PR データグラフ", "検査データ", "検査履歴リスト"};
    // The graph view's caption is the longest; every button takes its width.
    for (int i = 0; i <= 3; ++i) {
        SSPanel10[i].setGeometryTwips(60 + i * 2280, 600, 2220, 420);
        SSPanel10[i].setCaption(QString::fromUtf8(views[i]));
        SSPanel10[i].setForeColor(0);
        SSPanel10[i].setHighlight(false);
    }

    SSTab1->setGeometryTwips(60, 1080, 15240, 10260);
    SSTab1->setTabs(3);
    SSTab1->setTabHeight(0);
    for (int p = 0; p <= 2; ++p) {
        SSTab1->setTabCaption(p, QStringLiteral(" "));
    }
    // The pages take their size from the tab control at once, not at the first showing.
    SSTab1->setTabHeight(SSTab1->tabHeight());
    const QSize page = SSTab1->page(0)->size();
    for (platform::SSFrame* frame : {dataPage().SSFrame4, listPage().SSFrame2}) {
        frame->setGeometry(0, 0, page.width(), page.height());
    }

    Image1->setStretch(true);
    Image1->setGeometryTwips(14700, 60, 480, 480);
    Image1->setPicture(shell::pictures::helpIcon(platform::twipsToPixels(480)));
    Image1->setBorderStyle(platform::Image::FixedSingle);
    Image1->setCursor(Qt::PointingHandCursor);
    setMouseTracking(true);
}
