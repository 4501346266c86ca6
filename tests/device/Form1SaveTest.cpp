/*
 * Checks how the device window reads its registry file into globals and row controls, and how it
 * writes them back. saveFixture builds the file's bytes, saveWindow puts them in the program
 * folder and runs Para_get2, and a test then changes a control, saves through Para_put2 or the
 * button and compares the file with the fixture. Offsets behind the parity texts depend on the
 * length of those texts, so the fixture notes the ones it needs while building. The device globals
 * outlive a test, so saveWindow has to run before a test looks at them or changes them.
 */
#include <gtest/gtest.h>

#include <QDateTime>
#include <QTest>

#include "FullDisk.h"
#include "PtyPair.h"
#include "ScreenPress.h"
#include "SerialTestSupport.h"
#include "TestFolder.h"
#include "common/ProgramFolders.h"
#include "common/SettingsGlobals.h"
#include "common/SkipOnFailure.h"
#include "device/Form1.h"
#include "device/Form12.h"
#include "device/LinkGlobals.h"
#include "device/RegistryGlobals.h"
#include "platform/PDQComm.h"

namespace {

// Pulse_Model.FIL laid out field by field in file order, as the registry's table gives it.
class SaveRecordBytes {
public:
    // Stores the low byte first and drops what lies above 16 bits, so 0x1234 becomes 34 12 and -1
    // becomes FF FF.
    void i16(int v) {
        bytes.append(char(v & 0xFF));
        bytes.append(char((v >> 8) & 0xFF));
    }
    void i32(qint32 v) {
        for (int shift = 0; shift < 32; shift += 8) {
            bytes.append(char((v >> shift) & 0xFF));
        }
    }
    // Pads with spaces to n bytes and cuts a longer text to n, so no text can shift the fields
    // behind it. The length counts code page bytes, not characters: the two-character ward memo
    // takes 4 bytes and 26 spaces.
    void text(const QByteArray& t, int n) { bytes.append(t.leftJustified(n, ' ', true)); }
    // Writes a 16-bit byte count and then the text without padding: "N" gives 01 00 4E, an empty
    // text just 00 00. These fields make later offsets depend on content.
    void variable(const QByteArray& t) {
        i16(int(t.size()));
        bytes.append(t);
    }
    QByteArray bytes;
};

// "病棟" in code page 932.
const QByteArray kSaveWardMemo("\x95\x61\x93\x8F");
// "±" in code page 932.
const QByteArray kSavePlusMinus("\x81\x7D");

// Both offsets lie behind the variable parity texts, so they are taken from the growing record. A
// default-constructed fixture has no bytes and serves as an empty registry file.
struct SaveFixture {
    QByteArray bytes;
    int slotAutoOffset = 0;
    int portChoiceOffset = 0;
};

// By-hand row 3 (Nonin 3150 on COM7) and row 0 (Nonin, no port), both with 8 data bits, 1 stop
// bit and the given baud and parity, and
// automatic row 2 (Ubix) selected; reserved words, the second catalogues and element 10 of the
// rows hold bytes nobody owns.
SaveFixture saveFixture(const QByteArray& parity, qint32 baud, int slot = 3, int slotAuto = 2) {
    SaveRecordBytes r;
    r.i16(slot);
    // This word and row 3 of the port table below both hold 7; a fixture without a port has to
    // clear both.
    r.i16(7);
    for (int i = 0; i < 10; ++i) {
        r.i16(i == 3 ? 7 : 0);
    }
    for (int m = 0; m < 16; ++m) {
        r.text(m == 0 ? "Nonin" : m == 1 ? "Ubix" : "***", 20);
    }
    // Maker m, model k is element m + 16 k.
    for (int e = 0; e < 256; ++e) {
        // Element 16 is model 1 of maker 0 and element 1 is model 0 of maker 1, which is why
        // "3150" is expected at list position 1 and "UB-200" at position 0.
        r.text(e == 0 + 16 * 1 ? "3150" : e == 1 + 16 * 0 ? "UB-200" : "", 20);
    }
    // The row tables have 11 elements, the port table above 10. ELEMENT10 fills the extra one, so
    // a save that blanks it shows in the byte comparison.
    for (int i = 0; i < 11; ++i) {
        r.text(i == 3 ? kSaveWardMemo : QByteArray(i == 10 ? "ELEMENT10" : ""), 30);
    }
    for (int i = 0; i < 11; ++i) {
        // Row 0 carries a maker too, so a stored row that falls back to 0 still gives a name to
        // check.
        r.text(i == 3 || i == 0 ? "Nonin" : "", 20);
    }
    for (int i = 0; i < 11; ++i) {
        r.text(i == 3 ? "3150" : "", 20);
    }
    for (int i = 0; i < 11; ++i) {
        r.i16(i == 3 || i == 0 ? 8 : i == 10 ? 5 : 0);
    }
    for (int i = 0; i < 11; ++i) {
        r.i16(i == 3 || i == 0 ? 1 : 0);
    }
    for (int i = 0; i < 11; ++i) {
        r.i16(i == 3 ? 0x1234 : 0);
    }
    for (int i = 0; i < 11; ++i) {
        r.i32(i == 3 || i == 0 ? baud : i == 10 ? 777 : 0);
    }
    for (int i = 0; i < 11; ++i) {
        r.i16(i == 3 ? 1 : 0);
    }
    for (int i = 0; i < 11; ++i) {
        r.i16(0);
    }
    for (int i = 0; i < 11; ++i) {
        // These texts start at 6388. Eleven of one letter take 11 * 3 = 33 bytes and the second
        // part begins at 6421; eleven empty ones take 22 and it begins at 6410.
        r.variable(parity);
    }
    SaveFixture fixture;
    fixture.slotAutoOffset = int(r.bytes.size());
    // The automatic half fills row 2 where the by-hand half fills row 3, so mixing up the halves
    // gives wrong values instead of equal ones.
    r.i16(slotAuto);
    r.i16(5);
    for (int m = 0; m < 16; ++m) {
        r.text(m == 0 ? "RESERVED" : "", 20);
    }
    for (int e = 0; e < 256; ++e) {
        r.text(e == 17 ? "R2" : "", 20);
    }
    for (int i = 0; i < 11; ++i) {
        r.text(i == 2 ? "auto" : "", 30);
    }
    for (int i = 0; i < 11; ++i) {
        r.text(i == 2 ? "Ubix" : "", 20);
    }
    for (int i = 0; i < 11; ++i) {
        r.text(i == 2 ? "UB-200" : "", 20);
    }
    for (int i = 0; i < 11; ++i) {
        r.i16(i == 2 ? 8 : 0);
    }
    for (int i = 0; i < 11; ++i) {
        r.i16(i == 2 ? 1 : 0);
    }
    for (int i = 0; i < 11; ++i) {
        r.i16(i == 4 ? 0x5A5A : 0);
    }
    for (int i = 0; i < 11; ++i) {
        r.i32(i == 2 ? 115200 : 0);
    }
    for (int i = 0; i < 11; ++i) {
        r.i16(0);
    }
    for (int i = 0; i < 11; ++i) {
        r.i16(i == 2 ? 1 : 0);
    }
    for (int i = 0; i < 11; ++i) {
        r.variable("E");
    }
    for (int i = 0; i < 11; ++i) {
        r.text("2016/05/01", 10);
    }
    for (int i = 0; i < 11; ++i) {
        r.i32(i == 2 ? 65 : 0);
    }
    // With a one-letter parity this is 12976: 6421, plus 6368 bytes of fixed fields, 33 of "E"
    // texts, 110 of dates and 44 of 32-bit words.
    fixture.portChoiceOffset = int(r.bytes.size());
    r.i16(1);
    for (int i = 0; i < 11; ++i) {
        r.variable(kSavePlusMinus);
    }
    r.i16(30);
    for (int i = 0; i < 11; ++i) {
        r.i16(i == 3 ? 4 : 0);
    }
    for (int i = 0; i < 11; ++i) {
        r.i16(i == 2 ? 2 : 0);
    }
    // The fields end at 13068 with a one-letter parity and at 13057 with none; zero bytes fill the
    // rest. leftJustified does not cut here, so a longer record would keep its length.
    fixture.bytes = r.bytes.leftJustified(13090, '\0');
    return fixture;
}

// The file must be in place before the window reads it, and g_Port_Error is cleared so that no
// earlier port error carries over. Para_get2 is called outright, which fills globals and controls
// without showing the window; a test that shows it gets another reading on activation.
Form1& saveWindow(const SaveFixture& fixture) {
    testsupport::useVirtualClock(QDateTime(QDate(2016, 5, 10), QTime(12, 0, 0)));
    g_Program_Folder = testsupport::programFolder() + QStringLiteral("/");
    testsupport::writeProgramFile("Pulse_Model.FIL", fixture.bytes);
    g_Port_Error = 0;
    serialtest::mainWindow();
    Form1& window = Forms::Form1();
    // An empty registry makes no settings text for the download port; the reading ends there.
    shell::skipOnFailure([&window] { window.Para_get2(); });
    return window;
}

// Shown and active: its activation has read the registry, so what is typed from here on stays.
void showSaveWindow(Form1& window) {
    window.show();
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
}

QByteArray saveFile() {
    return testsupport::readProgramFile("Pulse_Model.FIL");
}

// Memo of by-hand row 5 in the file.
constexpr int kSaveMemo5 = 5464 + 5 * 30;
const QString kSaveRefusal =
    QStringLiteral("通信設定：データビット、ストップビット、ボーレート等 が未設定です。");

}  // namespace

