#include <array>

#include "common/EventFlags.h"
#include "common/FieldNumbers.h"
#include "common/MainWindowGlobals.h"
#include "common/Module1_Time.h"
#include "common/SkipOnFailure.h"
#include "common/TrendGlobals.h"
#include "common/WindowRequests.h"
#include "device/DownloadGlobals.h"
#include "device/DownloadRows.h"
#include "device/Form12.h"
#include "device/OpenRecording.h"
#include "device/RecordingSeries.h"
#include "graphs/FirstDrawFlags.h"
#include "graphs/GraphPanel.h"
#include "graphs/Module1_TrendGraph.h"
#include "live/LivePanel.h"
#include "mainwindow/Form2.h"
#include "mainwindow/Form2DeviceRequests.h"
#include "mainwindow/HistoryPage.h"
#include "mainwindow/TestDataPage.h"
#include "platform/Clock.h"
#include "platform/Colors.h"
#include "settings/ParamLoad.h"
#include "store/ShownSeries.h"
#include "store/ShownTest.h"
#include "store/TimeText.h"

namespace {

using shell::skipOnFailure;
using store::trimBlanks;

constexpr std::uint32_t kShowChosenTab = 0x8080FF;
constexpr std::uint32_t kShowHistoryHighlight = 0xC0E0FF;
constexpr std::uint32_t kShowOtherListEven = 0xC0FFFF;

// The staff and diagnosis lists come back from the parameters, keeping the texts shown; a
// patient file brought in for the coming test keeps them empty.
void rowShowPickLists(Form2& f) {
    const std::array<platform::ComboBox*, 4> boxes{f.testData().Combo1, f.testData().Combo4,
                                                   f.testData().Combo10, f.testData().Combo15};
    std::array<QString, 4> texts;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        texts[i] = boxes[i]->text();
        boxes[i]->clear();
    }
    QString caption;
    skipOnFailure([&] { caption = trimBlanks(f.Label23[5].caption()); });
    if (caption != device::kPretestFileCaption && caption != device::kRtCaptureFileCaption &&
        g_File_Is_Pretest != 1 && g_File_Is_Rt_Capture != 1) {
        skipOnFailure(Module1::Settings_File_Get);
    }
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        boxes[i]->setText(texts[i]);
    }
}

void rowShowScaleValue(const platform::Label& caption, int& value) {
    if (const std::optional<int> read = mainwindow::wholeNumber16(caption.caption())) {
        value = *read;
    }
}

// The highlight of the test opened before goes back to the list's own row colours.
void rowShowGridUnmark(Form2& f) {
    platform::VSFlexGrid& grid = *f.history().vsFlexGrid2;
    bool ownList = false;
    skipOnFailure([&] {
        ownList = trimBlanks(f.Label33[18].caption()) == QStringLiteral("[  検査履歴 リスト  ]");
    });
    for (int r = 1; r <= grid.rows() - 1; ++r) {
        grid.setRow(r);
        grid.setCol(1);
        if (grid.textMatrix(r, 0).isEmpty()) {
            break;
        }
        if (grid.cellBackColor() != kShowHistoryHighlight) {
            continue;
        }
        const bool odd = r % 2 == 1;
        const std::uint32_t colour =
            ownList ? (odd ? platform::syscolor::kWindowBackground : platform::colour::kLightGrey)
                    : (odd ? platform::colour::kLightGrey : kShowOtherListEven);
        for (int c = 11; c >= 1; --c) {
            skipOnFailure([&] { grid.setCellBackColorAt(r, c, colour); });
        }
    }
}

void rowShowFileCaptions(Form2& f, Form12& w, const QString& row) {
    skipOnFailure([&] { f.Label27->setCaption(row); });
    skipOnFailure([&] { f.Label23[5].setVisible(true); });
    if (g_File_Is_Pretest == 1 || g_File_Is_Rt_Capture == 1) {
        const bool pretest = g_File_Is_Pretest == 1;
        skipOnFailure([&] {
            f.Label23[5].setCaption(pretest ? device::kPretestFileCaption
                                            : device::kRtCaptureFileCaption);
            f.Label23[5].setForeColor(pretest ? 0xC0 : 0x8000);
        });
        skipOnFailure([&] { w.Label3->setCaption(f.Label59[8].caption()); });
        return;
    }
    skipOnFailure([&] {
        f.Label23[5].setCaption(device::kDownloadFileCaption);
        f.Label23[5].setForeColor(platform::colour::kBlack);
    });
    skipOnFailure([&] { f.Label59[8].setCaption(QStringLiteral("No_") + row); });
    skipOnFailure([&] { f.Label59[7].setCaption(QString(26, QLatin1Char('*'))); });
    w.Label1->setCaption(device::kDownloadFileCaption);
    w.Label2->setCaption(QString());
    w.Label3->setCaption(QStringLiteral("No_") + row);
    skipOnFailure([&] { rowShowGridUnmark(f); });
}

