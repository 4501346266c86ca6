#pragma once

#include "device/Form12.h"

// Runs the Ubix reception and the clock-correction capture of the download window directly,
// without the port event that calls them.
class UbixDownloadProbe {
public:
    static bool receive(Form12& form) { return form.receiveUbix(); }
    static void capture(Form12& form) { form.clockCorrectionCapture(); }
};
