#pragma once

#include <QByteArray>

#include "PtyPair.h"

namespace testsupport {

// What the program sent on the link: `expected` bytes waited for as they come, with room for a
// busy machine, then whatever else follows within `quietMs`, so that a longer sending shows.
inline QByteArray sentThenQuiet(oxisim::PtyPair& link, qsizetype expected, int quietMs) {
    QByteArray bytes = link.read(int(expected), 10000);
    bytes += link.read(4096, quietMs);
    return bytes;
}

}  // namespace testsupport
