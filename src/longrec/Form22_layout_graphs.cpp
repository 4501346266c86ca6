#include "longrec/Form22.h"
#include "longrec/HourlyPage.h"
#include "longrec/OverviewPage.h"
#include "platform/Twips.h"

// The graph page: the graph column on the left and the statistics frame down the right-hand side.
// The hourly strips' tab holds the column of hour panels.
void Form22::layoutGraphPage() {
    QWidget* page = SSTab1->page(1);
    const int width = platform::pixelsToTwips(page->width());
    const int height = platform::pixelsToTwips(page->height());
    SSTab2->setGeometryTwips(0, 0, width, height);
    SSTab2->setTabs(2);
    SSTab2->setTabHeight(0);
    SSTab2->setTabCaption(0, QStringLiteral(" "));
    SSTab2->setTabCaption(1, QStringLiteral(" "));
    SSTab2->setTabHeight(SSTab2->tabHeight());
    const QSize inner = SSTab2->page(0)->size();
    for (platform::SSFrame* frame : {SSFrame1, SSFrame3}) {
        frame->setGeometry(0, 0, inner.width(), inner.height());
    }

    overviewPage().layoutGraphColumn(width, height);
    hourlyPage().layoutHourPanels();
}
