#include "mainwindow/TestPairCopy.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

#include "platform/Dora.h"
#include "store/AtomicFile.h"
#include "store/TestFileNames.h"
#include "store/TimeText.h"

namespace mainwindow {

namespace {

// Not owned here: an object set through setCopyStorage must live as long as it is in use.
const StorageQuery* listOpsStorageInUse = nullptr;

// Copies one file through a temporary beside its final name, which a full disk or a link
// standing there never leaves half written.
bool listOpsCopyFile(const QString& from, const QString& to) {
    // The read flag tells a failed read from an empty file. After a failed read nothing is
    // written, so the file at the destination stays as it was.
    bool read = false;
    const QByteArray bytes = store::readWholeFile(from, &read);
    return read && store::writeFileAtomically(to, bytes);
}

// A name passes only if safeFileName leaves it unchanged; one it would alter is refused, not
// corrected.
bool listOpsPlainName(const QString& name) {
    return !name.isEmpty() && store::safeFileName(name) == name;
}

}  // namespace

// The -1 for an unknown volume is below any needed size, so copyCheck answers it with NoRoom when
// both files exist.
qint64 SystemStorage::freeBytes(const QString& folder) const {
    const QStorageInfo info(folder);
    return info.isValid() ? info.bytesAvailable() : -1;
}

bool SystemStorage::writable(const QString& folder) const {
    return platform::dora::WriteTest(folder);
}

bool SystemStorage::readable(const QString& folder) const {
    return platform::dora::ReadTest(folder);
}

const StorageQuery& copyStorage() {
    static const SystemStorage system;
    return listOpsStorageInUse ? *listOpsStorageInUse : system;
}

// A null pointer puts the system's storage back.
void setCopyStorage(const StorageQuery* storage) {
    listOpsStorageInUse = storage;
}

// Writing is asked first in both directions; the direction decides only whether reading or room is
// asked next.
CopyRefusal copyCheck(const StorageQuery& storage, const QString& destination,
                      const QString& samplePath, bool bothFilesExist, bool intoChosenFolder) {
    if (!storage.writable(destination)) {
        return CopyRefusal::NotWritable;
    }
    if (!intoChosenFolder) {
        return storage.readable(destination) ? CopyRefusal::None : CopyRefusal::NotReadable;
    }
    if (bothFilesExist) {
        const qint64 size = QFileInfo(samplePath).size();
        // A samples file of 10000 bytes needs 14000 free: exactly 14000 passes, 13999 gives
        // NoRoom.
        if (size + kCopyRoomMargin > storage.freeBytes(destination)) {
            return CopyRefusal::NoRoom;
        }
    }
    return CopyRefusal::None;
}

PairCopyResult copyTestPair(const QString& source, const QString& destination,
                            const QString& baseName) {
    PairCopyResult result;
    bool samplesFailed = false;
    // The samples have to come first, since their failure decides whether the record is copied.
    for (const QString& extension : {QStringLiteral(".KDF"), QStringLiteral(".KPF")}) {
        const QString from = source + baseName + extension;
        if (!QFileInfo::exists(from)) {
            continue;
        }
        // Counted before the copy is tried, so a record held back still counts as present. With
        // both files there and the .KDF failing, present is 2 and copied 0. With neither file
        // there both are 0, and allCopied is true.
        ++result.present;
        if (extension == QStringLiteral(".KPF") && samplesFailed) {
            continue;
        }
        if (listOpsCopyFile(from, destination + baseName + extension)) {
            ++result.copied;
        } else if (extension == QStringLiteral(".KDF")) {
            samplesFailed = true;
        }
    }
    return result;
}

bool pairExistsIn(const QString& folder, const QString& baseName) {
    return QFileInfo::exists(store::sampleFilePath(folder, baseName)) ||
           QFileInfo::exists(store::recordFilePath(folder, baseName));
}

std::optional<QString> comparisonPartnerBase(const store::Test_Record& record) {
    if (record.Past_Test_State != 1) {
        return std::nullopt;
    }
    QString name = record.Past_File_Name;
    // Text from the first NUL on is dropped before the trimming, so blanks that stood in front of
    // the NUL go as well.
    if (const qsizetype nul = name.indexOf(QChar(0)); nul >= 0) {
        name.truncate(nul);
    }
    name = store::trimBlanks(name);
    if (!listOpsPlainName(name)) {
        return std::nullopt;
    }
    // The name ABC with the key digits 0012 gives ABC-0012.
    return name + u'-' + store::fileKeyDigits(record.Past_File_Key);
}

}  // namespace mainwindow
