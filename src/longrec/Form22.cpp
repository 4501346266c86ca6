#include "longrec/Form22.h"
#include "longrec/DataPage.h"
#include "longrec/DayPasses.h"
#include "longrec/HourlyPage.h"
#include "longrec/ListPage.h"
#include "store/TestRecord.h"

PEDION_DEFINE_FORM(Form22)

// The controls made here come after those of the wiring steps before them: creation order is
// the widget tree's order, which decides stacking and the focus chain.
Form22::Form22()
    : m_Shown_Record(std::make_unique<store::Test_Record>()),
      m_Passes(std::make_unique<longrec::DayPasses>()) {
    makeWindowControls();
    m_Data = std::make_unique<longrec::DataPage>(*this, *SSTab1->page(0));
    makeGraphPage();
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
    dataPage().makeModelCaption();
    connectSaveCheck();
    dataPage().connectFields();
    listPage().connectFileOperations();
    Label2 = new platform::Label(SSFrame1);
    Label1 = new platform::Label(SSFrame1);
    Label9 = new platform::Label(SSFrame1);
    Label10 = new platform::Label(SSFrame1);
    Label20 = new platform::Label(SSFrame1);
    makeRangeAxis();
    m_Hourly = std::make_unique<longrec::HourlyPage>(*this, *SSFrame3, *m_Passes);
    makeRangeControls();
    connectRangeControls();
    CSSpin3 = platform::makeControls<platform::CSSpin>(SSFrame1, 0, 3);
    connectScaleSwitches();

    layoutFrame();
    layoutMenu();
    dataPage().layoutPatientPanel();
    dataPage().layoutTestSheet();
    dataPage().layoutHeader();
    dataPage().layoutTestItems();
    dataPage().layoutClinicalRow();
    layoutGraphPage();
    layoutRangeControls();
    listPage().layoutListPage();
    listPage().layoutListPanels();
    prepareDayTables();
}

void Form22::makeWindowControls() {
    SSPanel10 = platform::makeControls<platform::SSPanel>(this, 0, 3);
    SSTab1 = new platform::SSTab(this);
    Image1 = new platform::Image(this);
    vsElasticLight1 = new platform::ElasticLight(this);
    Frame9 = platform::makeControls<platform::Frame>(this, 0, 6);
    SSPanel2 = makeMenuItems();
    SSPanel3 = platform::makeControls<platform::SSPanel>(&Frame9[5], 1, 3);
}

void Form22::makeGraphPage() {
    SSTab2 = new platform::SSTab(SSTab1->page(1));
    SSFrame1 = new platform::SSFrame(SSTab2->page(0));
    SSFrame3 = new platform::SSFrame(SSTab2->page(1));
    VSDraw1 = platform::makeControls<platform::VSDraw>(SSFrame1, 0, 1);
    VSDraw6 = platform::makeControls<platform::VSDraw>(SSFrame1, {7, 8, 11, 12, 13, 14});
    StatisticsFrame = new platform::Frame(SSFrame1);
    Command3 = platform::makeControls<platform::CommandButton>(SSFrame1, 0, 1);
}

// The controls go before the pages, so that no control's last signal reaches a page that is
// gone.
Form22::~Form22() {
    qDeleteAll(findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
}

QString Form22::Selected_Folder_Caption() const {
    return listPage().Label55->caption();
}
