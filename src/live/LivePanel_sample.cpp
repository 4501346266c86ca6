#include "common/LiveGlobals.h"
#include "common/Module3_Sound.h"
#include "common/SettingsGlobals.h"
#include "common/SkipOnFailure.h"
#include "device/Form12.h"
#include "device/LinkGlobals.h"
#include "device/LiveReception.h"
#include "graphs/GraphPanel.h"
#include "live/LiveFrame.h"
#include "live/LivePanel.h"
#include "live/LiveRecord.h"
#include "live/LiveSeries.h"
#include "platform/Clock.h"
#include "store/ShownSeries.h"
#include "store/TimeText.h"
namespace {

// The status line's own grey and its green, each sample turning it to the other. Names of their
// own: live::kBlinkGrey is another grey, and would hide an unqualified name here.
constexpr std::uint32_t kStatusBlinkGrey = platform::rgb(224, 224, 224);
constexpr std::uint32_t kStatusBlinkGreen = platform::rgb(192, 255, 192);
// The click confirmation of the lap start mat.
constexpr int kClickSound = 8;

live::LiveSeries liveSeries() {
    return {g_Sample_Spo2.asWritableVector(), g_Sample_Pulse.asWritableVector(),
            g_Sample_Time.asWritableVector(), g_Live_Sample_No};
}

}  // namespace

namespace live {

// One live step on the received record g_Rx_Record: the values are shown, and on an active
// link the sample is stored and drawn. An empty record carries no reading, so it stores
// nothing. While a memory download runs the port carries the download, so nothing of it is a
// live sample.
void LivePanel::Blu_Data_Show() {
    if (Forms::Form12_Loaded() && Forms::Form12().Timer1->enabled()) {
        f.window().setMousePointer(platform::Form::DefaultPointer);
        return;
    }
    if (const std::optional<int> linkNo = live::linkNumber(g_Rx_Record)) {
        g_Rx_Link_No = *linkNo;
    }
    if (!live::linkAccepted(g_Rx_Link_No)) {
        shell::skipOnFailure([&] { f.reception().PDQComm2->setInBufferCount(0); });
        g_Rx_Record = QStringLiteral("0");
        f.window().setMousePointer(platform::Form::DefaultPointer);
        return;
    }
    g_Rx_Record = g_Rx_Record.mid(live::kLinkMarkLength);
    const live::RecordLine line = live::readLine(g_Rx_Record);
    g_Rx_Lf_Pos = line.lfPos;
    if (line.kind == live::LineKind::Other || line.kind == live::LineKind::Empty) {
        // No sample, yet the limits of the measurement still hold.
        shell::skipOnFailure([&] { Live_Time_Checks(); });
        return;
    }
    switch (live::fieldKind(line.spo2Field, line.pulseField)) {
        case live::FieldKind::LapPress:
            Live_Lap_Code(true);
            return;
        case live::FieldKind::LapStart:
            Live_Lap_Code(false);
            return;
        case live::FieldKind::Values:
            break;
    }
    live::RxValues values{g_Rx_Spo2, g_Rx_Pulse, g_Spo2_100_Count};
    live::takeValues(line.spo2Field, line.pulseField, values);
    g_Rx_Spo2 = values.spo2;
    g_Rx_Pulse = values.pulse;
    g_Spo2_100_Count = values.spo2Count100;

    // Lower counts belong to a reconnect in progress.
    if (g_Rx_Watchdog >= -20) {
        g_Rx_Watchdog = 0;
    }
    shell::skipOnFailure([&] {
        platform::Label& status = f.graph().Label19[12];
        status.setBackColor(status.backColor() == kStatusBlinkGrey ? kStatusBlinkGreen
                                                                   : kStatusBlinkGrey);
    });
    Live_Value_Show();

    if (g_Link_Active[g_Rx_Link_No] == 0) {
        g_Rx_Record = live::restAfterDroppedLine(g_Rx_Record);
        f.window().setMousePointer(platform::Form::DefaultPointer);
        return;
    }
    g_Rx_Record = live::restAfterLine(g_Rx_Record);
    if (g_Rx_Spo2 == 255 || g_Rx_Spo2 == 0) {
        g_Rx_Lf_Pos = 0;
    }
    Blu_Stop_Processing();
    live::LiveSeries series = liveSeries();
    if (series.repeatsLastSecond(g_Rx_Time)) {
        return;
    }
    const int index = g_Live_Sample_No;
    series.store(index, g_Rx_Spo2, g_Rx_Pulse, g_Rx_Time);
    if (index <= 2) {
        // The index moves on before events run, so a record taken meanwhile gets the next one.
        g_Live_Sample_No += 1;
        Label30[6].setCaption(store::formatTimeText(g_Sample_Time[0]));
        platform::DoEvents();
        f.window().setMousePointer(platform::Form::DefaultPointer);
        return;
    }
    Live_Redraw();
    f.window().setMousePointer(platform::Form::DefaultPointer);
}

// The oximeter's event button: 190 presses the lap button, 290 confirms the lap start mat.
// Neither is a sample; the values stay those of the last stored sample.
void LivePanel::Live_Lap_Code(bool lapPress) {
    if (lapPress) {
        shell::skipOnFailure([&] {
            if (SSCommand30[1].enabled() && g_Lap_Timing_Off == 0) {
                emit SSCommand30[1].Click();
            }
        });
    } else {
        if (g_Lap_Timing_Off != 0) {
            g_Rx_Record.clear();
            return;
        }
        shell::skipOnFailure([&] { f.graph().Label19[15].setBackColor(kStatusBlinkGreen); });
    }
    const int last = g_Live_Sample_No - 1;
    if (last >= 0 && static_cast<std::size_t>(last) < g_Sample_Spo2.size() &&
        static_cast<std::size_t>(last) < g_Sample_Pulse.size()) {
        g_Rx_Spo2 = g_Sample_Spo2[last];
        g_Rx_Pulse = g_Sample_Pulse[last];
    }
    g_Spo2_100_Count = 0;
    g_Rx_Record.clear();
    if (!lapPress) {
        Module3::playPrompt(kClickSound, QStringLiteral("kaishimae_2_3_1.wav"));
    }
}

// The gap filler: samples without value for the seconds the link was silent.
void LivePanel::Blu_Stop_Processing() {
    live::LiveSeries series = liveSeries();
    const live::GapFill fill{g_Comm_Interval_Sec, g_Sample_Interval, [] { return g_Rx_Time; },
                             [] { platform::DoEvents(); }};
    live::fillGap(series, fill, Gap_Filled);
}

}  // namespace live
