#pragma once

// 0 after a test or recording has been loaded, 1 once a graph has been drawn since; the first
// drawing enables its surfaces.
extern int g_First_Draw_Done;
// 1 after a recording has been downloaded, opened or saved, until the first graph drawing.
extern int g_New_Data_Loaded;
