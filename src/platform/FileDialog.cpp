/*
 * Asks the user for a file name to save under, using Qt's own dialog, and leaves the answer in the
 * FileDialog that held the proposal. showSave() first looks for a FileDialogResponder and, if one
 * is in place, takes its answer and shows nothing. Otherwise it sets up a QFileDialog with
 * Japanese columns, name filters and a default suffix that follows the chosen filter. Nested
 * responders form a stack through one static pointer.
 */
#include "platform/FileDialog.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QRegularExpression>

#include "platform/EventPumps.h"

namespace platform {

namespace {

// Returned by reference so that a responder's constructor and destructor can replace the pointer;
// null means the dialog is really shown.
FileDialogResponder*& fileDialogResponder() {
    static FileDialogResponder* responder = nullptr;
    return responder;
}

// The kind and date columns of the file list in the program's language and date form: the file
// system model writes them in the system locale, which on a clinic's machine may be English.
class JapaneseFileColumns : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (role != Qt::DisplayRole || !files || !index.isValid()) {
            return QIdentityProxyModel::data(index, role);
        }
        // fileInfo() and lastModified() take the file system model's own indexes, not the proxy's.
        const QModelIndex source = mapToSource(index);
        switch (index.column()) {
            case kKindColumn: {
                const QFileInfo info = files->fileInfo(source);
                if (info.isDir()) {
                    return QStringLiteral("フォルダー");
                }
                return info.suffix().isEmpty()
                           ? QStringLiteral("ファイル")
                           : info.suffix().toUpper() + QStringLiteral(" ファイル");
            }
            case kDateColumn:
                return files->lastModified(source).toString(QStringLiteral("yyyy/MM/dd HH:mm"));
            default:
                return QIdentityProxyModel::data(index, role);
        }
    }

private:
    // QFileSystemModel fixes these positions: name, size, type and date, counted from 0.
    static constexpr int kKindColumn = 2;
    static constexpr int kDateColumn = 3;
};

}  // namespace

FileDialog::FileDialog(QWidget* owner) : QObject(owner), m_owner(owner) {}

void FileDialog::showSave() {
    if (FileDialogResponder* responder = fileDialogResponder()) {
        // answer() records the proposed name before this assignment replaces it.
        m_fileName = responder->answer(*this);
        return;
    }
    QFileDialog dialog(m_owner);
    // The desktop's own dialog would speak the desktop's language and ignore the suffix rule.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setLocale(QLocale(QLocale::Japanese, QLocale::Japan));
    dialog.setProxyModel(new JapaneseFileColumns(&dialog));
    const QStringList filters = fileDialogNameFilters(m_filter);
    dialog.setNameFilters(filters);
    dialog.setDefaultSuffix(fileDialogSuffix(filters.value(0)));
    // Without this the first filter's suffix would stay in force after another filter is picked.
    connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& chosen) {
        dialog.setDefaultSuffix(fileDialogSuffix(chosen));
    });
    if (!m_initDir.isEmpty()) {
        dialog.setDirectory(m_initDir);
    }
    if (!m_fileName.isEmpty()) {
        // Only the name part is passed, as a full path could take the dialog out of m_initDir.
        dialog.selectFile(QFileInfo(m_fileName).fileName());
    }
    const pumps::ModalLoop modal;
    // Cancelling clears the name, so a later show proposes none unless it is set again.
    m_fileName = dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

// A last part without a partner is dropped: "CSV|*.CSV|PDF" gives only "CSV (*.CSV)".
QStringList fileDialogNameFilters(const QString& filter) {
    const QStringList parts = filter.split(u'|');
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        filters << parts[i] + QStringLiteral(" (") + parts[i + 1] + u')';
    }
    return filters;
}

// The first pattern in the brackets decides: "画像 (*.JPG;*.PNG)" gives "JPG". "(*.*)" gives
// nothing, since \w does not match a star.
QString fileDialogSuffix(const QString& nameFilter) {
    static const QRegularExpression pattern(QStringLiteral("\\(\\*\\.(\\w+)[;) ]"));
    const QRegularExpressionMatch match = pattern.match(nameFilter);
    return match.hasMatch() ? match.captured(1) : QString();
}

FileDialogResponder::FileDialogResponder(Answer answer)
    : m_answer(std::move(answer)), m_outer(fileDialogResponder()) {
    fileDialogResponder() = this;
}

FileDialogResponder::FileDialogResponder(const QString& name)
    : FileDialogResponder([name](const QString&) { return name; }) {}

// Responders must go in the reverse order of their making, or the pointer would come to name one
// already gone.
FileDialogResponder::~FileDialogResponder() {
    fileDialogResponder() = m_outer;
}

QString FileDialogResponder::answer(const FileDialog& dialog) {
    m_filters << dialog.filter();
    m_folders << dialog.initDir();
    m_proposals << dialog.fileName();
    return m_answer(dialog.filter());
}

}  // namespace platform
