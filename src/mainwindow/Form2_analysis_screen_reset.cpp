/*
 * Clears what the main window still shows of the last test, at two depths. Analysis_Displays_Reset
 * empties graphs and tables, resets the live panel and then writes placeholder dates and readout
 * captions; Analysis_Screen_Reset does all of that first and goes on to reset the comparison panel
 * and the test data page. The Module1 functions of the same names forward to the window that
 * Forms::Form2() gives. Evaluation-tab controls are reached through screenEach, which passes over
 * missing indexes, while the header and readout controls are indexed directly and have to exist.
 */
#include "graphs/Module1_TrendGraph.h"
#include "graphs/ScreenResetRules.h"
#include "live/LivePanel.h"
#include "mainwindow/ComparePanel.h"
#include "mainwindow/Form2.h"
#include "mainwindow/TestDataPage.h"

namespace {

template <class T>
using ScreenArray = platform::ControlArray<T>;

// The evaluation tabs get their comparison tables, lap rows, frames and charts part by part; an
// element the window does not have yet has nothing of a previous test to show.
template <class T, class Action>
void screenEach(const ScreenArray<T>& array, int first, int last, Action action) {
    // Both bounds are inclusive, so the calls with i, i act on one element, and a first above last
    // does nothing.
    for (int i = first; i <= last; ++i) {
        if (T* control = array.at(i)) {
            action(*control);
        }
    }
}

void screenEmptyCaptions(const ScreenArray<platform::Label>& labels, int first, int last) {
    screenEach(labels, first, last, [](platform::Label& label) { label.setCaption(QString()); });
}

void screenGraphsAndTables(Form2& f) {
    // These three graphs are dereferenced without a check, unlike the VSDraw6 array below, so they
    // must be built before any reset.
    for (platform::VSDraw* graph : {f.VSDraw1, f.VSDraw2, f.VSDraw3}) {
        graph->clear();
    }
    for (const int i : {7, 21, 11, 12}) {
        screenEach(f.Frame45, i, i, [](platform::Frame& frame) { frame.setEnabled(false); });
    }
    for (const int i : {8, 6}) {
        screenEach(f.Frame45, i, i, [](platform::Frame& frame) { frame.setEnabled(true); });
    }
    // Label25(82) is the fixed caption of the standard lap time.
    screenEmptyCaptions(f.Label25, 32, 81);
    screenEmptyCaptions(f.Label25, 83, 132);
    screenEmptyCaptions(f.Label76, 0, 89);
    screenEmptyCaptions(f.Label25, 133, 182);
    for (const int i : {3, 0, 2, 1, 4, 5}) {
        screenEach(f.VSDraw6, i, i, [](platform::VSDraw& graph) { graph.clear(); });
    }
}

void screenDatesAndReadout(Form2& f) {
    const QString date = QStringLiteral("**********");
    const QString time = QStringLiteral("********");
    f.testData().Label24[0].setCaption(date);
    f.testData().Label24[1].setCaption(date);
    f.testData().Label24[2].setCaption(time);
    f.testData().Label24[3].setCaption(time);
    f.testData().Combo3->setText(date);
    f.testData().Combo2->setText(time);
    f.testData().Text2[5].setText(QString());
    for (const auto& [index, caption] : graphs::readoutCaptions()) {
        f.Label19[index].setCaption(caption);
    }
    f.SSPanel13->setCaption(QStringLiteral("Borg_"));
    f.SSPanel14->setCaption(QStringLiteral("下肢部"));
    // Runs after the readoutCaptions loop, so index 4 ends as a single space whatever that table
    // holds for it.
    f.Label19[4].setCaption(QStringLiteral(" "));
    f.Label50[45].setCaption(QString());
    f.Label42[0].setCaption(QString());
}

}  // namespace

void Form2::Analysis_Displays_Reset() {
    screenGraphsAndTables(*this);
    live().reset();
    screenDatesAndReadout(*this);
}

void Form2::Analysis_Screen_Reset() {
    Analysis_Displays_Reset();
    m_Compare->reset();
    m_TestData->reset();
}

void Module1::Analysis_Displays_Reset() {
    Forms::Form2().Analysis_Displays_Reset();
}

void Module1::Analysis_Screen_Reset() {
    Forms::Form2().Analysis_Screen_Reset();
}
