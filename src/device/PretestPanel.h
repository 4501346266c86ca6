#pragma once

#include <QString>

// Decisions of the pre-test panel of the live screen.
namespace device {

// Whether the comment window is refused for the phase clock's caption: in the last seconds
// before its minute changes (00..05 counting down, 55..59 counting up, 00 otherwise).
bool commentRefused(const QString& phaseCaption);

// The pre-test explanation as the parameter record keeps it: left-aligned, blank-padded or cut
// to its 2000 characters.
QString pretestGuideField(const QString& text);

}  // namespace device
