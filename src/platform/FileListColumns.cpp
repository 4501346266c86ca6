/*
 * Rewrites a folder's type and the modification times of a QFileSystemModel for display, and
 * leaves the rest to the base proxy.
 */
#include "platform/FileListColumns.h"

#include <QFileSystemModel>
#include <QLocale>

namespace platform {

namespace {
constexpr int kTypeColumn = 2;
constexpr int kModifiedColumn = 3;
}  // namespace

QVariant FileListColumns::data(const QModelIndex& index, int role) const {
    const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
    // With a source of another class `files` is null and the base answers, as it does for a plain
    // file's type.
    if (role == Qt::DisplayRole && files) {
        const QModelIndex source = mapToSource(index);
        if (index.column() == kTypeColumn && files->isDir(source)) {
            return QStringLiteral("フォルダ");
        }
        if (index.column() == kModifiedColumn) {
            return QLocale(QLocale::Japanese, QLocale::Japan)
                .toString(files->lastModified(source), QLocale::ShortFormat);
        }
    }
    return QIdentityProxyModel::data(index, role);
}

}  // namespace platform
