#include "graphs/EvaluationPages.h"
#include "graphs/GraphPanel.h"
#include "graphs/Module1_TrendGraph.h"
#include "live/LivePanel.h"
#include "mainwindow/ComparePanel.h"
#include "mainwindow/Form2.h"
#include "mainwindow/TestDataPage.h"

namespace {

template <class T>
using ScreenArray = platform::ControlArray<T>;

// The Borg tables' boxes are made part by part; a box the window does not have yet has nothing
// of a previous test to show.
template <class T, class Action>
void screenEach(const ScreenArray<T>& array, int first, int last, Action action) {
    for (int i = first; i <= last; ++i) {
        if (T* control = array.at(i)) {
            action(*control);
        }
    }
}

void screenEmptyTexts(const ScreenArray<platform::TextBox>& boxes, int first, int last) {
    screenEach(boxes, first, last, [](platform::TextBox& box) { box.setText(QString()); });
}

void screenDates(Form2& f) {
    const QString date = QStringLiteral("**********");
    const QString time = QStringLiteral("********");
    f.Label24[0].setCaption(date);
    f.Label24[1].setCaption(date);
    f.Label24[2].setCaption(time);
    f.Label24[3].setCaption(time);
    f.Combo3->setText(date);
    f.Combo2->setText(time);
    f.Text2[5].setText(QString());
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
    for (platform::VSDraw* graph : {VSDraw1, VSDraw2, VSDraw3}) {
        graph->clear();
    }
    evaluation().reset();
    live().reset();
    screenDates(*this);
    graph().reset();
    Label50[45].setCaption(QString());
    Label42[0].setCaption(QString());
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
