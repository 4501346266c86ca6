#pragma once

#include <QString>

// Texts of the walk-test report II beside a compared test that are more than a copy.
namespace reports {

// A lap-length cell: "/   " (a slash and three blanks), the trimmed lap length in metres and
// " m"; "/    m" for an empty length.
QString lapLengthText(const QString& metres);

// The walk-stop cell: the placeholder for a caption of blanks only, else at most 20 characters
// of the value after the caption's first full-width colon, trimmed.
QString walkStopAfterColon(const QString& caption, const QString& placeholder);

}  // namespace reports
