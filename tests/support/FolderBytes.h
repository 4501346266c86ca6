#pragma once

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QString>
#include <QStringList>
#include <map>

namespace testsupport {

// Every file under folder (its subfolders included) by its path relative to folder, with its
// bytes.
inline std::map<QString, QByteArray> folderBytes(const QString& folder) {
    std::map<QString, QByteArray> files;
    const QDir root(folder);
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        files[root.relativeFilePath(path)] = file.open(QIODevice::ReadOnly) ? file.readAll() : "?";
    }
    return files;
}

// The names of the files that differ between two takes of folderBytes: changed, added or gone.
inline QStringList changedFiles(const std::map<QString, QByteArray>& before,
                                const std::map<QString, QByteArray>& after) {
    QStringList changed;
    for (const auto& [name, bytes] : before) {
        const auto found = after.find(name);
        if (found == after.end() || found->second != bytes) {
            changed << name;
        }
    }
    for (const auto& [name, bytes] : after) {
        if (before.find(name) == before.end()) {
            changed << name;
        }
    }
    changed.sort();
    return changed;
}

}  // namespace testsupport
