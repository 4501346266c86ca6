#pragma once

#include <QString>

namespace platform {
class ElasticLight;
class Form;
}  // namespace platform

namespace shell::screen {

// Applies a screen mode to one window by its rule (ScreenModes): mode 0 scales the window's
// controls and sizes and places it on the screen, mode 1 keeps its design size; both give it
// the fixed dialog border and the mode's title. Any other mode leaves the window as it is.
void applyScreenMode(platform::Form& window, platform::ElasticLight& elastic, const QString& name,
                     int mode);

}  // namespace shell::screen
