#include <QEvent>
#include <QRect>

#include "common/SkipOnFailure.h"
#include "longrec/HourlyPage.h"
#include "longrec/LongRecHourDeferred.h"
#include "longrec/LongRecHourly.h"

using longrec::HourlyPage;

namespace {

longrec::HourStripFrame stripFrame(const platform::VSDraw& strip) {
    const QRect area = strip.drawingArea();
    return {strip.scaleWidth(), strip.scaleHeight(), area.width(), area.height(),
            strip.devicePixelRatioF()};
}

// The layers draw lines, traces, marks and boxes only, each from the pen, brush and point that
// a wiped strip starts from here: the same layers draw the same, whatever the strip drew before.
void startAfresh(platform::VSDraw& strip) {
    strip.clear();
    strip.setPenColor(0);
    strip.setPenWidth(0);
    strip.setPenStyle(platform::Drawing::Solid);
    strip.setBrushColor(0);
    strip.setBrushStyle(platform::Drawing::SolidFill);
    strip.drawLine(0, 0, 0, 0);
}

longrec::HourPanelFrame panelFrame(const HourlyPage& page, int i) {
    return {stripFrame(page.VSDraw10[i]), stripFrame(page.VSDraw11[i]),
            stripFrame(page.VSDraw12[i])};
}

void startStripsAfresh(HourlyPage& page, int i) {
    for (platform::VSDraw* strip : {&page.VSDraw10[i], &page.VSDraw11[i], &page.VSDraw12[i]}) {
        startAfresh(*strip);
    }
}

}  // namespace

void HourlyPage::wipeStrips(int i) {
    startStripsAfresh(*this, i);
    m_Deferred->wiped(i, panelFrame(*this, i));
}

// Each layer skips on its own failure, as each drawing step of the strips does when drawn at once.
void HourlyPage::drawPanel(int i, bool mayWait) {
    m_Deferred->draw(
        i, panelFrame(*this, i), mayWait, [&] { startStripsAfresh(*this, i); },
        [](const longrec::HourLayer& layer) { shell::skipOnFailure([&] { layer.draw(); }); });
}

void HourlyPage::drawAllStrips() {
    for (int i = 0; i <= kHourPanelLast && m_Deferred->any(); ++i) {
        drawPanel(i, false);
    }
}

// The port's height from its scroll position down, in the column's pixels: a panel that reaches
// into it is drawn before the port paints. Panels outside it take no updates: each showing of the
// page would otherwise have Qt mark and clip the controls of every hour, seen or not; a panel
// coming into view takes them again, and repaints, before the port paints.
void HourlyPage::drawStripsInView() {
    const int top = -VSViewPort1->content()->y();
    const int bottom = top + VSViewPort1->height();
    for (int i = 0; i <= kHourPanelLast; ++i) {
        const QRect panel = SSPanel12[i].geometry();
        const bool inView = panel.y() + panel.height() > top && panel.y() < bottom;
        if (SSPanel12[i].updatesEnabled() != inView) {
            SSPanel12[i].setUpdatesEnabled(inView);
        }
        if (inView && m_Deferred->pending(i)) {
            drawPanel(i, true);
        }
    }
}

bool HourlyPage::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Paint || !m_Deferred->any()) {
        return false;
    }
    for (int i = 0; i <= kHourPanelLast; ++i) {
        if (m_Deferred->pending(i) && watched->parent() == &SSPanel12[i]) {
            drawPanel(i, false);
            break;
        }
    }
    return false;
}
