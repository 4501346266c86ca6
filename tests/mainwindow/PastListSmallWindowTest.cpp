#include <gtest/gtest.h>

#include <QTest>

#include "HistoryFolder.h"
#include "WalkHistory.h"
#include "WalkHistoryPress.h"
#include "common/MainWindowGlobals.h"
#include "common/ProgramFolders.h"
#include "common/ScreenModeState.h"
#include "common/ScreenModeWindow.h"
#include "mainwindow/ComparePanel.h"
#include "mainwindow/Form2.h"

// With two earlier tests of the patient the past-test list keeps its small size, and that size
// shows the header and both tests whole above the list's horizontal scroll bar, in both screen
// modes.
TEST(PastListSmallWindow, BothEarlierTestsShowWholeAboveTheScrollBar) {
    for (const int mode : {0, 1}) {
        SCOPED_TRACE(mode);
        Form2& main = testsupport::historyWindow();
        QDir().mkpath(g_Data_Folder);
        for (std::size_t i = 0; i < 3; ++i) {
            testsupport::writeWalkHistoryTest(testsupport::kWalkHistory[i]);
        }
        // The parameter file's screen mode, which sets the list's row heights.
        g_Screen_Mode = mode;
        shell::screen::applyScreenMode(main, *main.vsElasticLight1, QStringLiteral("Form2"), mode);
        main.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
        testsupport::walkHistorySettings(main);
        testsupport::openNewestWalk(main);
        testsupport::compareEarlierWalks(main, 0);

        QTableView& grid = *main.compare().vsFlexGrid1;
        ASSERT_TRUE(grid.isVisible());
        ASSERT_EQ(grid.model()->rowCount(), 3);
        EXPECT_EQ(main.compare().Frame6[0].heightTwips(), main.compare().Frame6[1].heightTwips());
        // The list's frame holds the whole grid, and the grid's rows end above its scroll bar.
        EXPECT_TRUE(main.compare().Frame6[0].rect().contains(grid.geometry()))
            << grid.geometry().bottom();
        const int rowsBottom = grid.rowViewportPosition(2) + grid.QTableView::rowHeight(2);
        EXPECT_LE(rowsBottom, grid.viewport()->height());
    }
    // The next test starts without a shown test to ask about.
    g_Screen_Mode = 0;
    g_Test_File_Loaded = 0;
}
