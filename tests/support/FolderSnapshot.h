#pragma once

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QString>
#include <QStringList>
#include <map>

// Every file of a folder with its bytes, taken before and after an operation, so that a test
// checks that nothing but the files the operation must change was touched.
namespace testsupport {

// The files under folder (sub-folders included) by their path relative to it.
using FolderFiles = std::map<QString, QByteArray>;

inline FolderFiles folderFiles(const QString& folder) {
    FolderFiles files;
    const QDir root(QDir(folder).absolutePath());
    QDirIterator it(root.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        files[root.relativeFilePath(path)] =
            file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
    }
    return files;
}

// The relative paths of the files that appeared, went or differ in a byte, in path order.
inline QStringList changedFiles(const FolderFiles& before, const FolderFiles& after) {
    QStringList changed;
    for (const auto& [path, bytes] : before) {
        const auto now = after.find(path);
        if (now == after.end() || now->second != bytes) {
            changed << path;
        }
    }
    for (const auto& [path, bytes] : after) {
        if (before.find(path) == before.end()) {
            changed << path;
        }
    }
    changed.sort();
    return changed;
}

}  // namespace testsupport
