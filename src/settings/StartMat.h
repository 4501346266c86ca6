#pragma once

#include <QString>

// The serial settings of the lap-timing start mat and what its failures tell the operator.
namespace settings {

// "9600,N,8,1": baud rate, parity letter, data bits, stop bits. Parity 0..4 is "N", "M", "S",
// "E", "O"; any other index gives no letter, which the port then refuses.
QString matSettingsText(int baud, int parity, int dataBits, int stopBits);

// The mat answers in time when its port opened within 6 seconds by the clock's time of day;
// readings across midnight give a negative difference and count as in time.
bool matOpenedInTime(int firstSecondOfDay, int secondSecondOfDay);

// Failure code of an opening that took too long.
constexpr int kMatTooSlow = 100;

struct MatFailureBox {
    QString title;
    QString text;
};
// The box of a failure: a port that does not exist or is in use (the port's missing and busy
// errors) is a warning about the number; any other failure says the mat cannot be reached.
MatFailureBox matFailureBox(int error, int port);

}  // namespace settings
