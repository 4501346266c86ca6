#pragma once

#include <QString>

// The recovery times of the comparison tables: "mm分ss秒", or the marks "*******" (not back
// within the post-walk rest), "---" (no result) and "00分00秒" (back at once).
namespace graphs {

// The seconds of a recovery time; 0 for an empty text, a mark, or a text that holds no time.
int recoverySeconds(const QString& text);

}  // namespace graphs
