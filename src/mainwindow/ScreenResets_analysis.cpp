/*
 * Empties the analysis screen in two depths: the displays alone, or the displays followed by the
 * comparison and the test-data page. The Module1 functions pass the call on to the main window's
 * ScreenResets.
 */
#include "graphs/EvaluationPages.h"
#include "graphs/GraphPanel.h"
#include "graphs/Module1_TrendGraph.h"
#include "live/LivePanel.h"
#include "mainwindow/ComparePanel.h"
#include "mainwindow/Form2.h"
#include "mainwindow/ScreenResets.h"
#include "mainwindow/TestDataPage.h"

namespace {

void screenDates(Form2& f) {
    // Ten stars match the length of "yyyy/mm/dd" and eight that of "hh:mm:ss", so an empty field
    // keeps the shape of a filled one.
    const QString date = QStringLiteral("**********");
    const QString time = QStringLiteral("********");
    f.testData().Label24[0].setCaption(date);
    f.testData().Label24[1].setCaption(date);
    f.testData().Label24[2].setCaption(time);
    f.testData().Label24[3].setCaption(time);
    f.testData().Combo3->setText(date);
    f.testData().Combo2->setText(time);
    f.testData().Text2[5].setText(QString());
}

}  // namespace

namespace mainwindow {

void ScreenResets::Analysis_Displays_Reset() {
    for (platform::VSDraw* graph : {f.graph().VSDraw1, f.graph().VSDraw2, f.graph().VSDraw3}) {
        graph->clear();
    }
    f.evaluation().reset();
    f.live().reset();
    screenDates(f);
    f.graph().reset();
    f.Label50[45].setCaption(QString());
    f.Label42[0].setCaption(QString());
}

void ScreenResets::Analysis_Screen_Reset() {
    // The displays go first: screenDates writes into test-data controls, and the test-data page's
    // own reset must have the last word on them.
    Analysis_Displays_Reset();
    f.compare().reset();
    f.testData().reset();
}

}  // namespace mainwindow

void Module1::Analysis_Displays_Reset() {
    Forms::Form2().resets().Analysis_Displays_Reset();
}

void Module1::Analysis_Screen_Reset() {
    Forms::Form2().resets().Analysis_Screen_Reset();
}
