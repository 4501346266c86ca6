#include "store/TestList.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QSet>
#include <algorithm>
#include <cstring>
#include <numeric>

#include "platform/ReadOpen.h"
#include "store/Cp932.h"
#include "store/FileStart.h"
#include "store/ParallelEach.h"
#include "store/RecordIO.h"
#include "store/TestFileNames.h"
#include "store/TestRecord.h"
#include "store/TimeText.h"

namespace store {

namespace {

// Files read on each thread of a listing, at the least: fewer are read on one.
constexpr std::size_t kFilesPerThread = 256;

// The row reads no field past this byte of record 1.
constexpr qsizetype kListedBytes = 2300;
static_assert(kListedBytes <= kTestRecordLength);

// Opens a file of the folder for reading; a file swapped for a pipe never blocks the listing.
int openListed(int folder, const QByteArray& folderPath, const QByteArray& localName) {
    return platform::openForReadingAt(folder, folderPath, localName);
}

// The row of the open file from the bytes of record 1 it reads, as far as the file goes; none
// when the file is empty or cannot be read.
std::optional<TestListRow> rowOfOpenFile(int fd) {
    char buffer[kListedBytes];
    const qint64 got = readUpTo(fd, buffer, kListedBytes);
    if (got <= 0) {
        return std::nullopt;
    }
    return testListRow(QByteArray::fromRawData(buffer, got));
}

// The row of the folder's file, read without a cache.
std::optional<TestListRow> readRow(int folder, const QByteArray& folderPath,
                                   const QByteArray& localName) {
    const int fd = openListed(folder, folderPath, localName);
    if (fd < 0) {
        return std::nullopt;
    }
    std::optional<TestListRow> row = rowOfOpenFile(fd);
    ::close(fd);
    return row;
}

template <typename Stamp>
Stamp stampFromStat(const struct stat& st) {
    Stamp s;
    s.size = st.st_size;
    s.modified = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    s.changed = qint64(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
    s.inode = st.st_ino;
    s.device = st.st_dev;
    return s;
}

// Calls take(name, localName) for each of the folder's files (a link to a file of the folder
// included, one out of it not), without hidden files, with the name as the file system spells it.
template <typename Take>
void forEachFileName(const QString& folder, Take take) {
    const QByteArray folderPath = QFile::encodeName(folder);
    DIR* dir = ::opendir(folderPath.isEmpty() ? "." : folderPath.constData());
    if (!dir) {
        return;
    }
    while (const dirent* entry = ::readdir(dir)) {
        if (entry->d_name[0] == '.') {
            continue;
        }
        bool file = entry->d_type == DT_REG;
        if (entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN) {
            struct stat st {};
            file = ::fstatat(::dirfd(dir), entry->d_name, &st, 0) == 0 && S_ISREG(st.st_mode) &&
                   !platform::linksOutOfFolder(folderPath, entry->d_name);
        }
        if (file) {
            const QByteArray localName(entry->d_name);
            take(QFile::decodeName(localName), localName);
        }
    }
    ::closedir(dir);
}

// Every entry of the open folder but "." and "..", in the order the file system gives them.
QList<QByteArray> folderEntries(int folderFd) {
    QList<QByteArray> names;
    DIR* dir = ::fdopendir(::dup(folderFd));
    if (!dir) {
        return names;
    }
    ::rewinddir(dir);
    while (const dirent* entry = ::readdir(dir)) {
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0) {
            names.append(QByteArray(entry->d_name));
        }
    }
    ::closedir(dir);
    return names;
}

// Whether the open folder's entries are names, in that order.
bool folderEntriesAre(int folderFd, const QList<QByteArray>& names) {
    DIR* dir = ::fdopendir(::dup(folderFd));
    if (!dir) {
        return false;
    }
    ::rewinddir(dir);
    qsizetype i = 0;
    bool same = true;
    while (const dirent* entry = ::readdir(dir)) {
        if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0) {
            continue;
        }
        if (i == names.size() || names[i] != entry->d_name) {
            same = false;
            break;
        }
        ++i;
    }
    ::closedir(dir);
    return same && i == names.size();
}

// Names of the folder's files with the extension (any case), in code-unit order: what a
// listing of "*.PFL" gives.
QStringList namesWithExtension(const QString& folder, const QString& extension) {
    QStringList names;
    forEachFileName(folder, [&](const QString& name, const QByteArray&) {
        if (name.endsWith(extension, Qt::CaseInsensitive)) {
            names.append(name);
        }
    });
    names.sort();
    return names;
}

struct FolderFile {
    QString name;
    QByteArray localName;
};

// The record files of the folder in code-unit order of their names, and whether older files
// wait for their conversion, from one pass over the folder.
struct FolderScan {
    std::vector<FolderFile> records;
    bool legacy = false;
    // Test files whose names are no UTF-8 (copied with their code page 932 names).
    bool foreignNames = false;
};

bool isTestFileName(const QByteArray& localName) {
    const QByteArray extension = localName.right(4).toUpper();
    return extension == ".KPF" || extension == ".KDF";
}

bool foreignName(const QString& name, const QByteArray& localName) {
    return QFile::encodeName(name) != localName;
}

// No path the program makes can name a file whose name is no UTF-8: the test files copied with
// their code page 932 names take the same name in UTF-8, as the older files take their new
// extensions. A name that is no code page 932 either, or whose new name is taken, stays.
void renameForeignTestFiles(const QString& folder) {
    std::vector<QByteArray> foreign;
    forEachFileName(folder, [&foreign](const QString& name, const QByteArray& localName) {
        if (isTestFileName(localName) && foreignName(name, localName)) {
            foreign.push_back(localName);
        }
    });
    const QByteArray dir = QFile::encodeName(folder);
    for (const QByteArray& localName : foreign) {
        const QString decoded = cp932::decode(localName);
        if (decoded.contains(QChar::ReplacementCharacter)) {
            continue;
        }
        const QByteArray target = dir + QFile::encodeName(decoded);
        struct stat st {};
        if (::lstat(target.constData(), &st) != 0) {
            ::rename((dir + localName).constData(), target.constData());
        }
    }
}

FolderScan scanTestFolder(const QString& folder) {
    FolderScan scan;
    forEachFileName(folder, [&scan](const QString& name, const QByteArray& localName) {
        if (isTestFileName(localName) && foreignName(name, localName)) {
            scan.foreignNames = true;
        }
        if (name.endsWith(QStringLiteral(".KPF"), Qt::CaseInsensitive)) {
            scan.records.push_back({name, localName});
        } else if (name.endsWith(QStringLiteral(".PFL"), Qt::CaseInsensitive)) {
            scan.legacy = true;
        }
    });
    std::sort(scan.records.begin(), scan.records.end(),
              [](const FolderFile& a, const FolderFile& b) { return a.name < b.name; });
    return scan;
}

// A text field as the list shows it: up to its first NUL, without outer blanks. No double-byte
// character of the code page holds a blank byte, so the bytes are trimmed before they are decoded.
QString cell(const RecordReader& in, int offset, int n) {
    QByteArrayView field = in.view(offset, n);
    if (const qsizetype zero = field.indexOf('\0'); zero >= 0) {
        field.truncate(zero);
    }
    while (field.startsWith(' ')) {
        field = field.sliced(1);
    }
    while (field.endsWith(' ')) {
        field.chop(1);
    }
    return cp932::decode(QByteArray::fromRawData(field.data(), field.size()));
}

}  // namespace

