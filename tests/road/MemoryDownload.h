#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QString>

#include "ByHandOximeter.h"
#include "MemoryDevice.h"
#include "RoadDriver.h"
#include "ScreenPress.h"
#include "device/Form12.h"

namespace road {

// The clinic's oximeter in the registry, chosen by hand on COM3.
inline void chooseOximeter(const QString& maker, const QString& model) {
    ASSERT_TRUE(testsupport::writeByHandOximeter(QDir::currentPath() + u'/', maker, model));
}

// The download window's road once a menu has asked for it: its showing, the press of
// "ダウンロード", and once the memory is listed a double click on row `row`, which must read
// `listed`.
inline void downloadAndOpen(Driver& road, const oxisim::MemoryDevice& device, int row,
                            const QString& listed) {
    road.then(
        "download window", [] { return Forms::Form12_Loaded() && Forms::Form12().isModalShown(); },
        [] {});
    road.pause(1000);
    road.then("press download", [] { press(*Forms::Form12().SSCommand10); });
    road.then(
        "memory listed",
        [&device, row] {
            return device.dumpSent() &&
                   Forms::Form12().SSCommand10->caption() == QStringLiteral("ダウンロード") &&
                   Forms::Form12().List1->listCount() > row;
        },
        [row, listed] {
            platform::ListBox& list = *Forms::Form12().List1;
            EXPECT_EQ(list.list(row), listed);
            EXPECT_TRUE(testsupport::doubleClickAt(*list.viewport(),
                                                   list.visualItemRect(list.item(row)).center()));
        });
}

}  // namespace road