// Dates and times of the recording, each also taken as the unchanged value of its field.
void rowShowDates(Form2& f, int recording) {
    skipOnFailure([&] {
        f.testData().Label24[0].setCaption(
            platform::clock().today().toString(QStringLiteral("yyyy/MM/dd")));
    });
    const QString startDate = store::formatDateText(g_Rec_Start_Date);
    f.testData().Combo3->setText(startDate);
    g_Saved_Test_Fields.Combo3 = startDate;
    const QString endDate = store::formatDateText(g_Rec_End_Date);
    skipOnFailure([&] { f.testData().Label24[1].setCaption(endDate); });
    g_Saved_Test_Fields.End_Date = endDate;
    const QString startTime = store::formatTimeText(trimBlanks(g_Rec_Start_Time));
    f.testData().Combo2->setText(startTime);
    g_Saved_Test_Fields.Combo2 = startTime;
    const QString endTime = store::formatTimeText(trimBlanks(g_Rec_End_Time));
    skipOnFailure([&] { f.testData().Label24[2].setCaption(endTime); });
    g_Saved_Test_Fields.End_Time = endTime;
    skipOnFailure([&] { g_Rec_Length_Text = g_DL_Session_Length.at(std::size_t(recording)); });
    skipOnFailure([&] { f.testData().Label24[3].setCaption(trimBlanks(g_Rec_Length_Text)); });
    g_Saved_Test_Fields.Measuring_Time = trimBlanks(g_Rec_Length_Text);
}

void rowShowReadoutClear(Form2& f) {
    for (const int i : {0, 1, 2, 3, 13}) {
        skipOnFailure([&] { f.graph().Label19[i].setCaption(QString()); });
    }
    f.graph().SSPanel13->setCaption(QString());
    for (const int i : {8, 9, 14, 4, 10}) {
        skipOnFailure([&] { f.graph().Label19[i].setCaption(QString()); });
    }
    f.graph().SSPanel14->setCaption(QString());
}

// The clicked row's linking mark toggles; false when the handler ends here.
bool rowShowLinking(Form2& f, Form12& w, const device::OpenedRecording& opened) {
    const int index = w.List1->listIndex();
    if (index >= 0) {
        const QString row = w.List1->list(index);
        w.List1->setList(index,
                         device::rowMarked(row) ? device::unmarkRow(row) : device::markRow(row));
    }
    int marked = 0;
    for (int r = 0; r < w.List1->listCount(); ++r) {
        marked += device::rowMarked(w.List1->list(r)) ? 1 : 0;
    }
    g_DL_Marked_Count = marked;
    if (opened.Open_Capped && marked == 1) {
        g_Window_Samples = device::kSeriesLastIndex;
        skipOnFailure(Module1::Trend_Graph_Draw);
        w.setMousePointer(platform::Form::DefaultPointer);
        return false;
    }
    if (marked == 0) {
        skipOnFailure([&] { f.Label23[5].setCaption(QString()); });
        f.graph().Command6->setEnabled(false);
        skipOnFailure([&] { f.testData().Command4[1].setEnabled(false); });
    }
    Module1::Sample_Count_Calc();
    g_DL_Count = g_Window_Samples;
    g_Sample_Count = g_Window_Samples;
    skipOnFailure(Module1::Data_File_Show);
    return true;
}

void rowShowPage(platform::SSTab& tabs, int page, const QString& caption) {
    if (tabs.tab() != page) {
        g_Tab_Click_Skip = 1;
        tabs.setTab(page);
    }
    tabs.setTabCaption(page, caption);
}