TestListRow testListRow(const QByteArray& recordBytes) {
    const RecordReader in(recordBytes);
    TestListRow row;
    auto& c = row.cells;
    c[1] = cell(in, 24, 24);                              // Patient_ID
    c[2] = cell(in, 0, 24);                               // Patient_Name
    c[3] = cell(in, 72, 20);                              // Doctor
    c[4] = cell(in, 1642, 24);                            // Therapist
    c[5] = cell(in, 138, 10);                             // Reception_Date
    c[6] = cell(in, 156, 10);                             // Test_Date
    c[7] = trimBlanks(formatTimeText(cell(in, 176, 8)));  // Start_Time
    c[8] = trimBlanks(formatTimeText(cell(in, 184, 8)));  // End_Time
    c[9] = cell(in, 192, 8);                              // Measure_Time
    c[10] = cell(in, 1400, 10);                           // Graph_Date
    row.key = in.f64(1248);                               // File_Key
    c[11] = fileKeyDigits(row.key);
    row.kind = testFileKind(c[6]);
    row.intervalSec = in.i16(1738);         // Interval_Sec
    row.borgScaleMax = in.i16(2298);        // Borg_Scale_Max
    row.protocolCode = cell(in, 2152, 10);  // Protocol_Code
    return row;
}

void renameLegacyTestFiles(const QString& folder) {
    const QStringList legacy = namesWithExtension(folder, QStringLiteral(".PFL"));
    if (legacy.isEmpty()) {
        return;
    }
    // Names are matched without regard to case, as on the system the files come from.
    QHash<QString, QString> byLowerName;
    for (const QString& name : QDir(folder).entryList(QDir::Files)) {
        byLowerName.insert(name.toLower(), name);
    }
    const auto rename = [&](const QString& base, const QString& from, const QString& to) {
        const QString found = byLowerName.value((base + from).toLower());
        if (!found.isEmpty()) {
            QFile::rename(folder + found, folder + base + to);
        }
    };
    for (const QString& name : legacy) {
        const QString base = name.left(name.size() - 4);
        rename(base, QStringLiteral(".PFL"), QStringLiteral(".KPF"));
        rename(base, QStringLiteral(".PDL"), QStringLiteral(".KDF"));
    }
}

