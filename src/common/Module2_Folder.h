#pragma once

#include <QString>

class QWidget;

namespace Module2 {

// Lets the operator choose a folder ("フォルダの選択"). Cancel gives an empty text; a chosen
// folder comes back as its path followed by NUL characters to 256 characters, which the callers
// cut at the first NUL.
QString Folder_Select(QWidget* owner);

}  // namespace Module2
