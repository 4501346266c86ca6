#include <gtest/gtest.h>

#include <QTest>

#include "DeviceTableSupport.h"
#include "ScreenPress.h"
#include "common/SettingsGlobals.h"
#include "device/Form20.h"
#include "device/LinkGlobals.h"
#include "device/RegistryGlobals.h"
#include "platform/Beep.h"
#include "platform/Form.h"
#include "store/DeviceRecord.h"

namespace {

using tabletest::focused;

// Row 3 selected with the given maker and model, 9600 baud and E parity as stored, port 5.
Form1& byHandWindow(int makerSlot, const QString& model) {
    Form1& f = tabletest::tablesWindow(1);
    const int row = 3;
    f.Row_Data_Bits[row] = 7;
    f.Row_Stop_Bits[row] = 2;
    f.Row_Parity[row] = QStringLiteral("E");
    f.Row_Baud[row] = 9600;
    g_Row_Com_Port[row] = 5;
    g_Dev_Rx_Mode[row] = 0;
    g_Dev_Interval[row] = 4;
    f.Combo4[row].setText(f.Combo4[row].list(makerSlot));
    f.Combo5[row].setText(model);
    f.Combo1[row].setText(QStringLiteral(" 4"));
    EXPECT_TRUE(testsupport::click(f.Option2[row]));
    return f;
}

struct ByHandCase {
    const char* what;
    bool model;  // the model combo, else the maker combo
    int makerSlot;
    int listIndex;  // chosen from the list; -1: the shown text confirmed with Enter
    QString comm;   // the four boxes after, joined by ","
    int threshold;  // g_Rx_Threshold after (it starts at 3)
    QString interval;
    QString firstModel;  // the model text after
};

}  // namespace

// Choosing from a list and confirming with Enter differ: only the list choice refills the models,
// sets the live link's format for Nonin and sets the interval for the LUKLA model.
TEST(Form1ByHandTable, ChoosingFromTheListAndConfirmingWithEnterDiffer) {
    const ByHandCase cases[] = {
        {"Nonin chosen", false, tabletest::kUbixSlot, tabletest::kNoninSlot, "8,1,N,9600", 18, " 4",
         "M1-0"},
        {"Nonin confirmed", false, tabletest::kNoninSlot, -1, "8,1,N,9600", 3, " 4", "old"},
        {"Ubix chosen", false, tabletest::kNoninSlot, tabletest::kUbixSlot, "8,1,N,115200", 3, " 4",
         "M0-0"},
        {"Masimo chosen", false, tabletest::kUbixSlot, tabletest::kMasimoSlot, "7,2,E,9600", 3,
         " 4", "M3-0"},
        {"LUKLA chosen", true, tabletest::kLuklaSlot, 1, "8,1,N,115200", 3, " 2", "LUKLA2800mac"},
        {"LUKLA confirmed", true, tabletest::kLuklaSlot, -1, "8,1,N,115200", 3, " 4",
         "LUKLA2800mac"},
    };
    for (const ByHandCase& c : cases) {
        SCOPED_TRACE(c.what);
        const QString startModel =
            c.model && c.listIndex < 0 ? QStringLiteral("LUKLA2800mac") : QStringLiteral("old");
        Form1& f = byHandWindow(c.makerSlot, startModel);
        const int row = 3;
        if (c.model) {
            // The row's model list, as choosing its maker left it.
            f.Combo5[row].clear();
            for (int m = 0; m < 15; ++m) {
                f.Combo5[row].addItem(
                    store::deviceText(device::catalogueModel(Device_Record, c.makerSlot, m)));
            }
            f.Combo5[row].setText(startModel);
        }
        g_Rx_Threshold = 3;
        g_Rx_Maker_Kind = 0;
        platform::ComboBox& combo = c.model ? f.Combo5[row] : f.Combo4[row];
        if (c.listIndex >= 0) {
            ASSERT_TRUE(combo.setListIndex(c.listIndex));
        } else {
            QTest::keyClick(&combo, Qt::Key_Return);
            EXPECT_TRUE(focused(c.model ? f.Combo1[row] : f.Combo5[row]));
        }
        const QString comm = QStringList{f.Combo6[0].text(), f.Combo6[1].text(), f.Combo6[2].text(),
                                         f.Combo6[3].text()}
                                 .join(QLatin1Char(','));
        EXPECT_EQ(comm, c.comm);
        EXPECT_EQ(QStringList({QString::number(f.Row_Data_Bits[row]),
                               QString::number(f.Row_Stop_Bits[row]), f.Row_Parity[row],
                               QString::number(f.Row_Baud[row])})
                      .join(QLatin1Char(',')),
                  c.comm);
        EXPECT_EQ(g_Rx_Threshold, c.threshold);
        EXPECT_EQ(g_Rx_Maker_Kind, c.threshold == 18 ? 1 : 0);
        EXPECT_EQ(f.Combo1[row].text(), c.interval);
        EXPECT_EQ(g_Dev_Interval[row], c.interval.trimmed().toInt());
        EXPECT_EQ(f.Combo5[row].text(), c.firstModel);
        if (!c.model && c.listIndex >= 0) {
            EXPECT_EQ(f.Row_Maker_Index[row], c.listIndex);
            EXPECT_EQ(f.Combo5[row].listCount(), 15);
        }
        platform::forms::unloadAll();
    }
}

