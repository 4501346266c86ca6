/*
 * Tracks which sample series the day passes were worked out from and prepares their run tables for
 * a day's length.
 */
#include "longrec/DayPasses.h"
#include "longrec/Form22.h"
#include "longrec/LongRecPassInputs.h"
#include "longrec/LongRecRuns.h"
#include "store/ShownSeries.h"

const longrec::SeriesContents& Form22::seriesContents() {
    // Taken anew on each call, so Time_3600_Apnoea_GF compares its kept tables with the current
    // series.
    m_Passes->Series_Contents.take(
        longrec::generationsOf(g_Sample_Spo2, g_Sample_Pulse, g_Sample_Time));
    return m_Passes->Series_Contents;
}

void Form22::prepareDayTables() {
    // A day at one sample a second.
    constexpr int kDay = 86400;
    for (longrec::RunPass* pass :
         {&m_Passes->Drop_Decline, &m_Passes->Drop_Rise, &m_Passes->Hour_Decline}) {
        longrec::preparePass(*pass, kDay);
    }
}
