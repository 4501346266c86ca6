/*
 * Turns a chosen row of the download list into the recording that is shown. List1_DblClick picks
 * the route by Shown_For, and openForLongRecording runs the steps in a fixed order, passing one
 * OpenedRecording along: refuse the row or accept it, look up its slot, ask and reload, decode,
 * build the series. Each step relies on the one before: openDecode needs the positions
 * openChosenRecording stored, and openSeries needs the arrays and count openDecode filled. Steps
 * wrapped in skipOnFailure may fail without ending the opening, and what they would have set then
 * keeps its earlier value.
 */
#include <algorithm>
#include <optional>

#include "common/LiveGlobals.h"
#include "common/MainWindowGlobals.h"
#include "common/Module1_Time.h"
#include "common/ReceiveRule.h"
#include "common/SettingsGlobals.h"
#include "common/SkipOnFailure.h"
#include "common/StoreMessages.h"
#include "common/TrendGlobals.h"
#include "common/WindowRequests.h"
#include "device/DownloadGlobals.h"
#include "device/Form12.h"
#include "device/LinkGlobals.h"
#include "device/MainWindowRequests.h"
#include "device/OpenRecording.h"
#include "device/RecordingDecode.h"
#include "device/RecordingSeries.h"
#include "device/RegistryGlobals.h"
#include "platform/Beep.h"
#include "platform/Clock.h"
#include "platform/Colors.h"
#include "platform/Dora.h"
#include "platform/KeyCodes.h"
#include "settings/ParamLoad.h"
#include "store/ParamGlobals.h"
#include "store/ShownSeries.h"
#include "store/ShownTest.h"
#include "store/TimeText.h"

namespace {

using shell::skipOnFailure;
using store::trimBlanks;

const QString kRowOpenMemoryCaption = QStringLiteral(" メモリデータ");

// A slot of the download table; a number outside it fails the step that reads it.
template <class Slots>
auto& rowOpenSlot(Slots& table, int slot) {
    // A negative slot turns into a huge number in the cast, so at() rejects it just like one past
    // the end.
    return table.at(std::size_t(slot));
}

void rowOpenRecordingTexts(int s) {
    // The reads share one guarded step, so the first one that fails also skips those after it.
    skipOnFailure([&] {
        g_Rec_Start_Date = store::formatDateText(rowOpenSlot(g_DL_Session_Start_Date, s));
        g_Rec_End_Date = store::formatDateText(rowOpenSlot(g_DL_Session_End_Date, s));
        g_Rec_Start_Time = rowOpenSlot(g_DL_Session_Start_Time, s);
        g_Rec_End_Time = rowOpenSlot(g_DL_Session_End_Time, s);
        g_Rec_Length_Text = rowOpenSlot(g_DL_Session_Length, s);
    });
}

// The recording's start and end as the PC's clock saw them.
void rowOpenClockCorrection() {
    skipOnFailure([] {
        const qint32 offset = g_Clock_Offset_Sec.at(std::size_t(g_Dev_Slot_Auto));
        const QString sign = g_Clock_Offset_Sign.at(std::size_t(g_Dev_Slot_Auto));
        // "±" is the sign clockCorrectionCapture stores when the operator chooses no correction.
        // It is signalled with a beep, and the times still go through correctedClock.
        if (sign == QStringLiteral("±")) {
            platform::Beep();
        }
        // Start and end are both worked out before either is stored, so a failure in one leaves
        // both uncorrected rather than shifting only the start.
        const device::RecordingClock start =
            device::correctedClock({g_Rec_Start_Date, g_Rec_Start_Time}, offset, sign);
        const device::RecordingClock end =
            device::correctedClock({g_Rec_End_Date, g_Rec_End_Time}, offset, sign);
        g_Rec_Start_Date = start.date;
        g_Rec_Start_Time = start.time;
        g_Rec_End_Date = end.date;
        g_Rec_End_Time = end.time;
    });
}

}  // namespace

