#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <array>
#include <optional>
#include <vector>

#include "store/TestFileKind.h"

// The list of the tests stored in the data folder: one row per readable .KPF file, newest
// first, as the history grid shows it.
namespace store {

inline constexpr int kTestListColumns = 12;

struct TestListRow {
    // Column texts 0..11; column 0 (the row number) is set once the rows are sorted.
    std::array<QString, kTestListColumns> cells;
    double key = 0.0;
    TestFileKind kind = TestFileKind::Measured;
    // The file's own name less its extension, whatever its record says: the one name that
    // finds the file again.
    QString baseName;
    // What the past-test list matches on besides the name: the sampling interval, the Borg
    // scale (0 = up to 10, 1 = up to 20) and the protocol code as stored, trimmed.
    int intervalSec = 0;
    int borgScaleMax = 0;
    QString protocolCode;
};

// The row of a record as read from its file (the bytes of record 1, as far as they go).
TestListRow testListRow(const QByteArray& recordBytes);

// Renames the older test files of folder (ending in "/"): each ".PFL" to ".KPF" and the ".PDL"
// of the same base name to ".KDF". A file whose new name is taken keeps its old one.
void renameLegacyTestFiles(const QString& folder);

struct TestListing {
    // ".KPF" files found, the unreadable ones included.
    int filesFound = 0;
    // One row per readable file, sorted by key, the newest first, numbered " 1", " 2", ...
    std::vector<TestListRow> rows;
};

// Rows of files that have not changed since they were last read, so that a repeated listing
// of an unchanged folder reads no record, and the last listing itself, given again while the
// folder holds the same entries and none of its record files changed. A file counts as changed when
// its size, its inode or its modification or status-change time differ. Every save of the program
// writes a new file and renames it over the old one, so a saved file always has a new inode,
// however soon it is saved again.
class TestListCache {
public:
    // Forgets every file not in paths.
    void keepOnly(const QStringList& paths);
    qsizetype size() const { return m_entries.size(); }

private:
    struct Stamp {
        qint64 size = -1;
        qint64 modified = 0;
        qint64 changed = 0;
        quint64 inode = 0;
        quint64 device = 0;
        bool operator==(const Stamp&) const = default;
    };
    struct Entry {
        Stamp stamp;
        std::optional<TestListRow> row;
    };
    struct Listed {
        QString folder;
        QList<QByteArray> entries;
        std::vector<std::pair<QByteArray, Stamp>> files;
        TestListing listing;
    };
    static std::optional<Stamp> stampOf(int folder, const QByteArray& name);
    static std::optional<Stamp> stampOfOpenFile(int fd);
    // What a listing finds of one record file: gone, as the cache holds it, or read afresh (no
    // row when it is empty or cannot be read).
    struct Found {
        enum Kind { Gone, Held, Read } kind = Gone;
        Stamp stamp;
        std::optional<TestListRow> row;
    };
    // The file localName of the open folder (at folderPath), given the entry the cache holds for
    // it or nullptr; the file is read only when it is new to the cache or has changed. Checking
    // it walks no path. Safe to run for several files at once while the cache is not changed.
    static Found find(int folder, const QByteArray& folderPath, const QByteArray& localName,
                      const Entry* held);
    // The listing last kept for folder, when the folder (open as folderFd) holds the entries
    // it held then and each record file has the stamp it had.
    std::optional<TestListing> unchangedListing(const QString& folder, int folderFd) const;
    // Keeps listing, made from the record files with their stamps as read, of folder whose
    // entries were read as entries before the listing began.
    void keepListing(const QString& folder, QList<QByteArray> entries,
                     std::vector<std::pair<QByteArray, Stamp>> files, const TestListing& listing);
    friend TestListing listTestFiles(const QString& folder, TestListCache* cache);

    QHash<QString, Entry> m_entries;
    std::optional<Listed> m_listed;
};

// Lists the .KPF files of folder (ending in "/") after the legacy conversion and after test
// files named in code page 932 took their names in UTF-8. With a cache,
// unchanged files are not read again; the result is the same as without one.
TestListing listTestFiles(const QString& folder, TestListCache* cache = nullptr);

// The format text of the history grid's header row for that many files found: the wider name
// column (layout B) once the rows fill the grid's visible height.
QString historyGridFormat(int filesFound, bool fileOperationsEnabled);

QString fileCountCaption(int count);

struct FreeSpaceCaption {
    QString text;
    bool warning = false;
};
// The free-space caption of the history page: a warning below 2,048,000 bytes.
FreeSpaceCaption freeSpaceCaption(const QString& driveLetter, qint64 freeBytes);

}  // namespace store
