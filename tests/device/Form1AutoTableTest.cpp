#include <gtest/gtest.h>

#include <QTest>

#include "DeviceTableSupport.h"
#include "common/SettingsGlobals.h"
#include "device/LinkGlobals.h"
#include "device/RegistryGlobals.h"
#include "platform/Beep.h"
#include "platform/Form.h"
#include "store/DeviceRecord.h"

namespace {

using tabletest::focused;

// Automatic row 2 selected with the given maker and model, 7,2,E,9600 as stored; by-hand row 5
// with its own settings.
Form1& autoWindow(int makerSlot, const QString& model) {
    Form1& f = tabletest::tablesWindow(0);
    const int row = 2;
    f.Auto_Data_Bits[row] = 7;
    f.Auto_Stop_Bits[row] = 2;
    f.Auto_Parity[row] = QStringLiteral("E");
    f.Auto_Baud[row] = 9600;
    g_Dev_Rx_Mode_Auto[row] = 0;
    g_Dev_Interval_Auto[row] = 4;
    g_Com_Port_Auto = 0;
    f.Combo14[row].setText(f.Combo14[row].list(makerSlot));
    f.Combo15[row].setText(model);
    f.Combo11[row].setText(QStringLiteral(" 4"));
    g_Dev_Slot = 5;
    g_Com_Port = 8;
    f.Row_Baud[5] = 19200;
    // Unreachable by a press: the automatic table's tab gives way to the last other tab.
    f.Option12_Click(row);
    return f;
}

QString autoComm(const Form1& f) {
    return QStringList{f.Combo16[0].text(), f.Combo16[1].text(), f.Combo16[2].text(),
                       f.Combo16[3].text()}
        .join(QLatin1Char(','));
}

QString autoCopies(const Form1& f, int row) {
    return QStringList{QString::number(f.Auto_Data_Bits[row]),
                       QString::number(f.Auto_Stop_Bits[row]), f.Auto_Parity[row],
                       QString::number(f.Auto_Baud[row])}
        .join(QLatin1Char(','));
}

}  // namespace

