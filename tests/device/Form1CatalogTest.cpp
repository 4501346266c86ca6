/*
 * Drives the catalogue tab of Form1 with real key, mouse and input method events and checks where
 * an edited name ends up. A name passes through three places: the text boxes, the working copy in
 * Maker_List and Model_List, and the file Pulse_Model.FIL. Enter carries the boxes into the
 * working copy, and Command5 writes the working copy to the file. The fixture fills the working
 * copy with names that differ from the boxes' own texts, so a test can tell which of the two was
 * used.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QInputMethodEvent>
#include <QTest>

#include "SerialTestSupport.h"
#include "TestFolder.h"
#include "common/ProgramFolders.h"
#include "device/Form1.h"
#include "platform/Colors.h"
#include "store/DeviceRecord.h"
#include "store/RecordIO.h"

namespace {

constexpr std::uint32_t kCatalogueFocusColour = 0xC0E0FF;

// The catalogue tab shown with editing on, and a working copy the test chose: maker slot s is
// "Maker<s>", its model k "S<s>-<k>".
class Form1Catalog : public ::testing::Test {
protected:
    void SetUp() override {
        // The trailing slash matters: file names are appended to this folder directly.
        g_Program_Folder = testsupport::programFolder() + QStringLiteral("/");
        serialtest::mainWindow();
        f = &Forms::Form1();
        // Until the window's own tab pages exist, the catalogue gets a page of its own.
        if (f->SSTab1->tabs() < 3) {
            f->SSTab1->setTabs(3);
            f->SSTab1->setGeometryTwips(0, 0, 11000, 6500);
        }
        // The catalogue is laid out only when it does not yet sit on page 2, so a window that
        // already has it there is left as it is.
        if (f->Frame3->parentWidget() != f->SSTab1->page(2)) {
            f->layoutCatalogue();
        }
        f->show();
        f->activateWindow();
        // Without an active window there is no focus widget, and the key events below are sent to
        // whichever widget has the focus.
        ASSERT_TRUE(QTest::qWaitForWindowActive(f));
        f->SSTab1->setTab(2);
        // Set after the window is shown and without touching the boxes, which keep their default
        // texts.
        chooseWorkingCopy();
        // Maintenance data: locked until the service key combination, which enables "設定".
        ASSERT_FALSE(f->Command3->enabled());
        ASSERT_FALSE(f->Command5->enabled());
        ASSERT_FALSE(f->Text3[0].enabled());
        ASSERT_FALSE(f->Text2[14].enabled());
        // The test enables the button itself in place of the key combination; the press that
        // follows is what unlocks the boxes.
        f->Command3->setEnabled(true);
        QTest::mouseClick(f->Command3, Qt::LeftButton);
        ASSERT_TRUE(f->Text3[0].enabled());
    }

    // Fills 16 slots although the tests use only boxes 0 to 14. Slot 15 serves as a sentinel:
    // neither Enter nor the registration may carry it anywhere.
    void chooseWorkingCopy() {
        for (int s = 0; s < 16; ++s) {
            f->Maker_List[s] = QStringLiteral("Maker%1").arg(s);
            for (int k = 0; k < 16; ++k) {
                f->Model_List[s][k] = QStringLiteral("S%1-%2").arg(s).arg(k);
            }
        }
    }
    static QWidget* focused() { return QApplication::focusWidget(); }
    // The focus may sit on a widget inside the box, so a descendant counts as well as the box
    // itself.
    static bool hasFocus(platform::TextBox& box) {
        return focused() != nullptr && (focused() == &box || box.isAncestorOf(focused()));
    }
    // Selects the whole text and types over it, as an input method commits Japanese.
    static void typeOver(platform::TextBox& box, const QString& text) {
        // The focus comes first because the event goes to the focused widget; the committed text
        // then replaces the selection.
        box.setFocus();
        box.setSelStart(0);
        box.setSelLength(int(box.text().size()));
        QInputMethodEvent event;
        event.setCommitString(text);
        QApplication::sendEvent(focused(), &event);
    }

    // Borrowed from Forms in SetUp; the fixture does not delete it.
    Form1* f = nullptr;
};

}  // namespace

// Each case types into one box, leaves it in one way and then checks the box, the focus and the
// working copy. A confirmed name is trimmed and cut to 20 bytes: eleven double-byte characters are
// 22 bytes, so ten remain. Leaving by an arrow key, Tab or a click brings the former text back.
TEST_F(Form1Catalog, EditsStayOnlyWhenEnterConfirmsThem) {
    enum Column { Makers, Models };
    enum Leave { Enter, Up, Down, TabKey, ClickBox9 };
    struct Case {
        const char* what;
        Column column;
        int box;
        const char* typed;  // nullptr: nothing typed
        Leave leave;
        const char* text;  // the box's text afterwards; nullptr: as before
        // -1 leaves the new focus unchecked.
        int focusedBox;
        bool confirmed;  // the working copy holds the text
    };
    const Case cases[] = {
        {"enter keeps, moves on", Makers, 5, "Philips", Enter, "Philips", 6, true},
        {"click elsewhere undoes", Makers, 5, "Philips", ClickBox9, nullptr, 9, false},
        {"tab undoes", Makers, 4, "Fukuda", TabKey, nullptr, -1, false},
        {"enter in the 15th goes to the 1st", Makers, 14, " Nihon Kohden ", Enter, "Nihon Kohden",
         0, true},
        {"up in the 1st goes to the 15th", Makers, 0, "X", Up, nullptr, 14, false},
        {"down moves without confirming", Makers, 3, "Y", Down, nullptr, 4, false},
        {"eleven double-byte characters keep ten", Makers, 2, "パルスオキシメータ機種", Enter,
         "パルスオキシメータ機", 3, true},
        {"twenty bytes stay whole", Makers, 1, "ABCDEFGHIJKLMNOPQRST", Enter,
         "ABCDEFGHIJKLMNOPQRST", 2, true},
        {"model enter keeps", Models, 1, "3100W", Enter, "3100W", 2, true},
        {"model enter in the 15th", Models, 14, "ＦＳ－７２０", Enter, "ＦＳ－７２０", 0, true},
        {"model click elsewhere undoes", Models, 7, "Z", ClickBox9, nullptr, 9, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one window, so the working copy is renewed here and the box's text is
        // put back at the end of the loop.
        chooseWorkingCopy();
        f->Text3[12].setFocus();  // a maker slot whose models are shown
        auto& boxes = c.column == Makers ? f->Text3 : f->Text2;
        platform::TextBox& box = boxes[c.box];
        const QString before = box.text();
        box.setFocus();
        if (c.typed != nullptr) {
            typeOver(box, QString::fromUtf8(c.typed));
        }
        switch (c.leave) {
            case Enter:
                QTest::keyClick(focused(), Qt::Key_Return);
                break;
            case Up:
                QTest::keyClick(focused(), Qt::Key_Up);
                break;
            case Down:
                QTest::keyClick(focused(), Qt::Key_Down);
                break;
            case TabKey:
                QTest::keyClick(focused(), Qt::Key_Tab);
                break;
            case ClickBox9:
                // The click goes to the focus proxy, the inner widget that takes the input for the
                // box.
                QTest::mouseClick(boxes[9].focusProxy(), Qt::LeftButton);
                break;
        }
        const QString text = c.text != nullptr ? QString::fromUtf8(c.text) : before;
        EXPECT_EQ(box.text(), text);
        if (c.focusedBox >= 0) {
            EXPECT_TRUE(hasFocus(boxes[c.focusedBox]));
        }
        EXPECT_EQ(box.backColor(), platform::syscolor::kWindowBackground);
        // Slot 12's models, since no maker box had the focus in between.
        const QString kept = c.column == Makers ? f->Maker_List[c.box] : f->Model_List[12][c.box];
        // An undone edit must leave the chosen name, such as Maker5 or S12-7. Finding the box's
        // default text here would mean that leaving the box had written to the working copy.
        const QString chosen = c.column == Makers ? QStringLiteral("Maker%1").arg(c.box)
                                                  : QStringLiteral("S12-%1").arg(c.box);
        EXPECT_EQ(kept, c.confirmed ? text : chosen);
        box.setText(before);
    }
}

TEST_F(Form1Catalog, EnterTakesEveryBoxOfItsColumnIntoTheWorkingCopy) {
    // The models of slot 0 until a maker box has had the focus.
    f->Text2[3].setFocus();
    // Enter in box 3 stores the other model boxes too, so slot 0 loses S0-0 to the default 2500
    // while slot 1 stays as chosen.
    QTest::keyClick(focused(), Qt::Key_Return);
    EXPECT_EQ(f->Model_List[0][0], "2500");
    EXPECT_EQ(f->Model_List[0][3], "***");
    EXPECT_EQ(f->Model_List[1][0], "S1-0");

    // Focusing a maker box selects its slot and loads that slot's models into the model boxes.
    f->Text3[6].setFocus();
    EXPECT_EQ(f->Catalogue_Maker, 6);
    EXPECT_EQ(f->Text2[4].text(), "S6-4");
    EXPECT_EQ(f->Text3[6].backColor(), kCatalogueFocusColour);
    EXPECT_EQ(f->Text3[5].backColor(), platform::syscolor::kWindowBackground);
    QTest::keyClick(focused(), Qt::Key_Return);
    // The boxes show their defaults, not the stored names: Enter takes them all.
    EXPECT_EQ(f->Maker_List[1], "Nellcor");
    EXPECT_EQ(f->Maker_List[6], "***");
    // Slot 15 has no box, so Enter leaves it alone.
    EXPECT_EQ(f->Maker_List[15], "Maker15");

    // Models of the maker box that last had the focus, whichever box takes Enter.
    typeOver(f->Text2[2], QStringLiteral("WristOx2"));
    EXPECT_EQ(f->Text2[2].backColor(), kCatalogueFocusColour);
    QTest::keyClick(focused(), Qt::Key_Return);
    // Enter in maker box 6 moved the focus on to box 7, which made 7 the current slot; the model
    // therefore lands there and not in slot 6.
    EXPECT_EQ(f->Model_List[7][2], "WristOx2");
    EXPECT_EQ(f->Model_List[7][0], "S7-0");
    EXPECT_EQ(f->Model_List[6][2], "S6-2");
}

TEST_F(Form1Catalog, TheEditButtonEndsAndStartsEditingWithoutDiscarding) {
    typeOver(f->Text3[5], QStringLiteral("Philips"));
    QTest::keyClick(focused(), Qt::Key_Return);
    // SetUp left editing on, so this press ends it and the next one starts it again; the confirmed
    // name survives in both box and working copy.
    QTest::mouseClick(f->Command3, Qt::LeftButton);
    EXPECT_EQ(f->Command3->caption(), "設定");
    EXPECT_EQ(f->Command3->backColor(), platform::colour::kLightGrey);
    for (int j = 0; j < 15; ++j) {
        EXPECT_FALSE(f->Text3[j].enabled());
        EXPECT_FALSE(f->Text2[j].enabled());
    }
    EXPECT_FALSE(f->Command5->enabled());
    EXPECT_EQ(f->Text3[5].text(), "Philips");
    EXPECT_EQ(f->Maker_List[5], "Philips");
    QTest::mouseClick(f->Command3, Qt::LeftButton);
    EXPECT_EQ(f->Command3->caption(), "変更");
    EXPECT_TRUE(f->Text2[14].enabled());
    EXPECT_TRUE(f->Command5->enabled());
}

// The registration changes the catalogue slots 0..14 and no other byte of the file.
TEST_F(Form1Catalog, RegistrationWritesTheCatalogueAndKeepsEveryOtherByte) {
    DeviceRegistryRecord record;
    record.Slot = 3;
    record.Parity.fill("N");
    record.Parity_Auto.fill("E");
    record.Clock_Offset_Sign.fill("\x81\x7b");  // "＋"
    record.Clock_Valid_Days = 30;
    const QByteArray sane = store::encodeDeviceRecord(record);
    // Every byte of the content set, none of them a text the catalogue would write; kept as
    // encoded: the variable texts with their counts, and the selections, maker indexes, port
    // choice, validity days and intervals that the reading interprets.
    const int e1 = 6421;
    const int e2 = e1 + 6401;
    const int e3 = e2 + 200;
    const std::pair<int, int> interpreted[] = {
        {0, 2},
        {6366, e1 + 2},
        {e1 + 6346, e2},
        {e2 + 154, e3 + 46},
    };
    QByteArray original = sane;
    for (int i = 0; i < e3 + 46; ++i) {
        // The values run from 0x80 to 0xE0 and repeat every 97 bytes, so a field written 20 or 320
        // bytes off its place shows as a difference.
        original[i] = char(0x80 + i % 97);
    }
    for (const auto& [from, to] : interpreted) {
        // Each range runs up to but not including its end and is replaced by as many bytes, so
        // later offsets do not shift.
        original.replace(from, to - from, sane.mid(from, to - from));
    }
    testsupport::writeProgramFile("Pulse_Model.FIL", original);

    for (int s = 0; s < 15; ++s) {
        // Only the lists are set here, not the boxes, which shows that the registration reads the
        // working copy. The spaces around the name must not reach the file.
        f->Maker_List[s] = s == 4 ? QStringLiteral(" フクダ電子 ") : QStringLiteral("***");
        for (int k = 0; k < 15; ++k) {
            f->Model_List[s][k] = QStringLiteral("***");
        }
    }
    f->Model_List[4][1] = QStringLiteral("ＦＳ－７２０");
    QTest::mouseClick(f->Command5, Qt::LeftButton);

    QByteArray expected = original;
    const QByteArray free = QByteArray("***").leftJustified(20);
    for (int m = 0; m < 15; ++m) {
        expected.replace(24 + 20 * m, 20, free);
        for (int k = 0; k < 15; ++k) {
            // Names take 20 bytes each, and the maker index varies fastest, 16 to a model number:
            // model 1 of maker 4 starts at 344 + 20 * 20 = 744. Maker slot 15, at 324 to 343,
            // keeps its old bytes.
            expected.replace(344 + 20 * (m + 16 * k), 20, free);
        }
    }
    expected.replace(24 + 20 * 4, 20,
                     QByteArray("\x83\x74\x83\x4e\x83\x5f\x93\x64\x8e\x71").leftJustified(20));
    expected.replace(
        344 + 20 * (4 + 16 * 1), 20,
        QByteArray("\x82\x65\x82\x72\x81\x7c\x82\x56\x82\x51\x82\x4f").leftJustified(20));
    const QByteArray written = testsupport::readProgramFile("Pulse_Model.FIL");
    ASSERT_EQ(written.size(), store::kDeviceRecordLength);
    for (int i = 0; i < written.size(); ++i) {
        // Stops at the first differing byte, so a failure names one offset.
        ASSERT_EQ(written[i], expected[i]) << "offset " << i;
    }

    // Registering also ends editing, as the edit button does.
    EXPECT_EQ(f->Command3->caption(), "設定");
    EXPECT_FALSE(f->Command5->enabled());
    EXPECT_FALSE(f->Text3[0].enabled());
    EXPECT_FALSE(f->Text2[0].enabled());
}

TEST_F(Form1Catalog, RegistrationWithoutARegistryCreatesIt) {
    QTest::mouseClick(f->Command5, Qt::LeftButton);
    store::readDeviceRecord(g_Program_Folder + QStringLiteral("Pulse_Model.FIL"));
    EXPECT_EQ(store::deviceText(Device_Record.Maker_Names[14]), "Maker14");
    // The working copy holds Maker15 here, yet the new file has an empty name in that slot.
    EXPECT_EQ(store::deviceText(Device_Record.Maker_Names[15]), "");
    EXPECT_EQ(Device_Record.Slot, 0);
}
