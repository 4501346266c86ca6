/*
 * Writes a small made-up oximeter registry to the program folder, opens the selection window from
 * the launcher's menu and saves the screen with the wanted tab in front. The registry file is
 * written before the window is first asked for, so the window finds these rows and not older ones.
 */
#include "Form1Shot.h"

#include <QSignalBlocker>
#include <QString>

#include "ProgramStart.h"

#include "common/ProgramFolders.h"
#include "device/Form1.h"
#include "shell/Form11.h"
#include "store/DeviceRecord.h"

namespace {

constexpr int kRegistryMenuItem = 5;

// Two makers in the catalogue, two by-hand rows and one automatic row, by-hand row 1 chosen.
void registerOximeters() {
    Device_Record = {};
    const char* const makers[] = {"Nonin", "Ubix"};
    // Fills all 15 maker names: the first two from the table, the others with "***".
    for (int m = 0; m < 15; ++m) {
        Device_Record.Maker_Names[m] =
            store::deviceFixed(m < 2 ? QString::fromLatin1(makers[m]) : QStringLiteral("***"),
                               store::kDeviceNameBytes);
    }
    // Maker m, model k is stored as element [k][m].
    Device_Record.Model_Names[0][0] = store::deviceFixed(QStringLiteral("3150"), 20);
    Device_Record.Model_Names[1][0] = store::deviceFixed(QStringLiteral("LUKLA2800mac"), 20);
    Device_Record.Model_Names[0][1] = store::deviceFixed(QStringLiteral("UB-200"), 20);
    const struct {
        int row;
        const char* maker;
        const char* model;
        int port;
        const char* memo;
    } rows[] = {{0, "Nonin", "3150", 3, "外来 1"}, {1, "Ubix", "UB-200", 4, "病棟 2"}};
    // The row number is also stored as the maker index, which holds only while the rows follow the
    // order of the makers above: row 0 is Nonin, row 1 is Ubix.
    for (const auto& r : rows) {
        Device_Record.Maker[r.row] = store::deviceFixed(QString::fromLatin1(r.maker), 20);
        Device_Record.Model[r.row] = store::deviceFixed(QString::fromLatin1(r.model), 20);
        // The memo holds Japanese text, so it is read as UTF-8; the Latin-1 conversion used for
        // maker and model would garble it.
        Device_Record.Memo[r.row] = store::deviceFixed(QString::fromUtf8(r.memo), 30);
        Device_Record.Device_Com_Port[r.row] = qint16(r.port);
        Device_Record.Data_Bits[r.row] = 8;
        Device_Record.Stop_Bits[r.row] = 1;
        Device_Record.Baud[r.row] = 9600;
        Device_Record.Parity[r.row] = "N";
        Device_Record.Interval_Sec[r.row] = 2;
        Device_Record.Maker_Index[r.row] = qint16(r.row);
    }
    Device_Record.Maker_Auto[0] = store::deviceFixed(QStringLiteral("Nonin"), 20);
    Device_Record.Model_Auto[0] = store::deviceFixed(QStringLiteral("3150"), 20);
    Device_Record.Clock_Ref_Date.fill(store::deviceFixed(QStringLiteral("2026/04/20"), 10));
    Device_Record.Clock_Offset_Sign.fill("\x81\x7D");
    // Chooses the second by-hand row, counted from 0. Com_Port below repeats that row's port, 4,
    // so a change to one needs the other.
    Device_Record.Slot = 1;
    Device_Record.Com_Port = 4;
    Device_Record.Com_Port_By_Hand = 1;
    Device_Record.Clock_Valid_Days = 30;
    store::writeDeviceRecord(g_Program_Folder + QStringLiteral("Pulse_Model.FIL"));
}

}  // namespace

bool shootRegistryWindow(const QString& pngPath, int screenMode, int tab) {
    windowshot::startProgram(screenMode);
    registerOximeters();
    Form1& window = Forms::Form1();
    bool saved = false;
    windowshot::whenShown(window, [&] {
        // The tab rule never keeps the first tab; the picture shows it all the same.
        const QSignalBlocker blocker(window.SSTab1);
        // The blocker lives until the callback ends, so the tab's signals stay held while the
        // picture is taken as well.
        window.SSTab1->setTab(tab);
        saved = windowshot::saveScreen(pngPath);
    });
    Forms::Form11().SSPanel1_Click(kRegistryMenuItem);
    return saved;
}
