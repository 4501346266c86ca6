#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDateTime>
#include <QTest>

#include "SerialTestSupport.h"
#include "TestFolder.h"
#include "common/ProgramFolders.h"
#include "device/CatalogueRules.h"
#include "device/Form1.h"
#include "platform/Colors.h"
#include "store/DeviceRecord.h"

namespace tabletest {

// Catalogue slots of the makers the tables' rules know, and slot 2's first model.
constexpr int kUbixSlot = 0;
constexpr int kNoninSlot = 1;
constexpr int kLuklaSlot = 2;
constexpr int kMasimoSlot = 3;

// Form1 with both tables placed on shown tab pages and their maker lists filled from a stored
// catalogue, as the registry reading leaves them; every row's maker and model empty.
inline Form1& tablesWindow(int tab) {
    testsupport::useVirtualClock(QDateTime(QDate(2016, 5, 31), QTime(12, 0, 0)));
    g_Program_Folder = testsupport::programFolder() + QStringLiteral("/");
    serialtest::mainWindow();
    Form1& f = Forms::Form1();
    if (f.SSTab1->tabs() < 3) {
        f.SSTab1->setTabs(3);
    }
    f.tablesSetUp();
    Device_Record = DeviceRegistryRecord{};
    const char* makers[] = {"Ubix", " Nonin ", "Lukla", "Masimo"};
    for (int k = 0; k < 15; ++k) {
        Device_Record.Maker_Names[k] =
            store::deviceFixed(k < 4 ? makers[k] : "***", store::kDeviceNameBytes);
        for (int m = 0; m < 15; ++m) {
            const QString model = QStringLiteral("M%1-%2").arg(k).arg(m);
            device::catalogueModel(Device_Record, k, m) =
                store::deviceFixed(model, store::kDeviceNameBytes);
        }
    }
    device::catalogueModel(Device_Record, kLuklaSlot, 1) =
        store::deviceFixed("LUKLA2800mac", store::kDeviceNameBytes);
    // The window reads the registry again whenever it becomes active: the catalogue is stored.
    EXPECT_TRUE(store::writeDeviceRecord(g_Program_Folder + QStringLiteral("Pulse_Model.FIL")));
    for (int r = 0; r < 10; ++r) {
        for (platform::ComboBox* makerCombo : {&f.Combo4[r], &f.Combo14[r]}) {
            makerCombo->clear();
            for (int k = 0; k < 15; ++k) {
                makerCombo->addItem(store::deviceText(Device_Record.Maker_Names[k]));
            }
        }
        for (platform::ComboBox* combo : {&f.Combo5[r], &f.Combo15[r]}) {
            combo->clear();
        }
        f.Text4[r].setText(QString());
        f.Text14[r].setText(QString());
    }
    f.SSTab1->setTab(tab);
    f.show();
    f.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&f));
    return f;
}

inline bool focused(const QWidget& w) {
    return w.hasFocus() || w.isAncestorOf(QApplication::focusWidget());
}

}  // namespace tabletest
