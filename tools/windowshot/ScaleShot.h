#pragma once

#include <QString>

// The main window's graph page showing a stored recording of 20 minutes across midnight, as a
// test opened from the history list is shown: "scale0" in the standard scale, "scale1" after the
// scale button switched it to the automatic scale, "scalelist" with the sample list open over the
// graphs. Saves a picture of the window; false when it cannot be saved.
bool shootScalePage(const QString& pngPath, int screenMode, const QString& page);