// As in the by-hand table, a list choice and Enter differ, but this table's Nonin never touches
// the live link's format.
TEST(Form1AutoTable, ChoosingFromTheListAndConfirmingWithEnterDiffer) {
    struct Case {
        const char* what;
        bool model;
        int makerSlot;
        int listIndex;  // -1: the shown text confirmed with Enter
        QString comm;
        QString interval;
        QString modelAfter;
    };
    const Case cases[] = {
        {"Nonin chosen", false, tabletest::kUbixSlot, tabletest::kNoninSlot, "8,1,N,9600", " 4",
         "M1-0"},
        {"Nonin confirmed", false, tabletest::kNoninSlot, -1, "8,1,N,9600", " 4", "old"},
        {"Masimo chosen", false, tabletest::kNoninSlot, tabletest::kMasimoSlot, "7,2,E,9600", " 4",
         "M3-0"},
        {"LUKLA chosen", true, tabletest::kLuklaSlot, 1, "8,1,N,115200", " 2", "LUKLA2800mac"},
        {"LUKLA confirmed", true, tabletest::kLuklaSlot, -1, "8,1,N,115200", " 4", "LUKLA2800mac"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString startModel =
            c.model && c.listIndex < 0 ? QStringLiteral("LUKLA2800mac") : QStringLiteral("old");
        Form1& f = autoWindow(c.makerSlot, startModel);
        const int row = 2;
        if (c.model) {
            f.Combo15[row].clear();
            for (int m = 0; m < 15; ++m) {
                f.Combo15[row].addItem(
                    store::deviceText(device::catalogueModel(Device_Record, c.makerSlot, m)));
            }
            f.Combo15[row].setText(startModel);
        }
        g_Rx_Threshold = 3;
        g_Rx_Maker_Kind = 0;
        platform::ComboBox& combo = c.model ? f.Combo15[row] : f.Combo14[row];
        if (c.listIndex >= 0) {
            ASSERT_TRUE(combo.setListIndex(c.listIndex));
        } else {
            QTest::keyClick(&combo, Qt::Key_Return);
            EXPECT_TRUE(focused(c.model ? f.Combo11[row] : f.Combo15[row]));
        }
        EXPECT_EQ(autoComm(f), c.comm);
        EXPECT_EQ(autoCopies(f, row), c.comm);
        EXPECT_EQ(f.Combo11[row].text(), c.interval);
        EXPECT_EQ(g_Dev_Interval_Auto[row], c.interval.trimmed().toInt());
        EXPECT_EQ(f.Combo15[row].text(), c.modelAfter);
        EXPECT_EQ(g_Rx_Threshold, 3);
        EXPECT_EQ(g_Rx_Maker_Kind, 0);
        // Nothing of the by-hand table moves.
        EXPECT_EQ(f.Row_Baud[5], 19200);
        platform::forms::unloadAll();
    }
}

// Only the selected row is editable and coloured, its correction label included; the settings
// boxes edit this table's row whatever the by-hand table has selected.
TEST(Form1AutoTable, ChoosingARowColoursAndEnablesOnlyThatRow) {
    Form1& f = autoWindow(tabletest::kNoninSlot, QStringLiteral("3150"));
    f.Auto_Baud[7] = 115200;
    f.Auto_Parity[7] = QStringLiteral("O");
    f.Auto_Data_Bits[7] = 8;
    f.Auto_Stop_Bits[7] = 1;
    f.Combo14[7].setText(QStringLiteral("Masimo"));
    f.Combo15[7].setText(QStringLiteral(" 9 "));
    g_Dev_Rx_Mode_Auto[7] = 1;
    // Unreachable by a press: the automatic table's tab gives way to the last other tab.
    f.Option12_Click(7);

    EXPECT_EQ(g_Dev_Slot_Auto, 7);
    EXPECT_EQ(g_Dev_Maker_Auto, "Masimo");
    EXPECT_EQ(g_Dev_Model_Auto, "9");
    EXPECT_EQ(autoComm(f), "8,1,O,115200");
    EXPECT_TRUE(f.Option11[1].value());
    EXPECT_EQ(g_Dev_Slot, 5);
    EXPECT_EQ(g_Com_Port, 8);
    for (int r = 0; r < 10; ++r) {
        SCOPED_TRACE(r);
        const bool selected = r == 7;
        const std::uint32_t field = selected ? 0xC0E0FF : platform::syscolor::kWindowBackground;
        for (platform::ComboBox* combo : {&f.Combo14[r], &f.Combo15[r], &f.Combo11[r]}) {
            EXPECT_EQ(combo->enabled(), selected);
            EXPECT_EQ(combo->backColor(), field);
        }
        EXPECT_EQ(f.Text14[r].enabled(), selected);
        EXPECT_EQ(f.Text14[r].backColor(), field);
        EXPECT_EQ(f.Label6[r].enabled(), selected);
        EXPECT_EQ(f.Label6[r].backColor(), selected ? 0xC0E0FFu : 0xE0E0E0u);
        EXPECT_EQ(f.Option12[r].backColor(),
                  selected ? 0x80C0FFu : platform::syscolor::kButtonFace);
    }

    ASSERT_TRUE(f.Combo16[2].setListIndex(0));
    EXPECT_EQ(autoCopies(f, 7), "8,1,N,115200");
    EXPECT_EQ(f.Row_Parity[5], QString());
    f.Option11[0].setValue(true);
    EXPECT_EQ(g_Dev_Rx_Mode_Auto[7], 0);
    ASSERT_TRUE(f.Combo11[7].setListIndex(2));
    EXPECT_EQ(g_Dev_Interval_Auto[7], 4);

    // A reception form outside 0 and 1 leaves both buttons as they are.
    g_Dev_Rx_Mode_Auto[4] = 5;
    // Unreachable by a press: the automatic table's tab gives way to the last other tab.
    f.Option12_Click(4);
    EXPECT_TRUE(f.Option11[0].value());
    EXPECT_EQ(g_Dev_Rx_Mode_Auto[4], 5);
}

// Enter on a memo keeps it as typed and moves to the next row's maker; after No_10 comes No_1.
TEST(Form1AutoTable, EnterOnAMemoChoosesTheNextRow) {
    Form1& f = autoWindow(tabletest::kNoninSlot, QStringLiteral("3150"));
    const QString memo = QString(16, QChar(0x3042));
    for (const auto [row, next] : {std::pair{2, 3}, std::pair{9, 0}}) {
        SCOPED_TRACE(row);
        // Unreachable by a press: the automatic table's tab gives way to the last other tab.
        f.Option12_Click(row);
        f.Text14[row].setText(memo);
        f.Text14[row].setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(f.Text14[row].text(), memo);
        EXPECT_EQ(g_Dev_Slot_Auto, next);
        EXPECT_TRUE(f.Option12[next].value());
        EXPECT_TRUE(focused(f.Combo14[next]));
    }
}

// The device window opens only for a Nonin device other than models 1 to 3; with no stored port
// it names this table's row and port.
TEST(Form1AutoTable, DeviceWindowButtonChecksTheDeviceAndTheStoredPort) {
    struct Case {
        const char* maker;
        const char* model;
        bool message;
    };
    const Case cases[] = {{"Nonin", "1", false},
                          {"Nonin", "3", false},
                          {"Ubix", "3150", false},
                          {"Nonin", "3150", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.maker + std::string("/") + c.model);
        Form1& f = autoWindow(tabletest::kNoninSlot, QStringLiteral("3150"));
        g_Dev_Maker_Auto = QString::fromLatin1(c.maker);
        g_Dev_Model_Auto = QString::fromLatin1(c.model);
        g_Com_Port = 6;
        platform::BeepRecorder beeps;
        serialtest::BoxAnswerer boxes;
        // Unreachable by a press: the automatic table's tab gives way to the last other tab.
        f.Command12_Click();
        if (c.message) {
            ASSERT_EQ(boxes.shown.size(), 1);
            EXPECT_EQ(boxes.shown[0].caption, " Com Port番号");
            EXPECT_EQ(boxes.shown[0].line0,
                      "No_ 3 Com Port番号  0 は 既に使用済み、または存在しない番号です。");
            EXPECT_TRUE(boxes.shown[0].okVisible);
            EXPECT_EQ(beeps.count(), 2);
        } else {
            EXPECT_TRUE(boxes.shown.isEmpty());
            EXPECT_EQ(beeps.count(), 0);
        }
        EXPECT_EQ(f.mousePointer(), platform::Form::DefaultPointer);
        EXPECT_EQ(g_Com_Port, 6);
        platform::forms::unloadAll();
    }
}

// Leaving the row buttons colours the selected row's correction by its validity: with 30 days,
// valid up to the 30th day after its date (today is 2016/05/31).
TEST(Form1AutoTable, LeavingTheRowButtonsRechecksTheSelectedCorrection) {
    struct Case {
        const char* date;
        std::uint32_t colour;
    };
    const Case cases[] = {{"2016/05/01", platform::colour::kBlack},
                          {"2016/04/30", platform::colour::kRed}};
    Form1& f = autoWindow(tabletest::kNoninSlot, QStringLiteral("3150"));
    f.Combo12[0].setText(QStringLiteral("30"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.date);
        g_Clock_Ref_Date[2] = QString::fromLatin1(c.date);
        f.Label6[2].setForeColor(platform::colour::kGrey);
        f.Option12[2].setFocus();
        f.Combo14[2].setFocus();
        EXPECT_EQ(f.Label6[2].foreColor(), c.colour);
    }
}
