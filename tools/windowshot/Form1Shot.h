#pragma once

class QString;

// The oximeter selection window on tab 0, 1 or 2 over a registry of a few oximeters, opened from
// the launcher's menu.
bool shootRegistryWindow(const QString& pngPath, int screenMode, int tab);
