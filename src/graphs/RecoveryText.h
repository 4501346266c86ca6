#pragma once

#include <QString>

// The recovery times of the comparison tables: "mm分ss秒", or the marks "*******" (not back
// within the post-walk rest), "---" (no result) and "00分00秒" (back at once).
namespace graphs {

// The seconds of a recovery time; 0 for an empty text, a mark, or a text that holds no time.
int recoverySeconds(const QString& text);

// The seconds of a time-axis tick caption, "m:ss" or "mm:ss"; 0 for any other length.
int tickCaptionSeconds(const QString& caption);

}  // namespace graphs
