/*
 * Drives the pulse-rate side of the recovery-time editor through its real widgets and checks the
 * outcome in the record file's bytes. The fixture writes a test to disk, amends its record, opens
 * the window on it and turns the editor to the pulse rate. The tests then fill, type or choose
 * values, press a panel button, and compare the file and the labels with what was there before.
 * Process-wide globals and the relative folder data/ carry the state between these steps, so their
 * order in the fixture matters. Times are Shift-JIS in the file but Unicode in the captions.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QTest>

#include "FullDisk.h"
#include "MainWindowSupport.h"
#include "NoticeAnswerer.h"
#include "RecoveryPageShown.h"
#include "ScreenPress.h"
#include "StoredPair.h"
#include "TestFolder.h"

#include "analysis/AnalysisGlobals.h"
#include "common/MainWindowGlobals.h"
#include "common/ProgramFolders.h"
#include "graphs/GraphPanel.h"
#include "mainwindow/Form2.h"
#include "mainwindow/TestDataPage.h"
#include "platform/Beep.h"
#include "store/ShownSeries.h"
#include "store/ShownTest.h"

namespace {

// Patient name, hyphen and a 14-digit number. SetUp repeats both halves in g_File_Patient_Name and
// g_File_Key, so the three must change together.
const QString kEditBase = QStringLiteral("山田-20200501100000");

// A stored 3-6-3 test at 1 s shown with its walk-test window: rest at 97 % and 70 bpm, a walk
// at 90 % and 110 bpm, and a recovery back at 97 % after 20 s and at 70 bpm after 15 s. Its
// record already holds an SpO2 edit, which a pulse-rate edit must leave alone.
class RecoveryEdit : public ::testing::Test {
protected:
    void SetUp() override {
        form = &testsupport::loadMainWindow();
        QDir().mkpath(QStringLiteral("data"));
        g_Data_Folder = QStringLiteral("data/");
        // 721 samples are sample 0 plus 180 of rest, 360 of walk and 180 of recovery. The walk
        // ends at index 540, so SpO2 returns at index 560 (20 s later) and the pulse rate at 555
        // (15 s later).
        testsupport::writeStoredPair(
            kEditBase, 721, [](int i) { return i <= 180   ? 97
                                               : i <= 540 ? 90
                                               : i < 560  ? 92
                                                          : 97; },
            [](int i) {
                return i <= 180 ? 70 : i <= 540 ? 110 : i < 555 ? 100 : 70;
            });
        // The record just written is read back, changed and written again, so its other fields
        // keep their values. This comes before the window is opened on the same test.
        store::Test_Record r;
        ASSERT_TRUE(store::readTestRecordFile(path(), r));
        r.Spo2_Recovery_Ref = 95;
        r.Spo2_Recovery_Value = 96;
        r.Spo2_Recovery_Time = QStringLiteral("00分30秒");
        r.Pre_Rest_Samples = 180;
        r.Post_Rest_Samples = 180;
        ASSERT_TRUE(store::writeTestRecordFile(path(), r));

        g_File_Patient_Name = QStringLiteral("山田");
        // Fourteen digits stay below 2^53, so a double holds this number exactly.
        g_File_Key = 20200501100000.0;
        g_File_Base_Name.clear();
        testsupport::openStoredWalkWindow(kEditBase);
        g_Past_Test_State = 0;
        // Cleared here so that a nonzero flag or marker index seen in a test comes from that
        // test's own action.
        g_Recovery_Edit_Pending = 0;
        g_Spo2_Recovery_Index = 0;
        g_Pulse_Recovery_Index = 0;
        form->graph().SSCommand4->setEnabled(true);
        // The switch starts on SpO2, so the editor opens on the pulse rate.
        form->testData().SSCommand3[0].setForeColor(192);
        // The result cells of the pulse rate: time, reference and value. The editor falls back on
        // them, as when a refused first entry brings 00分15秒 back into the time box.
        form->Label17[20].setCaption(QStringLiteral("00分15秒"));
        form->Label17[44].setCaption(QStringLiteral("70"));
        form->Label17[45].setCaption(QStringLiteral("70"));
        // The page, entered with the test shown, enables the panel.
        ASSERT_NO_FATAL_FAILURE(testsupport::showRecoveryPage(*form));
        form->Frame23[8].setEnabled(true);
        // One press turns the switch from SpO2 to PR. If the caption did not follow, the failed
        // assertion in SetUp would keep the test body from running against the wrong set of
        // fields.
        ASSERT_TRUE(testsupport::click(form->testData().SSCommand3[0]));
        ASSERT_EQ(form->Label46[0].caption(), QStringLiteral("PR"));
    }

    // The samples and their counts are globals that outlive the fixture; emptied here, they do not
    // reach the next test in the same process.
    void TearDown() override {
        g_Sample_Spo2.clear();
        g_Sample_Pulse.clear();
        g_Window_Samples = 0;
        g_Span_Samples = 0;
    }

    // Built from g_Data_Folder at each call, so it names the right file only once SetUp has set
    // that folder.
    static QString path() { return store::recordFilePath(g_Data_Folder, kEditBase); }

    // The time box taken, its text selected and the time typed over it, then Enter. A notice
    // closed before leaves the window to be taken back first.
    void type(const QString& text) {
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form));
        ASSERT_TRUE(testsupport::click(form->testData().Combo19[0]));
        testsupport::pressKey(Qt::Key_Home);
        testsupport::pressKey(Qt::Key_End, Qt::ShiftModifier);
        testsupport::typeText(text);
        testsupport::pressKey(Qt::Key_Return);
    }

    // Button 0 stores the edit, 1 cancels and 2 goes back to the measured values. A failed ASSERT
    // inside a helper ends the helper only, not the test that called it.
    void press(int button) { ASSERT_TRUE(testsupport::click(form->testData().Command10[button])); }

    // Borrowed from the support code, which hands out a reference; the fixture never deletes it.
    Form2* form = nullptr;
};

// The bytes of a record outside the given [first, end) ranges.
QByteArray editOutside(const QByteArray& record, std::initializer_list<std::pair<int, int>> gaps) {
    // Each range is overwritten with as many zero bytes, so the length and all later offsets stay
    // put. Two records masked this way are equal exactly when they differ nowhere but inside the
    // ranges.
    QByteArray kept = record;
    for (const auto& [first, end] : gaps) {
        kept.replace(first, end - first, QByteArray(end - first, '\0'));
    }
    return kept;
}

}  // namespace

TEST_F(RecoveryEdit, StoringThePulseRateEditWritesOnlyItsThreeFields) {
    const QByteArray before = testsupport::readFile(path());
    ASSERT_EQ(before.size(), 14178);
    form->testData().Combo19[0].setText(QStringLiteral("01分10秒"));
    form->testData().Label40[5].setCaption(QStringLiteral("80"));
    form->testData().Label40[4].setCaption(QStringLiteral("78"));
    press(0);

    const QByteArray after = testsupport::readFile(path());
    ASSERT_EQ(after.size(), 14178);
    // Bytes 2084-2085 hold the reference, 2088-2089 the value and 2090-2099 the time. Bytes
    // 2086-2087 lie between the ranges and so must stay unchanged too.
    const auto gaps = {std::pair{2084, 2086}, {2088, 2100}};
    EXPECT_EQ(editOutside(after, gaps), editOutside(before, gaps));
    // Low byte first: 80 is 50 00. The explicit length is needed because a plain C string would
    // end at the zero byte.
    EXPECT_EQ(after.mid(2084, 2), QByteArray("\x50\x00", 2));
    EXPECT_EQ(after.mid(2088, 2), QByteArray("\x4e\x00", 2));
    // Ten bytes: four digits, two double-byte characters and two padding spaces. The literal is
    // split because a hex escape would otherwise take in the digits that follow it.
    EXPECT_EQ(after.mid(2090, 10), QByteArray("01\x95\xaa"
                                              "10\x95\x62  "));
    EXPECT_EQ(g_Saved_Pulse_Recovery_Time, QStringLiteral("01分10秒"));
    EXPECT_EQ(g_Saved_Pulse_Recovery_Ref, 80);
    EXPECT_TRUE(form->Frame23[8].enabled());
    // The analysis afterwards shows the stored edit, and the editor is loaded from it.
    EXPECT_EQ(form->Label17[20].caption(), QStringLiteral("01分10秒"));
    EXPECT_EQ(form->Label17[20].foreColor(), 0x80u);
    EXPECT_EQ(form->Label17[92].caption(), QStringLiteral("01分10秒"));
    EXPECT_EQ(form->testData().Combo19[0].text(), QStringLiteral("01分10秒"));
    EXPECT_EQ(form->testData().Label40[10].caption(), QStringLiteral("01分10秒"));

    // The measured values apply again: nothing is left of the pulse-rate edit.
    press(2);
    const QByteArray dropped = testsupport::readFile(path());
    EXPECT_EQ(editOutside(dropped, gaps), editOutside(before, gaps));
    // A dropped edit is stored as two zero numbers and a time of ten spaces; the measured 70 and
    // 15 s are not written in its place.
    EXPECT_EQ(dropped.mid(2084, 2), QByteArray("\0\0", 2));
    EXPECT_EQ(dropped.mid(2088, 2), QByteArray("\0\0", 2));
    EXPECT_EQ(dropped.mid(2090, 10), QByteArray(10, ' '));
}

// The cases run in order on one box, so a refused entry shows the last accepted time: 9999 leaves
// the 01分30秒 that 130 gave. The last two digits are seconds, making 0290 2 min 90 s, or 210 s,
// past the 180 s limit, while 0300 is exactly on it. The 1.5 entry means 1 min 50 s, not one and a
// half minutes.
TEST_F(RecoveryEdit, ATypedTimePastTheRecoveryIsRefusedAndNeverStored) {
    testsupport::NoticeAnswerer notices;
    const struct {
        const char* typed;
        const char* shown;
        bool refused;
    } cases[] = {
        {"6000", "00分15秒", true}, {"130", "01分30秒", false},  {"9999", "01分30秒", true},
        {"0301", "01分30秒", true}, {"0300", "03分00秒", false}, {"1.5", "01分50秒", false},
        {"0290", "01分50秒", true},
    };
    for (const auto& c : cases) {
        notices.lines.clear();
        type(QString::fromUtf8(c.typed));
        EXPECT_EQ(form->testData().Combo19[0].text(), QString::fromUtf8(c.shown)) << c.typed;
        if (c.refused) {
            EXPECT_EQ(notices.lines,
                      QStringList{QStringLiteral(
                          "回復時間は 00分00秒 ～ 03分00秒 の範囲で入力して下さい。")})
                << c.typed;
        } else {
            EXPECT_TRUE(notices.lines.isEmpty()) << c.typed;
        }
    }
    // The last entry was refused, so the store must write the 01分50秒 accepted before it.
    press(0);
    EXPECT_EQ(testsupport::readFile(path()).mid(2090, 10), QByteArray("01\x95\xaa"
                                                                      "50\x95\x62  "));
}

// Setting the text directly skips the Enter key, so the store button itself has to settle the raw
// digits. For 6000 that means a notice, the old time back in the box and no write; 130 becomes
// 01分30秒 and is stored.
TEST_F(RecoveryEdit, AStoreOfATimeStillAsTypedSettlesItFirst) {
    testsupport::NoticeAnswerer notices;
    const QByteArray before = testsupport::readFile(path());
    form->testData().Combo19[0].setText(QStringLiteral("6000"));
    press(0);
    EXPECT_EQ(testsupport::readFile(path()), before);
    EXPECT_EQ(form->testData().Combo19[0].text(), QStringLiteral("00分15秒"));
    EXPECT_EQ(notices.lines.size(), 1);

    form->testData().Combo19[0].setText(QStringLiteral("130"));
    press(0);
    EXPECT_EQ(testsupport::readFile(path()).mid(2090, 10), QByteArray("01\x95\xaa"
                                                                      "30\x95\x62  "));
    // Still the single notice from 6000; the accepted time raised none.
    EXPECT_EQ(notices.lines.size(), 1);
}

// A refused key leaves the text as it was and beeps once; an accepted one is silent. A second
// decimal point counts as refused, and a lone digit settled by Enter is read as seconds.
TEST_F(RecoveryEdit, OnlyDigitsAndOneDecimalPointCanBeTyped) {
    platform::BeepRecorder beeps;
    // Enter passes as well: it settles the digits as minutes and seconds.
    const struct {
        const char* text;
        Qt::Key key;
        const char* after;
        bool passes;
    } cases[] = {
        {"1", Qt::Key_5, "15", true},
        {"1", Qt::Key_Period, "1.", true},
        {"1.", Qt::Key_Period, "1.", false},
        {"1", Qt::Key_A, "1", false},
        {"1", Qt::Key_Minus, "1", false},
        {"1", Qt::Key_Backspace, "", true},
        {"1", Qt::Key_Return, "00分01秒", true},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(testsupport::click(form->testData().Combo19[0]));
        testsupport::pressKey(Qt::Key_Home);
        testsupport::pressKey(Qt::Key_End, Qt::ShiftModifier);
        testsupport::typeText(QString::fromUtf8(c.text));
        // Beeps from typing the starting text are discarded, so the count belongs to the key under
        // test alone.
        beeps.clear();
        testsupport::pressKey(c.key);
        EXPECT_EQ(form->testData().Combo19[0].text(), QString::fromUtf8(c.after))
            << c.text << " " << c.key;
        EXPECT_EQ(beeps.count(), c.passes ? 0 : 1) << c.text << " " << c.key;
    }
}

TEST_F(RecoveryEdit, AListChoiceMovesTheMarkerAndLeavesTheStoredEdit) {
    const QByteArray before = testsupport::readFile(path());
    ASSERT_EQ(form->testData().Combo19[0].listCount(), 182);
    // Values other than 1 and 0 make the scaling and the offset visible: the index is 355 here,
    // where 1 s samples from index 0 would give 690.
    g_Sample_Interval = 2;
    g_Window_First = 10;
    ASSERT_TRUE(
        form->testData().Combo19[0].setListIndex(form->testData().Combo19[0].findText("02分30秒")));
    // 10 + 180 s of rest and 360 s of walk at 2 s a sample + 150 s after the walk.
    EXPECT_EQ(g_Pulse_Recovery_Index, 10 + 90 + 180 + 75);
    EXPECT_EQ(g_Spo2_Recovery_Index, 0);
    EXPECT_EQ(g_Recovery_Edit_Pending, 1);
    EXPECT_EQ(testsupport::readFile(path()), before);
}

// With no pulse-rate edit stored, cancelling only resets the box; the SpO2 edit in the record does
// not count as one. Once an edit is stored, cancelling overwrites it with the result cells.
TEST_F(RecoveryEdit, CancelStoresWhatTheResultsShowOnlyOverAStoredEdit) {
    const QByteArray before = testsupport::readFile(path());
    form->testData().Combo19[0].setText(QStringLiteral("02分50秒"));
    press(1);
    EXPECT_EQ(testsupport::readFile(path()), before);
    EXPECT_EQ(form->testData().Combo19[0].text(), form->Label17[20].caption());

    form->testData().Combo19[0].setText(QStringLiteral("01分10秒"));
    form->testData().Label40[5].setCaption(QStringLiteral("80"));
    form->testData().Label40[4].setCaption(QStringLiteral("78"));
    press(0);
    // What the result cells show after a spin of the reference.
    form->Label17[20].setCaption(QStringLiteral("02分00秒"));
    // 75 and 72 differ from the stored 80 and 78, so the bytes 4b and 48 can only come from these
    // cells.
    form->Label17[44].setCaption(QStringLiteral("75"));
    form->Label17[45].setCaption(QStringLiteral("72"));
    press(1);
    const QByteArray after = testsupport::readFile(path());
    EXPECT_EQ(after.mid(2084, 2), QByteArray("\x4b\x00", 2));
    EXPECT_EQ(after.mid(2088, 2), QByteArray("\x48\x00", 2));
    EXPECT_EQ(after.mid(2090, 10), QByteArray("02\x95\xaa"
                                              "00\x95\x62  "));
}

// An edit the record cannot take (a full disk) is said so; the panel keeps the time, reference
// and value entered, the file every byte, and the next "保 存" stores them.
TEST_F(RecoveryEdit, AFailedStoreSaysSoKeepsThePanelAndTheNextStoreWritesIt) {
    testsupport::NoticeAnswerer notices;
    const QByteArray before = testsupport::readFile(path());
    form->testData().Combo19[0].setText(QStringLiteral("01分10秒"));
    form->testData().Label40[5].setCaption(QStringLiteral("80"));
    form->testData().Label40[4].setCaption(QStringLiteral("78"));
    {
        // The failure lasts as long as this object, so the block limits it to one press and the
        // later store finds a working disk.
        testsupport::FullDisk full;
        press(0);
    }
    EXPECT_EQ(notices.captions, QStringList{QStringLiteral(" 回復時間")});
    EXPECT_EQ(notices.lines,
              QStringList{QStringLiteral("回復時間の修正を保存できませんでした。　保存先 data/ "
                                         "を確認し、保存し直して下さい。")});
    EXPECT_EQ(testsupport::readFile(path()), before);
    EXPECT_EQ(form->testData().Combo19[0].text(), QStringLiteral("01分10秒"));
    EXPECT_EQ(form->testData().Label40[5].caption(), QStringLiteral("80"));
    EXPECT_EQ(form->testData().Label40[4].caption(), QStringLiteral("78"));
    EXPECT_TRUE(form->Frame23[8].enabled());

    press(0);
    // The count is unchanged from the failed attempt, so the repeated store gave no notice.
    EXPECT_EQ(notices.lines.size(), 1);
    const QByteArray after = testsupport::readFile(path());
    EXPECT_EQ(after.mid(2084, 2), QByteArray("\x50\x00", 2));
    EXPECT_EQ(after.mid(2088, 2), QByteArray("\x4e\x00", 2));
    EXPECT_EQ(after.mid(2090, 10), QByteArray("01\x95\xaa"
                                              "10\x95\x62  "));
    EXPECT_EQ(form->Label17[20].caption(), QStringLiteral("01分10秒"));
}
