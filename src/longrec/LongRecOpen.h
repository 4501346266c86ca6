#pragma once

#include <QString>
#include <optional>

// The values the long-recording window derives when it opens a recording from its list.
namespace longrec {

// The desaturation width chosen from the sampling interval: 10 for 1, 2, 5 and 10 s, 12 for 4,
// 6 and 12 s, else the interval multiplied by 1, 2, 3, ... in turn until it reaches 10 s. A
// recording whose interval is not positive has none: it is refused before any width is looked for.
std::optional<int> autoDesatWidth(int intervalSec);

// An ID or name field as the patient panel shows it: the stored text of `width` characters
// without its leading blanks, its last `dropped` characters and the blanks then around it.
QString storedFieldCut(const QString& stored, int width, int dropped);
inline QString idCut(const QString& stored) {
    return storedFieldCut(stored, 24, 1);
}
inline QString nameCut(const QString& stored) {
    return storedFieldCut(stored, 24, 2);
}

// The chosen-file caption of the list page: "〔  番号_" row "   " name "  〕".
QString openedFileCaption(int row, const QString& patientName);

}  // namespace longrec
