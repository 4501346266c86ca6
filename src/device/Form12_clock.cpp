#include "device/Form12.h"

// Owner: the Ubix helper replaces this file.
void Form12::clockCorrectionCapture() {}
