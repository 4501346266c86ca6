#pragma once

#include <functional>

#include "platform/Clock.h"

class QString;

namespace platform {
class Form;
}

namespace windowshot {

// Starts the program as its executable does, in the current folder as the program folder,
// with a parameter file that asks for screenMode in every window, on a virtual clock. Returns
// with the start-up finished and the launcher showing its first menu page.
platform::VirtualClock& startProgram(int screenMode);

// Runs action once window is shown by a modal show that is about to start and no handler of the
// program pumps events under it, then hides the window so that the modal show returns.
void whenShown(platform::Form& window, std::function<void()> action);

// Lets the window system and the program deliver their events until state holds, as long as
// limitMs of real time allows; whether it came.
bool pumpUntil(const std::function<bool()>& state, int limitMs = 20000);

// The state about to be shown, by its name in tools/windowshot/pages.txt: a check of the screen
// also requires the controls that the state shows.
void nameState(const QString& state);

// Saves what the screen shows, every window on it as the user sees them.
bool saveScreen(const QString& pngPath);

}  // namespace windowshot
