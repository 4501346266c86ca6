#pragma once

#include <QString>

// What the parameter loader reads of the live test on the main window, without its window
// headers.
namespace live {

// The start/stop button's caption: it tells whether a live test runs or waits to start.
QString startButtonCaption();

}  // namespace live
