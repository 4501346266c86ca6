#pragma once

class QString;

// The help window as a window's help button opens it: the main window's on its first data-view
// topic (window empty), or "form1", "form12", "form20", "form5" or "live"; with `index` its
// index panel is open over the page. False for a window without a request here.
bool shootHelpWindow(const QString& pngPath, int screenMode, const QString& window, bool index);
