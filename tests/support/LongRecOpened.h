/*
 * Puts the long-recording window into the state of an opened recording by direct assignment,
 * without going through the list. openLongRecording writes the pair on disk, sets the globals that
 * describe it, fills the data page through fillOpenedFields and then has takeOpenedCopies record
 * what the page shows. The state is shared through globals and the form, so a test that changes a
 * field after the call makes it differ from its copy.
 */
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QString>

#include "StoredPair.h"
#include "TestFolder.h"
#include "common/EventFlags.h"
#include "common/HistoryGlobals.h"
#include "common/MainWindowGlobals.h"
#include "common/ProgramFolders.h"
#include "device/DownloadGlobals.h"
#include "longrec/DataPage.h"
#include "longrec/Form22.h"
#include "longrec/ListPage.h"
#include "store/ShownSeries.h"
#include "store/ShownTest.h"
#include "store/TestSave.h"

// The long-recording window with a recording opened from its list, as the opening leaves it:
// the pair 山田-20160105230000 in data/ (30 samples every 4 s, 23:00 to 01:00 the next day by the
// recording's dates), the fields filled and their copies taken.
namespace testsupport {

// The name and key on either side of the hyphen are set again as g_File_Patient_Name and
// g_File_Key in openLongRecording, so the three change together.
inline const QString kOpenedBase = QStringLiteral("山田-20160105230000");

// The extension is appended as given and so brings its own dot: ".KPF" gives
// data/山田-20160105230000.KPF, relative to the working directory.
inline QString openedPath(const QString& base, const char* extension) {
    return QStringLiteral("data/") + base + QLatin1String(extension);
}

// The fields of the opened test; each test changes what it needs.
inline void fillOpenedFields(Form22& f) {
    // Index 6 of Text2 is left out here and in takeOpenedCopies alike.
    f.dataPage().Text2[0].setText(QStringLiteral("ID-7"));
    f.dataPage().Text2[1].setText(QStringLiteral("山田"));
    f.dataPage().Text2[2].setText(QStringLiteral("1950"));
    f.dataPage().Text2[3].setText(QStringLiteral("3"));
    f.dataPage().Text2[4].setText(QStringLiteral("7"));
    f.dataPage().Text2[5].setText(QStringLiteral("SN9"));
    f.dataPage().Text2[7].setText(QStringLiteral("170"));
    f.dataPage().Text2[8].setText(QStringLiteral("65"));
    f.dataPage().Text8->setText(QStringLiteral("75"));
    f.dataPage().Combo1->setText(QStringLiteral("内科"));
    f.dataPage().Combo4->setText(QStringLiteral("医師A"));
    f.dataPage().Combo10->setText(QStringLiteral("療法士"));
    f.dataPage().Label14->setCaption(QStringLiteral("PULSOX"));
    f.dataPage().Text3[0].setText(QStringLiteral("夜間の記録"));
    for (int i = 0; i <= 3; ++i) {
        f.dataPage().Text9[i].setText(QString());
    }
    // Blank fields are written too, so that nothing the window held before gets into the copies.
    for (const int i : {0, 1}) {
        f.dataPage().Combo11[i].setText(QString());
        f.dataPage().Combo12[i].setText(QString());
    }
    f.dataPage().Combo15->setText(QStringLiteral("COPD"));
    for (int i = 0; i <= 28; ++i) {
        f.dataPage().Text12[i].setText(QString());
    }
    f.dataPage().Text11[1].setText(QString());
    f.dataPage().SSOption2[0].setValue(true);
    f.dataPage().SSOption1[2].setValue(true);
    f.dataPage().Option7[0].setValue(true);
    // Set after the option buttons, so these values stand whatever the buttons' events do to them.
    g_Sex = 0;
    g_Birth_Era = 2;
    g_O2_Use = 0;
}

// The copies the opening takes of the shown fields.
inline void takeOpenedCopies(Form22& f) {
    Saved_Test_Fields& saved = g_Saved_Test_Fields;
    // Starting from a fresh value keeps members not copied below, such as Text2[6], from carrying
    // over an earlier test's content.
    saved = Saved_Test_Fields();
    for (const int i : {0, 1, 2, 3, 4, 5, 7, 8}) {
        saved.Text2[i] = f.dataPage().Text2[i].text();
    }
    saved.Combo1 = f.dataPage().Combo1->text();
    saved.Combo4 = f.dataPage().Combo4->text();
    saved.Combo10 = f.dataPage().Combo10->text();
    saved.Combo15 = f.dataPage().Combo15->text();
    saved.Label14 = f.dataPage().Label14->caption();
    saved.Text8 = f.dataPage().Text8->text();
    saved.Text3[0] = f.dataPage().Text3[0].text();
    for (int i = 0; i <= 3; ++i) {
        saved.Text9[i] = f.dataPage().Text9[i].text();
    }
    for (const int i : {0, 1}) {
        saved.Combo11[i] = f.dataPage().Combo11[i].text();
        saved.Combo12[i] = f.dataPage().Combo12[i].text();
    }
    for (int i = 0; i <= 28; ++i) {
        saved.Text12[i] = f.dataPage().Text12[i].text();
    }
    saved.Text11 = f.dataPage().Text11[1].text();
    // These three have no control to read back, so their copies are taken from the globals set by
    // fillOpenedFields.
    g_Check_Sex = g_Sex;
    g_Check_Era = g_Birth_Era;
    g_Check_O2_Use = g_O2_Use;
}

// Writes the pair and leaves the window as the opening of its list row does, on the data page.
inline Form22& openLongRecording() {
    QDir().mkpath(QStringLiteral("data"));
    g_Data_Folder = QStringLiteral("data/");
    // One series is flat at 95 and the other is 60 + i, so i = 0 gives 60 and i = 29 gives 89: a
    // value of the second tells which sample it is.
    writeStoredPair(
        kOpenedBase, 30, [](int) { return 95; }, [](int i) { return 60 + i; }, 4);
    Form22& f = Forms::Form22();
    g_File_Patient_Name = QStringLiteral("山田");
    // Fourteen digits lie below 2^53, so the double holds the key exactly.
    g_File_Key = 20160105230000.0;
    g_File_Base_Name.clear();
    // The interval of 4 here and the 30 samples of the window below repeat the arguments of
    // writeStoredPair and must follow them.
    g_Sample_Interval = 4;
    g_Rec_Start_Date = QStringLiteral("2016/01/05");
    g_Rec_End_Date = QStringLiteral("2016/01/06");
    g_Rec_Start_Time = QStringLiteral("23:00:00");
    g_Rec_End_Time = QStringLiteral("01:00:00");
    g_Start_Time_Changed = 0;
    g_Window_First = 0;
    g_Window_Samples = 30;
    g_Search_Item_Chosen = 0;
    g_Saved_As_New = 0;
    g_Download_Model = QStringLiteral("PULSOX");
    g_Suppress_Events = 0;
    f.Skip_Tab1_Click = 0;
    f.Shown_Record().Ref_Distance_Formula = 3;
    f.listPage().Label23[5].setCaption(store::shownKindCaption(store::ShownKind::Stored));
    f.listPage().Label59[7].setCaption(QStringLiteral("〔  番号_1   山田  〕"));
    g_Test_File_Loaded = 1;
    fillOpenedFields(f);
    // Has to come after the filling, since it reads the controls; the other way round the copies
    // would hold the earlier content.
    takeOpenedCopies(f);
    // The flag is raised just for the tab switch and is back at 0 on return, ready for the test's
    // own actions.
    g_Suppress_Events = 1;
    f.SSTab1->setTab(0);
    g_Suppress_Events = 0;
    return f;
}

}  // namespace testsupport
