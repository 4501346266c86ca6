#include "longrec/Form22.h"

#include "settings/Form10.h"
#include "shell/Globals.h"
#include "shell/StandInWindow.h"

PEDION_DEFINE_FORM(Form22)

Form22::Form22() {
    setClientSize(15360, 11400);
    setCaption(QStringLiteral("SpO2・PR データ"));

    SSPanel2[2].setGeometryTwips(60, 60, 1500, 450);
    SSPanel2[2].setCaption(QStringLiteral("その他項目"));

    for (int i = 0; i <= 3; ++i) {
        SSPanel10[i].setGeometryTwips(60 + i * 1860, 600, 1800, 420);
        SSPanel10[i].setForeColor(0);
    }
    SSPanel10[3].setCaption(QStringLiteral("検査履歴リスト"));

    SSTab1->setGeometryTwips(60, 1080, 15240, 10260);
    SSTab1->setTabs(3);
    SSTab4->setGeometryTwips(0, 0, 15120, 9600);
    // The header and the search field hold their texts before the window gives them a place.
    for (const auto& [index, label] : Label11) {
        label->setVisible(false);
    }
    Combo6->setVisible(false);
    // Its menu and pages are still to be built; the window lets the operator back out of it.
    shell::fitStandIn(*this);
}

// The parameter window this loading may have loaded goes again, so that the next touch of one of
// its controls reads the parameter file afresh.
void Form22::Form_Load() {
    if (g_Loading_Settings == 1) {
        return;
    }
    if (Forms::Form10_Loaded() && !Forms::Form10().isLoading()) {
        Forms::Form10().unload();
    }
}
