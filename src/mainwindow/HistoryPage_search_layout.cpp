#include "mainwindow/HistoryFrame.h"
#include "mainwindow/HistoryPage.h"

namespace mainwindow {

// The search frame of the history page: the criterion, the box its choice shows, and the start
// and close buttons. It opens from the "各項目検索" panel.
void HistoryPage::layoutSearch() {
    f.Frame9()[0].setCaption(QStringLiteral("各項目検索"));
    f.moveInto(f.Frame9()[0], f.SSTab1()->page(2));
    f.Frame9()[0].setVisible(false);
    f.moveInto(*Combo6, &f.Frame9()[0]);
    Combo6->setGeometryTwips(120, 360, 2000, 300);
    f.moveInto(Combo7[0], &f.Frame9()[0]);
    Combo7[0].setGeometryTwips(2240, 360, 1200, 300);
    f.moveInto(Combo7[1], &f.Frame9()[0]);
    Combo7[1].setGeometryTwips(3540, 360, 900, 300);
    Text5->setGeometryTwips(2240, 360, 2400, 300);
    Text5->setMaxLength(16);
    Text6->setGeometryTwips(2240, 360, 2400, 300);
    Text6->setMaxLength(24);
    for (QWidget* field : {static_cast<QWidget*>(Text5), static_cast<QWidget*>(Text6),
                           static_cast<QWidget*>(&Combo7[0]), static_cast<QWidget*>(&Combo7[1])}) {
        field->setVisible(false);
    }
    SSCommand17[0].setGeometryTwips(4800, 300, 1100, 420);
    SSCommand17[0].setCaption(QStringLiteral("開 始"));
    SSCommand17[1].setGeometryTwips(6000, 300, 1100, 420);
    SSCommand17[1].setCaption(QStringLiteral("閉じる"));
}

}  // namespace mainwindow
