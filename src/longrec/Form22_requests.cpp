/*
 * Gives code outside the long-recording window a set of free functions that reach its single
 * Form22, mostly by forwarding to the form or one of its pages. The two follow functions do
 * nothing while the window is not loaded, whereas the getters, setters and print functions go
 * straight to the form without that check. The print functions gather the controls of one page
 * into a struct.
 */
#include "common/LongRecRequests.h"

#include "common/ListFileCaption.h"
#include "longrec/DataPage.h"
#include "longrec/Form22.h"
#include "longrec/HourlyPage.h"
#include "longrec/ListPage.h"
#include "longrec/LongRecGlobals.h"
#include "longrec/LongRecHourly.h"
#include "longrec/OverviewPage.h"
#include "mainwindow/ShownSlot.h"
#include "store/TestRecord.h"
#include "store/TimeText.h"

void Form22::Shown_Patient_Follow(const QString& oldBase, const QString& newBase,
                                  const store::Test_Record& record) {
    // Label270 holds the base name of the test on show; on a mismatch the page stays as it is, but
    // the slots below are still told.
    if (store::trimBlanks(dataPage().Label270->caption()) == oldBase) {
        dataPage().Label270->setCaption(newBase);
        dataPage().Patient_Fields_Show(record);
        dataPage().Patient_Header_Show(record);
    }
    // Slots_Swap_In and Slots_Swap_Out fill one slot and empty the other, so either may be null
    // here.
    for (mainwindow::ShownSlot* kept : {m_MainSlot.get(), m_OwnSlot.get()}) {
        if (kept) {
            kept->followRename(oldBase, newBase, store::trimBlanks(record.Patient_Name));
        }
    }
}

// The selected file's caption names the renamed test's new patient.
void Form22::Opened_Caption_Follow(const QString& newBase, const QString& patientName) {
    // Compares with the new name, so Shown_Patient_Follow has to have put it in Label270 first.
    if (store::trimBlanks(dataPage().Label270->caption()) == newBase) {
        listPage().Label59[7].setCaption(
            mainwindow::listFileCaptionWithName(listPage().Label59[7].caption(), patientName));
    }
}

namespace longrec {

bool Window_Shown() {
    return Forms::Form22_Loaded() && Forms::Form22().isVisible();
}

// Test_Save chooses between overwriting and a new file from this label's caption, so changing the
// text changes what a save does.
platform::Label& Data_Kind_Label() {
    return Forms::Form22().listPage().Label23[5];
}

platform::Label& Selected_File_Label() {
    return Forms::Form22().listPage().Label59[7];
}

bool Shows_Recording() {
    return Forms::Form22().Shows_Recording();
}

void Downloaded_Show(const QString& row, bool invalid) {
    Forms::Form22().Downloaded_Show(row, invalid);
}

void Duration_Caption_Show(int index, const QString& text) {
    Forms::Form22().dataPage().Label17[index].setCaption(text);
}

void Shown_Patient_Follow(const QString& oldBase, const QString& newBase,
                          const store::Test_Record& record) {
    if (Forms::Form22_Loaded()) {
        Forms::Form22().Shown_Patient_Follow(oldBase, newBase, record);
    }
}

void Opened_Caption_Follow(const QString& newBase, const QString& patientName) {
    if (Forms::Form22_Loaded()) {
        Forms::Form22().Opened_Caption_Follow(newBase, patientName);
    }
}

void Menu_Frames_Hide() {
    Forms::Form22().hideMenuFrames();
}

// Only starts the timer; the work is left to its tick, after this returns.
void Print_Job_Start() {
    Forms::Form22().Timer4->setEnabled(true);
}

DataPagePrint Data_Page_Print() {
    const DataPage& page = Forms::Form22().dataPage();
    return {page.Label11, page.Label17, page.Text2, page.Text3, *page.Combo15};
}

OverviewPagePrint Overview_Page_Print() {
    Form22& f = Forms::Form22();
    const OverviewPage& page = f.overviewPage();
    return {page.VSDraw1, page.VSDraw6, page.Label44, page.Label3, f.Label33};
}

// A strip printed is drawn whole, in view or not.
HourlyPagePrint Hourly_Page_Print() {
    HourlyPage& page = Forms::Form22().hourlyPage();
    // Has to come before the strips are handed over, as panels out of view may still have layers
    // waiting.
    page.drawAllStrips();
    return {page.VSDraw10, page.VSDraw11, page.VSDraw12, page.Label26, page.Label27,
            page.Label28,  page.Label29,  page.Label31,  page.Label60, page.Label61,
            page.Label62,  page.Label63,  page.Label64,  page.Label65, page.Label66,
            page.Label70,  page.Label71,  page.Label73,  page.Label74};
}

// Only the value 1 counts as hidden, the same test that makes Time_3600_Apnoea_GF return without
// drawing.
bool Spo2_Drop_Hidden() {
    return g_Spo2_Drop_Hidden == 1;
}

int Hour_Panel_Last() {
    return g_Hour_Panel_Last;
}

}  // namespace longrec
