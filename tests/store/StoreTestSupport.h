/*
 * Builds record bytes for tests from recordtable::kFields, so the record's decoder and encoder can
 * be compared with a second source. Every value follows from the field index f and the element
 * index e: tableRecord walks the table, asks tableValue for each element that is not reserved, and
 * writes it at the offset the table gives. A test that knows f and e can call tableValue again to
 * get the value it should find.
 */
#pragma once

#include <QByteArray>
#include <QDir>
#include <QRandomGenerator>
#include <QString>

#include "TestFolder.h"
#include "TestRecordTable.h"
#include "store/Cp932.h"
#include "store/RecordIO.h"
#include "store/TestRecord.h"

// Records built straight from the layout table, independent of the record's own code.
namespace storetest {

// The text the table record holds in element e of field f: it fits the field's bytes, and
// longer fields carry Japanese text.
inline QString tableText(int f, int e, int size) {
    // Field 3, element 1 reads "日3_1" in 8 bytes or more; a shorter field gets (3 * 7 + 1) % 97 =
    // 22.
    const QString text = size >= 8 ? QStringLiteral("日%1_%2").arg(f).arg(e)
                                   : QStringLiteral("%1").arg((f * 7 + e) % 97);
    // The short form is digits only, one byte each, so cutting by characters cuts by bytes: 22 in
    // a one-byte field becomes "2".
    return store::cp932::byteLength(text) <= size ? text : text.right(size);
}

inline QVariant tableValue(const recordtable::Field& field, int f, int e) {
    switch (field.type) {
        case recordtable::Type::I16:
            return QVariant::fromValue(qint16(100 + f + e));
        case recordtable::Type::I32:
            return QVariant::fromValue(qint32(100000 + f * 100 + e));
        case recordtable::Type::F64:
            // Quarters are exact in binary, so the value can be compared for equality after a
            // round trip.
            return QVariant::fromValue(f + e / 4.0);
        case recordtable::Type::Text:
            return tableText(f, e, field.size);
    }
    return {};
}

// Every field set to its table value; reserved fields hold random bytes.
inline QByteArray tableRecord(quint32 seed = 7) {
    QByteArray bytes(store::kTestRecordLength, '\0');
    // A fixed seed repeats the same reserved bytes on each run; another seed changes the reserved
    // fields only.
    QRandomGenerator rng(seed);
    store::RecordWriter w(bytes);
    for (int f = 0; f < int(recordtable::kFields.size()); ++f) {
        const recordtable::Field& field = recordtable::kFields[f];
        for (int e = 0; e < field.count; ++e) {
            // The table's size is that of one element, so element 2 of a 4-byte field starts 8
            // bytes after the field's offset.
            const int offset = field.offset + e * field.size;
            if (field.reserved) {
                for (int b = 0; b < field.size; ++b) {
                    bytes[offset + b] = char(rng.bounded(256));
                }
                continue;
            }
            const QVariant v = tableValue(field, f, e);
            switch (field.type) {
                case recordtable::Type::I16:
                    w.setI16(offset, v.value<qint16>());
                    break;
                case recordtable::Type::I32:
                    w.setI32(offset, v.value<qint32>());
                    break;
                case recordtable::Type::F64:
                    w.setF64(offset, v.toDouble());
                    break;
                case recordtable::Type::Text:
                    w.setText(offset, field.size, v.toString());
                    break;
            }
        }
    }
    return bytes;
}

// Throws on an unknown name, so a mistyped field stops the test. The reference points into kFields
// itself.
inline const recordtable::Field& tableField(std::string_view name) {
    for (const recordtable::Field& field : recordtable::kFields) {
        if (name == field.name) {
            return field;
        }
    }
    throw std::out_of_range(std::string(name));
}

using testsupport::readFile;
using testsupport::writeFile;

}  // namespace storetest
