#include "common/GraphCreateGlobals.h"
#include "common/LiveGlobals.h"
#include "common/ProgramFolders.h"
#include "common/RtLogGlobals.h"
#include "common/SettingsGlobals.h"
#include "common/StoreMessages.h"
#include "live/RtColours.h"
#include "live/RtLapLength.h"
#include "live/RtSummary.h"
#include "live/form5.h"
#include "settings/Form10.h"
#include "store/TimeText.h"

namespace {

// The lap texts as the summary lists them, trimmed in the run's log as well.
void trimLapTexts() {
    for (QString& lap : g_RT_Lap_Text) {
        lap = store::trimBlanks(lap);
    }
}

}  // namespace

live::RtSummaryInput form5::rtSummaryInput() const {
    live::RtSummaryInput in;
    in.testDate = g_RT_Test_Date;
    in.patientId = Text2[0].text();
    in.patientName = Text2[1].text();
    in.phaseMinutesText = m_Phase_Minutes_Text;
    in.intervalSec = g_Device_Interval_Sec;
    in.restStartTime = g_RT_Rest_Start_Time;
    in.walkStartTime = g_Walk_Start_Time_Text;
    in.stopAfterWalkStart = g_RT_Stop_After_Walk_Start;
    in.walkEndTime = g_RT_Walk_End_Time;
    in.continuedEndTime = g_RT_Continued_End_Time;
    in.distance = Text9[3].text();
    in.remainder = g_Walk_Remainder;
    in.preRestMin = m_Pre_Rest_Min;
    in.walkMin = m_Walk_Min;
    in.postRestMin = m_Post_Rest_Min;
    in.borgChest = g_RT_Borg_Chest;
    in.borgLegs = g_RT_Borg_Legs;
    in.chestMode = g_Borg_Chest_Mode;
    in.legsMode = g_Borg_Legs_Mode;
    in.restStartText = g_RT_Rest_Start_Text;
    in.restLengthText = g_RT_Rest_Length_Text;
    in.lapText = g_RT_Lap_Text;
    in.lapLength = live::shownLapLength(Form10::Lap_Length_Shown());
    return in;
}

// Writes HK_DATA.TEXT and shows it in the summary box; the save stores the box with the run in
// the file it writes, so the summary never lands in another patient's file.
void form5::Hokou_jiyoken_Save() {
    if (++m_Summary_Call_Count != 10) {
        return;
    }
    m_Summary_Call_Count = 0;
    const QStringList lines = live::rtSummaryLines(rtSummaryInput(), live::RtSummaryTarget::File);
    trimLapTexts();
    const QString path = g_Program_Folder + QStringLiteral("HK_DATA.TEXT");
    QString summary;
    if (live::writeRtSummaryFile(path, lines)) {
        summary = live::readRtSummaryFile(path);
    } else {
        // The file may still hold an earlier run: the summary of this run is kept from memory.
        summary = live::rtSummaryText(lines);
        storemessages::notify(QStringLiteral(" データ保存"),
                              QStringLiteral("[  HK_DATA.TEXT を 書き込めません。 ]   "));
    }
    Text5->setText(QString());
    Text5->setText(summary);
}

// Side-menu item 0 opens or closes the walk-data list, from the run column's left edge so that
// it ends before the pop-up menu and the right column.
bool form5::Menu_Walk_Data() {
    Text4->setVisible(false);
    List2->setGeometryTwips(Frame2[1].leftTwips(), Frame3[1].topTwips(), List2->widthTwips(),
                            List2->heightTwips());
    if (SSPanel11[0].foreColor() == live::rtcolour::kDarkRed) {
        Frame3[3].setVisible(false);
        SSPanel11[0].setForeColor(0);
        SSPanel11[0].setCaption(QStringLiteral("歩行データ"));
        Frame3[0].setVisible(true);
        List2->setVisible(false);
        List2->setWidthTwips(255);
        m_Prompt_Hidden_By_List = 0;
        SSPanel1->setVisible(true);
        return true;
    }
    koumokumei_Reset();
    SSPanel11[0].setForeColor(live::rtcolour::kDarkRed);
    for (int i = 1; i <= 3; ++i) {
        SSPanel11[i].setForeColor(0);
    }
    Frame7->setVisible(false);
    List2->setWidthTwips(Frame2[1].widthTwips() - Frame3[3].widthTwips());
    const QStringList lines = live::rtSummaryLines(rtSummaryInput(), live::RtSummaryTarget::List);
    trimLapTexts();
    List2->clear();
    List2->addItems(lines);
    showListView();
    return true;
}

// The walk data and the conditions share the list laid over the run panels.
void form5::showListView() {
    Frame3[0].setVisible(false);
    List2->setVisible(true);
    if (SSPanel1->visible()) {
        SSPanel1->setVisible(false);
        m_Prompt_Hidden_By_List = 1;
    }
    Frame6->setVisible(false);
    Frame7->setVisible(false);
}
