#pragma once

#include <QString>

// The long-recording window's list page with two stored tests and its file-operations panel
// open, a selected folder registered; with noFolder none is, and the chosen-folder option is
// pressed. Saves a picture of the screen; false when it cannot be saved.
bool shootLongRecordingFiles(const QString& pngPath, int screenMode, bool noFolder = false);
