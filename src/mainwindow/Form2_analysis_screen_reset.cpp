#include "graphs/EvaluationPages.h"
#include "graphs/GraphPanel.h"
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
    for (int i = first; i <= last; ++i) {
        if (T* control = array.at(i)) {
            action(*control);
        }
    }
}

void screenEmptyCaptions(const ScreenArray<platform::Label>& labels, int first, int last) {
    screenEach(labels, first, last, [](platform::Label& label) { label.setCaption(QString()); });
}

void screenEmptyTexts(const ScreenArray<platform::TextBox>& boxes, int first, int last) {
    screenEach(boxes, first, last, [](platform::TextBox& box) { box.setText(QString()); });
}

void screenGraphsAndTables(Form2& f) {
    for (platform::VSDraw* graph : {f.VSDraw1, f.VSDraw2, f.VSDraw3}) {
        graph->clear();
    }
    for (const int i : {7, 21, 11, 12}) {
        screenEach(f.evaluation().Frame45, i, i,
                   [](platform::Frame& frame) { frame.setEnabled(false); });
    }
    for (const int i : {8, 6}) {
        screenEach(f.evaluation().Frame45, i, i,
                   [](platform::Frame& frame) { frame.setEnabled(true); });
    }
    // Label25(82) is the fixed caption of the standard lap time.
    screenEmptyCaptions(f.Label25, 32, 81);
    screenEmptyCaptions(f.Label25, 83, 132);
    screenEmptyCaptions(f.Label76, 0, 89);
    screenEmptyCaptions(f.Label25, 133, 182);
    for (const int i : {3, 0, 2, 1, 4, 5}) {
        screenEach(f.evaluation().VSDraw6, i, i, [](platform::VSDraw& graph) { graph.clear(); });
    }
}

void screenDatesAndReadout(Form2& f) {
    const QString date = QStringLiteral("**********");
    const QString time = QStringLiteral("********");
    f.Label24[0].setCaption(date);
    f.Label24[1].setCaption(date);
    f.Label24[2].setCaption(time);
    f.Label24[3].setCaption(time);
    f.Combo3->setText(date);
    f.Combo2->setText(time);
    f.Text2[5].setText(QString());
    for (const auto& [index, caption] : graphs::readoutCaptions()) {
        f.graph().Label19[index].setCaption(caption);
    }
    f.graph().SSPanel13->setCaption(QStringLiteral("Borg_"));
    f.graph().SSPanel14->setCaption(QStringLiteral("下肢部"));
    f.graph().Label19[4].setCaption(QStringLiteral(" "));
    f.Label50[45].setCaption(QString());
    f.Label42[0].setCaption(QString());
}

}  // namespace

void Form2::Borg_Tables_Clear() {
    if (m_Borg_Tables_Held) {
        m_Borg_Clear_From = 0;
        return;
    }
    screenEmptyTexts(Text10, 0, kBorgBoxes - 1);
    screenEmptyTexts(Text14, 0, kBorgBoxes - 1);
}

void Form2::Borg_Tables_Hold() {
    m_Borg_Tables_Held = true;
}

void Form2::Borg_Tables_Release() {
    m_Borg_Tables_Held = false;
    screenEmptyTexts(Text10, m_Borg_Clear_From, kBorgBoxes - 1);
    screenEmptyTexts(Text14, m_Borg_Clear_From, kBorgBoxes - 1);
    m_Borg_Clear_From = kBorgBoxes;
}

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
