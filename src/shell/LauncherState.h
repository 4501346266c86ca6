#pragma once

// 1 until the launcher has shown the main window once.
extern int g_Form2_First_Show;
