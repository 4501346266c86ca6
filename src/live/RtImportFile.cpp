/*
 * Gives a chosen patient file the base name and key of the coming test. The checks run from the
 * name itself to the files on disk, and the first that fails decides the outcome. The renaming
 * repeats them, moves the file and then rewrites its record, and moves the file back if the record
 * can't be read or written. Outcomes travel as ImportRename values, which importRefusalText turns
 * into the operator's notice.
 */
#include "live/RtImportFile.h"

#include <QFile>
#include <QFileInfo>

#include "store/TestFileNames.h"
#include "store/TestPairFile.h"
#include "store/TimeText.h"

namespace live {

std::optional<store::Test_Record> readImportFile(const QString& folder, const QString& baseName) {
    store::Test_Record r;
    if (!store::readTestRecordFile(store::recordFilePath(folder, baseName), r)) {
        return std::nullopt;
    }
    return r;
}

ImportRename checkImportRename(const QString& folder, const QString& oldBase,
                               const QString& patientName, const QString& keyText) {
    const QString name = store::trimBlanks(patientName);
    if (name.isEmpty()) {
        return ImportRename::EmptyName;
    }
    // safeFileName serves as a test here: a name it would change is refused, so the file never
    // gets a name other than the patient's.
    if (store::safeFileName(name) != name) {
        return ImportRename::UnsafeName;
    }
    if (!QFileInfo::exists(store::recordFilePath(folder, oldBase))) {
        return ImportRename::Missing;
    }
    // Name "AB " with key text "123" gives "AB-123". If that is already the file's own name,
    // finding it on disk is no clash, so the test is skipped. A sample file alone also takes the
    // name, because the renamed record would share its base name.
    const QString newBase = name + u'-' + keyText;
    if (newBase != oldBase && (QFileInfo::exists(store::recordFilePath(folder, newBase)) ||
                               QFileInfo::exists(store::sampleFilePath(folder, newBase)))) {
        return ImportRename::NameTaken;
    }
    return ImportRename::Ready;
}

ImportRename renameImportFile(const QString& folder, const QString& oldBase,
                              const QString& patientName, const QString& keyText) {
    const ImportRename check = checkImportRename(folder, oldBase, patientName, keyText);
    if (check != ImportRename::Ready) {
        return check;
    }
    const QString oldPath = store::recordFilePath(folder, oldBase);
    const QString newPath =
        store::recordFilePath(folder, store::trimBlanks(patientName) + u'-' + keyText);
    // QFile::rename refuses an existing target, so a file made meanwhile is not replaced.
    if (newPath != oldPath && !QFile::rename(oldPath, newPath)) {
        return ImportRename::Failed;
    }
    store::Test_Record r;
    // The record is read from the new path because the file has already moved. It is read whole so
    // that writing it back keeps the other fields.
    bool written = store::readTestRecordFile(newPath, r);
    if (written) {
        r.File_Key = store::fileKeyNumber(keyText);
        written = store::writeTestRecordFile(newPath, r);
    }
    if (!written) {
        // With equal paths nothing was moved, so there is nothing to move back.
        if (newPath != oldPath) {
            QFile::rename(newPath, oldPath);
        }
        return ImportRename::Failed;
    }
    return ImportRename::Ready;
}

QString importRefusalText(ImportRename outcome, const QString& patientName,
                          const QString& newBase) {
    const QString name = store::trimBlanks(patientName);
    switch (outcome) {
        case ImportRename::Ready:
            return QString();
        case ImportRename::Missing:
            return QStringLiteral("選択したファイルが見つかりません。 ");
        case ImportRename::EmptyName:
            return QStringLiteral("患者名 が 空白のため 取込みできません。");
        case ImportRename::UnsafeName:
            return QStringLiteral("名前[ ") + name +
                   QStringLiteral(
                       " ] に ファイル名に使えない文字 が含まれるため 取込みできません。");
        case ImportRename::NameTaken:
            return QStringLiteral("ファイル[ ") + newBase +
                   QStringLiteral(".KPF ] が既に存在するため 取込みできません。");
        case ImportRename::Failed:
            break;
    }
    return QStringLiteral("ファイル名 の変更に失敗したため 取込みできません。");
}

}  // namespace live
