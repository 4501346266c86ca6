/*
 * Implements the calls through which other code reads and changes the main window without knowing
 * its controls. common::mainWindow hands the form out as a MainWindowSettings, and
 * mainWindowLoaded tells whether it is loaded. The methods keep no copy of what they are given:
 * the captions are the stored state. Several are read back to make decisions or to fill a saved
 * test, so changing a text or an array index here can change behaviour as well as looks.
 */
#include "common/MainWindowSettings.h"
#include "device/LiveReception.h"
#include "graphs/EvaluationPages.h"
#include "graphs/GraphPanel.h"
#include "live/LivePanel.h"
#include "mainwindow/Form2.h"
#include "mainwindow/TestDataPage.h"
#include "platform/Colors.h"

void Form2::showItemFrameCaption(int frame, const QString& caption) {
    Frame24[frame].setCaption(caption);
}

void Form2::showAlarmLineCaption(int line, const QString& caption) {
    live().SSPanel5[line].setCaption(caption);
}

// History_Row_Reselect compares this same caption to choose the colour of unmarked rows.
QString Form2::historyFolderMarker() const {
    return Label33[18].caption();
}

void Form2::showSelectedFolder(const QString& path, const QString& folder) {
    Label59[4].setCaption(path);
    Label55->setCaption(folder);
}

QString Form2::selectedFolderCaption() const {
    return Label55->caption();
}

void Form2::showRestReferenceCaption(const QString& caption) {
    Label46[5].setCaption(caption);
}

// Command6_Click turns this caption into the ShownKind that decides how a test is saved.
QString Form2::shownTestKindCaption() const {
    return Label23[5].caption();
}

bool Form2::livePanelVisible() const {
    return Frame4->visible();
}

QString Form2::shownIntervalCaption() const {
    return Label17[24].caption();
}

// showLapLengthCaption gives all 30 cells the same text, so the first stands for them all.
// Shown_Test_Write reads this cell too.
QString Form2::lapLengthCaption() const {
    return evaluation().Label76[0].caption();
}

void Form2::showLapLengthCaption(const QString& caption) {
    for (int i = 0; i <= 29; ++i) {
        evaluation().Label76[i].setCaption(caption);
    }
}

void Form2::showStdLapTimeCaption(const QString& caption) {
    Label25[82].setCaption(caption);
}

// The standard distance appears in two cells, which are set together so they do not differ.
void Form2::showStdDistanceCaption(const QString& caption) {
    evaluation().Label18[17].setCaption(caption);
    evaluation().Label18[26].setCaption(caption);
}

void Form2::showStdSpeedKmhCaption(const QString& caption) {
    Label25[1].setCaption(caption);
}

void Form2::showStdSpeedMminCaption(const QString& caption) {
    Label25[2].setCaption(caption);
}

void Form2::showLapPagesCaption(const QString& caption) {
    SSPanel15[21].setCaption(caption);
    SSPanel15[49].setCaption(caption);
}

void Form2::showPhaseFrameCaption(const QString& caption) {
    Frame23[0].setCaption(caption);
}

// Element 2 of Label15 is passed over: the captions go to 0, 1 and 3.
void Form2::showPhaseLabels(const QString& preRest, const QString& walk, const QString& postRest) {
    Label15[0].setCaption(preRest);
    Label15[1].setCaption(walk);
    Label15[3].setCaption(postRest);
}

void Form2::showWalkStartCaption(const QString& caption) {
    Label46[7].setCaption(caption);
}

void Form2::showRunModeCaption(const QString& caption) {
    Label17[48].setCaption(caption);
}

// The two labels are emptied, not made invisible. showReferenceDistance shows them but puts no
// text back, so their captions have to be set separately.
void Form2::hideReferenceDistance(const QString& frameCaption) {
    Frame46[0].setCaption(frameCaption);
    testData().Label40[2].setCaption(QString());
    testData().Label40[3].setCaption(QString());
}

void Form2::showReferenceDistance() {
    testData().Label40[2].show();
    testData().Label40[3].show();
}

void Form2::unmarkWalkDistanceField() {
    testData().Text9[3].setBackColor(platform::syscolor::kWindowBackground);
}

// Hands out a reference to the port that reception() holds; the call itself opens nothing.
platform::PDQComm& Form2::startMatPort() {
    return *reception().PDQComm3;
}

QString Form2::liveConnectCaption() const {
    return m_Live->SSCommand2->caption();
}

void Form2::showStatusLamps() {
    for (int i = 2; i <= 4; ++i) {
        Label50[i].show();
    }
}

void Form2::greyStatusLamps() {
    for (int i = 2; i <= 4; ++i) {
        Label50[i].setBackColor(platform::syscolor::kButtonFace);
    }
}

void Form2::enablePretestGuide(bool enabled) {
    live().SSPanel16[2].setEnabled(enabled);
}

// Shown_Test_Write stores this same caption as the walk start text.
QString Form2::shownWalkStartText() const {
    return Label50[45].caption();
}

void Form2::enableTestDataFrame() {
    SSFrame1->setEnabled(true);
}

void Form2::hideMenuFrames() {
    for (int i = 4; i <= 6; ++i) {
        Frame9[i].setVisible(false);
    }
    SSPanel2[2].setCaption(QStringLiteral("その他項目"));
}

void Form2::redrawTrendGraphs() {
    graph().Trend_Graph_Draw();
}

// The column must be 0 to 3, as the index is not checked. The combo numbers do not follow the
// columns: column 1 gives Combo10 and column 3 gives Combo15.
platform::ComboBox* Form2::pickListCombo(int column) {
    platform::ComboBox* const byColumn[4] = {testData().Combo1, testData().Combo10,
                                             testData().Combo4, testData().Combo15};
    return byColumn[column];
}

namespace common {

MainWindowSettings& mainWindow() {
    return Forms::Form2();
}

bool mainWindowLoaded() {
    return Forms::Form2_Loaded();
}

}  // namespace common
