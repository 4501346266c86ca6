#pragma once

#include <QString>
#include <optional>

#include "store/TestRecord.h"

// Copying a stored test's file pair between the listed folder and the other folder, with the
// checks before it. QtCore only.
namespace mainwindow {

// What a copy asks of the destination's storage; the program asks the file system, a test
// answers for it.
class StorageQuery {
public:
    virtual ~StorageQuery() = default;
    // Free bytes of the file system that holds folder; negative when unknown.
    virtual qint64 freeBytes(const QString& folder) const = 0;
    // A file can be made in folder.
    virtual bool writable(const QString& folder) const = 0;
    // The folder can be listed.
    virtual bool readable(const QString& folder) const = 0;
};

// QStorageInfo for the free bytes and a probe file for writing.
class SystemStorage : public StorageQuery {
public:
    qint64 freeBytes(const QString& folder) const override;
    bool writable(const QString& folder) const override;
    bool readable(const QString& folder) const override;
};

// The storage the copy commands use: the system's unless a test put its own in place.
const StorageQuery& copyStorage();
void setCopyStorage(const StorageQuery* storage);

// Bytes beyond the samples file that the destination must keep free.
inline constexpr qint64 kCopyRoomMargin = 4000;

enum class CopyRefusal { None, NotWritable, NoRoom, NotReadable };

// The checks before a copy into destination. intoChosenFolder: from the program's data folder
// into the chosen folder (writing and room are checked), else into the data folder (reading is
// checked). The room is checked only when both files of the pair exist, against the samples
// file's size.
CopyRefusal copyCheck(const StorageQuery& storage, const QString& destination,
                      const QString& samplePath, bool bothFilesExist, bool intoChosenFolder);

struct PairCopyResult {
    // Files of the pair that existed in the source folder.
    int present = 0;
    // Of those, the files now in the destination.
    int copied = 0;
    bool allCopied() const { return copied == present; }
};

// Copies base name's .KDF, then its .KPF, from source to destination folder (both ending in
// "/"), each replacing a file of that name. A file missing in source is skipped. The .KPF is
// not copied when its .KDF existed but could not be copied, so that a record never arrives
// without its samples. Each file is written beside its final name first, so a failed copy
// leaves the destination's older file as it was.
PairCopyResult copyTestPair(const QString& source, const QString& destination,
                            const QString& baseName);

// Whether destination already holds a file of the pair.
bool pairExistsIn(const QString& folder, const QString& baseName);

// The base name of the comparison test a record names, when it names one (state 1) by a plain
// name: a name that would reach outside its folder gives none.
std::optional<QString> comparisonPartnerBase(const store::Test_Record& record);

}  // namespace mainwindow
