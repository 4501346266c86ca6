#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "platform/ComPorts.h"

// Finding the oximeter's COM port and the texts of a failed opening.
namespace device {

// Failure numbers of the opening besides the serial component's own.
constexpr int kFailureSlowOpening = 100;
constexpr int kFailureBadCut = 5;      // the number's place in the name makes no sense
constexpr int kFailureOverflow = 6;    // the number is beyond a 16-bit integer
constexpr int kFailureBadSlot = 9;     // the device row is outside its table
constexpr int kFailureNotNumber = 13;  // the cut text is no number

// The entry a port shows in the port list, "<name> (COMn)  <description>, <maker>  (<device>)",
// without the parts the system does not know. A USB serial converter (a ttyUSB device, under its
// own name or a link to it) is a "USB Serial Port", the name the automatic choice looks for;
// other ports go by their description, or "Communications Port".
QString portDisplayName(const platform::ComPortEntry& port);

// The names the automatic choice searches: the machine's ports in order of number, then each
// port that ComPorts.ini maps to a device that is there (a cable, an adapter, the simulated
// oximeter's pseudo-terminal), named as the converter the choice looks for. A converter named by
// its device comes first; a map file alone is found too.
QStringList automaticChoiceNames(const QList<platform::ComPortEntry>& ports);

struct PortSearch {
    // 0 when no name matches (the serial component refuses it).
    int number = 0;
    // Non-zero when a number could not be cut out of the matching name.
    int failure = 0;
};

// Of the port names that contain "(COM" and end with ")", the first that begins exactly with
// "USB Serial Port"; its number runs from 3 characters after the first "COM" up to the first ")".
PortSearch searchUsbSerialPort(const QStringList& names);

// An opening that took more than 10 seconds fails with kFailureSlowOpening (the port is open all
// the same); seconds of the day, so an opening across midnight counts as quick.
int slowOpeningFailure(int secondsBefore, int secondsAfter);

// A number as the failure texts write it: one blank before a non-negative number.
QString blankedNumber(int value);

// The texts of a failure box: caption and one or two lines.
struct FailureBox {
    QString caption;
    QString line0;
    QString line1;

    bool operator==(const FailureBox&) const = default;
};

// The automatic choice of the live port (one text) and of the download port (two lines), by the
// row of the automatic device table.
FailureBox autoPortFailure(int devSlotAuto);
FailureBox autoPortFailure12(int devSlotAuto);
// The by-hand port of the live and of the download port, by failure, device row and port.
FailureBox portOpenFailure(int failure, int devSlot, int comPort);
FailureBox portOpenFailure12(int failure, int devSlot, int comPort);
// The download window's display of the port found.
QString foundPortCaption(int number);

}  // namespace device

namespace device {

// Whether the download port `comPort` is one of the machine's oximeter links: an entry of that
// very number that is a USB serial converter or a Nonin 3150 (by its description).
bool downloadPortPresent(int comPort, const QList<platform::ComPortEntry>& ports);

}  // namespace device
