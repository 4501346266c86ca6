#pragma once

class QString;

// The pairing window on one of its tabs (0 single connection, 1 multi connection, 2 the
// communication check) with a stored registration and found devices listed.
bool shootPairingWindow(const QString& pngPath, int screenMode, int tab);
