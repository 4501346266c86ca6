#include "longrec/Form22.h"

PEDION_DEFINE_FORM(Form22)

Form22::Form22() {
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
}
