/*
 * Takes a whole Ubix memory image in one receive event and turns it into the download list.
 * receiveUbix gathers bytes until the line stays quiet or the button's caption changes, closes the
 * port, converts the bytes to digit text, scans that for recordings and lists them. Events run
 * during both gathering and conversion, so a stop can arrive in either; its flags are applied once
 * the list has been filled.
 */
#include <vector>

#include "common/Module3_Sound.h"
#include "common/StoreMessages.h"
#include "device/DigitText.h"
#include "device/DownloadGlobals.h"
#include "device/DownloadRows.h"
#include "device/Form12.h"
#include "device/MainWindowRequests.h"
#include "device/RegistryGlobals.h"
#include "device/UbixImage.h"
#include "device/UbixListing.h"
#include "platform/Beep.h"
#include "platform/Clock.h"
#include "platform/Colors.h"
#include "store/ShownSeries.h"

namespace {

// A chunk is closed only after it has passed this size: one at 9990 bytes that gets 50 more ends
// at 10040, and the next pass starts a new one.
constexpr qsizetype kUbixChunkBytes = 10000;
constexpr int kUbixLastChunk = 1000;
// The chunks whose bytes the reception's progress counts.
constexpr int kUbixProgressChunks = 13;
// Sets the strip's scale before the real size is known. Thirteen closed chunks of at least 10001
// bytes make 130013 or more, so the counted bytes come near this figure before they stop rising.
constexpr qint64 kUbixExpectedBytes = 131100;
constexpr double kUbixStripTop = 800;

const QString kUbixRunning = QStringLiteral("ダウンロード 中");

void ubixProgressLine(platform::VSDraw& strip, double x) {
    strip.drawLine(x, kUbixStripTop, x, 0);
}

void ubixStripScale(platform::VSDraw& strip, qint64 units, int base) {
    strip.setScaleWidth(double(device::progressScale(units, base, 1000, 6000).extent));
}

qint64 ubixStep(qint64 units, int base) {
    return device::progressScale(units, base, 1000, 6000).step;
}

void ubixStore(int slot, const device::UbixRecording& recording) {
    g_DL_Session_Start_Pos[slot] = recording.startPos;
    g_DL_Session_End_Pos[slot] = recording.endPos;
    g_DL_Session_Samples[slot] = recording.samples;
    g_DL_Session_Interval[slot] = recording.interval;
    g_DL_Session_Length[slot] = recording.length;
    g_DL_Session_Start_Date[slot] = recording.startDate;
    g_DL_Session_End_Date[slot] = recording.endDate;
    g_DL_Session_Start_Time[slot] = recording.startTime;
    g_DL_Session_End_Time[slot] = recording.endTime;
}

}  // namespace

