#pragma once

#include <QByteArray>
#include <QString>
#include <array>
#include <optional>

// What the settings window exchanges with a Nonin WristOx over its serial port: the commands,
// the tests on the replies and the layout of the clock and the configuration block.
namespace device::wristox {

constexpr char kAck = 0x06;
constexpr char kNak = 0x15;

constexpr qsizetype kClockReplyBytes = 15;
constexpr qsizetype kConfig3100Bytes = 129;
constexpr qsizetype kConfig3150Bytes = 137;
constexpr qsizetype kBlockBytes = 134;
constexpr qsizetype kPatientIdBytes = 50;

QByteArray clockQuery();
QByteArray configQuery();
QByteArray memoryClearCommand();
QByteArray dataFormatCommand();

// ACK CR LF anywhere in the reply, compared as bytes: the digit text would also match across
// byte boundaries (250 060 130 100 reads "250060130100").
bool isAcknowledged(const QByteArray& reply);
// The serial data format is answered with a single ACK.
bool isFormatAccepted(const QByteArray& reply);
// A clock reply is refused when its first byte is NAK.
bool isClockRefused(const QByteArray& reply);

// The device clock of a clock reply: date "yyyy/mm/dd" (empty when it is no date) and seconds
// since midnight (-1 when no time).
struct DeviceClock {
    QString date;
    qint32 seconds = -1;
};
DeviceClock parseClockReply(const QByteArray& reply);

// "DTM=yymmddhhmmss" CR LF from a shown date "yyyy/mm/dd" and time "hh:mm:ss".
QByteArray clockWrite(const QString& date, const QString& time);

// Model recognition on the configuration reply collected so far.
enum class ConfigState {
    Collecting,  // keep reading
    Model3100,
    Model3150,
    Incomplete,  // time-out with part of a reply: the device did not answer
    Broken,      // time-out with nothing or a reply no model explains
};
// A 3150 is known only from its whole 137 bytes, so a 3150 reply in pieces is never taken
// for a 3100; a 3100 reply stays short of that and is told by two 0x00 bytes in a row.
ConfigState recogniseConfig(const QByteArray& reply, bool timedOut);

// The configuration fields of a 3150 reply, as characters.
struct ConfigFields {
    int bluetooth = 0;
    int startMode = 0;
    int interval = 0;
    int display = 0;
    // yymmddhhmm of start 1, stop 1, start 2, stop 2, start 3, stop 3.
    std::array<QString, 6> programs;
    // Without its 0x00 padding and surrounding blanks.
    QString patientId;
    QString softwareNumber;
    QString softwareRevision;
    QString deviceData1;
    QString deviceData2;
    QString tail;
};
// Empty when a code byte is not a decimal digit or the reply is shorter than 137 bytes.
std::optional<ConfigFields> parseConfigReply(const QByteArray& reply);

// The schedule labels of one program time: "20yy/mm/dd" and "hh:mm:00".
struct ProgramLabels {
    QString date;
    QString time;
};
ProgramLabels programLabels(const QString& yymmddhhmm);

// What the window holds for a write.
struct ConfigValues {
    int bluetooth = 0;
    int startMode = 0;
    int interval = 0;
    int display = 0;
    // Date and time labels in block order: start 1, stop 1, start 2, stop 2, start 3, stop 3.
    std::array<ProgramLabels, 6> programs;
    QString patientId;
    QString softwareNumber;
    QString softwareRevision;
    QString deviceData1;
    QString deviceData2;
};
// The 134-byte block; empty when a schedule label is no date and time or the patient ID holds
// a character the device cannot take (outside printable ASCII).
std::optional<QByteArray> buildConfigBlock(const ConfigValues& values);

// Sum of the block bytes, high byte first. A full block sums to at most 134 x 255 = 34170,
// which fits the two bytes unsigned.
QByteArray checksum(const QByteArray& block);

// The four sends of a configuration write: "CFG=" with block bytes 0-64, bytes 65-133, the
// checksum, CR LF.
std::array<QByteArray, 4> configWrite(const QByteArray& block);

}  // namespace device::wristox