// Only the selected row is editable and coloured; choosing it makes it the program's device but
// leaves the live link's format alone.
TEST(Form1ByHandTable, ChoosingARowColoursAndEnablesOnlyThatRow) {
    Form1& f = byHandWindow(tabletest::kNoninSlot, QStringLiteral("3150"));
    g_Row_Com_Port[6] = 12;
    g_Dev_Rx_Mode[6] = 1;
    f.Row_Baud[6] = 115200;
    f.Row_Parity[6] = QStringLiteral("N");
    f.Row_Data_Bits[6] = 8;
    f.Row_Stop_Bits[6] = 1;
    f.Combo4[6].setText(QStringLiteral("Masimo"));
    g_Rx_Threshold = 10;
    g_Rx_Maker_Kind = 0;
    ASSERT_TRUE(testsupport::click(f.Option2[6]));

    EXPECT_EQ(g_Dev_Slot, 6);
    EXPECT_EQ(g_Com_Port, 12);
    EXPECT_EQ(g_Dev_Maker, "Masimo");
    EXPECT_EQ(g_Dev_Model, "");
    EXPECT_TRUE(f.Option1[1].value());
    EXPECT_EQ(f.Combo6[3].text(), "115200");
    EXPECT_EQ(f.Combo6[2].text(), "N");
    EXPECT_EQ(g_Rx_Threshold, 10);
    EXPECT_EQ(g_Rx_Maker_Kind, 0);
    for (int r = 0; r < 10; ++r) {
        SCOPED_TRACE(r);
        const bool selected = r == 6;
        const std::uint32_t field = selected ? 0xC0E0FF : platform::syscolor::kWindowBackground;
        for (platform::ComboBox* combo : {&f.Combo3[r], &f.Combo4[r], &f.Combo5[r], &f.Combo1[r]}) {
            EXPECT_EQ(combo->enabled(), selected);
            EXPECT_EQ(combo->backColor(), field);
        }
        EXPECT_EQ(f.Text4[r].enabled(), selected);
        EXPECT_EQ(f.Text4[r].backColor(), field);
        EXPECT_EQ(f.Option2[r].backColor(), selected ? 0x80C0FFu : platform::syscolor::kButtonFace);
        EXPECT_EQ(f.Option2[r].value(), selected);
    }

    // The reception form and the communication boxes edit the selected row only.
    f.Option1[0].setValue(true);
    EXPECT_EQ(g_Dev_Rx_Mode[6], 0);
    ASSERT_TRUE(f.Combo6[3].setListIndex(0));
    EXPECT_EQ(f.Row_Baud[6], 4800);
    EXPECT_EQ(f.Row_Baud[3], 9600);
    // A port chosen for the row is the program's port at once.
    ASSERT_TRUE(f.Combo3[6].setListIndex(9));
    EXPECT_EQ(g_Row_Com_Port[6], 9);
    EXPECT_EQ(g_Com_Port, 9);
}

