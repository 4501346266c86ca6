#pragma once

class QString;

// The help window as the main window's help button opens it on its first data-view topic;
// with `index` its index panel is open over the page.
bool shootHelpWindow(const QString& pngPath, int screenMode, bool index);
