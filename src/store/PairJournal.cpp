/*
 * Finishes or undoes the replacement of a record file and its sample file, so that the two change
 * as a pair. New contents wait beside their targets under a staged name, the old samples under a
 * spare name, and a marker named after the record says whether to roll forward or back. runMarker
 * carries out one marker; finishInterruptedWrites runs those left in a folder, then clears the
 * leftovers.
 */
#include "store/PairJournal.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QFile>
#include <QList>

#include <cstdio>
#include <optional>

#include "store/FileStart.h"

namespace store::journal {

namespace {

const QByteArray kStaged = QByteArrayLiteral(".new~");
const QByteArray kSpare = QByteArrayLiteral(".old~");
const QByteArray kCommit = QByteArrayLiteral(".commit~");
const QByteArray kRollback = QByteArrayLiteral(".rollback~");
const QByteArray kEnd = QByteArrayLiteral("end\n");

// lstat sees a link itself, as unlink and rename do, so a dangling link counts as present.
bool exists(const QByteArray& path) {
    struct stat st {};
    return ::lstat(path.constData(), &st) == 0;
}

void removeFile(const QByteArray& path) {
    ::unlink(path.constData());
}

void renameOver(const QByteArray& from, const QByteArray& to) {
    std::rename(from.constData(), to.constData());
}

QByteArray folderOf(const QByteArray& path) {
    const qsizetype slash = path.lastIndexOf('/');
    return slash < 0 ? QByteArray() : path.left(slash + 1);
}

std::optional<Marker> readMarker(const QByteArray& markerPath) {
    QByteArray bytes;
    if (readFileStart(QFile::decodeName(markerPath), 4096, bytes) != FileStartRead::Read) {
        return std::nullopt;
    }
    return decodeMarker(markerPath, bytes);
}

// Can be repeated after an interruption: a file already renamed has no staged copy left and is
// skipped.
void rollForward(const QByteArray& recordPath, const Marker& m) {
    if (exists(m.samplePath + kStaged)) {
        renameOver(m.samplePath + kStaged, m.samplePath);
    }
    if (exists(recordPath + kStaged)) {
        renameOver(recordPath + kStaged, recordPath);
    }
    removeFile(m.samplePath + kSpare);
}

void rollBack(const QByteArray& recordPath, const Marker& m) {
    if (exists(m.samplePath + kSpare)) {
        // With no spare, samples that existed before are left as they are; samples that did not
        // exist before came with the write and go.
        renameOver(m.samplePath + kSpare, m.samplePath);
    } else if (!m.hadSamples) {
        removeFile(m.samplePath);
    }
    removeFile(m.samplePath + kStaged);
    removeFile(recordPath + kStaged);
}

QList<QByteArray> entriesOf(const QByteArray& folder) {
    QList<QByteArray> names;
    DIR* dir = ::opendir(folder.isEmpty() ? "." : folder.constData());
    if (!dir) {
        return names;
    }
    // The names are collected first, since the callers rename and delete in this folder while
    // going through them.
    while (const dirent* entry = ::readdir(dir)) {
        names.append(QByteArray(entry->d_name));
    }
    ::closedir(dir);
    return names;
}

}  // namespace

QString stagedPath(const QString& path) {
    return path + QString::fromLatin1(kStaged);
}
QString sparePath(const QString& samplePath) {
    return samplePath + QString::fromLatin1(kSpare);
}
QString commitMarkerPath(const QString& recordPath) {
    return recordPath + QString::fromLatin1(kCommit);
}
QString rollbackMarkerPath(const QString& recordPath) {
    return recordPath + QString::fromLatin1(kRollback);
}

std::optional<Marker> decodeMarker(const QByteArray& markerPath, const QByteArray& bytes) {
    const QList<QByteArray> lines = bytes.split('\n');
    // "a\n1\nend\n" splits into "a", "1", "end" and an empty last part; a marker cut off while
    // being written fails here.
    if (lines.size() != 4 || lines[2] + '\n' != kEnd || !lines[3].isEmpty()) {
        return std::nullopt;
    }
    // Only a name in the marker's own folder: a marker never points a rename elsewhere.
    const QByteArray name = lines[0];
    if (name.isEmpty() || name.contains('/') || name == "." || name == "..") {
        return std::nullopt;
    }
    return Marker{folderOf(markerPath) + name, lines[1] == "1"};
}

QByteArray markerText(const QString& sampleName, bool hadSamples) {
    return QFile::encodeName(sampleName) + '\n' + (hadSamples ? "1\n" : "0\n") + kEnd;
}

// The path must end in one of the two marker suffixes. An unreadable marker changes neither file
// and is just removed.
void runMarker(const QByteArray& markerPath) {
    const bool commit = markerPath.endsWith(kCommit);
    const QByteArray recordPath =
        markerPath.left(markerPath.size() - (commit ? kCommit : kRollback).size());
    if (const std::optional<Marker> m = readMarker(markerPath)) {
        if (commit) {
            rollForward(recordPath, *m);
        } else {
            rollBack(recordPath, *m);
        }
    }
    // Removed last, so an interruption before this point leaves the marker for another run.
    removeFile(markerPath);
}

// Must not run while a write is under way in the folder, as the last loop would delete its staged
// files.
void finishInterruptedWrites(const QString& folderName) {
    QByteArray folder = QFile::encodeName(folderName);
    if (!folder.isEmpty() && !folder.endsWith('/')) {
        folder += '/';
    }
    // Rollbacks first: a write that failed was marked for one before its commit marker went.
    for (const QByteArray& suffix : {kRollback, kCommit}) {
        // Listed anew for each suffix. Where a record has both markers, the rollback has already
        // deleted the staged files, so the commit finds nothing to rename.
        for (const QByteArray& name : entriesOf(folder)) {
            if (name.endsWith(suffix) && name.size() > suffix.size()) {
                runMarker(folder + name);
            }
        }
    }
    // What no marker claims is from a write killed before its commit: the old pair stands.
    for (const QByteArray& name : entriesOf(folder)) {
        // Only after the markers have run: deleting staged files earlier would leave a commit
        // nothing to finish with.
        if ((name.endsWith(kStaged) && name.size() > kStaged.size()) ||
            (name.endsWith(kSpare) && name.size() > kSpare.size())) {
            removeFile(folder + name);
        }
    }
}

}  // namespace store::journal