std::optional<TestListCache::Stamp> TestListCache::stampOf(int folder, const QByteArray& name) {
    struct stat st {};
    if (::fstatat(folder, name.constData(), &st, 0) != 0) {
        return std::nullopt;
    }
    return stampFromStat<Stamp>(st);
}

std::optional<TestListCache::Stamp> TestListCache::stampOfOpenFile(int fd) {
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        return std::nullopt;
    }
    return stampFromStat<Stamp>(st);
}

TestListCache::Found TestListCache::find(int folder, const QByteArray& folderPath,
                                         const QByteArray& localName, const Entry* held) {
    if (held) {
        const std::optional<Stamp> stamp = stampOf(folder, localName);
        if (!stamp) {
            return {};
        }
        if (held->stamp == *stamp) {
            return {Found::Held, *stamp, held->row};
        }
    }
    // The stamp is the opened file's own, taken before its bytes are read: a file changed while it
    // is read, or renamed over meanwhile, no longer has it and is read again next time.
    const int fd = openListed(folder, folderPath, localName);
    const std::optional<Stamp> stamp = fd >= 0 ? stampOfOpenFile(fd) : stampOf(folder, localName);
    // A file that cannot be opened stays unlisted until it changes.
    Found found{stamp ? Found::Read : Found::Gone, stamp.value_or(Stamp{}), std::nullopt};
    if (fd >= 0) {
        if (stamp) {
            found.row = rowOfOpenFile(fd);
        }
        ::close(fd);
    }
    return found;
}

std::optional<TestListing> TestListCache::unchangedListing(const QString& folder,
                                                           int folderFd) const {
    if (!m_listed || m_listed->folder != folder || !folderEntriesAre(folderFd, m_listed->entries)) {
        return std::nullopt;
    }
    for (const auto& [localName, stamp] : m_listed->files) {
        if (stampOf(folderFd, localName) != stamp) {
            return std::nullopt;
        }
    }
    return m_listed->listing;
}

void TestListCache::keepListing(const QString& folder, QList<QByteArray> entries,
                                std::vector<std::pair<QByteArray, Stamp>> files,
                                const TestListing& listing) {
    m_listed = Listed{folder, std::move(entries), std::move(files), listing};
}

void TestListCache::keepOnly(const QStringList& paths) {
    const QSet<QString> keep(paths.cbegin(), paths.cend());
    m_entries.removeIf([&keep](const auto& it) { return !keep.contains(it.key()); });
}

