/*
 * Turns the named requests of parameter loading and saving into reads and writes of particular
 * controls on the main window and its pages. The control indexes are kept here, so callers speak
 * of a caption or a distance and not of a label number. Several getters read back what a matching
 * setter has shown, which makes the captions themselves the shared state. The functions in common
 * give the rest of the program access to this adapter and tell whether the window is loaded.
 */
#include "mainwindow/Form2Settings.h"
#include "common/MainWindowSettings.h"
#include "device/LiveReception.h"
#include "graphs/EvaluationPages.h"
#include "graphs/GraphPanel.h"
#include "live/LivePanel.h"
#include "mainwindow/Form2.h"
#include "mainwindow/TestDataPage.h"
#include "platform/Colors.h"

namespace mainwindow {

Form2Settings::Form2Settings(Form2& form) : f(form) {}

void Form2Settings::showItemFrameCaption(int frame, const QString& caption) {
    f.Frame24[frame].setCaption(caption);
}

void Form2Settings::showAlarmLineCaption(int line, const QString& caption) {
    f.live().SSPanel5[line].setCaption(caption);
}

QString Form2Settings::historyFolderMarker() const {
    return f.Label33[18].caption();
}

// The full path and the folder go to separate labels. selectedFolderCaption reads back the folder,
// not the path.
void Form2Settings::showSelectedFolder(const QString& path, const QString& folder) {
    f.Label59[4].setCaption(path);
    f.Label55->setCaption(folder);
}

QString Form2Settings::selectedFolderCaption() const {
    return f.Label55->caption();
}

void Form2Settings::showRestReferenceCaption(const QString& caption) {
    f.Label46[5].setCaption(caption);
}

QString Form2Settings::shownTestKindCaption() const {
    return f.Label23[5].caption();
}

bool Form2Settings::livePanelVisible() const {
    return f.Frame4->visible();
}

QString Form2Settings::shownIntervalCaption() const {
    return f.Label17[24].caption();
}

// Element 0 can stand for the whole array because showLapLengthCaption gives its 30 labels the
// same text.
QString Form2Settings::lapLengthCaption() const {
    return f.evaluation().Label76[0].caption();
}

// The upper bound is inclusive: indexes 0 to 29 make 30 labels.
void Form2Settings::showLapLengthCaption(const QString& caption) {
    for (int i = 0; i <= 29; ++i) {
        f.evaluation().Label76[i].setCaption(caption);
    }
}

void Form2Settings::showStdLapTimeCaption(const QString& caption) {
    f.Label25[82].setCaption(caption);
}

// The same distance appears in two places, and both are written together so that they agree.
void Form2Settings::showStdDistanceCaption(const QString& caption) {
    f.evaluation().Label18[17].setCaption(caption);
    f.evaluation().Label18[26].setCaption(caption);
}

void Form2Settings::showStdSpeedKmhCaption(const QString& caption) {
    f.Label25[1].setCaption(caption);
}

void Form2Settings::showStdSpeedMminCaption(const QString& caption) {
    f.Label25[2].setCaption(caption);
}

void Form2Settings::showLapPagesCaption(const QString& caption) {
    f.SSPanel15[21].setCaption(caption);
    f.SSPanel15[49].setCaption(caption);
}

void Form2Settings::showPhaseFrameCaption(const QString& caption) {
    f.Frame23[0].setCaption(caption);
}

// Element 2 is not one of the phase labels set here: the post-rest text goes to index 3.
void Form2Settings::showPhaseLabels(const QString& preRest, const QString& walk,
                                    const QString& postRest) {
    f.Label15[0].setCaption(preRest);
    f.Label15[1].setCaption(walk);
    f.Label15[3].setCaption(postRest);
}

void Form2Settings::showWalkStartCaption(const QString& caption) {
    f.Label46[7].setCaption(caption);
}

void Form2Settings::showRunModeCaption(const QString& caption) {
    f.Label17[48].setCaption(caption);
}

// Empties the two labels but leaves them visible or hidden as they were. showReferenceDistance
// changes visibility and does not bring the text back.
void Form2Settings::hideReferenceDistance(const QString& frameCaption) {
    f.Frame46[0].setCaption(frameCaption);
    f.testData().Label40[2].setCaption(QString());
    f.testData().Label40[3].setCaption(QString());
}

void Form2Settings::showReferenceDistance() {
    f.testData().Label40[2].show();
    f.testData().Label40[3].show();
}

void Form2Settings::unmarkWalkDistanceField() {
    f.testData().Text9[3].setBackColor(platform::syscolor::kWindowBackground);
}

// Dereferences the reception's port pointer, so the port object must exist before this is called.
platform::PDQComm& Form2Settings::startMatPort() {
    return *f.reception().PDQComm3;
}

QString Form2Settings::liveConnectCaption() const {
    return f.live().SSCommand2->caption();
}

// The lamps are elements 2, 3 and 4 of Label50, the same range greyStatusLamps uses. Showing them
// leaves their colour alone, and greying them leaves their visibility alone.
void Form2Settings::showStatusLamps() {
    for (int i = 2; i <= 4; ++i) {
        f.Label50[i].show();
    }
}

void Form2Settings::greyStatusLamps() {
    for (int i = 2; i <= 4; ++i) {
        f.Label50[i].setBackColor(platform::syscolor::kButtonFace);
    }
}

void Form2Settings::enablePretestGuide(bool enabled) {
    f.live().SSPanel16[2].setEnabled(enabled);
}

// Shares the Label50 array with the lamps, but index 45 lies outside their range.
QString Form2Settings::shownWalkStartText() const {
    return f.Label50[45].caption();
}

void Form2Settings::enableTestDataFrame() {
    f.SSFrame1->setEnabled(true);
}

void Form2Settings::hideMenuFrames() {
    for (int i = 4; i <= 6; ++i) {
        f.Frame9[i].setVisible(false);
    }
    // The text means "other items" and replaces whatever caption the panel had.
    f.SSPanel2[2].setCaption(QStringLiteral("その他項目"));
}

void Form2Settings::redrawTrendGraphs() {
    f.graph().Trend_Graph_Draw();
}

// The order of the table is the mapping: columns 0, 1, 2 and 3 give Combo1, Combo10, Combo4 and
// Combo15, so column 2 yields Combo4. The column must lie in 0 to 3. The table is rebuilt on each
// call and so holds the page's current pointers.
platform::ComboBox* Form2Settings::pickListCombo(int column) {
    platform::ComboBox* const byColumn[4] = {f.testData().Combo1, f.testData().Combo10,
                                             f.testData().Combo4, f.testData().Combo15};
    return byColumn[column];
}

}  // namespace mainwindow

namespace common {

// Goes through the form, so code that may run without a window should ask mainWindowLoaded first.
MainWindowSettings& mainWindow() {
    return Forms::Form2().settings();
}

// Answers without fetching the form.
bool mainWindowLoaded() {
    return Forms::Form2_Loaded();
}

}  // namespace common
