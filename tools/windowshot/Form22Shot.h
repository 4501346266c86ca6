#pragma once

#include <QString>
#include <functional>

class Form22;

// The long-recording window opened from the launcher, on its page 0 (the test-data view with the
// patient panel and the test-data tabs), 1 (the graph view) or 2 (the test list, as the launcher
// opens it). `arrange` acts on the window before the picture. Saves a picture of the screen; false
// when it cannot be saved.
bool shootLongRecordingWindow(const QString& pngPath, int screenMode, int page,
                              const std::function<void(Form22&)>& arrange = {});

// The graph page zoomed into one hour of the night recording, with the cursor over the event
// strip at a low SpO2.
bool shootLongRecordingZoom(const QString& pngPath, int screenMode);

// The download window opened from the long-recording window's menu over a recording opened
// from its list.
bool shootLongRecordingDownload(const QString& pngPath, int screenMode);

// The long-recording window opened from the launcher on its test list over stored tests of every
// kind, with the search frame open for a name.
bool shootLongRecordingList(const QString& pngPath, int screenMode, bool sorted = false);