// Comparing the whole file, not just the edited field, proves that reserved words, element 10 and
// the second catalogues survive a read and a save.
TEST(Form1Save, TheRegistryIsReadAndStoredByteForByte) {
    const struct {
        const char* name;
        QByteArray parity;
        qint32 baud;
        int slotAutoOffset;
        bool written;
    } cases[] = {
        {"parity N", "N", 9600, 6421, true},
        {"baud 0", "N", 0, 6421, false},
        {"no parity", "", 9600, 6410, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const SaveFixture fixture = saveFixture(c.parity, c.baud);
        // Checks the hand-built layout first; a wrong field length would otherwise look like a
        // wrong reading by the window.
        ASSERT_EQ(fixture.slotAutoOffset, c.slotAutoOffset);
        Form1& window = saveWindow(fixture);

        EXPECT_EQ(g_Dev_Slot, 3);
        EXPECT_EQ(g_Com_Port, 7);
        EXPECT_EQ(g_Dev_Maker, "Nonin");
        EXPECT_EQ(g_Dev_Model, "3150");
        EXPECT_EQ(window.Text4[3].text(), "病棟");
        EXPECT_EQ(window.Combo5[3].list(1), "3150");
        EXPECT_EQ(window.Combo15[2].list(0), "UB-200");
        EXPECT_EQ(g_Dev_Slot_Auto, 2);
        EXPECT_EQ(g_Dev_Maker_Auto, "Ubix");
        EXPECT_EQ(g_Com_Port_Auto, 5);
        EXPECT_EQ(window.Auto_Baud[2], 115200);
        EXPECT_EQ(g_Clock_Offset_Sign[2], "±");
        EXPECT_EQ(g_Device_Interval_Sec, 4);
        EXPECT_EQ(g_Clock_Valid_Days, 30);

        // Row 5 is not selected and its memo is empty in the fixture, so these 30 bytes are the
        // sole difference a successful save may make.
        window.Text4[5].setText(QStringLiteral("edited"));
        serialtest::BoxAnswerer boxes;
        window.Para_put2();

        QByteArray expected = fixture.bytes;
        if (c.written) {
            expected.replace(kSaveMemo5, 30, QByteArray("edited").leftJustified(30, ' '));
            EXPECT_EQ(window.Save_Refused, 0);
            EXPECT_TRUE(boxes.shown.isEmpty());
        } else {
            // A baud rate of 0 or an empty parity in the selected row refuses the save as a whole:
            // one box appears and the memo of row 5 is not written either.
            EXPECT_EQ(window.Save_Refused, 1);
            ASSERT_EQ(boxes.shown.size(), 1);
            EXPECT_EQ(boxes.shown[0].caption, "通信設定");
            EXPECT_EQ(boxes.shown[0].line0, kSaveRefusal);
        }
        EXPECT_EQ(saveFile(), expected);
    }
}

TEST(Form1Save, AnEmptyRegistryIsWrittenWholeOnceTheSelectedRowIsSet) {
    Form1& window = saveWindow(SaveFixture{});
    // Cleared by hand so that nothing an earlier test left in these globals reaches the new file.
    // A sign text that is not empty would also move the fields checked behind it.
    g_Clock_Ref_Date.fill(QString());
    g_Clock_Offset_Sign.fill(QString());
    g_Clock_Offset_Sec.fill(0);
    g_Clock_Valid_Days = 0;
    g_Dev_Slot_Auto = 0;
    g_Com_Port_Auto = 0;
    EXPECT_EQ(window.Combo3[0].text(), "0");
    EXPECT_EQ(window.Combo1[0].text(), "0");
    // Row 0 is the selected row here. Its line settings are filled first because a save is refused
    // while they are missing.
    window.Row_Data_Bits[0] = 8;
    window.Row_Stop_Bits[0] = 1;
    window.Row_Parity[0] = QStringLiteral("N");
    window.Row_Baud[0] = 9600;
    window.Combo1[0].setText(QStringLiteral(" 4"));
    window.Combo1[1].setText(QStringLiteral("10"));

    window.Para_put2();

    const QByteArray file = saveFile();
    ASSERT_EQ(file.size(), 13090);
    // One parity text of one letter, ten empty ones: the second part starts 6388 + 23 on.
    EXPECT_EQ(file.mid(6388, 5), QByteArray("\x01\x00N\x00\x00", 5));
    // Adds up to 12979: 6368 bytes of fixed fields, 22 for eleven empty parity texts, 156 for
    // dates, 32-bit words and port choice (110 + 44 + 2), and 22 for eleven empty sign texts. A
    // 16-bit word stands here, and the table filled from Combo1 follows it.
    const int e3 = 6388 + 23 + 6368 + 22 + 156 + 22;
    // The leading blank of " 4" does not count as that character: the entry is stored as 4, while
    // "10" is stored as 1.
    EXPECT_EQ(file.mid(e3 + 2, 4), QByteArray("\x04\x00\x01\x00", 4)) << "first character only";
    // 5794 is the maker of row 0, at 5464 + 11 * 30. An empty fixed text is written as spaces, not
    // as zero bytes.
    EXPECT_EQ(file.mid(5794, 20), QByteArray(20, ' '));
}

TEST(Form1Save, AStoredRowOutsideTheTableReadsAsTheFirst) {
    // Rows 12 and -1 lie above and below the table's elements. Both selections become 0, and the
    // controls follow with row 0 enabled and row 3 disabled.
    Form1& window = saveWindow(saveFixture("N", 9600, 12, -1));
    EXPECT_EQ(g_Dev_Slot, 0);
    EXPECT_EQ(g_Dev_Maker, "Nonin");
    EXPECT_EQ(g_Dev_Slot_Auto, 0);
    EXPECT_TRUE(window.Combo4[0].isEnabled());
    EXPECT_FALSE(window.Combo4[3].isEnabled());
}

// The catalogue tab holds the live choice at 2; the file keeps the by-hand choice.
TEST(Form1Save, SavingOnTheCatalogueTabKeepsTheTablesPortChoice) {
    const SaveFixture fixture = saveFixture("N", 9600);
    Form1& window = saveWindow(fixture);
    window.SSTab1->setTab(2);
    ASSERT_EQ(g_Com_Port_By_Hand, 2);
    window.Para_put2();
    EXPECT_EQ(saveFile(), fixture.bytes);
    EXPECT_EQ(saveFile().mid(fixture.portChoiceOffset, 2), QByteArray("\x01\x00", 2));
}

TEST(Form1Save, SavingTestsThePortFirst) {
    const SaveFixture fixture = saveFixture("N", 9600);
    oxisim::PtyPair device;
    // Port 7 has a device behind it in both rounds, so the failure in the busy round comes from
    // the other open port object alone.
    serialtest::mapPorts({{7, device.devicePath()}});
    QByteArray edited = fixture.bytes;
    edited.replace(kSaveMemo5, 30, QByteArray("edited").leftJustified(30, ' '));
    for (const bool busy : {false, true}) {
        SCOPED_TRACE(busy ? "busy" : "free");
        testsupport::writeProgramFile("Pulse_Model.FIL", fixture.bytes);
        Form1& window = saveWindow(fixture);
        platform::PDQComm elsewhere;
        if (busy) {
            elsewhere.setCommPort(7);
            elsewhere.setPortOpen(true);
        }
        // Has to come before the edit: activation reads the registry again and would replace a
        // text set earlier.
        showSaveWindow(window);
        window.Text4[5].setText(QStringLiteral("edited"));
        serialtest::BoxAnswerer boxes;

        ASSERT_TRUE(testsupport::click(window.Command1[1]));

        Form12& download = Forms::Form12();
        EXPECT_FALSE(download.PDQComm1->portOpen());
        if (busy) {
            ASSERT_EQ(boxes.shown.size(), 1);
            // The message counts rows from 1, so row 3 appears as No_4.
            EXPECT_EQ(boxes.shown[0].line0,
                      "機器 No_4 ComPort番号 7 は使用済み、または存在しない番号です。");
            EXPECT_EQ(saveFile(), fixture.bytes);
            EXPECT_EQ(window.Text4[5].text(), "") << "unsaved entries are read again";
            EXPECT_TRUE(window.Option2[3].value());
        } else {
            EXPECT_TRUE(boxes.shown.isEmpty());
            EXPECT_EQ(saveFile(), edited);
            EXPECT_EQ(download.PDQComm1->commPort(), 7);
            // The port test uses the selected row's own line settings, in the order baud, parity,
            // data bits, stop bits.
            EXPECT_EQ(download.PDQComm1->settings(), "9600,N,8,1");
        }
    }
}

// A save refused for the row's missing line settings, or after a failed port test, leaves no
// port of the program open on the device.
TEST(Form1Save, EverySaveLeavesThePortItTestedFree) {
    oxisim::PtyPair device;
    serialtest::mapPorts({{7, device.devicePath()}});
    const struct {
        const char* name;
        qint32 baud;
    } cases[] = {{"refused: no baud rate", 0}, {"saved", 9600}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const SaveFixture fixture = saveFixture("N", c.baud);
        testsupport::writeProgramFile("Pulse_Model.FIL", fixture.bytes);
        Form1& window = saveWindow(fixture);
        window.show();
        serialtest::BoxAnswerer boxes;
        ASSERT_TRUE(testsupport::click(window.Command1[1]));
        EXPECT_FALSE(Forms::Form12().PDQComm1->portOpen());
        // portOpen above speaks for one object alone; opening the same port from a second object
        // shows that nothing else in the program holds it.
        platform::PDQComm next;
        next.setCommPort(7);
        EXPECT_NO_THROW(next.setPortOpen(true)) << "the next window opens the port";
    }
}

TEST(Form1Save, WithoutAPortTheSaveGoesStraightToTheFile) {
    SaveFixture fixture = saveFixture("N", 9600);
    // No port for row 3.
    fixture.bytes[2] = 0;
    // Byte 10 is the low byte of row 3 in the port table, as byte 2 is for the port word. The high
    // bytes are already zero, so both ports read 0.
    fixture.bytes[4 + 3 * 2] = 0;
    Form1& window = saveWindow(fixture);
    ASSERT_EQ(g_Com_Port, 0);
    showSaveWindow(window);
    window.Text4[5].setText(QStringLiteral("edited"));
    serialtest::BoxAnswerer boxes;
    ASSERT_TRUE(testsupport::click(window.Command1[1]));
    EXPECT_TRUE(boxes.shown.isEmpty());
    EXPECT_EQ(saveFile().mid(kSaveMemo5, 6), "edited");
}

// A registry that cannot be written (a full disk) is said so; the window stays open on the
// entries, the file keeps every byte, and the next "保 存" writes them.
TEST(Form1Save, AFailedWriteSaysSoKeepsTheWindowAndItsEntries) {
    SaveFixture fixture = saveFixture("N", 9600);
    fixture.bytes[2] = 0;
    fixture.bytes[4 + 3 * 2] = 0;
    Form1& window = saveWindow(fixture);
    window.show();
    // The memo of the selected row, emptied once the window has taken the focus, and typed.
    ASSERT_TRUE(testsupport::click(window.Text4[3]));
    window.Text4[3].setText(QString());
    testsupport::typeText(QStringLiteral("edited"));
    ASSERT_EQ(window.Text4[3].text(), QStringLiteral("edited"));
    serialtest::BoxAnswerer boxes;
    {
        // The disk is full for this block alone, so the second press below meets a normal disk
        // with the same entries still in the window.
        testsupport::FullDisk full;
        ASSERT_TRUE(testsupport::click(window.Command1[1]));
    }
    ASSERT_EQ(boxes.shown.size(), 1);
    EXPECT_EQ(boxes.shown[0].caption, QStringLiteral(" 機器登録"));
    EXPECT_EQ(boxes.shown[0].line0, QStringLiteral("機器の登録を保存できませんでした。　保存先 ") +
                                        g_Program_Folder +
                                        QStringLiteral(" を確認し、保存し直して下さい。"));
    EXPECT_EQ(saveFile(), fixture.bytes);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.Text4[3].text(), QStringLiteral("edited"));

    ASSERT_TRUE(testsupport::click(window.Command1[1]));
    // The list goes on from the first press, so a count still at 1 means the second save raised no
    // box.
    EXPECT_EQ(boxes.shown.size(), 1);
    EXPECT_EQ(saveFile().size(), fixture.bytes.size());
    // Row 3 lies two memos of 30 bytes before row 5, at 5554.
    EXPECT_EQ(saveFile().mid(kSaveMemo5 - 2 * 30, 6), "edited");
    EXPECT_FALSE(window.isVisible());
}
