#pragma once

#include <QString>

namespace devicetest {

// A live record as the link adapter wraps it.
inline QString linkEnvelope(const QString& text) {
    return QStringLiteral("LINK#001\n\n") + text;
}

}  // namespace devicetest
