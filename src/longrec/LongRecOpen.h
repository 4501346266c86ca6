#pragma once

#include <QString>
#include <optional>

// The values the long-recording window derives when it opens a recording from its list.
namespace longrec {

// The desaturation width chosen from the sampling interval: 10 for 1, 2, 5 and 10 s, 12 for 4,
// 6 and 12 s, else the interval multiplied by 1, 2, 3, ... in turn until it reaches 10 s. A
// recording whose interval is not positive has none: it is refused before any width is looked for.
std::optional<int> autoDesatWidth(int intervalSec);

// The chosen-file caption of the list page: "〔  番号_" row "   " name "  〕".
QString openedFileCaption(int row, const QString& patientName);

}  // namespace longrec