// True lets PDQComm1_Comm_Event go on to downloadEnd. False is returned only when the clock
// correction takes the dump, and downloadEnd is then skipped.
bool Form12::receiveUbix() {
    VSDraw1->setVisible(true);
    VSDraw1->clear();
    const qint64 receiveStep = ubixStep(kUbixExpectedBytes, 300);
    ubixStripScale(*VSDraw1, kUbixExpectedBytes, 300);
    SSCommand10->setHighlight(true);
    // The loop below goes on only while this caption stands, and downloadPress takes a press under
    // it as a stop.
    SSCommand10->setCaption(kUbixRunning);
    Timer1->setEnabled(true);
    g_DL_Rx_Raw.clear();
    g_DL_Rx_Text.clear();
    Timer5->setEnabled(true);
    device::mainWindow().savingDisable();
    Timer27->setEnabled(true);

    // The whole image is taken in this one event; the stop button and the timers act between
    // the passes.
    std::vector<QByteArray> chunks(1);
    for (;;) {
        platform::DoEvents();
        if (PDQComm1->portOpen()) {
            const QByteArray bytes = PDQComm1->inputBytes();
            // New chunks are opened only up to the limit. Once the last one is full, further bytes
            // are read and dropped, which bounds the memory used.
            if (chunks.back().size() > kUbixChunkBytes && int(chunks.size()) <= kUbixLastChunk) {
                chunks.emplace_back();
            }
            if (chunks.back().size() <= kUbixChunkBytes) {
                chunks.back().append(bytes);
            }
        }
        qint64 received = 0;
        for (int i = 0; i < int(chunks.size()) && i < kUbixProgressChunks; ++i) {
            received += chunks[i].size();
        }
        ubixProgressLine(*VSDraw1, double(received / receiveStep));
        // A stop press changes the caption. The bytes gathered so far are still converted below,
        // and g_DL_List_Clear_Pending then empties the list.
        if (SSCommand10->caption().trimmed() != kUbixRunning) {
            platform::Beep();
            PDQComm1->setPortOpen(false);
            break;
        }
        // An empty buffer is not yet the end: one Timer27 interval is waited out, and only a
        // buffer still empty after it ends the reception, so a short pause between bursts does not
        // cut the image.
        if (PDQComm1->inBufferCount() == 0) {
            Timer27->restart(Timer27->interval());
            // Bounded by the timer's own interval too, so the wait ends even when its tick
            // leaves it running.
            const QDateTime quietEnd = platform::clock().now().addMSecs(Timer27->interval());
            platform::forms::waitWhile([this, &quietEnd] {
                return Timer27->enabled() && platform::clock().now() < quietEnd;
            });
        } else {
            Timer27->setEnabled(false);
        }
        if (PDQComm1->inBufferCount() == 0) {
            break;
        }
    }

    for (const QByteArray& chunk : chunks) {
        g_DL_Rx_Raw.append(chunk);
    }
    if (PDQComm1->portOpen()) {
        PDQComm1->setPortOpen(false);
    }
    PDQComm1->setRThreshold(0);
    VSDraw1->setVisible(true);
    VSDraw1->clear();
    const qint64 convertStep = ubixStep(g_DL_Rx_Raw.size(), 200);
    ubixStripScale(*VSDraw1, g_DL_Rx_Raw.size(), 200);
    g_DL_Rx_Text = device::toDigitText(g_DL_Rx_Raw, convertStep, [this](qint64 position) {
        ubixProgressLine(*VSDraw1, double(position));
        platform::DoEvents();
    });

    device::UbixScan scan = device::scanUbixImage(g_DL_Rx_Text);
    for (int i = 0; i < scan.unsetTimes; ++i) {
        platform::Beep();
    }
    Ubix_Scan_Count = scan.count();
    for (int k = 1; k <= scan.count(); ++k) {
        ubixStore(k, scan.entries[k]);
    }

    List_Full = 0;
    g_DL_Session_Count = 0;
    g_DL_Session_Index = 0;
    List1->clear();
    if (g_Clock_Adjust_Mode == 1) {
        clockCorrectionCapture();
        return false;
    }

    std::vector<device::UbixRecording>& table = scan.entries;
    const device::UbixListing listing =
        device::listUbixRecordings(table, g_DL_Rx_Text, [this, &table](int i) {
            // Time_Calculation takes its dates and times from these globals and its slot from
            // g_DL_Session_Index, so entry i is loaded into them before the call.
            g_Rec_Start_Time = table[i].startTime;
            g_Rec_End_Time = table[i].endTime;
            g_Rec_Start_Date = table[i].startDate;
            g_Rec_End_Date = table[i].endDate;
            g_DL_Session_Index = i;
            Time_Calculation();
            return g_Rec_Length_Text;
        });
    List_Full = listing.full ? 1 : 0;
    g_DL_Session_Count = listing.listed;
    // Written again so that the slots match the table as listUbixRecordings leaves it.
    for (int k = 1; k <= scan.count(); ++k) {
        ubixStore(k, table[k]);
    }
    for (int k = 1; k <= listing.listed; ++k) {
        Row_Session[k] = k;
    }
    List1->addItems(listing.rows);

    int listed = listing.listed;
    // Set by stopReception, also when the press came during the conversion, where the caption is
    // no longer tested. The local count goes to 0 with the list, so the caption and colour below
    // agree with it.
    if (g_DL_List_Clear_Pending == 1) {
        List1->setBackColor(platform::colour::kGrey);
        listed = 0;
        List1->clear();
    }
    g_DL_List_Clear_Pending = 0;

    if (List_Full == 1) {
        Frame5->setForeColor(platform::colour::kRed);
        Frame5->setCaption(
            QStringLiteral("ﾀﾞｳﾝﾛｰﾄﾞﾌｧｲﾙの 総数が 200 を ｵｰﾊﾞｰしました。ﾊﾟﾙｽｵｷｼﾒｰﾀ "
                           "の ﾒﾓﾘｸﾘｱ を行って下さい。"));
    } else {
        Frame5->setForeColor(platform::syscolor::kButtonText);
        Frame5->setCaption(device::listCountCaption(listed));
    }
    Module3::playPrompt(7, QStringLiteral("kaishimae_1.wav"));

    // An image that ended short lists the recordings whose data and headers arrived, and says
    // that the rest was cut rather than that the memory is empty.
    const bool cut = g_DL_Rx_Raw.size() < device::kUbixImageSize;
    // Tested first, since a stopped reception is often short too and would otherwise be reported
    // as cut. downloadEnd clears the flag only after this function has returned.
    if (g_DL_Stop_Request == 1) {
        List1->setBackColor(platform::colour::kGrey);
    } else if (cut) {
        List1->setBackColor(listed != 0 ? platform::colour::kWhite : platform::colour::kGrey);
        storemessages::notify(device::kDumpCutCaption, device::kDumpCutText);
    } else if (listed != 0) {
        List1->setBackColor(platform::colour::kWhite);
    } else {
        List1->setBackColor(platform::colour::kGrey);
        storemessages::notifyTwoLines(
            QStringLiteral(" ダウンロード"),
            QStringLiteral("データのダウンロードが出来ませんでした。"),
            QStringLiteral("［メモリデータが無い］または［通信設定］を確認下さい。"));
    }
    return true;
}
