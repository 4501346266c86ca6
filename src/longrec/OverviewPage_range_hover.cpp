#include <cmath>

#include "common/GraphCreateGlobals.h"
#include "common/LiveGlobals.h"
#include "common/Module1_Time.h"
#include "common/SettingsGlobals.h"
#include "common/SkipOnFailure.h"
#include "graphs/AlarmClass.h"
#include "longrec/Form22.h"
#include "longrec/LongRecCursor.h"
#include "longrec/OverviewPage.h"
#include "store/RoundHalfEven.h"

using longrec::OverviewPage;

namespace {

constexpr int kHoverStrip = 10;
constexpr int kHoverCaptionGap = 200;

}  // namespace

// Over the range graphs: the event class under the pointer on the event strip, the cursor at
// the pointer, the read-out there and, while only the start mark is set, the live width.
void OverviewPage::VSDraw6_MouseMove(int Index, int /*Button*/, int /*Shift*/, double X,
                                     double /*Y*/) {
    if (Index != 7 && Index != 8 && Index != kHoverStrip) {
        return;
    }
    if (Index == kHoverStrip) {
        const graphs::AlarmLines limits{g_Spo2_Lower_Line, g_Pulse_Lower_Line, g_Pulse_Upper_Line};
        const int cls =
            longrec::eventClassAt(g_Plot_Spo2, g_Plot_Pulse, store::roundHalfEven(X), limits);
        if (cls == 0) {
            Label8->setCaption(QString());
            Label8->setVisible(false);
        } else {
            const QString caption = graphs::alarmText(cls);
            if (!caption.isNull()) {
                Label8->setCaption(caption);
            }
            Label8->setVisible(true);
            shell::skipOnFailure([&] {
                if (g_F22_View_Count != 0) {
                    Label8->setLeftTwips(
                        store::roundHalfEven(VSDraw6[8].widthTwips() * X / g_F22_View_Count) +
                        kHoverCaptionGap);
                }
            });
        }
    } else {
        Label8->setVisible(false);
    }
    g_Mouse_Plot_Pos = store::roundHalfEven(X);
    Cursor_Lines_Place(X);
    // Right of the first position the read-out takes the position the pointer is in, not the
    // nearest one.
    const int p = X > 1 ? int(std::trunc(X)) : store::roundHalfEven(X);
    Readout_Write(p, true);
    Readout_Width_Write(p, true);
    f.setMousePointer(f.DefaultPointer);
}
