/*
 * Turns the packed device registry record into a DeviceRegistryRecord and back, and moves it
 * between a file and the global Device_Record. One template, walkDeviceRecord, visits the fields
 * in file order: with a reader it fills the record, with a writer it lays the fields over the
 * bytes kept in Raw. Reader and writer both keep a running offset, because a variable text shifts
 * what follows it. The walk handles stored bytes only; the text helpers at the end convert them to
 * and from QString.
 */
#include "store/DeviceRecord.h"

#include "store/AtomicFile.h"
#include "store/Cp932.h"
#include "store/RecordIO.h"

DeviceRegistryRecord Device_Record;

namespace store {

namespace {

// Reads the packed fields in file order; offsets behind a variable text follow its length.
class DeviceFieldReader {
public:
    // textRoom: the bytes the variable texts may take together in a record of the full length.
    DeviceFieldReader(const QByteArray& bytes, int textRoom)
        : m_reader(bytes), m_textRoom(textRoom) {}

    // The member's type picks the overload and so the width in the file: changing one between
    // qint16 and qint32 moves the fields behind it.
    void field(qint16& value) {
        value = m_reader.i16(m_at);
        m_at += 2;
    }
    void field(qint32& value) {
        value = m_reader.i32(m_at);
        m_at += 4;
    }
    void fixed(QByteArray& value, int n) {
        value = m_reader.bytes(m_at, n);
        // A short record reads the missing bytes as zeros.
        value.append(QByteArray(n - value.size(), '\0'));
        m_at += n;
    }
    void variable(QByteArray& value) {
        // Taken as unsigned: a count of 0xFFFF becomes 65535 and fails the room test below, where
        // -1 would pass it.
        const int length = quint16(m_reader.i16(m_at));
        m_at += 2;
        value = length <= m_textRoom ? m_reader.bytes(m_at, length) : QByteArray();
        // Only the bytes taken use up room: with 66 left, a 4-byte text leaves 62 for the later
        // ones.
        m_textRoom -= int(value.size());
        m_at += length;
    }

private:
    RecordReader m_reader;
    int m_textRoom;
    int m_at = 0;
};

class DeviceFieldWriter {
public:
    explicit DeviceFieldWriter(QByteArray& bytes) : m_writer(bytes) {}

