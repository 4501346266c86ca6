#include "longrec/Form22.h"
#include "longrec/DataPage.h"
#include "longrec/DayPasses.h"
#include "longrec/HourlyPage.h"
#include "longrec/ListPage.h"
#include "longrec/OverviewPage.h"
#include "mainwindow/ShownSlot.h"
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
    overviewPage().makeStatistics();
    connectPrintJob();
    connectFrame();
    connectMenu();
    overviewPage().layoutStatistics();
    listPage().connectList();
    listPage().connectListPage();
    listPage().makeOpenedCaption();
    dataPage().makeModelCaption();
    connectSaveCheck();
    dataPage().connectFields();
    listPage().connectFileOperations();
    overviewPage().makeScaleCaptions();
    overviewPage().makeRangeAxis();
    m_Hourly = std::make_unique<longrec::HourlyPage>(*this, *SSFrame3, *m_Passes);
    overviewPage().makeRangeControls();
    overviewPage().connectRangeControls();
    overviewPage().makeSpinners();
    overviewPage().connectScaleSwitches();

    layoutFrame();
    layoutMenu();
    dataPage().layoutPatientPanel();
    dataPage().layoutTestSheet();
    dataPage().layoutHeader();
    dataPage().layoutTestItems();
    dataPage().layoutClinicalRow();
    layoutGraphPage();
    overviewPage().layoutRangeControls();
    listPage().layoutListPage();
    listPage().layoutListPanels();
    prepareDayTables();
    // The graph tabs' first showing, at the first opening of a recording, then draws no glyph
    // anew.
    warmHiddenCaptionsAtFirstShowing();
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
    m_Overview = std::make_unique<longrec::OverviewPage>(*this, *SSFrame1, *m_Passes);
}

// The controls go before the pages, so that no control's last signal reaches a page that is
// gone.
Form22::~Form22() {
    qDeleteAll(findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
}

QString Form22::Selected_Folder_Caption() const {
    return listPage().Label55->caption();
}