void rowShowListAndTabs(Form2& f, Form12& w) {
    w.List1->setEnabled(true);
    w.List1->setFocus();
    g_Pre_Rest_Shortfall = 0;
    g_Pre_Rest_Shortfall_Keep = 0;
    g_Suppress_Events = 1;
    f.SSTab1->setTab(1);
    struct Button {
        bool chosen;
        std::uint32_t colour;
        bool enabled;
    };
    const std::array<Button, 4> buttons{
        {{false, 0, false}, {true, kShowChosenTab, true}, {false, 0, true}, {false, 0, true}}};
    for (int i = 0; i < 4; ++i) {
        skipOnFailure([&] { f.SSPanel10[i].setHighlight(buttons[std::size_t(i)].chosen); });
    }
    for (int i = 0; i < 4; ++i) {
        skipOnFailure([&] { f.SSPanel10[i].setForeColor(buttons[std::size_t(i)].colour); });
    }
    for (int i = 0; i < 4; ++i) {
        skipOnFailure([&] { f.SSPanel10[i].setEnabled(buttons[std::size_t(i)].enabled); });
    }
    const QString blank(28, QLatin1Char(' '));
    rowShowPage(*f.SSTab3, 0, blank);
    rowShowPage(*f.SSTab3, 2, QStringLiteral("      　 ボルグ値   　      "));
    rowShowPage(*f.SSTab3, 3, blank);
    g_Tab_Index_Arg = 1;
    rowShowPage(*f.SSTab3, 1, QStringLiteral("    歩行テストグラフ作成    "));
}

}  // namespace

namespace mainwindow {

void Form2DeviceRequests::showOpened(Form12& w, const device::OpenedRecording& opened) {
    // A capped recording's series ends at its cap; counting past it would show and save empty
    // samples.
    g_Sample_Count = opened.Open_Capped ? g_DL_Count : opened.Open_Samples;
    g_Range_Start = 0;
    g_Range_Start_Index = 0;
    g_Range_End_Index = 0;
    for (platform::VSDraw* graph : {f.graph().VSDraw1, f.graph().VSDraw2, f.graph().VSDraw3}) {
        graph->setAction(platform::Drawing::BeginDrawing);
    }
    skipOnFailure([&] { f.Label42[1].setVisible(false); });
    g_Window_First = 0;
    g_Window_Samples = 0;
    g_Plot_X_Built = 0;
    rowShowPickLists(f);

    const bool linking = w.Check3->value() == 1;
    if (!linking) {
        skipOnFailure([&] { f.SSCommand6[0].setCaption(QStringLiteral("標準 スケール")); });
        skipOnFailure(Module1::Data_File_Show);
    }
    rowShowScaleValue(*f.graph().Label2, g_Scale_Spo2_Top);
    rowShowScaleValue(*f.graph().Label9, g_Scale_Pulse_Top);
    rowShowScaleValue(*f.graph().Label1, g_Scale_Spo2_Bottom);
    rowShowScaleValue(*f.graph().Label10, g_Scale_Pulse_Bottom);

    if (g_Data_File_Invalid == 1) {
        skipOnFailure([&] { f.Label23[5].setCaption(QString()); });
        f.graph().Command6->setEnabled(false);
        skipOnFailure([&] { f.testData().Command4[1].setEnabled(false); });
        g_Sample_Count = 0;
        g_Window_Samples = 2000;
        skipOnFailure(Module1::Trend_Graph_Draw);
        f.SSFrame1->setEnabled(false);
        g_Data_File_Invalid = 0;
    } else {
        rowShowFileCaptions(f, w, trimBlanks(opened.row));
        f.graph().Command6->setEnabled(true);
        f.SSFrame1->setEnabled(true);
        skipOnFailure([&] { f.testData().Command4[1].setEnabled(true); });
        rowShowDates(f, opened.recording);
    }
    rowShowReadoutClear(f);
    f.testData().SSPanel4->setEnabled(true);
    f.SSPanel7->setEnabled(true);
    skipOnFailure([&] { f.testData().Frame16[0].setEnabled(true); });
    skipOnFailure([&] { w.Command1[0].setEnabled(true); });
    w.Label14->setCaption(trimBlanks(g_DL_Model_Saved));
    // The main window's model is the recording's, which its save stores.
    f.testData().Label14->setCaption(trimBlanks(g_DL_Model_Saved));
    g_Test_File_Loaded = 1;
    g_First_Draw_Done = 0;
    g_New_Data_Loaded = 1;

    if (linking && !rowShowLinking(f, w, opened)) {
        return;
    }
    rowShowListAndTabs(f, w);
    bool rtCapture = false;
    skipOnFailure(
        [&] { rtCapture = trimBlanks(f.Label23[5].caption()) == device::kRtCaptureFileCaption; });
    if (rtCapture && g_Window_Samples != 0) {
        f.live().Timer1->setEnabled(true);
    }
    platform::DoEvents();
    f.graph().Command6->setEnabled(!opened.Open_Invalid);
    f.graph().SSCommand11->setEnabled(!opened.Open_Invalid);
    if (!opened.Open_Invalid) {
        w.moveOutOfTheWay();
    }
    w.setMousePointer(platform::Form::DefaultPointer);
}

}  // namespace mainwindow
