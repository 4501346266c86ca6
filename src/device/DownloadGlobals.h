#pragma once

#include <QByteArray>
#include <QString>
#include <array>
#include <vector>

// Program-wide state of one oximeter memory download: the dump, the table of the recordings it
// holds, the flags the download button shares with the receive event, and the decoded samples of
// the recording being opened.
//
// Dump texts hold every byte as three decimal digits ("000".."255"); positions in them are
// 1-based character positions, three per byte.

// Recording slots 0..300; recordings are numbered from 1, slot 0 is no recording.
constexpr int kDownloadSlots = 301;
extern std::array<qint32, kDownloadSlots> g_DL_Session_Start_Pos;
extern std::array<qint32, kDownloadSlots> g_DL_Session_End_Pos;
extern std::array<qint32, kDownloadSlots> g_DL_Session_Samples;
extern std::array<int, kDownloadSlots> g_DL_Session_Interval;
extern std::array<QString, kDownloadSlots> g_DL_Session_Length;
extern std::array<QString, kDownloadSlots> g_DL_Session_Start_Date;
extern std::array<QString, kDownloadSlots> g_DL_Session_End_Date;
extern std::array<QString, kDownloadSlots> g_DL_Session_Start_Time;
extern std::array<QString, kDownloadSlots> g_DL_Session_End_Time;

// The received bytes, their digit text while the receive event works on it, and the digit text
// the rest of the program reads (the last download's, until another replaces it).
extern QByteArray g_DL_Rx_Raw;
extern QByteArray g_DL_Rx_Text;
extern QByteArray g_DL_Dump_Text;

// The parse's cursor (the recording being parsed, or the number listed) and the slot the duration
// goes to.
extern int g_DL_Session_Count;
extern int g_DL_Session_Index;
// The uncapped highest sample index of a recording cut to 32767.
extern int g_DL_Count_Full;
// The opened recording's start and end positions.
extern qint32 g_DL_Start_Pos;
extern qint32 g_DL_End_Pos;
// Decoded samples of the opened recording, indexed from 0.
extern std::vector<int> g_DL_Spo2;
extern std::vector<int> g_DL_Pulse;
extern std::vector<int> g_DL_Flag;
extern std::vector<QString> g_DL_Time;

// 1 = the operator stopped a running reception; 1 = the list is to be emptied when the receive
// side next finishes; 1 = the receive side gave the dump up; 1 = the receive side ended a
// reception and closed the port.
extern int g_DL_Stop_Request;
extern int g_DL_List_Clear_Pending;
extern int g_DL_Rx_Abandoned;
extern int g_DL_Rx_Done;

// The model caption of the download window at the end of the last download.
extern QString g_DL_Model_Saved;
// The rows of the download list marked "*" for saving each as a test.
extern int g_DL_Marked_Count;

// Every slot back to empty, as a new download starts: numbers 0, durations "0", dates and times
// empty; the opened recording's positions 0.
void clearDownloadSlots();

// The oximeter model the last download read, which the saved test shows.
extern QString g_Download_Model;
