#include "longrec/Form22.h"
#include "platform/Colors.h"

// "各項目検索" opens the search frame in place of the button bar, ready for a name.
void Form22::SSPanel17_Click(int Index) {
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
void Form22::SSFrame2_MouseMove() {
    Menu_Looks_Rest();
    setMousePointer(DefaultPointer);
}
