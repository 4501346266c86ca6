#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <vector>

#include "ClinicParameters.h"
#include "Form22Screen.h"
#include "ScreenPress.h"
#include "TestFolder.h"
#include "common/EventFlags.h"
#include "common/HistoryGlobals.h"
#include "common/LiveGlobals.h"
#include "common/MS_Form4.h"
#include "common/MainWindowGlobals.h"
#include "common/ProgramFolders.h"
#include "common/SettingsGlobals.h"
#include "common/WindowRequests.h"
#include "longrec/DataPage.h"
#include "longrec/Form22.h"
#include "longrec/ListPage.h"
#include "mainwindow/TestPairCopy.h"
#include "platform/Dora.h"
#include "shell/Form11.h"
#include "store/SampleFile.h"
#include "store/SampleRecord.h"
#include "store/ShownTest.h"
#include "store/TestFileNames.h"
#include "store/TestList.h"
#include "store/TestPairFile.h"
#include "store/TestRecord.h"

namespace f22files {

// The long-recording window on its list page over the data folder of a fresh program folder,
// with no file chosen.
inline Form22& listWindow() {
    g_Loading_Settings = 0;
    g_Live_Running = 0;
    g_Start_Dir = QDir::currentPath();
    g_Data_Folder = g_Start_Dir + QStringLiteral("/data/");
    g_Selected_Folder.clear();
    g_Selected_Folder_Listed = 0;
    g_File_Key = 0;
    g_File_Patient_Name.clear();
    g_File_Base_Name.clear();
    g_List_Saved_Row = 0;
    g_List_Row = 0;
    g_Long_Rec_Entry = 1;
    g_File_Is_Pretest = 0;
    g_File_Is_Rt_Capture = 0;
    QDir().mkpath(g_Data_Folder);
    // The launcher is loaded first, as at the program's start (the large screens chosen), with no
    // test shown yet.
    if (!Forms::Form11_Loaded()) {
        testsupport::chooseLargeScreens();
    }
    g_Test_File_Loaded = 0;
    Forms::Form11();
    Form22& f = Forms::Form22();
    f.dataPage().Label270->setCaption(QString());
    f.Frame9[3].setVisible(false);
    f.listPage().setListPageEnabled(true);
    return f;
}

// The grid filled with the listing of g_Data_Folder, as the list shows it.
inline void fillGrid(Form22& f) {
    const store::TestListing listing = store::listTestFiles(g_Data_Folder);
    platform::VSFlexGrid& grid = *f.listPage().vsFlexGrid2;
    grid.setCols(store::kTestListColumns);
    grid.setRows(int(listing.rows.size()) + 1);
    for (std::size_t r = 0; r < listing.rows.size(); ++r) {
        for (int c = 0; c < store::kTestListColumns; ++c) {
            grid.setTextMatrix(int(r) + 1, c, listing.rows[r].cells[std::size_t(c)]);
        }
    }
}

// A press on a control of the window as the launcher shows it, dragged into the small test
// screen first.
inline bool pressShown(QWidget& control) {
    return testsupport::showOnScreen(*control.window()) && testsupport::pressInView(control);
}

// A test pair of `name` and `key` in folder, naming a comparison test when `partner` is given.
inline void writePair(const QString& folder, const QString& name, const QString& key,
                      const QString& partnerName = QString(), const QString& partnerKey = {}) {
    QDir().mkpath(folder);
    store::Test_Record r;
    r.Patient_Name = name;
    r.Patient_ID = QStringLiteral("ID-") + name;
    r.Test_Date = QStringLiteral("2024/05/01");
    r.File_Key = store::fileKeyNumber(key);
    if (!partnerName.isEmpty()) {
        r.Past_Test_State = 1;
        r.Past_File_Name = partnerName;
        r.Past_File_Key = store::fileKeyNumber(partnerKey);
    }
    const QString base = name + u'-' + key;
    ASSERT_TRUE(store::writeTestRecordFile(store::recordFilePath(folder, base), r));
    testsupport::writeFile(store::sampleFilePath(folder, base), "samples of " + base.toUtf8());
}

inline bool pairIn(const QString& folder, const QString& base) {
    return QFileInfo::exists(store::recordFilePath(folder, base)) &&
           QFileInfo::exists(store::sampleFilePath(folder, base));
}

// Answers every four-line box with OK (1) or キャンセル (0) while it lives.
class FourLineAnswerer {
public:
    explicit FourLineAnswerer(int answer) {
        QObject::connect(&m_timer, &QTimer::timeout, [this, answer] {
            if (Forms::MS_Form4_Loaded() && Forms::MS_Form4().isModalShown()) {
                lastLines << Forms::MS_Form4().Label1[3].caption();
                testsupport::click(answer == 1 ? *Forms::MS_Form4().はい
                                               : *Forms::MS_Form4().キャンセル);
            }
        });
        m_timer.start(5);
    }
    QStringList lastLines;

private:
    QTimer m_timer;
};

// A destination with room and every folder that exists writable and readable.
class RoomyStorage : public mainwindow::StorageQuery {
public:
    qint64 free = qint64(1) << 40;
    qint64 freeBytes(const QString&) const override { return free; }
    bool writable(const QString& folder) const override { return QFileInfo(folder).isDir(); }
    bool readable(const QString& folder) const override { return QFileInfo(folder).isDir(); }
};

// A recording of patient R, key 20240601100000, with samples 0 .. lastIndex every `interval`
// seconds from 10:00:00, SpO2 96 and pulse rate 72 unless `sample` changes them, and the record
// as `edit` leaves it.
inline void writeRecording(int lastIndex, int interval,
                           const std::function<void(store::Test_Record&)>& edit = {},
                           const std::function<void(int, store::Sample_Record&)>& sample = {}) {
    std::vector<store::Sample_Record> rows;
    for (int i = 0; i <= lastIndex; ++i) {
        store::Sample_Record s;
        s.Spo2 = 96;
        s.Pulse = 72;
        s.Time = platform::dora::Num2Time(36000 + i * std::max(interval, 1));
        s.Last_Index = lastIndex;
        if (sample) {
            sample(i, s);
        }
        rows.push_back(s);
    }
    store::Test_Record r;
    r.Patient_Name = "R";
    r.Test_Date = "2024/06/01";
    r.Start_Time = "10:00:00";
    r.End_Time = "11:00:00";
    r.Interval_Sec = qint16(interval);
    r.Sample_Count = lastIndex;
    r.Walk_Minutes = "6";
    r.File_Key = store::fileKeyNumber("20240601100000");
    if (edit) {
        edit(r);
    }
    const QString base = QStringLiteral("R-20240601100000");
    ASSERT_TRUE(store::writeTestPair(
        store::sampleFilePath(g_Data_Folder, base), store::encodeSampleFile(rows),
        store::recordFilePath(g_Data_Folder, base), store::encodeTestRecord(r)));
}

}  // namespace f22files
