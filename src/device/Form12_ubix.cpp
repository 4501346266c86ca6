#include "device/Form12.h"

// Owner: the Ubix helper replaces this file.
bool Form12::receiveUbix() {
    return true;
}
