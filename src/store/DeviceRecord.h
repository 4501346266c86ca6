#pragma once

#include <QByteArray>
#include <QString>
#include <array>

// The oximeter registry Pulse_Model.FIL: one packed record of 13090 bytes. Fixed texts are kept
// as their stored code page 932 bytes and the variable texts as their bytes without the 16-bit
// count, so a record read and written back keeps every byte, the reserved fields and element 10
// of the row arrays included.
struct DeviceRegistryRecord {
    qint16 Slot = 0;
    qint16 Com_Port = 0;
    std::array<qint16, 10> Device_Com_Port{};
    std::array<QByteArray, 16> Maker_Names;
    std::array<std::array<QByteArray, 16>, 16> Model_Names;
    std::array<QByteArray, 11> Memo;
    std::array<QByteArray, 11> Maker;
    std::array<QByteArray, 11> Model;
    std::array<qint16, 11> Data_Bits{};
    std::array<qint16, 11> Stop_Bits{};
    std::array<qint16, 11> Reserved_Words{};
    std::array<qint32, 11> Baud{};
    std::array<qint16, 11> Rx_Mode{};
    std::array<qint16, 11> Maker_Index{};
    std::array<QByteArray, 11> Parity;

    qint16 Slot_Auto = 0;
    qint16 Com_Port_Auto = 0;
    std::array<QByteArray, 16> Maker_Names_Auto;
    std::array<std::array<QByteArray, 16>, 16> Model_Names_Auto;
    std::array<QByteArray, 11> Memo_Auto;
    std::array<QByteArray, 11> Maker_Auto;
    std::array<QByteArray, 11> Model_Auto;
    std::array<qint16, 11> Data_Bits_Auto{};
    std::array<qint16, 11> Stop_Bits_Auto{};
    std::array<qint16, 11> Reserved_Words_Auto{};
    std::array<qint32, 11> Baud_Auto{};
    std::array<qint16, 11> Rx_Mode_Auto{};
    std::array<qint16, 11> Maker_Index_Auto{};
    std::array<QByteArray, 11> Parity_Auto;

    std::array<QByteArray, 11> Clock_Ref_Date;
    std::array<qint32, 11> Clock_Offset_Sec{};
    qint16 Com_Port_By_Hand = 0;
    std::array<QByteArray, 11> Clock_Offset_Sign;

    qint16 Clock_Valid_Days = 0;
    std::array<qint16, 11> Interval_Sec{};
    std::array<qint16, 11> Interval_Sec_Auto{};

    // The record as read: a write goes over it, so the bytes behind the last field stay.
    QByteArray Raw;
};

extern DeviceRegistryRecord Device_Record;

namespace store {

constexpr int kDeviceRecordLength = 13090;
// Byte widths of the fixed texts.
constexpr int kDeviceNameBytes = 20;
constexpr int kDeviceMemoBytes = 30;
constexpr int kDeviceDateBytes = 10;

// The record from its bytes; a short or empty record reads zeros and empty texts for what is
// missing. A variable text whose count leaves no room for the fields behind it cannot be right:
// it reads as empty, so the record read can be written again.
DeviceRegistryRecord decodeDeviceRecord(const QByteArray& bytes);
// The record's 13090 bytes: the fields over the record as read, the bytes behind them as read
// (zeros for a new record); empty when the content is longer.
QByteArray encodeDeviceRecord(const DeviceRegistryRecord& record);

// A fixed text as the program reads it (without outer blanks), and a text as stored in a field
// of n bytes; variable texts in and out.
QString deviceText(const QByteArray& stored);
// A stored text as it stands, blanks kept, up to its first zero byte.
QString deviceRawText(const QByteArray& stored);
QByteArray deviceFixed(const QString& text, int n);
QByteArray deviceVariable(const QString& text);

// Record 1 of the file into Device_Record; a missing file reads as zeros.
void readDeviceRecord(const QString& path);
// Device_Record over record 1 as a whole, atomically; false when it does not fit or the file
// cannot be written, with the file as it was.
bool writeDeviceRecord(const QString& path);

}  // namespace store
