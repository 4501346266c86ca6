/*
 * Gives the RT import one place from which to reach controls, data and click handlers spread over
 * the main window and its pages. Each request is resolved through the stored form when it is made,
 * except for the test-data fields, which go through an adapter owned by this object, and the
 * distance calculation, which goes straight to Module1. References returned here lead to the live
 * objects, so the import's writes take effect in the window itself.
 */
#include "mainwindow/Form2RtImportFrame.h"

#include "graphs/EvaluationPages.h"
#include "graphs/GraphPanel.h"
#include "mainwindow/Form2.h"
#include "mainwindow/HistoryPage.h"
#include "mainwindow/Module1_RefDistance.h"
#include "mainwindow/TestDataPage.h"
#include "mainwindow/TestOpening.h"

namespace mainwindow {

// Both members are built from the form argument, so m_testData does not depend on f being set
// first.
Form2RtImportFrame::Form2RtImportFrame(Form2& form) : f(form), m_testData(form) {}

platform::Form& Form2RtImportFrame::window() {
    return f;
}

platform::SSTab* Form2RtImportFrame::SSTab4() {
    return f.SSTab4;
}

graphs::EvaluationPages& Form2RtImportFrame::evaluation() {
    return f.evaluation();
}

graphs::GraphPanel& Form2RtImportFrame::graph() {
    return f.graph();
}

live::LivePanel& Form2RtImportFrame::live() {
    return f.live();
}

// Returns the owned adapter and not the page from f.testData(). The reference is good as long as
// this frame exists.
live::TestDataFields& Form2RtImportFrame::testData() {
    return m_testData;
}

platform::SSCommand* Form2RtImportFrame::SSCommand11() {
    return f.graph().SSCommand11;
}

platform::VSFlexGrid* Form2RtImportFrame::vsFlexGrid2() {
    return f.history().vsFlexGrid2;
}

platform::Frame* Form2RtImportFrame::Frame10() {
    return f.history().Frame10;
}

// This is the history page's own list, not a copy. Adding names may move the elements, so do not
// hold references to single names across a change.
std::vector<QString>& Form2RtImportFrame::History_Base_Names() {
    return f.history().History_Base_Names;
}

platform::VSDraw* Form2RtImportFrame::VSDraw1() {
    return f.graph().VSDraw1;
}

platform::VSDraw* Form2RtImportFrame::VSDraw2() {
    return f.graph().VSDraw2;
}

platform::VSDraw* Form2RtImportFrame::VSDraw3() {
    return f.graph().VSDraw3;
}

platform::ControlArray<platform::Frame>& Form2RtImportFrame::Frame1() {
    return f.Frame1;
}

platform::ControlArray<platform::Label>& Form2RtImportFrame::Label11() {
    return f.Label11;
}

platform::ControlArray<platform::Label>& Form2RtImportFrame::Label15() {
    return f.Label15;
}

platform::ControlArray<platform::Label>& Form2RtImportFrame::Label17() {
    return f.Label17;
}

platform::ControlArray<platform::Label>& Form2RtImportFrame::Label23() {
    return f.Label23;
}

platform::ControlArray<platform::Label>& Form2RtImportFrame::Label25() {
    return f.Label25;
}

// Taken from the test-data page, while the label arrays around it belong to the window itself.
platform::ControlArray<platform::Label>& Form2RtImportFrame::Label40() {
    return f.testData().Label40;
}

platform::ControlArray<platform::Label>& Form2RtImportFrame::Label42() {
    return f.Label42;
}

platform::ControlArray<platform::Label>& Form2RtImportFrame::Label46() {
    return f.Label46;
}

platform::ControlArray<platform::Label>& Form2RtImportFrame::Label59() {
    return f.Label59;
}

platform::ControlArray<platform::Label>& Form2RtImportFrame::Label65() {
    return f.Label65;
}

// Lives on the evaluation page; Form2Settings::showLapLengthCaption writes the lap length into
// elements 0 to 29.
platform::ControlArray<platform::Label>& Form2RtImportFrame::Label76() {
    return f.evaluation().Label76;
}

platform::ControlArray<platform::OptionButton>& Form2RtImportFrame::Option1() {
    return f.graph().Option1;
}

platform::ControlArray<platform::SSPanel>& Form2RtImportFrame::SSPanel10() {
    return f.SSPanel10;
}

platform::ControlArray<platform::SSPanel>& Form2RtImportFrame::SSPanel15() {
    return f.SSPanel15;
}

// Writable, since Tab_Koumoku_On_Off takes no argument. Form2::Form_Activate likewise sets the
// code, for example to "0000", before it calls that method.
QString& Form2RtImportFrame::Tab_Item_Code() {
    return f.Tab_Item_Code;
}

// Kept by the window's opening object, so a name written here is what that object holds
// afterwards.
QString& Form2RtImportFrame::Import_Patient_Name() {
    return f.opening().Import_Patient_Name;
}

void Form2RtImportFrame::Tab_Koumoku_On_Off() {
    f.Tab_Koumoku_On_Off();
}

// Runs the window's handler directly with the index unchanged, as the other click members do with
// the handlers of their own pages.
void Form2RtImportFrame::SSPanel2_Click(int Index) {
    f.SSPanel2_Click(Index);
}

void Form2RtImportFrame::SSCommand11_Click() {
    f.graph().SSCommand11_Click();
}

// This handler belongs to the history page, whereas SSCommand11_Click belongs to the graph page.
void Form2RtImportFrame::SSCommand17_Click(int Index) {
    f.history().SSCommand17_Click(Index);
}

// Does not use f.
void Form2RtImportFrame::Yosoku_Walk_distance() {
    Module1::Yosoku_Walk_distance();
}

}  // namespace mainwindow
