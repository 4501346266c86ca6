#include "mainwindow/Form2.h"

// [PENDING] empty definitions of routines another group needs before their owner builds them.
