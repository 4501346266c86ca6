#pragma once

#include <QString>
#include <cstdint>

// The drop-down menu of the main window: its nineteen items, which menu frame holds each, what
// each does, and the live-test states that change what the menu may do.
namespace mainwindow {

constexpr int kMenuItemCount = 19;
// The fore colour of a chosen item.
constexpr std::uint32_t kMenuChosen = 8421631;
// The item on the window itself that opens and closes the current page's menu frame.
constexpr int kMenuOpenClose = 2;
// The item that returns to the launcher from the walk-test page, stopping a live test first.
constexpr int kMenuLiveMainMenu = 10;

enum class MenuAction { MainMenu, Parameters, OpenClose, Download, Report, Blank, PatientChange };

struct MenuItem {
    // Index of the Frame9 element that holds the item; 0 for the item on the window.
    int frame;
    const char* caption;
    MenuAction action;
    // Whether a click closes the open measurement list of the graph page.
    bool closesList;
};

// The item of an index 0..18.
const MenuItem& menuItem(int index);
// The row of an item's action in its menu frame, the same order on every page and in both
// windows.
int menuRow(MenuAction action);
// The menu frame (Frame9 index) of a page of the main tab control.
int menuFrameOfPage(int page);
// Items refused while the walk start is being picked on the graph; the same items of the
// other pages are not.
bool refusedWhilePicking(int index);
// A live test that the walk-test page's "メインメニュー" asks about before stopping it.
bool liveTestBusy(const QString& startButtonCaption);
// A live test whose monitoring panel the open/close item shows.
bool liveTestMonitored(const QString& startButtonCaption);

}  // namespace mainwindow
