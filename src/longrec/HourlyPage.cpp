/*
 * Builds the hourly page and empties it again, wiping the panels only when they may have been
 * drawn on.
 */
#include "longrec/HourlyPage.h"
#include "longrec/LongRecHourDeferred.h"
#include "longrec/LongRecHourly.h"

using longrec::HourlyPage;

HourlyPage::HourlyPage(Form22& form, QWidget& frame, DayPasses& passes)
    : f(form), Frame(frame), Passes(passes) {
    VSViewPort1 = new platform::ScrollPort(&frame);
    m_Deferred = std::make_unique<HourDeferred>();
}

HourlyPage::~HourlyPage() = default;

// The drop-duration scale captions are the parameters', not the day's: they stay.
void HourlyPage::reset() {
    // Dropped even when the panels are already wiped, so no waiting layer outlives the reset.
    m_Deferred->drop();
    m_Day.reset();
    if (!m_hoursWiped) {
        for (int i = 0; i <= kHourPanelLast; ++i) {
            SSPanel12[i].setVisible(false);
            wipeStrips(i);
            for (platform::ControlArray<platform::Label>* labels :
                 {&Label26, &Label27, &Label28, &Label29, &Label34, &Label35, &Label60, &Label61,
                  &Label62, &Label63, &Label64, &Label65, &Label66}) {
                (*labels)[i].setCaption(QString());
            }
            // Panel 0 reads 1 again; Time_3600_Apnoea_GF takes the last panel's number as the
            // count of panels to show.
            Label31[i].setCaption(QString::number(i + 1));
        }
        m_hoursWiped = true;
    }
    VSViewPort1->setScrollTop(0);
}
