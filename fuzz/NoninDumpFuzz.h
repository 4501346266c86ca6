#pragma once

#include <QByteArray>

// The reading of a Nonin memory dump as the download window reads it: the format, the cut at the
// first sync, the digit text, the scan into recordings and the decoding of each listed one.
void fuzzNoninDump(const QByteArray& raw, bool wristox);
