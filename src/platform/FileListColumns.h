#pragma once

#include <QIdentityProxyModel>

namespace platform {

// The file list of the program's own file and folder dialogs in Japanese where Qt's translation
// leaves it English: a folder's type reads "フォルダ", and the modification times are written
// the Japanese way, with no English month names.
class FileListColumns : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    QVariant data(const QModelIndex& index, int role) const override;
};

}  // namespace platform
