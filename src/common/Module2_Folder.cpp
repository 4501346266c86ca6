/*
 * Runs Qt's folder chooser modally and pads the chosen path for callers that expect a fixed-width
 * text.
 */
#include "common/Module2_Folder.h"

#include <QFileDialog>

#include "platform/EventPumps.h"
#include "platform/FileListColumns.h"

namespace Module2 {

namespace {
constexpr int kPathBuffer = 256;
}

QString Folder_Select(QWidget* owner) {
    QFileDialog dialog(owner, QStringLiteral("フォルダの選択"));
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    // Qt's own dialog is needed because a native one would not use the proxy model set next.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setProxyModel(new platform::FileListColumns(&dialog));
    const platform::pumps::ModalLoop modal;
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return QString();
    }
    const QString folder = dialog.selectedFiles().constFirst();
    if (folder.isEmpty()) {
        return QString();
    }
    // A path longer than the buffer is kept whole: cutting it would name another folder.
    QString result = folder;
    if (result.size() < kPathBuffer) {
        // A 10-character path gets 246 NULs, while one of 256 or more gets none.
        result.append(QString(kPathBuffer - result.size(), QChar(0)));
    }
    return result;
}

}  // namespace Module2
