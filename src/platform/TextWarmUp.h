#pragma once

#include <QList>
#include <QWidget>

namespace platform {

// Fills the process-wide text caches that the first painting of a control's text would build
// while a clinician waits: the font engines of the controls' fonts with their fallbacks, the
// shaping data and the glyph images of the characters the controls show, and those of the
// digits and signs that figures and dates bring later. It draws into an image nobody sees: no
// window paints, shows or receives an event.
void warmTextCaches(const QList<QWidget*>& windows);

}  // namespace platform
