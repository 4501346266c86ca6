#pragma once

#include <QString>

// The report selection window over the main window's graph page, a test chosen and a few
// kinds ticked in the first group. Saves a picture of the screen; false when it cannot be saved.
bool shootReportChoice(const QString& pngPath, int screenMode);
