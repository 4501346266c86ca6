#include "common/HistoryGlobals.h"
#include "common/ListFileCaption.h"
#include "common/MainWindowPatientRequests.h"
#include "common/SkipOnFailure.h"
#include "graphs/Module1_ResultLabels.h"
#include "graphs/Module1_TrendGraph.h"
#include "graphs/Module2_GraphPanel.h"
#include "live/LivePanel.h"
#include "mainwindow/Form2.h"
#include "mainwindow/HistoryPage.h"
#include "mainwindow/Module1_TestList.h"
#include "mainwindow/TestDataPage.h"
#include "patients/PatientFieldRules.h"
#include "platform/Clock.h"
#include "store/ShownTest.h"
#include "store/TimeText.h"

namespace {

using store::trimBlanks;

constexpr std::uint32_t kFixedHistoryCells = 0xE0E0E0;
constexpr std::uint32_t kDataFolderTitle = 0xFF0000;
constexpr std::uint32_t kChosenFolderTitle = 0x40C0;

}  // namespace

bool Form2::liveEntryShown() const {
    return Frame4->visible();
}

void Form2::preregChoiceStart() {
    VSDraw7[0].clear();
    VSDraw7[1].clear();
}

void Form2::preregGraphsClear() {
    VSDraw7[3].clear();
    VSDraw7[4].clear();
    SSCommand6[0].setEnabled(false);
    shell::skipOnFailure(Module2::Graph_Panel_Clear);
}

void Form2::protocolPhasesShow(const QString& preRest, const QString& walk,
                               const QString& postRest) {
    Label15[0].setCaption(preRest);
    Label15[1].setCaption(walk);
    Label15[3].setCaption(postRest);
}

void Form2::preregPatientShow(const store::Test_Record& r) {
    using namespace patients::fields;
    const QString id = trimBlanks(r.Patient_ID);
    testData().Text2[Id].setText(id);
    testData().Text2[Name].setText(trimBlanks(r.Patient_Name));
    Label4[0].setCaption(QStringLiteral("名前：") + trimBlanks(testData().Text2[Name].text()));
    Label4[1].setCaption(QStringLiteral("ID  ：") + trimBlanks(testData().Text2[Id].text()));
    live().Timer6->setEnabled(true);
    testData().Combo4->setText(trimBlanks(r.Doctor));
    testData().Combo1->setText(trimBlanks(r.Department));
    testData().Combo10->setText(trimBlanks(r.Therapist));
    testData().Text2[Weight].setText(trimBlanks(r.Weight));
    testData().Text2[Height].setText(trimBlanks(r.Height));
    testData().Label58->setCaption(
        bmiCaption(testData().Text2[Height].text(), testData().Text2[Weight].text())
            .value_or(QString()));
    g_Sex = r.Sex;
    if (testData().SSOption2.contains(g_Sex)) {
        testData().SSOption2[g_Sex].setValue(true);
    }
    g_Birth_Era = r.Birth_Era;
    if (testData().SSOption1.contains(g_Birth_Era)) {
        testData().SSOption1[g_Birth_Era].setValue(true);
    }
    testData().Label14->setCaption(trimBlanks(r.Device_Model));
    testData().Text2[Serial].setText(r.Device_Serial);
    testData().Text2[Year].setText(trimBlanks(r.Birth_Year));
    testData().Text2[Month].setText(trimBlanks(r.Birth_Month));
    testData().Text2[Day].setText(trimBlanks(r.Birth_Day));
    testData().Text8->setText(trimBlanks(r.Age));
    testData().Label24[0].setCaption(trimBlanks(r.Reception_Date));
    const QString today = platform::clock().today().toString(QStringLiteral("yyyy/MM/dd"));
    testData().Combo3->setText(today);
    testData().Label24[1].setCaption(today);
}

void Form2::registrationClosed() {
    live().SSPanel16[1].setBevelOuter(platform::SSPanel::Raised);
    live().SSPanel16[1].setHighlight(false);
    live().Timer23->setEnabled(false);
    hideMenuFrames();
}

