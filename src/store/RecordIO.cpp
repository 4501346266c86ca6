/*
 * Moves numbers and texts between a record's bytes and memory, with bounds checked at each access.
 * Number reads go through whole(), text reads through view(), and the writer's setters all end in
 * setBytes(). The overlay joins both: it compares with the record as read and writes only on a
 * difference.
 */
#include "store/RecordIO.h"

#include <QtEndian>

#include <algorithm>
#include <bit>

#include "store/Cp932.h"

namespace store {

const char* RecordReader::whole(int offset, int n) const {
    // Subtracting n avoids overflow in offset + n, and an n beyond the record makes the right side
    // negative. In 16 bytes, a 4-byte field fits at 12 but not at 13.
    if (offset < 0 || n < 0 || offset > m_record.size() - n) {
        return nullptr;
    }
    return m_record.constData() + offset;
}

qint16 RecordReader::i16(int offset) const {
    const char* p = whole(offset, 2);
    return p ? qFromLittleEndian<qint16>(p) : 0;
}

qint32 RecordReader::i32(int offset) const {
    const char* p = whole(offset, 4);
    return p ? qFromLittleEndian<qint32>(p) : 0;
}

double RecordReader::f64(int offset) const {
    const char* p = whole(offset, 8);
    return p ? std::bit_cast<double>(qFromLittleEndian<quint64>(p)) : 0.0;
}

QString RecordReader::text(int offset, int n) const {
    return cp932::fromFixed(view(offset, n));
}

QString RecordReader::rawText(int offset, int n) const {
    return cp932::decodeToZero(view(offset, n));
}

// The view points into this reader's own array and must not outlive it.
QByteArrayView RecordReader::view(int offset, int n) const {
    if (offset < 0 || n <= 0 || offset >= m_record.size()) {
        return {};
    }
    // sliced() needs a range inside the array, hence the cut: 8 bytes asked at 12 of 16 give 4.
    return QByteArrayView(m_record).sliced(offset,
                                           std::min<qsizetype>(n, m_record.size() - offset));
}

QByteArray RecordReader::bytes(int offset, int n) const {
    if (offset < 0 || n <= 0 || offset >= m_record.size()) {
        return {};
    }
    return m_record.mid(offset, n);
}

void RecordWriter::setI16(int offset, qint16 value) {
    char bytes[2];
    qToLittleEndian(value, bytes);
    setBytes(offset, QByteArray(bytes, sizeof bytes));
}

void RecordWriter::setI32(int offset, qint32 value) {
    char bytes[4];
    qToLittleEndian(value, bytes);
    setBytes(offset, QByteArray(bytes, sizeof bytes));
}

void RecordWriter::setF64(int offset, double value) {
    char bytes[8];
    qToLittleEndian(std::bit_cast<quint64>(value), bytes);
    setBytes(offset, QByteArray(bytes, sizeof bytes));
}

void RecordWriter::setText(int offset, int n, const QString& text) {
    setBytes(offset, cp932::toFixed(text, n));
}

void RecordWriter::setBytes(int offset, const QByteArray& bytes) {
    if (offset < 0) {
        return;
    }
    if (m_record.size() < offset + bytes.size()) {
        m_record.resize(offset + bytes.size(), '\0');
    }
    // Replaces equally many bytes, so later fields never shift.
    m_record.replace(offset, bytes.size(), bytes);
}

// m_old shares the bytes until the first write detaches the caller's array, so it keeps the values
// as read. A 0 for a number the record lacks equals what is read and writes nothing.
void RecordOverlay::i16(int offset, qint16 value) {
    if (m_old.i16(offset) != value) {
        m_writer.setI16(offset, value);
    }
}

void RecordOverlay::i32(int offset, qint32 value) {
    if (m_old.i32(offset) != value) {
        m_writer.setI32(offset, value);
    }
}

void RecordOverlay::f64(int offset, double value) {
    // Compared as bits, so 0.0 and -0.0 differ while an unchanged NaN counts as equal.
    if (std::bit_cast<quint64>(m_old.f64(offset)) != std::bit_cast<quint64>(value)) {
        m_writer.setF64(offset, value);
    }
}

void RecordOverlay::text(int offset, int n, const QString& value) {
    // rawText() keeps the blanks, so a value trimmed by text() counts as changed if the field had
    // outer blanks.
    if (m_old.rawText(offset, n) != value) {
        m_writer.setText(offset, n, value);
    }
}

}  // namespace store
