#pragma once

#include <QString>

// The main window's graph page with a walk test inside a recording of 20 minutes: "spanwalk"
// the walk-test window with its Borg marks and markers, "span" after the view button switched
// to the whole recording. Saves a picture of the window; false when it cannot be saved.
bool shootSpanPage(const QString& pngPath, int screenMode, const QString& page);
