#pragma once

// 1 while the SpO2 drop-value graphs and the hourly desaturation strips are switched off.
extern int g_Spo2_Drop_Hidden;