    void field(qint16 value) {
        m_writer.setI16(m_at, value);
        m_at += 2;
    }
    void field(qint32 value) {
        m_writer.setI32(m_at, value);
        m_at += 4;
    }
    void fixed(const QByteArray& value, int n) {
        // Cuts by bytes, even inside a double-byte character, so texts come here already at their
        // width from deviceFixed. An empty value is stored as zeros.
        QByteArray field = value.left(n);
        field.append(QByteArray(n - field.size(), '\0'));
        m_writer.setBytes(m_at, field);
        m_at += n;
    }
    void variable(const QByteArray& value) {
        // The count wraps above 65535, but the offset below grows by the full size, so
        // encodeDeviceRecord still rejects such a record.
        field(qint16(value.size()));
        m_writer.setBytes(m_at, value);
        m_at += int(value.size());
    }
    int size() const { return m_at; }

private:
    RecordWriter m_writer;
    int m_at = 0;
};

// Walks every field of the record in file order with `io` (a reader or a writer), so the layout
// is written down once for both directions.
template <typename Io, typename Record>
void walkDeviceRecord(Io& io, Record& r) {
    const auto numbers = [&io](auto& values) {
        for (auto& value : values) {
            io.field(value);
        }
    };
    const auto texts = [&io](auto& values, int n) {
        for (auto& value : values) {
            io.fixed(value, n);
        }
    };
    const auto variables = [&io](auto& values) {
        for (auto& value : values) {
            io.variable(value);
        }
    };
    // The order of these calls is the file layout: swapping two of them misreads existing files,
    // even where the widths are equal.
    io.field(r.Slot);
    io.field(r.Com_Port);
    numbers(r.Device_Com_Port);
    texts(r.Maker_Names, kDeviceNameBytes);
    for (auto& models : r.Model_Names) {
        texts(models, kDeviceNameBytes);
    }
    texts(r.Memo, kDeviceMemoBytes);
    texts(r.Maker, kDeviceNameBytes);
    texts(r.Model, kDeviceNameBytes);
    numbers(r.Data_Bits);
    numbers(r.Stop_Bits);
    numbers(r.Reserved_Words);
    numbers(r.Baud);
    numbers(r.Rx_Mode);
    numbers(r.Maker_Index);
    variables(r.Parity);

    io.field(r.Slot_Auto);
    io.field(r.Com_Port_Auto);
    texts(r.Maker_Names_Auto, kDeviceNameBytes);
    for (auto& models : r.Model_Names_Auto) {
        texts(models, kDeviceNameBytes);
    }
    texts(r.Memo_Auto, kDeviceMemoBytes);
    texts(r.Maker_Auto, kDeviceNameBytes);
    texts(r.Model_Auto, kDeviceNameBytes);
    numbers(r.Data_Bits_Auto);
    numbers(r.Stop_Bits_Auto);
    numbers(r.Reserved_Words_Auto);
    numbers(r.Baud_Auto);
    numbers(r.Rx_Mode_Auto);
    numbers(r.Maker_Index_Auto);
    variables(r.Parity_Auto);

    texts(r.Clock_Ref_Date, kDeviceDateBytes);
    numbers(r.Clock_Offset_Sec);
    io.field(r.Com_Port_By_Hand);
    variables(r.Clock_Offset_Sign);

    io.field(r.Clock_Valid_Days);
    numbers(r.Interval_Sec);
    numbers(r.Interval_Sec_Auto);
}

}  // namespace

DeviceRegistryRecord decodeDeviceRecord(const QByteArray& bytes) {
    // Writing an empty record measures all but the variable texts: 13024 bytes, the 33 two-byte
    // counts included. So 13090 - 13024 = 66 bytes are left for those texts together. Worked out
    // once, at the first call.
    static const int textRoom = [] {
        QByteArray bytes;
        DeviceFieldWriter writer(bytes);
        const DeviceRegistryRecord empty;
        walkDeviceRecord(writer, empty);
        return kDeviceRecordLength - writer.size();
    }();
    DeviceRegistryRecord record;
    record.Raw = bytes.left(kDeviceRecordLength);
    DeviceFieldReader reader(record.Raw, textRoom);
    walkDeviceRecord(reader, record);
    return record;
}

QByteArray encodeDeviceRecord(const DeviceRegistryRecord& record) {
    QByteArray bytes = record.Raw.left(kDeviceRecordLength);
    DeviceFieldWriter writer(bytes);
    walkDeviceRecord(writer, record);
    if (writer.size() > kDeviceRecordLength) {
        return {};
    }
    bytes.append(QByteArray(kDeviceRecordLength - bytes.size(), '\0'));
    return bytes;
}

QString deviceText(const QByteArray& stored) {
    return cp932::fromFixed(stored);
}

QString deviceRawText(const QByteArray& stored) {
    // No double-byte character of code page 932 has a zero as its second byte, so this cut cannot
    // split one. Without a zero the text fills the whole field.
    const qsizetype end = stored.indexOf('\0');
    return cp932::decode(end < 0 ? stored : stored.left(end));
}

QByteArray deviceFixed(const QString& text, int n) {
    return cp932::toFixed(text, n);
}

QByteArray deviceVariable(const QString& text) {
    return cp932::encode(text);
}

void readDeviceRecord(const QString& path) {
    Device_Record = decodeDeviceRecord(readWholeFile(path).left(kDeviceRecordLength));
}

bool writeDeviceRecord(const QString& path) {
    const QByteArray bytes = encodeDeviceRecord(Device_Record);
    // An empty result means the fields did not fit; it is tested first, so the file is not touched
    // then.
    return !bytes.isEmpty() && writeFileAtomically(path, bytes);
}

}  // namespace store