// A field that loses the focus keeps the current colour only in the selected row; a typed key is
// refused with a beep.
TEST(Form1ByHandTable, FocusColoursFollowTheSelectedRowAndTypedKeysAreRefused) {
    Form1& f = byHandWindow(tabletest::kNoninSlot, QStringLiteral("3150"));
    f.Combo4[3].setFocus();
    EXPECT_EQ(f.Combo4[3].backColor(), 0xC0E0FFu);
    platform::BeepRecorder beeps;
    QTest::keyClick(&f.Combo4[3], Qt::Key_A);
    EXPECT_EQ(beeps.count(), 1);
    EXPECT_EQ(f.Combo4[3].text(), "Nonin");
    f.Combo6[1].setFocus();
    EXPECT_EQ(f.Combo4[3].backColor(), 0xC0E0FFu);
    EXPECT_EQ(f.Combo6[1].backColor(), 0xC0E0FFu);
    QTest::keyClick(&f.Combo6[1], Qt::Key_Return);
    EXPECT_TRUE(focused(f.Combo6[2]));
    EXPECT_EQ(f.Combo6[1].backColor(), platform::syscolor::kWindowBackground);
}

// Enter walks the selected row from its button to its memo, taking the port on the way.
TEST(Form1ByHandTable, EnterWalksTheRowFromLeftToRight) {
    Form1& f = byHandWindow(tabletest::kMasimoSlot, QStringLiteral("3150"));
    f.Combo3[3].setText(QStringLiteral("17"));
    f.Option2[3].setFocus();
    QWidget* const walk[] = {&f.Combo3[3], &f.Combo4[3], &f.Combo5[3], &f.Combo1[3], &f.Text4[3]};
    for (QWidget* next : walk) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_TRUE(focused(*next));
    }
    EXPECT_EQ(g_Row_Com_Port[3], 17);
    EXPECT_EQ(g_Com_Port, 17);
}

