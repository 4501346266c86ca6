#pragma once

// Program-wide state of the shown test.

// The current patient's sex (0 male).
extern int g_Sex;
