#pragma once

#include <QString>
#include <array>
#include <optional>
#include <vector>

// Which main tabs and result pages the main window offers for what it shows, by a four-digit
// item code.
namespace mainwindow {

// One result page given a caption; a caption of blanks only hides the page.
struct ResultPageCaption {
    int page;
    QString caption;
};

struct ResultTabItems {
    // SSPanel10(0..3): データ評価, 歩行テストグラフ, 検査データ, 検査履歴リスト.
    std::array<bool, 4> mainTabs{};
    // The pages in the order they are made current and captioned; the last stays current.
    // Empty: the result pages are left as they are.
    std::vector<ResultPageCaption> pages;
};

// The pattern of one of the six known codes; none for any other code, which changes nothing.
std::optional<ResultTabItems> resultTabItems(const QString& code);

}  // namespace mainwindow
