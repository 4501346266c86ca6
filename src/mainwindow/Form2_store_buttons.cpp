/*
 * Connects the date fields, the graph page's Command6 to the save, and the sheet buttons.
 */
#include "graphs/GraphPanel.h"
#include "mainwindow/Form2.h"
#include "mainwindow/TestDataPage.h"

void Form2::connectStoreHandlers() {
    m_TestData->connectDateFields();
    connect(graph().Command6, &platform::CommandButton::Click, this, &Form2::Command6_Click);
    m_TestData->wireSheetButtons();
}
