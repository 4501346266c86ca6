#pragma once

#include <cstdint>
#include <optional>

class Form2;

// The Borg prompt panel of the main window as the measurement clock drives it: the value labels,
// the prompt caption and blink, the minute chime, the time-out in mid-minute and the entry window.
namespace live::borgpanel {

// The colour of the value labels for this tick; none with both Borg inputs off.
std::optional<std::uint32_t> tickColour(Form2& f);
// Opens the prompt; popupRequested is set when the entry window is to open by itself.
void open(Form2& f, std::uint32_t colour, bool& popupRequested);
// Clears the prompt; the recovery variant also disables the star.
void clear(Form2& f, bool recovery);
// The panel during a walk without Borg input.
void walkClosed(Form2& f);
void minuteChime(Form2& f);
// At seconds 30..34 of the measurement time: an open prompt is answered with "0" and closed, and
// the entry window is closed.
void timeOut(Form2& f);

}  // namespace live::borgpanel
