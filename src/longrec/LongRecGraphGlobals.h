#pragma once

// 1 only while a drag selection on the range graphs has them redrawn over its selection box.
extern int g_F22_Sel_Preview;