// Enter on a memo cuts it to the 30 bytes it is stored in and moves to the next row; after the
// last row comes the first.
TEST(Form1ByHandTable, EnterOnAMemoCutsItAndChoosesTheNextRow) {
    struct Case {
        int row;
        QString memo;
        QString kept;
        int next;
    };
    const Case cases[] = {
        {3, QString(16, QChar(0x3042)), QString(15, QChar(0x3042)), 4},
        {9, QString(30, QLatin1Char('m')), QString(30, QLatin1Char('m')), 0},
        {0, QStringLiteral("  予備  "), QStringLiteral("予備"), 1},
    };
    Form1& f = byHandWindow(tabletest::kNoninSlot, QStringLiteral("3150"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        ASSERT_TRUE(testsupport::click(f.Option2[c.row]));
        f.Text4[c.row].setText(c.memo);
        f.Text4[c.row].setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(f.Text4[c.row].text(), c.kept);
        EXPECT_EQ(g_Dev_Slot, c.next);
        EXPECT_TRUE(f.Option2[c.next].value());
        EXPECT_TRUE(focused(f.Combo3[c.next]));
    }
    // Leaving a memo by the mouse cuts it too.
    f.Text4[1].setText(QString(16, QChar(0x3044)));
    f.Text4[1].setFocus();
    f.Combo1[1].setFocus();
    EXPECT_EQ(f.Text4[1].text(), QString(15, QChar(0x3044)));
}

// A row without a model offers no models until a maker is chosen.
TEST(Form1ByHandTable, AnEmptyModelOffersAnEmptyList) {
    Form1& f = byHandWindow(tabletest::kNoninSlot, QString());
    f.Combo5[3].addItem(QStringLiteral("stale"));
    f.Combo5[3].setText(QString());
    f.Combo5[3].setFocus();
    EXPECT_EQ(f.Combo5[3].listCount(), 0);
    EXPECT_EQ(f.Combo5[3].backColor(), 0xC0E0FFu);
}

// The settings button opens only for a Nonin device other than models 1 to 3, and with port 0
// tells which row's port is missing instead of opening.
TEST(Form1ByHandTable, SettingsButtonChecksTheDeviceAndThePort) {
    struct Case {
        const char* maker;
        const char* model;
        bool message;
    };
    const Case cases[] = {{"Nonin", "2", false},
                          {"Masimo", "3150", false},
                          {"Nonin", "3150", true},
                          // The default catalogue's spelling of the maker.
                          {"NONIN", "3150", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.maker + std::string("/") + c.model);
        Form1& f = byHandWindow(tabletest::kNoninSlot, QStringLiteral("3150"));
        ASSERT_TRUE(testsupport::click(f.Option2[0]));
        g_Dev_Maker = QString::fromLatin1(c.maker);
        g_Dev_Model = QString::fromLatin1(c.model);
        g_Com_Port = 0;
        platform::BeepRecorder beeps;
        serialtest::BoxAnswerer boxes;
        ASSERT_TRUE(testsupport::click(*f.Command2));
        if (c.message) {
            ASSERT_EQ(boxes.shown.size(), 1);
            EXPECT_EQ(boxes.shown[0].caption, " Com Port番号");
            EXPECT_EQ(boxes.shown[0].line0,
                      "No_ 1 Com Port番号  0 は 既に使用済み、または存在しない番号です。");
            EXPECT_EQ(
                boxes.shown[0].line1,
                "USBドングルまたはケーブル接続を確認の上、正しいComPort番号を設定して下さい。");
            EXPECT_TRUE(boxes.shown[0].okVisible);
            EXPECT_FALSE(boxes.shown[0].noVisible);
            EXPECT_EQ(beeps.count(), 2);
        } else {
            EXPECT_TRUE(boxes.shown.isEmpty());
        }
        EXPECT_EQ(f.mousePointer(), platform::Form::DefaultPointer);
        platform::forms::unloadAll();
    }

    // A port that cannot be opened: the opening's own message, and nothing opens.
    {
        Form1& f = byHandWindow(tabletest::kNoninSlot, QStringLiteral("3150"));
        serialtest::mapPorts({{40, QStringLiteral("/nonexistent/tty-none")}});
        g_Dev_Maker = QStringLiteral("Nonin");
        g_Dev_Model = QStringLiteral("3150");
        g_Com_Port = 40;
        serialtest::BoxAnswerer boxes;
        ASSERT_TRUE(testsupport::click(*f.Command2));
        EXPECT_NE(g_Port_Error, 0);
        EXPECT_EQ(boxes.shown.size(), 1);
        EXPECT_EQ(f.mousePointer(), platform::Form::DefaultPointer);
        platform::forms::unloadAll();
    }

    // While the window is busy a click is ignored.
    Form1& f = byHandWindow(tabletest::kNoninSlot, QStringLiteral("3150"));
    g_Dev_Maker = QStringLiteral("Nonin");
    g_Dev_Model = QStringLiteral("3150");
    g_Com_Port = 0;
    f.setMousePointer(platform::Form::Hourglass);
    serialtest::BoxAnswerer boxes;
    ASSERT_TRUE(testsupport::click(*f.Command2));
    EXPECT_TRUE(boxes.shown.isEmpty());
}

// The selected device's maker is taken when a row is chosen, not when it is edited.
TEST(Form1ByHandTable, SettingsButtonUsesTheMakerTakenWhenTheRowWasChosen) {
    Form1& f = byHandWindow(tabletest::kMasimoSlot, QStringLiteral("3150"));
    // A press on the chosen row changes nothing: the row is chosen anew by way of another.
    const auto chooseAnew = [&f] {
        ASSERT_TRUE(testsupport::click(f.Option2[4]));
        ASSERT_TRUE(testsupport::click(f.Option2[3]));
    };
    g_Row_Com_Port[3] = 0;
    chooseAnew();
    ASSERT_TRUE(f.Combo4[3].setListIndex(tabletest::kNoninSlot));
    f.Combo5[3].setText(QStringLiteral("3150"));
    serialtest::BoxAnswerer boxes;
    ASSERT_TRUE(testsupport::click(*f.Command2));
    EXPECT_TRUE(boxes.shown.isEmpty());
    chooseAnew();
    ASSERT_TRUE(testsupport::click(*f.Command2));
    EXPECT_EQ(boxes.shown.size(), 1);
}

// The pairing button always shows a fresh pairing window, never one left loaded.
TEST(Form1ByHandTable, PairingButtonShowsAFreshPairingWindow) {
    Form1& f = byHandWindow(tabletest::kNoninSlot, QStringLiteral("3150"));
    g_Com_Port = 0;
    Form20& stale = Forms::Form20();
    const QPointer<Form20> old(&stale);
    bool shownFresh = false;
    // Looks once the pairing window is shown, however long the press takes to show it.
    QTimer shown;
    QObject::connect(&shown, &QTimer::timeout, [&] {
        if (Forms::Form20_Loaded() && Forms::Form20().isModalShown()) {
            shown.stop();
            shownFresh = &Forms::Form20() != old.data();
            Forms::Form20().hide();
        }
    });
    shown.start(10);
    ASSERT_TRUE(testsupport::click(*f.Command8));
    EXPECT_TRUE(shownFresh);
    EXPECT_TRUE(old.isNull() || old->isReleased());
}
