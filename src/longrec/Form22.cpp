#include "longrec/Form22.h"
#include "longrec/DayPasses.h"
#include "longrec/ListPage.h"
#include "store/TestRecord.h"

PEDION_DEFINE_FORM(Form22)

// The controls made here come after those of the wiring steps before them: creation order is
// the widget tree's order, which decides stacking and the focus chain.
Form22::Form22()
    : m_Shown_Record(std::make_unique<store::Test_Record>()),
      m_Passes(std::make_unique<longrec::DayPasses>()) {
    m_List = std::make_unique<longrec::ListPage>(*this, *SSTab1->page(2), Frame9);
    Timer4 = new platform::Timer(this, 100, false);
    Label44 = platform::makeControls<platform::Label>(
        StatisticsFrame,
        {0,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 20, 21, 22, 23, 24, 25, 26,
         27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49,
         50, 51, 53, 54, 55, 56, 57, 58, 59, 60, 61, 73, 74, 75, 78, 79, 80, 81, 83, 85});
    Label3 = platform::makeControls<platform::Label>(StatisticsFrame, 0, 2);
    StatisticsHeads = platform::makeControls<platform::Label>(StatisticsFrame, 0, 14);
    connectPrintJob();
    connectFrame();
    connectMenu();
    layoutStatistics();
    listPage().connectList();
    listPage().connectListPage();
    listPage().makeOpenedCaption();
    Label14 = new platform::Label(SSPanel4);
    connectSaveCheck();
    connectFields();
    listPage().connectFileOperations();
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
    listPage().layoutListPage();
    listPage().layoutListPanels();
    prepareDayTables();
}

// The controls go before the pages, so that no control's last signal reaches a page that is
// gone.
Form22::~Form22() {
    qDeleteAll(findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
}

QString Form22::Selected_Folder_Caption() const {
    return listPage().Label55->caption();
}
