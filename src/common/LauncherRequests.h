#pragma once

#include "platform/ControlArray.h"
#include "platform/Label.h"

// What the other windows read from and ask of the launcher without including its window: the
// hidden store of the shown test's summary that the reports print, and the adapter reset after
// a live test. The launcher defines these (shell/Form11_requests.cpp).
namespace launcher {

// Whether the launcher is loaded, without loading it.
bool Loaded();

// The store's labels (the launcher's Label15 and Label17); the first touch makes and loads the
// launcher.
platform::ControlArray<platform::Label>& Label15();
platform::ControlArray<platform::Label>& Label17();

// The store's oxygen and comparison items hidden, and its summary items shown as "---", when a
// test's results are cleared.
void Result_Labels_Hide();
void Result_Labels_Dash();

// The launcher resets the Bluetooth adapter 500 ms later.
void Adapter_Reset_Start();

}  // namespace launcher
