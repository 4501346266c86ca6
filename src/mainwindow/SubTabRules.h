#pragma once

#include <QString>
#include <optional>

// What the sub-tab switches of the main window decide without touching a control.
namespace mainwindow {

// A page that the tab layout hides carries a caption of blanks only.
bool tabCaptionHidden(const QString& caption);

// The recovery page's note of how the rest reference is taken; none for an unknown method,
// which leaves the note as it was.
std::optional<QString> baselineMethodCaption(int method);

// The samples of the pre-walk rest, the walk and the recovery at the given seconds per sample
// (above 0): each phase's minutes (texts, read as 16-bit whole numbers; a text that is no
// number counts 0) times 60 divided by the interval, summed as real numbers and rounded half
// to even.
int phaseSamples(const QString& preRestMinutes, const QString& walkMinutes,
                 const QString& postRestMinutes, int sampleInterval);

}  // namespace mainwindow
