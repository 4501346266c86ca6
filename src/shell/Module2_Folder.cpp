#include "shell/Module2_Folder.h"

#include <QFileDialog>

namespace Module2 {

namespace {
constexpr int kPathBuffer = 256;
}

QString Folder_Select(QWidget* owner) {
    const QString folder = QFileDialog::getExistingDirectory(owner, "フォルダの選択", QString(),
                                                             QFileDialog::ShowDirsOnly);
    if (folder.isEmpty()) {
        return QString();
    }
    // A path longer than the buffer is kept whole: cutting it would name another folder.
    QString result = folder;
    if (result.size() < kPathBuffer) {
        result.append(QString(kPathBuffer - result.size(), QChar(0)));
    }
    return result;
}

}  // namespace Module2