// The decoded recording as the shown series; a capped one is shown as its last 36 hours.
void device::openSeries(SampleLayout layout, OpenedRecording& opened) {
    device::SeriesBuild build =
        device::buildSeries(layout, {g_DL_Spo2, g_DL_Pulse, g_DL_Flag, g_DL_Time}, g_DL_Count,
                            opened.Open_Samples, !opened.Open_Invalid);
    g_Sample_Spo2_Marked = std::move(build.series.spo2Marked);
    g_Sample_Spo2 = std::move(build.series.spo2);
    g_Sample_Pulse = std::move(build.series.pulse);
    g_Sample_Time = std::move(build.series.time);
    g_Sample_Flag = std::move(build.series.flag);
    // An uncapped recording keeps the count and the start and end texts that openDecode left.
    if (!build.capped) {
        return;
    }
    // The full last index is set aside first, because g_DL_Count now takes that of the shortened
    // series.
    g_DL_Count_Full = build.fullLastIndex;
    g_DL_Count = build.lastIndex;
    opened.Open_Capped = true;
    const int s = opened.recording;
    skipOnFailure([&] {
        const device::RecordingSpan span =
            device::lastThirtySixHours(store::formatDateText(rowOpenSlot(g_DL_Session_End_Date, s)),
                                       rowOpenSlot(g_DL_Session_End_Time, s));
        g_Rec_Start_Time = span.startTime;
        g_Rec_Start_Date = span.startDate;
        g_Rec_End_Time = span.endTime;
        // The table entry itself is changed, because openForLongRecording takes g_Rec_Length_Text
        // from it after this call.
        rowOpenSlot(g_DL_Session_Length, s) = device::kCappedDuration;
        g_Rec_End_Date = span.endDate;
    });
}

// Clears the rest and walk marks, the run mode and the walk start clock, so that none of those set
// for the recording shown before carries over to the next one.
void device::openMarkStateReset() {
    g_Band_Rest_Start = 0;
    g_Band_Walk_Start = 0;
    g_Band_Walk_End = 0;
    g_Band_Rest_End = 0;
    g_Orig_Copied = 0;
    g_Pre_Rest_Shortfall = 0;
    g_Pre_Rest_Shortfall_Keep = 0;
    g_Rest_Marker_Count = 0;
    g_Run_Mode = 0;
    g_Walk_Graph_Made = 0;
    g_Walk_Start_Clock.clear();
}

// On true the caller returns at once, so each refusal first takes back the hourglass that
// List1_DblClick set. The bracketed number in the message tells this refusal from the two in
// notifyInvalid.
bool device::openRowRefused(Form12& window, const QString& row) {
    if (device::rowShowsNoDuration(row)) {
        platform::Beep();
        window.setMousePointer(platform::Form::DefaultPointer);
        storemessages::notify(kRowOpenMemoryCaption, QStringLiteral("非測定データ > 90%    [1]  "));
        return true;
    }
    if (g_Data_File_Invalid == 1) {
        // The flag works once: it refuses this opening without a message and is cleared, so the
        // next attempt is judged afresh.
        g_Data_File_Invalid = 0;
        window.setMousePointer(platform::Form::DefaultPointer);
        return true;
    }
    g_Rest_Marker_Count = 0;
    return false;
}

int device::openChosenRecording(Form12& window, OpenedRecording& opened) {
    // List rows count from 0 and Row_Session from 1, so the first row looks up entry 1. If the
    // lookup fails, the row number itself serves as the recording number.
    int s = window.List1->listIndex() + 1;
    skipOnFailure([&] { s = window.Row_Session.at(std::size_t(s)); });
    opened.recording = s;
    // The interval and the positions are read in separate steps, so a failure in the first does
    // not hold back the second.
    skipOnFailure([&] {
        g_Sample_Interval = rowOpenSlot(g_DL_Session_Interval, s);
        g_Comm_Interval_Sec = qint16(g_Sample_Interval);
    });
    skipOnFailure([&] {
        g_DL_Start_Pos = rowOpenSlot(g_DL_Session_Start_Pos, s);
        g_DL_End_Pos = rowOpenSlot(g_DL_Session_End_Pos, s);
        opened.Open_Samples = rowOpenSlot(g_DL_Session_Samples, s);
    });
    return s;
}

int device::askToClearShown(Form12& window) {
    const int answer = storemessages::ask(
        QStringLiteral("患者情報"),
        QStringLiteral("現在表示中のグラフデータがクリアされます。続行しますか？"), QString());
    // An answer of 0 means no, and the caller then gives up the opening. After any other answer
    // the hourglass stays for the work that follows.
    if (answer == 0) {
        window.setMousePointer(platform::Form::DefaultPointer);
    }
    return answer;
}

void device::openReload() {
    // The two steps are guarded apart, so the result labels are cleared even when the parameter
    // record cannot be read.
    skipOnFailure([] { settings::readParamRecord(QStringLiteral("System_data.FIL")); });
    skipOnFailure([] { device::mainWindow().resultLabelsClear(); });
}

