/*
 * Turns a recording's start and end, or its sample interval and count, into duration text, kept
 * both for its slot and in g_Rec_Length_Text.
 */
#include "device/DownloadGlobals.h"
#include "device/DownloadRows.h"
#include "device/Form12.h"
#include "store/ShownSeries.h"
#include "store/ShownTest.h"

namespace {

// A slot outside the table is skipped, but g_Rec_Length_Text still gets the text; the Ubix listing
// reads it back from there.
void keepDuration(int slot, const QString& text) {
    if (slot >= 0 && slot < kDownloadSlots) {
        g_DL_Session_Length[slot] = text;
    }
    g_Rec_Length_Text = text;
}

}  // namespace

// Dates further apart than five days leave g_Window_Samples, and so the text, as they were.
void Form12::Time_Calculation() {
    if (const auto seconds = device::recordingSeconds(g_Rec_Start_Date, g_Rec_End_Date,
                                                      g_Rec_Start_Time, g_Rec_End_Time)) {
        g_Window_Samples = int(*seconds);
    }
    keepDuration(g_DL_Session_Index, device::durationText(g_Window_Samples));
}

void Form12::Time_Calculation_Memory_Gai() {
    keepDuration(g_DL_Session_Count, device::durationText(qint64(g_Sample_Interval) * g_DL_Count));
}
