/*
 * Describes the drop-down menu as one fixed table and answers questions about it by item index,
 * action or page. The caption tests at the end judge the live test's state from the text on its
 * start button, so they depend on that wording.
 */
#include "common/MenuItems.h"

#include <array>

#include "common/TestDataCheck.h"

namespace mainwindow {

namespace {

using A = MenuAction;

// The position in this table is the item's index. kMenuOpenClose, kMenuLiveMainMenu and the
// numbers in refusedWhilePicking point into it, so a moved row must be followed there.
const std::array<MenuItem, kMenuItemCount> kItems = {{
    {4, "メインメニュー", A::MainMenu, false},
    {4, "パラメータ設定", A::Parameters, false},
    {0, "その他項目", A::OpenClose, true},
    {4, "ダウンロード", A::Download, true},
    {4, "報告書", A::Report, true},
    {4, "*****", A::Blank, true},
    {4, "患者情報変更", A::PatientChange, true},
    {5, "ダウンロード", A::Download, true},
    {5, "パラメータ設定", A::Parameters, false},
    {5, "報告書", A::Report, true},
    {5, "メインメニュー", A::MainMenu, false},
    {5, "*****", A::Blank, false},
    {5, "患者情報変更", A::PatientChange, true},
    {6, "ダウンロード", A::Download, true},
    {6, "パラメータ設定", A::Parameters, false},
    {6, "報告書", A::Report, false},
    {6, "メインメニュー", A::MainMenu, false},
    {6, "*****", A::Blank, false},
    {6, "患者情報変更", A::PatientChange, true},
}};

bool oneOf(const QString& caption, std::initializer_list<const char*> states) {
    const QString state = trimBlanks(caption);
    for (const char* s : states) {
        if (state == QString::fromUtf8(s)) {
            return true;
        }
    }
    return false;
}

}  // namespace

const MenuItem& menuItem(int index) {
    // at() throws std::out_of_range for an index outside 0 to 18; a negative one becomes a huge
    // unsigned value and throws too.
    return kItems.at(static_cast<std::size_t>(index));
}

int menuRow(MenuAction action) {
    switch (action) {
        case MenuAction::Download:
            return 0;
        case MenuAction::Parameters:
            return 1;
        case MenuAction::Report:
            return 2;
        case MenuAction::MainMenu:
            return 3;
        case MenuAction::Blank:
            return 4;
        default:
            return 5;
    }
}

int menuFrameOfPage(int page) {
    // Page 0 has frame 4, page 1 frame 5 and page 2 frame 6, the frames named in kItems.
    return 4 + page;
}

bool refusedWhilePicking(int index) {
    // By the table these are パラメータ設定, the open/close item and 報告書 of the first page.
    return index == 1 || index == 2 || index == 4;
}

bool liveTestBusy(const QString& startButtonCaption) {
    return oneOf(startButtonCaption, {"接続中", "測定開始", "測定中", "歩行開始", "終 了"});
}

bool liveTestMonitored(const QString& startButtonCaption) {
    // Narrower than liveTestBusy: 歩行開始 and 終 了 count as busy but not as monitored.
    return oneOf(startButtonCaption, {"測定中", "測定開始", "接続中"});
}

}  // namespace mainwindow
