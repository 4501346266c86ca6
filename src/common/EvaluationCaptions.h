#pragma once

#include <QString>

// The page captions of the main window's evaluation tabs (pages 0 to 6). The long-recording
// entry labels only the last page, so that only it can be chosen.
namespace mainwindow {

QString evaluationCaption(int page, bool longRecording);

}  // namespace mainwindow
