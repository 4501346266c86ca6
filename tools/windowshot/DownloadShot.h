#pragma once

class QString;

// The download window over the main window, with the memory of a simulated WristOx oximeter
// downloaded and listed and one recording selected.
bool shootDownloadWindow(const QString& pngPath, int screenMode);
