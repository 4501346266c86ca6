#pragma once

#include <QString>

// Choosing the print thinning count stores that count at once, and that field alone.
namespace settings {

// Writes the number in `thinningText` into the thinning field of System_data.FIL in the program
// folder, every other byte as the file holds it, and makes it the working count. A text that is
// not a 16-bit number changes nothing. False when the file could not be read or written.
bool storeListThinning(const QString& thinningText);

}  // namespace settings