device::OpenDecoded device::openDecode(Form12& window, OpenedRecording& opened) {
    const int s = opened.recording;
    rowOpenRecordingTexts(s);
    window.Label14->setCaption(g_Download_Model);

    // A negative sample count is raised to 0 first, as the cast would otherwise turn it into an
    // enormous size. A count of 1000 gives 1301 entries, a count of 0 gives 301.
    const std::size_t capacity = std::size_t(std::max(opened.Open_Samples, 0)) + 301;
    g_DL_Spo2.assign(capacity, 0);
    g_DL_Pulse.assign(capacity, 0);
    g_DL_Time.assign(capacity, QString());
    g_DL_Flag.assign(capacity, 0);
    g_DL_Count = 0;
    // This must come after rowOpenRecordingTexts, which loads the device's own times, and before
    // the decoding, which counts the sample times from g_Rec_Start_Time.
    rowOpenClockCorrection();

    const QString maker = trimBlanks(g_Dev_Maker);
    OpenDecoded out;
    if (common::sameDeviceName(maker, QLatin1String("Ubix"))) {
        out.layout = SampleLayout::Ubix;
    } else if (common::sameDeviceName(maker, QLatin1String("Nonin"))) {
        out.layout = SampleLayout::Nonin;
    }
    // For any other maker nothing is decoded and the layout stays empty, which the caller has to
    // check before it uses the series.
    if (!out.layout) {
        return out;
    }
    const SampleLayout layout = *out.layout;
    if (layout == SampleLayout::Nonin &&
        device::recordingStartMissing(g_DL_Dump_Text, g_DL_Start_Pos)) {
        platform::Beep();
        window.setMousePointer(platform::Form::DefaultPointer);
        // ended tells the caller to return straight away, so the pointer is already restored here.
        out.ended = true;
        return out;
    }
    const DecodeResult decoded =
        device::decodeSamples(g_DL_Dump_Text, g_DL_Start_Pos, g_DL_End_Pos, layout,
                              platform::dora::Time2Num(g_Rec_Start_Time), g_Sample_Interval,
                              {g_DL_Spo2, g_DL_Pulse, g_DL_Time});
    g_DL_Count = decoded.lastIndex;
    // A Ubix recording ends at its last sample, on the day its clock has reached by then.
    if (layout == SampleLayout::Ubix) {
        skipOnFailure([&] {
            g_Rec_End_Time = g_DL_Time.at(std::size_t(g_DL_Count));
            g_Rec_End_Date = device::movedDate(g_Rec_Start_Date, decoded.daysPassed);
        });
    }

    Module1::Sample_Count_Calc();
    // g_Window_Samples, read after the calculation, replaces the count in both globals, the table
    // and opened, so that they agree. The validity test below already uses the new count.
    g_DL_Count = g_Window_Samples;
    g_Sample_Count = g_Window_Samples;
    skipOnFailure([&] { rowOpenSlot(g_DL_Session_Samples, s) = g_Window_Samples; });
    opened.Open_Samples = g_Window_Samples;
    opened.Open_Invalid =
        device::recordingInvalid(g_DL_Count, device::unmeasuredCount(g_DL_Spo2, g_DL_Count));
    return out;
}

// The label's changes are guarded on both sides of the beep, so the operator hears it even if the
// label cannot be changed.
void device::markInvalid(platform::Label& fileCaption) {
    skipOnFailure([&] { fileCaption.setVisible(true); });
    platform::Beep();
    skipOnFailure([&] {
        fileCaption.setForeColor(platform::colour::kRed);
        fileCaption.setCaption(QStringLiteral("〔 無効 File 〕"));
    });
}

void device::notifyInvalid(Form12& window, SampleLayout layout) {
    storemessages::notify(kRowOpenMemoryCaption,
                          layout == SampleLayout::Ubix
                              ? QStringLiteral("非測定データ > 90%    [2]  ")
                              : QStringLiteral("非測定データ > 90%    [3]  "));
    // Enabled again after the message, so that another row can be chosen.
    window.List1->setEnabled(true);
}

void Form12::showFor(Destination destination) {
    // Set before the window appears, because List1_DblClick reads it to choose where a row is
    // opened.
    Shown_For = destination;
    showForm(true);
}

void Form12::List1_DblClick() {
    // Pending events run first, so that the quiet flag is read as they leave it.
    platform::DoEvents();
    if (g_Dl_List_Quiet == 1) {
        return;
    }
    setMousePointer(Hourglass);
    if (Shown_For == Destination::LongRecording) {
        openForLongRecording();
        return;
    }
    device::mainWindow().openRow(*this);
}

// Enter opens the row like a double click; Enter and the arrows end the quiet time a history
// list's reselection began.
void Form12::List1_KeyDown(int& KeyCode, int) {
    if (KeyCode != platform::keys::kEnter && KeyCode != platform::keys::kUp &&
        KeyCode != platform::keys::kDown) {
        return;
    }
    // The quiet flag is cleared only after this call. An Enter pressed while it is 1 therefore
    // opens nothing and just ends the quiet time; the next Enter opens the row.
    if (KeyCode == platform::keys::kEnter) {
        List1_DblClick();
    }
    g_Dl_List_Quiet = 0;
}
