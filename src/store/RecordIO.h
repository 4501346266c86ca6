#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QtGlobal>

// Fields of one fixed-length record: little-endian integers, IEEE 754 doubles and code page 932
// texts of a fixed byte length, at byte offsets the record layouts name.
namespace store {

// Reads fields from a record. A short record reads as far as it goes: a text field reads the
// bytes that are present, a number that is not wholly present reads as 0.
class RecordReader {
public:
    explicit RecordReader(const QByteArray& record) : m_record(record) {}

    qint16 i16(int offset) const;
    qint32 i32(int offset) const;
    double f64(int offset) const;
    // The text of an n-byte field, ended at its first zero byte and without outer U+0020 blanks.
    QString text(int offset, int n) const;
    // The text of an n-byte field up to its first zero byte, blanks kept.
    QString rawText(int offset, int n) const;
    // The present part of the n bytes at offset.
    QByteArray bytes(int offset, int n) const;
    // The same bytes where they lie in the record, without a copy.
    QByteArrayView view(int offset, int n) const;

private:
    // The n bytes at offset, or nullptr when they are not all in the record.
    const char* whole(int offset, int n) const;

    QByteArray m_record;
};

// Writes fields into a record held by the caller: the record as read from its file, or a fresh
// zero-filled one of the record length. Each write changes only the bytes of its own field, so
// bytes no field covers keep what they held. A record shorter than a field is first lengthened
// with zero bytes.
class RecordWriter {
public:
    explicit RecordWriter(QByteArray& record) : m_record(record) {}

    void setI16(int offset, qint16 value);
    void setI32(int offset, qint32 value);
    void setF64(int offset, double value);
    // Writes text into an n-byte field, padded with blanks or cut as cp932::toFixed does.
    void setText(int offset, int n, const QString& text);
    void setBytes(int offset, const QByteArray& bytes);

private:
    QByteArray& m_record;
};

// Writes the in-memory values of a record back over the record as read, touching only the
// fields whose value differs from what the record as read gives: a field the program never
// changed keeps its exact bytes (zeros never written, bytes no code page maps, the present
// bytes of a field a short record cuts). The caller lengthens a short record with zeros.
class RecordOverlay {
public:
    explicit RecordOverlay(QByteArray& record) : m_old(record), m_writer(record) {}

    void i16(int offset, qint16 value);
    void i32(int offset, qint32 value);
    void f64(int offset, double value);
    void text(int offset, int n, const QString& value);

private:
    RecordReader m_old;
    RecordWriter m_writer;
};

}  // namespace store
