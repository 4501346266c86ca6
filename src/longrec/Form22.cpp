#include "longrec/Form22.h"

PEDION_DEFINE_FORM(Form22)

// The controls made here come after those of the wiring steps before them: creation order is
// the widget tree's order, which decides stacking and the focus chain.
Form22::Form22() {
    connectPrintJob();
    connectFrame();
    connectMenu();
    layoutStatistics();
    connectList();
    connectListPage();
    Label23 = platform::makeControls<platform::Label>(SSFrame2, {5});
    Label14 = new platform::Label(SSPanel4);
    connectSaveCheck();
    connectFields();
    connectFileOperations();
    Label2 = new platform::Label(SSFrame1);
    Label1 = new platform::Label(SSFrame1);
    Label9 = new platform::Label(SSFrame1);
    Label10 = new platform::Label(SSFrame1);
    Label20 = new platform::Label(SSFrame1);
    makeRangeAxis();
    VSViewPort1 = new platform::ScrollPort(SSFrame3);
    makeRangeControls();
    connectRangeControls();
    CSSpin3 = platform::makeControls<platform::CSSpin>(SSFrame1, 0, 3);
    connectScaleSwitches();

    layoutFrame();
    layoutMenu();
    layoutPatientPanel();
    layoutTestSheet();
    layoutHeader();
    layoutTestItems();
    layoutClinicalRow();
    layoutGraphPage();
    layoutRangeControls();
    layoutListPage();
    layoutListPanels();
    prepareDayTables();
}
