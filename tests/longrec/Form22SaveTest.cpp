/*
 * Drives the save and reset buttons of the data page in the real window and checks what reaches
 * the files in the data folder, the globals and the page itself. Each test starts from a freshly
 * opened recording whose .KPF record and .KDF sample bytes the fixture keeps for comparison. A
 * table of fields links what is typed into the window to the record member that must hold it, so
 * several tests type and check the same set. Dialogs are met by answerer objects that must exist
 * before the button is pressed and that keep the questions or notices for the checks afterwards.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <functional>

#include "FolderSnapshot.h"
#include "Form22Screen.h"
#include "FullDisk.h"
#include "LongRecOpened.h"
#include "NoticeAnswerer.h"
#include "TestFolder.h"
#include "common/HistoryGlobals.h"
#include "common/MainWindowGlobals.h"
#include "common/ProgramFolders.h"
#include "common/SettingsGlobals.h"
#include "longrec/DataPage.h"
#include "longrec/Form22.h"
#include "longrec/ListPage.h"
#include "platform/Beep.h"
#include "store/ShownSeries.h"
#include "store/ShownTest.h"
#include "store/TestPairFile.h"
#include "store/TestRecord.h"
#include "store/TimeText.h"

using testsupport::kOpenedBase;
using testsupport::openedPath;

namespace {

// A new pair is named after the typed patient name and the moment of saving. With the clock the
// fixture sets, 2026-12-18 09:30:00, that gives the digits 20261218093000, which the record's
// File_Key must repeat.
const QString kSaveNewBase = QStringLiteral("佐藤-20261218093000");
const QString kSaveOverwriteLine =
    QStringLiteral("患者情報 ・測定データ保存 File 　名前［山田］を 上書き、保存します。");

// Uses EXPECT because the function returns a value, where ASSERT does not compile. If the read
// fails the test therefore goes on with whatever r holds, and the checks that follow may fail as
// well.
store::Test_Record savedRecord(const QString& base) {
    store::Test_Record r;
    EXPECT_TRUE(store::readTestRecordFile(openedPath(base, ".KPF"), r)) << base.toStdString();
    return r;
}

// The folder is taken relative to the working directory. The result is sorted by name, so the
// expected lists have to be written in that order, with .KDF before .KPF for the same base.
QStringList saveDataFiles() {
    return QDir(QStringLiteral("data")).entryList(QDir::Files, QDir::Name);
}

// One shown field: what the test types into the window and where the record must hold it.
struct SaveFieldCase {
    const char* name;
    std::function<void(Form22&, const QString&)> type;
    std::function<QString(const store::Test_Record&)> stored;
    // typed and expected differ where the save must trim: " ID-9 " goes in and "ID-9" has to come
    // out, while the blank inside "喘息 COPD" stays.
    QString typed;
    QString expected;
};

std::vector<SaveFieldCase> saveFieldCases() {
    using R = store::Test_Record;
    // Builds the typing step for one element of an indexed group of boxes on the page. The member
    // pointer and the index are captured by value, because the returned function is called long
    // after these parameters are gone.
    auto box = [](auto member, int i) {
        return [member, i](Form22& f, const QString& v) { (f.dataPage().*member)[i].setText(v); };
    };
    // Reads one text member of the record with its outer blanks removed, so padding in the stored
    // field does not count as a difference.
    auto text = [](QString R::*field) {
        return [field](const R& r) { return store::trimBlanks(r.*field); };
    };
    // The Text12 indexes cannot be worked out from the item numbers. Item 1 is at 6, but the same
    // offset would put item 5 at 10, which is the pH box; it is at 13 instead, and item 20 at 28.
    return {
        {"ID", box(&longrec::DataPage::Text2, 0), text(&R::Patient_ID), " ID-9 ", "ID-9"},
        {"weight", box(&longrec::DataPage::Text2, 8), text(&R::Weight), "66.5", "66.5"},
        {"height", box(&longrec::DataPage::Text2, 7), text(&R::Height), " 171", "171"},
        {"serial", box(&longrec::DataPage::Text2, 5), text(&R::Device_Serial), "SN10", "SN10"},
        {"birth day", box(&longrec::DataPage::Text2, 4), text(&R::Birth_Day), "9", "9"},
        {"age", [](Form22& f, const QString& v) { f.dataPage().Text8->setText(v); }, text(&R::Age),
         "76", "76"},
        {"doctor", [](Form22& f, const QString& v) { f.dataPage().Combo4->setText(v); },
         text(&R::Doctor), "医師Ｂ", "医師Ｂ"},
        {"FVC", box(&longrec::DataPage::Text9, 0), text(&R::FVC), "2500", "2500"},
        {"walk distance", box(&longrec::DataPage::Text9, 3), text(&R::Walk_Distance), "410", "410"},
        {"smoking", [](Form22& f, const QString& v) { f.dataPage().Combo11[0].setText(v); },
         text(&R::Smoking_Per_Day), "20", "20"},
        {"diagnosis", [](Form22& f, const QString& v) { f.dataPage().Combo15->setText(v); },
         text(&R::Diagnosis), " 喘息 COPD ", "喘息 COPD"},
        {"oxygen flow", box(&longrec::DataPage::Text11, 1), text(&R::O2_Flow), "2.5", "2.5"},
        {"pre systolic", box(&longrec::DataPage::Text12, 0), text(&R::Bp_Pre_Systolic), "130",
         "130"},
        {"post diastolic", box(&longrec::DataPage::Text12, 5), text(&R::Bp_Post_Diastolic), "85",
         "85"},
        {"item 1", box(&longrec::DataPage::Text12, 6), text(&R::Item_1), "a1", "a1"},
        {"item 5", box(&longrec::DataPage::Text12, 13), text(&R::Item_5), "a5", "a5"},
        {"item 20", box(&longrec::DataPage::Text12, 28), text(&R::Item_20), "a20", "a20"},
        {"pH", box(&longrec::DataPage::Text12, 10), text(&R::Blood_Gas_pH), "7.41", "7.41"},
        {"PaCO2", box(&longrec::DataPage::Text12, 12), text(&R::Blood_Gas_PaCO2), "40", "40"},
        {"comment", box(&longrec::DataPage::Text3, 0), text(&R::Comment), " 眠りが浅い ",
         "眠りが浅い"},
    };
}

class Form22Save : public ::testing::Test {
protected:
    void SetUp() override {
        // The clock is set first, so the window opens and saves under one fixed time. Without it
        // the base name and key of a new pair would change with each run.
        testsupport::useVirtualClock(QDateTime(QDate(2026, 12, 18), QTime(9, 30)));
        f = &testsupport::openLongRecording();
        opened = testsupport::readFile(openedPath(kOpenedBase, ".KPF"));
        samples = testsupport::readFile(openedPath(kOpenedBase, ".KDF"));
    }
    // A press on "リセット" (0) or "保 存" (1) of the test-data page, shown by its view button.
    void pressSheetButton(int i) {
        // A failed ASSERT leaves just this helper, and the calling test carries on with its own
        // checks.
        ASSERT_TRUE(testsupport::showOnScreen(*f));
        // The view button is pressed only when the page is not already showing. This also brings
        // the window back after a test has moved on to the list.
        if (f->SSTab1->tab() != 0 || f->dataPage().SSTab4->isHidden()) {
            ASSERT_TRUE(testsupport::pressInView(f->SSPanel10[2]));
        }
        EXPECT_TRUE(testsupport::pressInView(f->dataPage().Command4[i]));
    }
    // Leaves the patient name alone, since that name decides between rewriting the opened pair and
    // writing a new one. A test that wants another name types it after this call.
    void typeAll() {
        for (const SaveFieldCase& c : saveFieldCases()) {
            c.type(*f, c.typed);
        }
        // Sex and oxygen use have no row in the table. They are set straight in the globals the
        // save reads, and expectFields looks for 1 in both.
        g_Sex = 1;
        g_O2_Use = 1;
    }
    // Holds for an in-place save and for a new pair alike. Patient name and File_Key differ
    // between the two, so the tests check them on their own.
    void expectFields(const store::Test_Record& r) {
        for (const SaveFieldCase& c : saveFieldCases()) {
            EXPECT_EQ(c.stored(r), c.expected) << c.name;
        }
        EXPECT_EQ(r.Sex, 1);
        EXPECT_EQ(r.O2_Use, 1);
        // Birth era, device model and the times below are not typed by typeAll; they must come
        // through the save from the opened recording.
        EXPECT_EQ(r.Birth_Era, 2);
        EXPECT_EQ(store::trimBlanks(r.Device_Model), QStringLiteral("PULSOX"));
        // 23:00:00 to 01:00:00 the next day, every 4 s.
        EXPECT_EQ(store::trimBlanks(r.Measure_Time), QStringLiteral("02:00:00"));
        // Two hours are 7200 s, and one sample every 4 s makes 1800.
        EXPECT_EQ(r.Sample_Count, 1800);
        EXPECT_EQ(store::trimBlanks(r.Start_Time), QStringLiteral("23:00:00"));
        EXPECT_EQ(store::trimBlanks(r.End_Time), QStringLiteral("01:00:00"));
    }
    // Points at the window handed out by openLongRecording; the fixture does not delete it.
    Form22* f = nullptr;
    // Bytes of the opened .KPF and .KDF before a test touches anything, the baseline for "this
    // file did not change".
    QByteArray opened;
    QByteArray samples;
};

TEST_F(Form22Save, UnchangedNameRewritesTheOpenedRecordInPlace) {
    typeAll();
    testsupport::QuestionAnswerer yes(1);
    pressSheetButton(1);

    EXPECT_EQ(yes.asked, QStringList{QStringLiteral(" 保存・登録")});
    EXPECT_EQ(yes.firstLines, QStringList{kSaveOverwriteLine});
    EXPECT_EQ(saveDataFiles(), (QStringList{kOpenedBase + ".KDF", kOpenedBase + ".KPF"}));
    const store::Test_Record r = savedRecord(kOpenedBase);
    expectFields(r);
    EXPECT_EQ(store::trimBlanks(r.Patient_Name), QStringLiteral("山田"));
    // An in-place save keeps the key of the opened recording and does not take the current time.
    // Fourteen digits fit exactly in a double, so plain equality is enough.
    EXPECT_EQ(r.File_Key, 20160105230000.0);
    EXPECT_EQ(testsupport::readFile(openedPath(kOpenedBase, ".KDF")), samples);
    EXPECT_EQ(g_Window_Samples, 1800);
    // The mode tells the two kinds of save apart: 3 after a rewrite in place, 5 after a new pair.
    EXPECT_EQ(g_List_Reselect_Mode, 3);
    EXPECT_FALSE(f->SSPanel10[0].enabled());
    EXPECT_EQ(f->mousePointer(), platform::Form::DefaultPointer);
}

TEST_F(Form22Save, NewNameWritesANewPairBesideTheOpenedOneAndTheNextSaveRewritesIt) {
    typeAll();
    // The outer blanks must be gone from the question, the file name, the record and the
    // saved-fields global alike.
    f->dataPage().Text2[1].setText(QStringLiteral(" 佐藤 "));
    {
        // The block ends this answerer before the second one below is created, so each holds the
        // question of its own save.
        testsupport::QuestionAnswerer yes(1);
        pressSheetButton(1);
        EXPECT_EQ(yes.firstLines,
                  QStringList{QStringLiteral("新規に 　名前 ：　佐藤　　を 保存、登録します。")});
    }
    EXPECT_EQ(saveDataFiles(), (QStringList{kSaveNewBase + ".KDF", kSaveNewBase + ".KPF",
                                            kOpenedBase + ".KDF", kOpenedBase + ".KPF"}));
    const store::Test_Record r = savedRecord(kSaveNewBase);
    expectFields(r);
    EXPECT_EQ(store::trimBlanks(r.Patient_Name), QStringLiteral("佐藤"));
    EXPECT_EQ(r.File_Key, 20261218093000.0);
    EXPECT_EQ(testsupport::readFile(openedPath(kSaveNewBase, ".KDF")), samples);
    EXPECT_EQ(testsupport::readFile(openedPath(kOpenedBase, ".KPF")), opened);
    EXPECT_EQ(g_Saved_Test_Fields.Text2[1], QStringLiteral("佐藤"));
    EXPECT_EQ(g_List_Reselect_Mode, 5);
    EXPECT_EQ(g_Refresh_Row, 1);

    // The new pair is the window's file now: a second save rewrites it and writes no third.
    const QByteArray firstSave = testsupport::readFile(openedPath(kSaveNewBase, ".KPF"));
    testsupport::QuestionAnswerer again(1);
    pressSheetButton(1);
    EXPECT_EQ(again.firstLines,
              QStringList{QStringLiteral(
                  "患者情報 ・測定データ保存 File 　名前［佐藤］を 上書き、保存します。")});
    EXPECT_EQ(saveDataFiles(), (QStringList{kSaveNewBase + ".KDF", kSaveNewBase + ".KPF",
                                            kOpenedBase + ".KDF", kOpenedBase + ".KPF"}));
    EXPECT_EQ(savedRecord(kSaveNewBase).File_Key, 20261218093000.0);
    EXPECT_EQ(testsupport::readFile(openedPath(kOpenedBase, ".KPF")), opened);
    // Equal size shows that the second save replaced the record and did not append to it.
    EXPECT_EQ(firstSave.size(), testsupport::readFile(openedPath(kSaveNewBase, ".KPF")).size());
}

// A save the folder cannot take (a full disk), in place or as a new pair, is said so; the page
// keeps what was typed, the folder every byte, and the next save writes it.
TEST_F(Form22Save, AFailedWriteSaysSoKeepsThePageAndTheNextSaveWritesIt) {
    // The order matters. Once the new pair is saved it is the window's file, and 山田 would then
    // count as a changed name, so the in-place case has to come first.
    const struct {
        const char* name;
        QString typedName;
        QString written;
    } cases[] = {
        {"in place", QStringLiteral("山田"), kOpenedBase},
        {"new pair", QStringLiteral("佐藤"), kSaveNewBase},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous round ended with a successful save. The opened record is put back and any
        // new pair removed, so both rounds start from the same folder.
        testsupport::writeFile(openedPath(kOpenedBase, ".KPF"), opened);
        QFile::remove(openedPath(kSaveNewBase, ".KPF"));
        QFile::remove(openedPath(kSaveNewBase, ".KDF"));
        typeAll();
        f->dataPage().Text2[1].setText(c.typedName);
        // Taken after the clean-up and before the failing save, so a difference found later can
        // come only from that save.
        const testsupport::FolderFiles before = testsupport::folderFiles(g_Data_Folder);
        {
            // The full disk lasts until the end of this block; the retry further down needs it
            // lifted.
            testsupport::QuestionAnswerer yes(1);
            testsupport::NoticeAnswerer notices;
            testsupport::FullDisk full;
            pressSheetButton(1);
            EXPECT_EQ(notices.lines,
                      QStringList{QStringLiteral("[ ") + c.written +
                                  QStringLiteral(" ] を 保存できませんでした。　保"
                                                 "存先 ") +
                                  g_Data_Folder + QStringLiteral(" を確認して下さい。")});
        }
        EXPECT_TRUE(
            testsupport::changedFiles(before, testsupport::folderFiles(g_Data_Folder)).isEmpty());
        EXPECT_EQ(f->dataPage().Text2[1].text(), c.typedName);
        EXPECT_EQ(f->dataPage().Text2[8].text(), QStringLiteral("66.5"));
        // The blanks typed around the comment are still there, so the failed save has not put
        // trimmed text back into the page.
        EXPECT_EQ(f->dataPage().Text3[0].text(), QStringLiteral(" 眠りが浅い "));

        testsupport::QuestionAnswerer yes(1);
        pressSheetButton(1);
        const store::Test_Record r = savedRecord(c.written);
        expectFields(r);
        EXPECT_EQ(store::trimBlanks(r.Patient_Name), c.typedName);
    }
}

// After a save, in place or as a new pair, nothing counts as changed: every field typed, the
// birth day among them, went into the file, and leaving the data page for the list asks nothing.
TEST_F(Form22Save, AfterASaveLeavingThePageAsksNothing) {
    // Index of the list's view button, not of its tab: pressing button 3 brings up tab 2.
    constexpr int kListView = 3;
    for (const QString& name : {QStringLiteral("山田"), QStringLiteral("佐藤")}) {
        SCOPED_TRACE(name.toStdString());
        // In the second round the list is still showing. The fields are filled while the data page
        // is out of view, and pressSheetButton then returns to it.
        typeAll();
        f->dataPage().Text2[1].setText(name);
        {
            testsupport::QuestionAnswerer yes(1);
            pressSheetButton(1);
            // Exactly one question proves that the save really got as far as asking; otherwise the
            // silence checked below would say little.
            ASSERT_EQ(yes.asked.size(), 1);
        }
        ASSERT_EQ(
            store::trimBlanks(
                savedRecord(name == QStringLiteral("山田") ? kOpenedBase : kSaveNewBase).Birth_Day),
            QStringLiteral("9"));
        // Serves as a recorder here. Should the window ask about changes after all, the question
        // lands in asked and its text is printed with the failure.
        testsupport::QuestionAnswerer none(0);
        EXPECT_TRUE(testsupport::pressInView(f->SSPanel10[kListView]));
        EXPECT_TRUE(none.asked.isEmpty()) << none.firstLines.join(u'|').toStdString();
        EXPECT_EQ(f->SSTab1->tab(), 2);
        EXPECT_EQ(f->dataPage().Text2[4].text(), QStringLiteral("9"));
    }
}

// "いいえ" writes nothing, and the typed name stays an unsaved change the next page change asks
// about.
TEST_F(Form22Save, NoToANewNameWritesNothingAndKeepsTheNameUnsaved) {
    f->dataPage().Text2[1].setText(QStringLiteral("佐藤"));
    {
        testsupport::QuestionAnswerer no(0);
        pressSheetButton(1);
        EXPECT_EQ(no.asked.size(), 1);
    }
    EXPECT_EQ(saveDataFiles(), (QStringList{kOpenedBase + ".KDF", kOpenedBase + ".KPF"}));
    EXPECT_EQ(testsupport::readFile(openedPath(kOpenedBase, ".KPF")), opened);
    // The saved-fields global still holds the old name, so the typed one goes on counting as a
    // change.
    EXPECT_EQ(g_Saved_Test_Fields.Text2[1], QStringLiteral("山田"));

    testsupport::QuestionAnswerer cancel(0);
    // Changing the tab is what brings up the question. Answering no to it drops the typed name,
    // and the box shows 山田 again.
    f->SSTab1->setTab(1);
    EXPECT_EQ(cancel.firstLines,
              QStringList{QStringLiteral(
                  "患者情報 [ 患者名 ] に変更があります、置き換えて保存しますか。")});
    EXPECT_EQ(f->dataPage().Text2[1].text(), QStringLiteral("山田"));
}

// The save refuses without samples, without a name for a new test, and asks nothing while no
// recording was opened from the list or the download showed an invalid one; in each case no
// file changes.
TEST_F(Form22Save, RefusalsWriteNothing) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
        QStringList notices;
        int questions;
    };
    // The caption of Label23[5] stands for where the recording came from. With the "nothing
    // opened" or invalid caption the save ends silently, while the download caption still leads to
    // the name check and its notice.
    const Case cases[] = {
        {"no samples",
         [] { g_Window_Samples = 0; },
         {QStringLiteral("測定データ が グラフ上に ロードされていません。　　　")},
         0},
        {"no name",
         [this] { f->dataPage().Text2[1].setText(QStringLiteral("  ")); },
         {QStringLiteral("[　名前を入力して下さい。 ] ")},
         0},
        {"nothing opened",
         [this] { f->listPage().Label23[5].setCaption(QStringLiteral("〔  選択　File 　〕")); },
         {},
         0},
        {"a downloaded recording without a name",
         [this] {
             f->listPage().Label23[5].setCaption(
                 QStringLiteral("〔 ダウンロード ・ データ File 〕"));
             // An empty name is refused with the same notice as the name of two blanks above.
             f->dataPage().Text2[1].setText(QString());
         },
         {QStringLiteral("[　名前を入力して下さい。 ] ")},
         0},
        {"a downloaded recording almost nothing of which was measured",
         [this] { f->listPage().Label23[5].setCaption(QStringLiteral("〔 無効 File 〕")); },
         {},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Reopening undoes what the previous case arranged. The cases go on using f from SetUp, so
        // this relies on getting the same window again.
        testsupport::openLongRecording();
        c.arrange();
        testsupport::NoticeAnswerer notices;
        // A yes stands ready although no question is expected: a save that wrongly asked would go
        // through and show up in the file checks too.
        testsupport::QuestionAnswerer yes(1);
        pressSheetButton(1);
        EXPECT_EQ(notices.lines, c.notices);
        EXPECT_EQ(yes.asked.size(), c.questions);
        EXPECT_EQ(saveDataFiles(), (QStringList{kOpenedBase + ".KDF", kOpenedBase + ".KPF"}));
        EXPECT_EQ(testsupport::readFile(openedPath(kOpenedBase, ".KPF")), opened);
    }
}

TEST_F(Form22Save, ResetDropsTheLastPickedDiagnosis) {
    // Outer blanks are trimmed first, then the last word goes and the blanks before it stay. " 喘息
    // COPD 肺炎 " becomes "喘息 COPD 肺炎" and then "喘息 COPD "; a single word leaves an empty box.
    const std::pair<const char*, const char*> cases[] = {
        {"喘息  COPD", "喘息  "}, {"COPD", ""}, {" 喘息 COPD 肺炎 ", "喘息 COPD "}};
    for (const auto& [before, after] : cases) {
        f->dataPage().Combo15->setText(QString::fromUtf8(before));
        pressSheetButton(0);
        EXPECT_EQ(f->dataPage().Combo15->text(), QString::fromUtf8(after)) << before;
        // The global gets the trimmed text, so where the box shows "喘息 COPD " it holds "喘息 COPD".
        EXPECT_EQ(g_Diagnosis_Text, store::trimBlanks(QString::fromUtf8(after)));
    }
}

}  // namespace
