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
    // Written so lately that a write of the same size within the same tick of the file
    // system's clock, which leaves every field above as it is, could still follow.
    bool recent = false;

    bool sameFile(const FileIdentity& other) const {
        return exists == other.exists && device == other.device && inode == other.inode &&
               size == other.size && modifiedNs == other.modifiedNs && changedNs == other.changedNs;
    }
};

// The identity of what is at path now (exists false for nothing there); nullopt when it cannot
// be told.
std::optional<FileIdentity> fileIdentity(const QString& path);

}  // namespace store
