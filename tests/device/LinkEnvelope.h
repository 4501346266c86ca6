#pragma once

#include <QString>

namespace linktest {

// A record as the Bluetooth adapter wraps it: the link header, a blank line, then the text.
inline QString envelope(const QString& text) {
    return QStringLiteral("LINK#001\n\n") + text;
}

}  // namespace linktest
