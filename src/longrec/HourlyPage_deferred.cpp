#include <QEvent>
#include <QRect>

#include "common/SkipOnFailure.h"
#include "longrec/HourlyPage.h"
#include "longrec/LongRecHourDeferred.h"
#include "longrec/LongRecHourly.h"

using longrec::HourlyPage;

// Each layer skips on its own failure, as each drawing step of the strips does when drawn at once.
void HourlyPage::drawPanel(int i) {
    m_Deferred->draw(i, [](const HourDeferred::Layer& layer) { shell::skipOnFailure(layer); });
}

void HourlyPage::drawAllStrips() {
    for (int i = 0; i <= kHourPanelLast && m_Deferred->any(); ++i) {
        drawPanel(i);
    }
}

// The port's height from its scroll position down, in the column's pixels: a panel that reaches
// into it is drawn before the port paints.
void HourlyPage::drawStripsInView() {
    if (!m_Deferred->any()) {
        return;
    }
    const int top = -VSViewPort1->content()->y();
    const int bottom = top + VSViewPort1->height();
    for (int i = 0; i <= kHourPanelLast; ++i) {
        if (!m_Deferred->pending(i)) {
            continue;
        }
        const QRect panel = SSPanel12[i].geometry();
        if (panel.y() + panel.height() > top && panel.y() < bottom) {
            drawPanel(i);
        }
    }
}

bool HourlyPage::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Paint || !m_Deferred->any()) {
        return false;
    }
    for (int i = 0; i <= kHourPanelLast; ++i) {
        if (m_Deferred->pending(i) && watched->parent() == &SSPanel12[i]) {
            drawPanel(i);
            break;
        }
    }
    return false;
}
