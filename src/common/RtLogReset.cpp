#include "common/RtLogReset.h"

#include <algorithm>

#include "common/RtLogGlobals.h"
#include "store/ShownSeries.h"
#include "store/ShownTest.h"

namespace live {

void resetRtMarkers() {
    g_Walk_Stop_Sample = 0;
    g_RT_Rest_Start_Sec.fill(0);
    g_RT_Rest_End_Sec.fill(0);
    g_RT_Comment_Sec.fill(0);
    g_RT_Rest_Start_Text.fill(QString());
    g_RT_Rest_Length_Text.fill(QString());
    g_Rest_Marker_Count = 0;
    g_Rest_Draw_Count = 0;
    // The shown window may reach past the recording's last sample.
    const qint64 last = std::min<qint64>(g_Window_Samples, qint64(g_Sample_Spo2_Marked.size()) - 1);
    for (qint64 i = 0; i <= last; ++i) {
        g_Sample_Spo2_Marked[std::size_t(i)] = 0;
    }
}

}  // namespace live
