#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// The journal that makes the replacement of a test's two files one step that a kill cannot
// split. A write stages both new files beside the old ones (name + ".new~"), keeps the old
// sample file under a spare name (name + ".old~"), then writes a commit marker beside the record
// (record name + ".commit~") naming the sample file: from then on the new pair stands. Both
// files are renamed into place, the spare and the marker removed. A write that fails after the
// marker turns it into a rollback marker (record name + ".rollback~") and puts the old pair back.
// At the next start the same steps, run again from what the folder holds, finish a marked write
// or undo an unmarked one, so the folder holds the old pair or the new pair, whole.
namespace store::journal {

QString stagedPath(const QString& path);
QString sparePath(const QString& samplePath);
QString commitMarkerPath(const QString& recordPath);
QString rollbackMarkerPath(const QString& recordPath);

// The marker's bytes: the sample file's name in the record's folder and whether an old sample
// file was kept under its spare name.
QByteArray markerText(const QString& sampleName, bool hadSamples);

// What a marker claims: the sample file (in the marker's folder) and whether an old one was kept.
struct Marker {
    QByteArray samplePath;
    bool hadSamples = false;
};
// The marker at markerPath holding bytes; nothing for a marker cut by a kill (no end line) or
// one naming a file outside its folder.
std::optional<Marker> decodeMarker(const QByteArray& markerPath, const QByteArray& bytes);

// Finishes or undoes every write the folder's markers and staged files show as interrupted, and
// removes the staged and spare files no marker claims.
void finishInterruptedWrites(const QString& folder);

// Runs the marker at markerPath (a commit or a rollback marker) to its end and removes it.
void runMarker(const QByteArray& markerPath);

}  // namespace store::journal
