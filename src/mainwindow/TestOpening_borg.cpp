#include "analysis/BorgPhases.h"
#include "analysis/Module1_Analysis.h"
#include "common/GraphCreateGlobals.h"
#include "common/MainWindowGlobals.h"
#include "common/SettingsGlobals.h"
#include "common/SkipOnFailure.h"
#include "common/TrendGlobals.h"
#include "graphs/FirstDrawFlags.h"
#include "graphs/GraphPanel.h"
#include "graphs/Module1_TrendGraph.h"
#include "live/RtImportPanel.h"
#include "mainwindow/Form2.h"
#include "mainwindow/HistoryPage.h"
#include "mainwindow/Module1_RefDistance.h"
#include "mainwindow/TestDataPage.h"
#include "mainwindow/TestOpening.h"
#include "platform/Colors.h"
#include "settings/ParamLoad.h"
#include "store/BorgLayout.h"
#include "store/ShownSeries.h"
#include "store/ShownTest.h"
#include "store/TestLoad.h"
#include "store/TimeText.h"

using shell::skipOnFailure;
using store::trimBlanks;

namespace {

constexpr std::uint32_t kOpenBorgSourceChosen = 0xC0;

}  // namespace

namespace mainwindow {

// The opened test's Borg tables into the boxes, its graph state, past-test choice and recovery
// references, and the test shown.
void TestOpening::Open_Borg_Restore() {
    skipOnFailure([this] { Open_Borg_Tables(); });
    f.testData().Borg_Tables_Release();
    skipOnFailure([this] { Open_Graph_State(); });
    skipOnFailure([this] { Open_Show_Data(); });
}

// A record of the older 13-value layout is converted in the shown test only: opening never
// writes a file, and the converted tables reach the file with the operator's save.
void TestOpening::Open_Borg_Tables() {
    m_Open_Leg_Values = false;
    const bool older = store::isOlderBorgLayout(Test_Record);
    if (older) {
        store::convertOlderBorgLayout(Test_Record);
    }
    // A box the held reset has not emptied yet takes its value as if it had.
    const auto write = [this](platform::TextBox& box, int i, const QString& text) {
        if (f.testData().Borg_Box_Pending(i)) {
            box.setTextAfresh(text);
        } else {
            box.setText(text);
        }
    };
    for (int i = 0; i < mainwindow::TestDataPage::kBorgBoxes; ++i) {
        const double chest = Test_Record.Borg_Chest[std::size_t(i)];
        write(f.testData().Text10[i], i, analysis::storedBorgBoxText(Test_Record.Borg_Chest, i));
        g_Borg_Chest_Values[std::size_t(i)] = chest;
        if (older) {
            // The older layout holds no leg values: the kept ones belong to the test shown before.
            if (f.testData().Borg_Box_Pending(i)) {
                f.testData().Text14[i].setText(QString());
                f.testData().Borg_Boxes_Written(i);
            }
            g_Borg_Leg_Values[std::size_t(i)] = 0;
            continue;
        }
        const double legs = Test_Record.Borg_Legs[std::size_t(i)];
        write(f.testData().Text14[i], i, analysis::storedBorgBoxText(Test_Record.Borg_Legs, i));
        f.testData().Borg_Boxes_Written(i);
        g_Borg_Leg_Values[std::size_t(i)] = legs;
        const QString shown = trimBlanks(f.testData().Text14[i].text());
        if (!shown.isEmpty() && shown.toDouble() != 0) {
            m_Open_Leg_Values = true;
        }
    }
}

void TestOpening::Open_Graph_State() {
    const int row = f.history().vsFlexGrid2->row();
    const bool graphCell =
        g_List_Col == 10 && !trimBlanks(f.history().vsFlexGrid2->textMatrix(row, 10)).isEmpty();
    if (graphCell) {
        for (const int i : {0, 1}) {
            f.graph().Label35[i].setVisible(true);
        }
        f.VSDraw7[3].setVisible(true);
        f.VSDraw7[4].setVisible(true);
        g_Pre_Rest_Samples = Test_Record.Pre_Rest_Samples;
        g_Post_Rest_Samples = Test_Record.Post_Rest_Samples;
        g_Pre_Rest_Shortfall = Test_Record.Pre_Rest_Shortfall;
        g_Pre_Rest_Shortfall_Keep = Test_Record.Pre_Rest_Shortfall;
        g_Tail_Shortfall = Test_Record.Tail_Shortfall;
        g_Auto_Scale = Test_Record.Auto_Scale;
    } else {
        g_Pre_Rest_Shortfall = 0;
    }
    f.graph().SSCommand11->setCaption(QStringLiteral("開 始"));
    f.graph().VSDraw1->setBackColor(platform::colour::kWhite);
    f.graph().VSDraw2->setBackColor(platform::colour::kWhite);
    f.Label17[24].setCaption(QLatin1Char(' ') + QString::number(g_Sample_Interval) +
                             QStringLiteral(" 秒"));

    store::restorePastAndRecovery(Test_Record);

    // The record's RT-capture log; its walk start and walk stop choose the graph source.
    g_Walk_Start_Time_Text.clear();
    g_RT_Stop_Sec = 0;
    f.rtImport().RT_data();
    for (const int i : {0, 1, 3}) {
        f.graph().Option1[i].setForeColor(platform::colour::kBlack);
    }
    const int source = !g_Walk_Start_Time_Text.isEmpty() || g_RT_Stop_Sec != 0 ? 3 : 0;
    f.graph().Option1[source].setForeColor(kOpenBorgSourceChosen);
    f.graph().Option1[source].setValue(true);
    g_Walk_Graph_Source = source;
    g_RT_Capture_Source = source == 3 ? 2 : 0;
    if (source == 3) {
        skipOnFailure([this] { f.rtImport().RT_CAP_DSP(); });
    }
}

void TestOpening::Open_Show_Data() {
    g_Test_File_Loaded = 1;
    g_First_Draw_Done = 0;
    g_New_Data_Loaded = 1;
    g_Opened_Window_First = 0;
    g_Window_First = 0;
    g_Window_Samples = 0;
    skipOnFailure([] { Module1::Settings_File_Get(); });
    skipOnFailure([] { Module1::Yosoku_Walk_distance(); });
    f.SSCommand6[0].setCaption(QStringLiteral("標準 スケール"));
    bool headerShown = false;
    skipOnFailure([&headerShown] { headerShown = Module1::Data_File_Show(); });
    g_Data_File_Invalid = 0;
    f.setMousePointer(platform::Form::Hourglass);
    // The shown recording's header passed its whole day once already; a refused or broken
    // showing leaves it to be written here.
    if (!headerShown) {
        skipOnFailure([] { Module1::MinMax_Header_Show(); });
    }
}

}  // namespace mainwindow
