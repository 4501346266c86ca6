#include <QString>

#include "common/SettingsGlobals.h"
#include "longrec/Form22.h"
#include "longrec/OverviewPage.h"
#include "platform/Label.h"
#include "platform/VSDraw.h"

using longrec::OverviewPage;

// The overview strip under the range graphs, the two caption rows of their time axis (placed with
// the graph column) and the scale captions, which start in the standard scale of the parameters.
void OverviewPage::makeRangeAxis() {
    auto* strip = new platform::VSDraw(&Frame);
    VSDraw6.add(10, strip);
    for (int k = 0; k <= 17; ++k) {
        auto* caption = new platform::Label(&Frame);
        caption->setFontSize(7);
        caption->setAlignment(2);
        caption->setCaption(k < 8    ? QStringLiteral("00:00")
                            : k == 8 ? QStringLiteral("00:00分")
                                     : QStringLiteral("00:00:00"));
        f.Label33.add(k, caption);
    }
    Range_Scale_Standard();
    for (platform::Label* hidden : {Label2, Label1, Label9, Label10, Label20}) {
        hidden->setVisible(false);
    }
}

void OverviewPage::Range_Scale_Standard() {
    Label2->setCaption(QString::number(g_Std_Scale_Spo2_High));
    Label1->setCaption(QString::number(g_Std_Scale_Spo2_Low));
    Label9->setCaption(QString::number(g_Std_Scale_Pulse_High));
    Label10->setCaption(QString::number(g_Std_Scale_Pulse_Low));
}
