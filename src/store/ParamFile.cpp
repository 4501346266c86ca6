#include "store/ParamFile.h"

#include <QFile>
#include <algorithm>

#include "store/AtomicFile.h"
#include "store/FileStart.h"

namespace store {

namespace {

// Element 0 of Param_Record.BT_Pin.
constexpr int kPinFieldOffset = 19308;
constexpr int kPinFieldLength = 16;

// The file's bytes; empty for a missing file. False when the file is there but unreadable.
bool readExisting(const QString& path, QByteArray& bytes) {
    bytes.clear();
    return readFileStart(path, -1, bytes) != FileStartRead::Unreadable;
}

// A PIN kept in the file (no credential store took it) makes it its owner's only.
bool holdsPin(const QByteArray& bytes) {
    const QByteArray field = bytes.mid(kPinFieldOffset, kPinFieldLength);
    return !std::all_of(field.cbegin(), field.cend(), [](char c) { return c == '\0' || c == ' '; });
}

}  // namespace

bool readParamFile(const QString& path, Param_Record& record) {
    QByteArray bytes;
    if (!readExisting(path, bytes)) {
        return false;
    }
    record = decodeParamRecord(bytes);
    return true;
}

bool writeParamFile(const QString& path, const Param_Record& record) {
    QByteArray existing;
    if (!readExisting(path, existing)) {
        return false;
    }
    QByteArray bytes = encodeParamRecord(record);
    bytes.append(existing.mid(kParamRecordLength));
    return writeFileAtomically(path, bytes, holdsPin(bytes));
}

void blankPinField(QByteArray& bytes) {
    // A field that holds nothing stays as it is, zero bytes included.
    if (!holdsPin(bytes)) {
        return;
    }
    const qsizetype length = bytes.mid(kPinFieldOffset, kPinFieldLength).size();
    bytes.replace(kPinFieldOffset, length, QByteArray(length, ' '));
}

bool editParamFile(const QString& path, const std::function<bool(QByteArray&)>& edit) {
    QByteArray bytes;
    if (!readExisting(path, bytes)) {
        return false;
    }
    if (bytes.size() < kParamRecordLength) {
        bytes += encodeParamRecord(decodeParamRecord(QByteArray())).mid(bytes.size());
    }
    if (!edit(bytes)) {
        return false;
    }
    return writeFileAtomically(path, bytes, holdsPin(bytes));
}

bool keepPinFieldPrivate(const QString& path) {
    bool ok = false;
    const QByteArray bytes = readWholeFile(path, &ok);
    if (!ok || !holdsPin(bytes)) {
        return ok;
    }
    return QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

bool blankPinFieldInFile(const QString& path) {
    bool ok = false;
    QByteArray bytes = readWholeFile(path, &ok);
    if (!ok) {
        return false;
    }
    if (bytes.size() <= kPinFieldOffset) {
        return true;
    }
    blankPinField(bytes);
    return writeFileAtomically(path, bytes);
}

}  // namespace store
