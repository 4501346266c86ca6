#include "common/RefDistance.h"
#include "longrec/DataPage.h"
#include "longrec/Form22.h"
#include "longrec/LongRecDistance.h"
#include "platform/Beep.h"
#include "platform/Clock.h"
#include "platform/Colors.h"
#include "platform/MsgBox.h"
#include "store/ShownTest.h"

using longrec::DataPage;

// The reference walking distance and achievement of the shown patient, by the shown test's
// formula; a refused reference asked for by the walking-distance box is explained once.
void DataPage::Yosoku_Walk_distance22() {
    const mainwindow::refdist::Patient patient{Text2[7].text(), Text2[8].text(), Text8->text(),
                                               SSOption2[0].value()};
    const longrec::ReferenceShown shown =
        longrec::referenceDistance(patient, Text9[3].text(), f.Shown_Record().Ref_Distance_Formula);
    if (shown.computed) {
        Label40[2].setCaption(shown.reference);
        Label40[3].setCaption(shown.achievement);
        platform::DoEvents();
    }
    if (shown.warn) {
        platform::Beep();
        platform::MsgBox(longrec::kReferenceWarningText,
                         platform::vbExclamation | platform::vbOKOnly,
                         longrec::kReferenceWarningTitle);
    }
    Text9[3].setBackColor(platform::syscolor::kWindowBackground);
}
