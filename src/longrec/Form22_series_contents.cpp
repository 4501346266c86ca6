#include "longrec/Form22.h"
#include "longrec/LongRecPassInputs.h"
#include "store/ShownSeries.h"

const longrec::SeriesContents& Form22::seriesContents() {
    m_Series_Contents.take(g_Sample_Spo2.heldSpan(), g_Sample_Pulse.heldSpan(),
                           g_Sample_Time.heldSpan(),
                           longrec::revisionsOf(g_Sample_Spo2, g_Sample_Pulse, g_Sample_Time));
    return m_Series_Contents;
}