TestListing listTestFiles(const QString& folder, TestListCache* cache) {
    const QByteArray folderPath = QFile::encodeName(folder);
    const int folderFd = ::open(folderPath.isEmpty() ? "." : folderPath.constData(),
                                O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd < 0) {
        return {};
    }
    QList<QByteArray> entries;
    if (cache) {
        if (std::optional<TestListing> same = cache->unchangedListing(folder, folderFd)) {
            ::close(folderFd);
            return *same;
        }
        // Read before the files are: a change while they are listed then shows next time.
        entries = folderEntries(folderFd);
    }
    FolderScan scan = scanTestFolder(folder);
    if (scan.legacy || scan.foreignNames) {
        renameForeignTestFiles(folder);
        renameLegacyTestFiles(folder);
        if (cache) {
            entries = folderEntries(folderFd);
        }
        scan = scanTestFolder(folder);
    }
    TestListing listing;
    listing.filesFound = int(scan.records.size());
    const std::size_t count = scan.records.size();
    QStringList paths;
    std::vector<const TestListCache::Entry*> held(count, nullptr);
    // A cache that held nothing holds no file that is gone.
    const bool freshCache = cache && cache->m_entries.isEmpty();
    if (cache) {
        paths.reserve(qsizetype(count));
        for (std::size_t i = 0; i < count; ++i) {
            paths.append(folder + scan.records[i].name);
            const auto it = cache->m_entries.constFind(paths.back());
            held[i] = it != cache->m_entries.cend() ? &*it : nullptr;
        }
    }
    // The cache is not changed until every file is found.
    std::vector<TestListCache::Found> found(count);
    forEachIndexInParallel(count, kFilesPerThread, [&](std::size_t i) {
        const QByteArray& localName = scan.records[i].localName;
        found[i] =
            cache ? TestListCache::find(folderFd, folderPath, localName, held[i])
                  : TestListCache::Found{
                        TestListCache::Found::Read, {}, readRow(folderFd, folderPath, localName)};
    });
    std::vector<std::pair<QByteArray, TestListCache::Stamp>> files;
    std::vector<std::size_t> order;
    files.reserve(cache ? count : 0);
    order.reserve(count);
    if (freshCache) {
        cache->m_entries.reserve(qsizetype(count));
    }
    for (std::size_t i = 0; i < count; ++i) {
        TestListCache::Found& file = found[i];
        if (cache) {
            files.emplace_back(scan.records[i].localName, file.stamp);
            if (file.kind == TestListCache::Found::Gone) {
                cache->m_entries.remove(paths[qsizetype(i)]);
            } else if (file.kind == TestListCache::Found::Read) {
                cache->m_entries.insert(paths[qsizetype(i)], {file.stamp, file.row});
            }
        }
        if (file.row) {
            order.push_back(i);
        }
    }
    // The rows are ordered through their places, so that each moves once.
    std::stable_sort(order.begin(), order.end(), [&found](std::size_t a, std::size_t b) {
        return found[a].row->key > found[b].row->key;
    });
    listing.rows.reserve(order.size());
    for (std::size_t i : order) {
        listing.rows.push_back(std::move(*found[i].row));
        TestListRow& row = listing.rows.back();
        row.baseName = scan.records[i].name.left(scan.records[i].name.size() - 4);
        row.cells[0] = u' ' + QString::number(listing.rows.size());
    }
    if (cache) {
        if (!freshCache) {
            cache->keepOnly(paths);
        }
        cache->keepListing(folder, std::move(entries), std::move(files), listing);
    }
    ::close(folderFd);
    return listing;
}

QString historyGridFormat(int filesFound, bool fileOperationsEnabled) {
    const int threshold = fileOperationsEnabled ? 25 : 18;
    const bool narrow = filesFound + 1 < threshold;
    const QString name = narrow ? QStringLiteral("<名前") + QString(28, u' ') + QChar(0x3000)
                                : QStringLiteral("<名前") + QString(30, u' ');
    const QString graph = narrow
                              ? QStringLiteral("^ テストグラフ") + QChar(0x3000) + QString(6, u' ')
                              : QStringLiteral("^  テストグラフ") + QString(7, u' ');
    const QStringList sections = {
        QStringLiteral("番号") + QString(4, u' '),
        QStringLiteral("<ID") + QString(25, u' '),
        name,
        QStringLiteral("<担当 医師") + QString(4, u' '),
        QStringLiteral("<理学療法士") + QString(2, u' '),
        QStringLiteral("^受付日") + QString(11, u' '),
        QStringLiteral("^検査日") + QString(10, u' '),
        QStringLiteral("^開始時刻") + QString(3, u' '),
        QStringLiteral("^終了時刻") + QString(2, u' '),
        QStringLiteral("^測定時間") + QString(1, u' '),
        graph,
        QStringLiteral("^") + QString(5, u' ') + QStringLiteral("ファイル認識番号 "),
    };
    return sections.join(u'|');
}

QString fileCountCaption(int count) {
    return QStringLiteral("ファイル数 〔　") + QString::number(count) + QStringLiteral("  〕");
}

FreeSpaceCaption freeSpaceCaption(const QString& driveLetter, qint64 freeBytes) {
    const QString kiloBytes = u' ' + QString::number(double(freeBytes) / 1024.0, 'g', 15);
    if (freeBytes < 1024 * 2000) {
        return {QStringLiteral("Drive_残容量 ：") + kiloBytes + QStringLiteral(" KByte") +
                    QStringLiteral(" [ ") + driveLetter + QStringLiteral(" Drive_容量不足。 ] "),
                true};
    }
    return {driveLetter + QStringLiteral(" Drive_残容量 ：") + kiloBytes + QStringLiteral(" KByte"),
            false};
}

}  // namespace store
