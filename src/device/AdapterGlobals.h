#pragma once

#include <QString>

// The state the pairing window's sequences and its receive handler share with each other and
// with the windows that drive the adapter through it.

// The step the running command sequence performs next; 10 while inquiry answers are awaited.
extern int g_BT_Step;
// 1 after a search button, 0 after a single pairing: gates the "OK" and "DISCONNECT" handling.
extern int g_BT_Inquiry_Flag;
// 0 none, 1 search started, 2 multi registration, 3 disconnect asked.
extern int g_BT_Operation;
// 1 from the single register button until the next "OK".
extern int g_BT_List_Lock;
// "AT+BTINFO?" while its reply is awaited, empty otherwise.
extern QString g_BT_Pending_Query;
// The adapter's mode digit from its last information reply.
extern int g_BT_Info_Mode;
// The single pairing's master/slave choice: 1 makes the PC the master.
extern int g_BT_Master_Choice;
// 1 from the multi register button on.
extern int g_BT_Multi_Saving;