void Form2::deletedPatientFollow(const QString& baseName) {
    if (trimBlanks(Label27->caption()) == baseName || trimBlanks(g_Test_File) == baseName) {
        shell::skipOnFailure([this] { Pages_Reset(); });
    }
}

void Form2::registeredResultsClear() {
    shell::skipOnFailure(Module1::Result_Labels_Clear);
    shell::skipOnFailure(Module1::Analysis_Screen_Reset);
}

// A download stays to be saved, as a save of it makes a new pair.
void Form2::registeredSaveRelease() {
    const store::ShownKind kind = store::shownKind(Label23[5].caption());
    if (kind == store::ShownKind::None || kind == store::ShownKind::Download) {
        return;
    }
    Label23[5].setCaption(QString());
    Command6->setEnabled(false);
    testData().Command4[1].setEnabled(false);
}

void Form2::historyRefresh() {
    using shell::skipOnFailure;
    skipOnFailure(Module1::kensa_File_Show);
    skipOnFailure([] { Module1::History_Fixed_Cells_Shade(kFixedHistoryCells); });
    skipOnFailure(Module1::History_Row_Keep);
    skipOnFailure(Module1::History_Marks_Clear);
}

void Form2::historyMarkAgain() {
    platform::VSFlexGrid& grid = *history().vsFlexGrid2;
    g_Refresh_Row = grid.row();
    shell::skipOnFailure(Module1::kensa_File_Show);
    platform::DoEvents();
    grid.update();
    shell::skipOnFailure(Module1::History_Marks_Clear);
    shell::skipOnFailure([] { Module1::History_Row_Mark(g_Refresh_Row); });
}

// The buttons follow the list title's colour: the data folder's or a chosen folder's list.
void Form2::historyButtonsSet(char row) {
    const std::uint32_t title = Label33[18].foreColor();
    const bool dataFolder = title == kDataFolderTitle;
    const bool folderShown = dataFolder || title == kChosenFolderTitle;
    const auto setButton = [this](int index, bool on) {
        if (history().SSCommand1.contains(index)) {
            history().SSCommand1[index].setEnabled(on);
        }
    };
    switch (row) {
        case 'A':
            setButton(1, true);
            setButton(3, true);
            if (!folderShown) {
                setButton(5, true);
            }
            break;
        case 'B':
        case 'C':
            setButton(1, true);
            setButton(3, true);
            setButton(5, !dataFolder);
            break;
        default:
            if (folderShown) {
                setButton(1, true);
                setButton(3, true);
                setButton(5, false);
            }
            break;
    }
}

QString Form2::chosenFileCaption() const {
    return Label46[19].caption();
}

void Form2::shownPatientFollow(const QString& oldBase, const QString& newBase,
                               const store::Test_Record& r) {
    if (store::shownKind(Label23[5].caption()) == store::ShownKind::Stored &&
        trimBlanks(Label27->caption()) == oldBase) {
        Label27->setCaption(newBase);
        testData().Patient_Fields_Follow(r);
    }
}

// The captions of a renamed test opened from a list name its new patient, on the row the
// rebuilt list shows it in.
void Form2::openedCaptionsFollow(const QString& newBase, const QString& patientName) {
    if (trimBlanks(Label27->caption()) == newBase) {
        const int row = Module1::History_Row_Of(history().History_Base_Names, newBase);
        for (const int i : {7, 8}) {
            QString caption =
                mainwindow::listFileCaptionWithName(Label59[i].caption(), patientName);
            Label59[i].setCaption(row > 0 ? mainwindow::listFileCaptionWithRow(caption, row)
                                          : caption);
        }
    }
}

void Form2::patientHeaderLine(int index, const QString& text) {
    Label11[index].setCaption(text);
}

namespace common {

MainWindowPatientRequests& mainWindowForPatients() {
    return Forms::Form2();
}

MainWindowPatientRequests* loadedMainWindowForPatients() {
    return Forms::Form2_Loaded() ? &Forms::Form2() : nullptr;
}

}  // namespace common
