/*
 * Holds the state of a memory download as plain globals, without any locking. The session arrays
 * are parallel: one slot index picks the same recording in each of them.
 */
#include "device/DownloadGlobals.h"

std::array<qint32, kDownloadSlots> g_DL_Session_Start_Pos{};
std::array<qint32, kDownloadSlots> g_DL_Session_End_Pos{};
std::array<qint32, kDownloadSlots> g_DL_Session_Samples{};
std::array<int, kDownloadSlots> g_DL_Session_Interval{};
// These texts are null strings until clearDownloadSlots first runs; from then on an empty slot's
// duration is "0".
std::array<QString, kDownloadSlots> g_DL_Session_Length;
std::array<QString, kDownloadSlots> g_DL_Session_Start_Date;
std::array<QString, kDownloadSlots> g_DL_Session_End_Date;
std::array<QString, kDownloadSlots> g_DL_Session_Start_Time;
std::array<QString, kDownloadSlots> g_DL_Session_End_Time;
QByteArray g_DL_Rx_Raw;
QByteArray g_DL_Rx_Text;
QByteArray g_DL_Dump_Text;
int g_DL_Session_Count = 0;
int g_DL_Session_Index = 0;
int g_DL_Count_Full = 0;
qint32 g_DL_Start_Pos = 0;
qint32 g_DL_End_Pos = 0;
std::vector<int> g_DL_Spo2;
std::vector<int> g_DL_Pulse;
std::vector<int> g_DL_Flag;
std::vector<QString> g_DL_Time;
int g_DL_Stop_Request = 0;
int g_DL_List_Clear_Pending = 0;
int g_DL_Rx_Abandoned = 0;
int g_DL_Rx_Done = 0;
QString g_DL_Model_Saved;
int g_DL_Marked_Count = 0;

// Resets the recording table and the opened positions only. The dump, the decoded samples, the
// counters and the flags keep their values, so a caller that needs them fresh must reset them
// itself.
void clearDownloadSlots() {
    g_DL_Session_Start_Pos.fill(0);
    g_DL_Session_End_Pos.fill(0);
    g_DL_Session_Samples.fill(0);
    g_DL_Session_Interval.fill(0);
    g_DL_Session_Length.fill(QStringLiteral("0"));
    g_DL_Session_Start_Date.fill(QString());
    g_DL_Session_End_Date.fill(QString());
    g_DL_Session_Start_Time.fill(QString());
    g_DL_Session_End_Time.fill(QString());
    g_DL_Start_Pos = 0;
    g_DL_End_Pos = 0;
}

QString g_Download_Model;
