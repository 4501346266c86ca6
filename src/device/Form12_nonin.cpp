#include "device/Form12.h"

// Owner: the WristOx helper replaces this file.
bool Form12::receiveNonin() {
    return true;
}
