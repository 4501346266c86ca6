#pragma once

#include <QDir>

#include "common/GraphCreateGlobals.h"
#include "common/ProgramFolders.h"
#include "common/SettingsGlobals.h"
#include "common/TrendGlobals.h"
#include "graphs/GraphPanel.h"
#include "mainwindow/Form2.h"
#include "mainwindow/TestOpening.h"
#include "store/ParamGlobals.h"
#include "store/ShownTest.h"

namespace testsupport {

// The walk-test graph creation at rest under a 3/6/3-minute setting, with the data folder made
// and the same minutes as the test last opened: no walk stop, rest, shortfall, range or
// RT-capture log left from an earlier case.
inline void restGraphCreation(Form2& f) {
    g_Data_Folder = QDir::currentPath() + "/data";
    QDir().mkpath(g_Data_Folder);
    g_Pre_Rest_Minutes = "3";
    g_Walk_Minutes = "6";
    g_Post_Rest_Minutes = "3";
    g_Walk_Stop_Mode = 0;
    g_Walk_Stop_Sample = 0;
    g_Walk_Data_Import_Mode = 1;
    g_Rest_Marker_Count = 0;
    g_Walk_Graph_Made = 0;
    g_Pre_Rest_Shortfall = 0;
    g_Pre_Rest_Shortfall_Keep = 0;
    g_Full_Span_View = 0;
    g_Range_State = 0;
    g_Walk_Start_Time_Text.clear();
    g_RT_Stop_Sec = 0;
    f.opening().Opened_Pre_Rest_Minutes = "3";
    f.opening().Opened_Walk_Minutes = "6";
    f.opening().Opened_Post_Rest_Minutes = "3";
    f.graph().Label19[12].setCaption(QString());
}

}  // namespace testsupport
