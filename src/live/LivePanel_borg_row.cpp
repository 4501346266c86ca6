#include "common/BorgScaleRow.h"
#include "live/LiveFrame.h"
#include "live/LivePanel.h"
#include "live/TestDataFields.h"
#include "store/ParamGlobals.h"

namespace live {

// The Borg scale row sits at the foot of the live monitoring panel; activation spreads it.
void LivePanel::layoutBorgScaleRow() {
    f.testData().Frame49()[1].setParent(f.Frame15());
    f.testData().Frame49()[1].setGeometryTwips(120, f.Frame15()->heightTwips() - 600,
                                               f.Frame15()->widthTwips() - 240, 480);
    f.testData().Frame49()[1].setVisible(true);
    const char* captions[] = {"0", "0.5", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
    for (int n = 23; n >= 12; --n) {
        Label70[n].setCaption(captions[23 - n]);
    }
    for (int i = 0; i <= 9; ++i) {
        Label70[i].setCaption(QString::number(11 + i));
    }
    Label70[10].setCaption("★");
    // The row spreads over the narrow monitoring panel: a small type keeps "0.5" on its label.
    for (const auto& [index, label] : Label70) {
        label->setGeometryTwips(0, 120, 240, 270);
        label->setAlignment(platform::Label::AlignCenter);
        label->setFontAll(QStringLiteral("ＭＳ Ｐゴシック"), 7);
    }
}

// The Borg scale row of the live monitoring panel spreads over its frame for the scale in use.
void LivePanel::Borg_Scale_Row_Layout() {
    const auto row =
        mainwindow::borgScaleRow(f.testData().Frame49()[1].widthTwips(), g_Borg_Scale_Max);
    if (!row) {
        return;
    }
    for (const mainwindow::BorgScaleLabel& place : row->labels) {
        platform::Label& label = Label70[place.label];
        label.setWidthTwips(qRound(place.width));
        label.setLeftTwips(qRound(place.left));
    }
    for (int i = 0; i <= 9; ++i) {
        Label70[i].setVisible(row->upperShown);
    }
}

}  // namespace live
