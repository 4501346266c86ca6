#pragma once

// The trend graphs of the main window: the SpO2 and pulse-rate curves with their frame, grid and
// markers, the time-axis captions, a data file shown whole, the sample list and the reset of the
// graph-making controls.
namespace Module1 {

void Trend_Graph_Draw();
void Trend_Marker_Draw();
void Time_Axis_Labels();
void Graph_Make_Reset();
// Whether the recording was shown, its header with it; false when it was refused.
bool Data_File_Show();
void Sample_List_Show();
// The per-minute chest and leg Borg marks over both trend graphs.
void Borg_Graph_Draw();
// The main window's results, analysis screen and patient header back to empty before another
// test, recording, measurement or patient is shown.
void Analysis_Screen_Reset();
// Its first part: graphs, comparison and lap tables, Borg indicators, the empty date forms and the
// cursor read-out. The main window's loading runs only this part, since the window holds no test
// yet and keeps its past-test flag and the initial lap texts as designed.
void Analysis_Displays_Reset();
// The window whose patient header is reset: the one that asks, whichever is on screen. Every
// caller but the long-recording window's own handlers means the main window.
enum class HeaderWindow { Main, LongRecording };
void Patient_Header_Reset(HeaderWindow asking = HeaderWindow::Main);

}  // namespace Module1
