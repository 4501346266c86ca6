#pragma once

#include <QApplication>
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "../longrec/Form22Screen.h"
#include "../longrec/Form22ListSupport.h"
#include "DayRoads.h"
#include "GridPress.h"
#include "MemoryDevice.h"
#include "RoadDriver.h"
#include "ScreenPress.h"
#include "device/Form12.h"
#include "longrec/DataPage.h"
#include "longrec/Form22.h"
#include "longrec/ListPage.h"
#include "longrec/OverviewPage.h"

// The clinic's roads through the long-recording window: a stored test opened from its list, and
// a recording downloaded there and saved under the patient typed there.
namespace road {

constexpr int kLongRecListPage = 3;
constexpr int kLongRecTestDataPage = 2;
constexpr int kLongRecListDownload = 13;
constexpr int kLongRecSave = 1;
constexpr int kLongRecHours = 2;
constexpr int kLongRecCursorOn = 1;

// A double click on row `row` of the long-recording window's list, at the name, the pointer come
// onto the list first: a window shown over the launcher gets no pointer move of its own on the
// test screen.
inline void openLongRecRow(Driver& road, std::function<int()> rowOf) {
    road.then("open the list's row", [rowOf] {
        platform::VSFlexGrid& grid = *Forms::Form22().listPage().vsFlexGrid2;
        const int row = rowOf();
        ASSERT_GT(row, 0);
        const QPoint at = testsupport::gridCellCentre(grid, row, 2);
        testsupport::f22ListInView(*grid.viewport(), at);
        EXPECT_TRUE(pointAt(*grid.viewport(), at + QPoint(1, 0)));
        EXPECT_TRUE(testsupport::doubleClickAt(*grid.viewport(), at));
    });
    road.pause(2000);
}

inline void openLongRecRow(Driver& road, int row) {
    openLongRecRow(road, [row] { return row; });
}

// The list's row of the stored test `base`, 0 without one.
inline int longRecRowOf(const QString& base) {
    const std::vector<QString>& names = Forms::Form22().listPage().History_Base_Names;
    const auto at = std::find(names.begin(), names.end(), base);
    return at == names.end() ? 0 : int(at - names.begin()) + 1;
}

// On the overview: the cursor's "→" pressed, its lines and read-out shown.
inline void stepLongRecCursor(Driver& road) {
    road.then("→", [] { pressInView(Forms::Form22().overviewPage().SSPanel9[kLongRecCursorOn]); });
    road.pause(500);
}

// On the graph page: "その他項目" and its "グラフ(1時間レンジ)", the hourly strips drawn.
inline void showHourlyStrips(Driver& road) {
    road.then("その他項目", [] { pressInView(Forms::Form22().SSPanel2[kLongRecMenu]); });
    road.pause(500);
    road.then("グラフ(1時間レンジ)", [] { pressInView(Forms::Form22().SSPanel3[kLongRecHours]); });
    road.pause(1000);
}

// The hourly strips closed by the menu's toggle, which reads "閉じる" over them.
inline void closeHourlyStrips(Driver& road) {
    road.then("閉じる", [] { pressInView(Forms::Form22().SSPanel2[kLongRecMenu]); });
    road.pause(500);
}

// On the long-recording window's list page: its menu's "ダウンロード", the memory downloaded and
// its first recording opened, the download window closed, and on the test-data page the
// patient's ID and name typed and "保 存" pressed.
inline void downloadIntoLongRecording(Driver& road,
                                      const std::unique_ptr<oxisim::MemoryDevice>& device,
                                      const Patient& patient) {
    road.then("list page", [] { pressInView(Forms::Form22().SSPanel10[kLongRecListPage]); });
    road.pause(500);
    road.then("その他項目", [] { pressInView(Forms::Form22().SSPanel2[kLongRecMenu]); });
    road.pause(500);
    road.then("ダウンロード", [] { pressInView(Forms::Form22().SSPanel2[kLongRecListDownload]); });
    downloadMemory(road, device, 1, [] { openListedRecording(0); });
    closeDownloadWindow(road);
    road.then("検査データ", [] { pressInView(Forms::Form22().SSPanel10[kLongRecTestDataPage]); });
    road.pause(500);
    road.then("patient typed", [patient] {
        Form22& f = Forms::Form22();
        // Closing the download window gives the keyboard back to the window under it, as the
        // window system does; the test platform leaves no window active.
        QApplication::setActiveWindow(&f);
        EXPECT_TRUE(testsupport::typeInView(f.dataPage().Text2[0], patient.id));
        testsupport::dragIntoView(f.dataPage().Text2[1]);
        testsupport::typeByInputMethod(f.dataPage().Text2[1], patient.name);
    });
    road.pause(300);
    road.then("保 存", [] { pressInView(Forms::Form22().dataPage().Command4[kLongRecSave]); });
    road.pause(1000);
}

}  // namespace road
