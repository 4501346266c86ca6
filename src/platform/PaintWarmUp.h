#pragma once

#include <QString>
#include <utility>
#include <vector>

class QWidget;

namespace platform {

class Label;

// Draws the captions of the window's hidden controls (LookPainting.h), and `toCome`, captions
// that the window will write into its labels, onto a scratch image as their first paints will
// draw them, and the figures in each font the window writes in, and loads the fonts of the hidden
// graphs: Qt then has their fonts loaded and their glyphs rasterised and shaped, and a hidden
// control keeps the pixels of its look, so the first showing of a page pays for none of it. No
// control paints and nothing shown changes. One control is drawn per turn of the event loop, so
// that a press meanwhile waits for one control at most. A control released meanwhile is passed
// over; the window's release drops what is left.
void warmHiddenCaptionsInSteps(QWidget& window,
                               const std::vector<std::pair<Label*, QString>>& toCome = {});

}  // namespace platform
