#pragma once

// Screen modes: 0 "最大表示" (scaled), 1 "標準表示" (standard windows); the changes of them not yet
// taken over.
extern int g_Screen_Mode;
extern int g_RT_Screen_Size;
extern int g_Menu_Screen_Mode;
extern int g_Screen_Mode_Pending;
extern int g_Menu_Screen_Mode_Pending;
