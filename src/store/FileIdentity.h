#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

// Whether a file is still the one read before, told from its directory entry alone.
namespace store {

struct FileIdentity {
    bool exists = false;
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = 0;
    qint64 modifiedNs = 0;
    qint64 changedNs = 0;
    // Stamped by the file system's clock at a read, where the file system keeps it.
    qint64 accessedNs = 0;

    bool sameFile(const FileIdentity& other) const {
        return exists == other.exists && device == other.device && inode == other.inode &&
               size == other.size && modifiedNs == other.modifiedNs && changedNs == other.changedNs;
    }

    // Whether a later write of the same size would show in the stamps. Whole-second stamps (as
    // on FAT) may not; nor may a write within the file system's clock tick of the last change,
    // unless a read was stamped at a later tick since.
    bool showsLaterWrites() const {
        constexpr qint64 kSecondNs = 1'000'000'000;
        const bool coarse = modifiedNs % kSecondNs == 0 && changedNs % kSecondNs == 0;
        return exists && !coarse && accessedNs > changedNs;
    }
};

// The identity of what is at path now (exists false for nothing there); nullopt when it cannot
// be told.
std::optional<FileIdentity> fileIdentity(const QString& path);

}  // namespace store
