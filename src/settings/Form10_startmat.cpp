// The start mat's port of the main window, configured and opened from the start-mat settings.
#include "common/MainWindowSettings.h"
#include "common/SettingsGlobals.h"
#include "platform/Beep.h"
#include "platform/Clock.h"
#include "platform/MsgBox.h"
#include "platform/PDQComm.h"
#include "settings/Form10.h"
#include "settings/StartMat.h"
#include "store/ParamGlobals.h"

// The port opens only while the mat is switched on; an opening that keeps the window waiting
// too long counts as a mat that does not answer. The settings are left as they are on failure.
void Form10::Bluetooth_set() {
    platform::PDQComm& port = common::mainWindow().startMatPort();
    int error = 0;
    if (g_Mat_Com_Port != 0) {
        try {
            port.setSettings(settings::matSettingsText(g_Mat_Baud, g_Mat_Parity, g_Mat_Data_Bits,
                                                       g_Mat_Stop_Bits));
            platform::closeIfOpen(port);
            port.setCommPort(g_Mat_Com_Port);
            port.setRThreshold(5);
            const int before = platform::Clock::current().secondsOfDay();
            if (g_Start_Mat_On == 1) {
                if (!port.portOpen()) {
                    port.setPortOpen(true);
                }
                const int after = platform::Clock::current().secondsOfDay();
                if (!settings::matOpenedInTime(before, after)) {
                    error = settings::kMatTooSlow;
                }
            }
        } catch (const platform::CommError& e) {
            error = e.number();
        }
    }
    if (error == 0) {
        setMousePointer(DefaultPointer);
        return;
    }
    platform::Beep();
    platform::closeIfOpen(port);
    platform::Beep();
    setMousePointer(DefaultPointer);
    const settings::MatFailureBox box = settings::matFailureBox(error, g_Mat_Com_Port);
    platform::MsgBox(box.text, platform::vbOKOnly | platform::vbInformation, box.title);
    setMousePointer(DefaultPointer);
}
