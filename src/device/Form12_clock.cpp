/*
 * Compares the start stamp of the last scanned recording with the reference date and time of the
 * device's slot and turns the difference into that slot's clock correction. The operator can
 * accept it, replace it with "±" and 0, or go back to what Device_Record holds. All these
 * outcomes, and the refusal of a clock that is too far off, meet in the same closing steps, which
 * hide this window and start Form1's Timer3.
 */
#include "common/Module3_Sound.h"
#include "device/ClockCorrection.h"
#include "device/DownloadGlobals.h"
#include "device/Form1.h"
#include "device/Form12.h"
#include "device/LinkGlobals.h"
#include "device/RegistryGlobals.h"
#include "platform/Clock.h"
#include "platform/Colors.h"
#include "platform/MsgBox.h"
#include "store/DeviceRecord.h"

namespace {

// The second of the Yes and No buttons is the preset one, so an Enter pressed without reading
// answers No.
constexpr int kClockQuestion =
    platform::vbYesNo | platform::vbQuestion | platform::vbDefaultButton2;

// The row's correction as the registry holds it.
void clockRestoreStored(int row) {
    g_Clock_Ref_Date[row] = store::deviceRawText(Device_Record.Clock_Ref_Date[row]);
    g_Clock_Offset_Sec[row] = Device_Record.Clock_Offset_Sec[row];
    g_Clock_Offset_Sign[row] = store::deviceRawText(Device_Record.Clock_Offset_Sign[row]);
}

}  // namespace

// A dump without recordings gives nothing to measure, so it is refused like a clock that is
// too far off.
void Form12::clockCorrectionCapture() {
    // A slot outside 0 to 9, such as -1 or 10, falls back to row 0.
    const int row = g_Dev_Slot_Auto >= 0 && g_Dev_Slot_Auto < 10 ? g_Dev_Slot_Auto : 0;
    const int last = Ubix_Scan_Count;
    const QString deviceDate = g_DL_Session_Start_Date[last];
    const QString deviceTime = g_DL_Session_Start_Time[last];
    const device::ClockOffset offset = device::measureClockOffset(
        g_Clock_Ref_Date[row], g_Clock_Ref_Time[row], deviceDate, deviceTime);
    Form1& registry = Forms::Form1();
    g_Clock_Offset_Changed = 1;
    if (offset.accepted) {
        // The measured values are stored before the question is asked, so Yes needs no further
        // step and the other answers overwrite them.
        g_Clock_Offset_Sec[row] = offset.seconds;
        g_Clock_Offset_Sign[row] = offset.sign;
        Module3::playPrompt(7, QStringLiteral("kaishimae_1.wav"));
        const int answer = platform::MsgBox(
            device::clockQuestionText(row, g_Clock_Ref_Date[row], g_Clock_Ref_Time[row], deviceDate,
                                      deviceTime, offset.sign, offset.seconds),
            kClockQuestion, QStringLiteral(" 機器の時計補正"));
        if (answer != platform::vbYes) {
            const int second = platform::MsgBox(device::clockNoCorrectionText(), kClockQuestion,
                                                QStringLiteral(" 機器の時計補正２"));
            if (second == platform::vbYes) {
                g_Clock_Offset_Sign[row] = QStringLiteral("±");
                g_Clock_Offset_Sec[row] = 0;
            } else {
                // No to both questions also puts the stored reference date back, and the caption
                // and the expiry test below then use that date.
                clockRestoreStored(row);
            }
        }
        platform::Label& line = registry.Label6[row];
        line.setCaption(device::clockCorrectionCaption(
            g_Clock_Ref_Date[row], g_Clock_Offset_Sign[row], g_Clock_Offset_Sec[row]));
        const QString today = platform::clock().today().toString(QStringLiteral("yyyy/MM/dd"));
        line.setForeColor(
            device::clockCorrectionExpired(today, g_Clock_Ref_Date[row], registry.Combo12[0].text())
                ? platform::colour::kRed
                : platform::colour::kBlack);
    } else {
        // Both timers are stopped before the message opens, so that they do not tick while it
        // waits for the operator.
        registry.Timer2->setEnabled(false);
        registry.Timer4->setEnabled(false);
        VSDraw1->drawLine(1, 800, 1, 0);
        VSDraw1->drawLine(1, 800, 1, 0);
        platform::MsgBox(device::clockRefusalText(row, g_Clock_Ref_Date[row], g_Clock_Ref_Time[row],
                                                  deviceDate, deviceTime),
                         platform::vbOKOnly | platform::vbExclamation,
                         QStringLiteral(" メモリデータ時計補正"));
        clockRestoreStored(row);
    }
    PS_time_adjust_Reset();
    hideForm();
    // Form1 started this download and is normally on screen already.
    if (!registry.isVisible()) {
        registry.showForm(true);
    }
    registry.Timer3->setEnabled(true);
    setMousePointer(DefaultPointer);
}
