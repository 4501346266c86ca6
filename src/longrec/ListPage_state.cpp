#include "longrec/Form22.h"
#include "longrec/ListPage.h"
#include "platform/Colors.h"

using longrec::ListPage;

// "各項目検索" opens the search frame in place of the button bar, ready for a name.
void ListPage::SSPanel17_Click(int Index) {
    if (Index != 0) {
        return;
    }
    if (Frame1[14].visible()) {
        Frame1[14].setVisible(false);
    }
    Frame9[0].setVisible(true);
    Combo6->setText(QStringLiteral("名前"));
    Text6->setTopTwips(Combo6->topTwips());
    Text6->setVisible(true);
    Text6->setFocus();
}

// Moving over the list page puts the menu items and view buttons back to rest.
void ListPage::SSFrame2_MouseMove() {
    f.Menu_Looks_Rest();
    f.setMousePointer(f.DefaultPointer);
}

// The folder switch of the file-operations panel is the way back to a folder with tests, so
// the panel stays in use while the rest of the page is out of it. The page's parts are all in
// use whenever a search takes the page out of use, so bringing it back puts them all in use.
void ListPage::setListPageEnabled(bool on) {
    if (listPageEnabled() == on) {
        return;
    }
    for (QWidget* part : SSFrame2->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (part != &Frame9[3]) {
            part->setEnabled(on);
        }
    }
}

// The page's backdrop changes with the page alone.
bool ListPage::listPageEnabled() const {
    return Frame10->enabled();
}
