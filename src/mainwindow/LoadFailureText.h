#pragma once

#include <QString>

// The notice of the main window's loading when one of its steps fails. The steps that can fail
// are mostly serial-port settings, so the text names the oximeter slot and its port.
namespace mainwindow {

// "No_", the slot number devSlot + 1, " Com Port番号 ", the port, the reason, two carriage
// returns and the advice; the numbers take a blank in front (a minus when negative). Codes
// 8002 and 8005 (a missing or busy port) have their own reason and advice.
QString loadFailureText(int devSlot, int comPort, int code);

}  // namespace mainwindow
