/*
 * Takes raw dump bytes through the download steps and stops the run when a result breaks its
 * bounds. The digit text holds three characters per byte, so byte offsets are tripled before the
 * text is cut. The scan must come before the decoding, which reads each recording's start, end,
 * sample count and interval from the g_DL_Session arrays.
 */
#include "NoninDumpFuzz.h"

#include <QDate>
#include <algorithm>
#include <vector>

#include "FuzzTarget.h"
#include "device/DigitText.h"
#include "device/DownloadGlobals.h"
#include "device/NoninReception.h"
#include "device/RecordingDecode.h"
#include "device/WristOxScan.h"

void fuzzNoninDump(const QByteArray& raw, bool wristox) {
    device::findDumpSync(raw);
    device::hasAllMarkers(raw);
    device::recognizedModel(raw);
    QByteArray text = device::toDigitText(raw, 1000);
    fuzzRequire(text.size() == 3 * raw.size());
    const auto offset = device::recordingsOffset(raw, wristox);
    if (!offset) {
        return;
    }
    fuzzRequire(*offset >= 0 && *offset <= raw.size());
    text.remove(0, 3 * *offset);
    const device::RecordingScan scan = device::scanRecordings(text, wristox, QDate(2026, 1, 5), 0);
    fuzzRequire(scan.rows.size() <= 250);
    // Rows count from 1, and rowSession gives the index into those arrays.
    for (qsizetype row = 1; row <= scan.rows.size(); ++row) {
        const int n = scan.rowSession[row];
        fuzzRequire(n >= 1 && n <= 250);
        const qint64 start = g_DL_Session_Start_Pos[n];
        if (device::recordingStartMissing(text, start)) {
            continue;
        }
        // A negative sample count is taken as 0, which still leaves 301 entries.
        const std::size_t capacity = std::size_t(std::max(g_DL_Session_Samples[n], 0)) + 301;
        std::vector<int> spo2(capacity), pulse(capacity);
        std::vector<QString> time(capacity);
        const device::DecodeResult decoded =
            device::decodeSamples(text, start, g_DL_Session_End_Pos[n], device::SampleLayout::Nonin,
                                  0, std::max(g_DL_Session_Interval[n], 1), {spo2, pulse, time});
        fuzzRequire(decoded.lastIndex >= 0);
        // Capped at the last entry, in case lastIndex lies beyond the buffers.
        device::unmeasuredCount(spo2, std::min<int>(decoded.lastIndex, int(capacity) - 1));
    }
}
