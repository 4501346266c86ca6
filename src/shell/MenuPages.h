#pragma once

#include <QString>
#include <array>

// The launcher's menu pages: which caption each of the sixteen page buttons carries on pages 1
// to 4, and which of them can be pressed.
namespace shell::menu {

constexpr int kButtons = 16;
// Index of the "戻 る" and "次ページ" buttons.
constexpr int kBack = 14;
constexpr int kNext = 15;

struct PageButtons {
    std::array<QString, kButtons> captions;
    std::array<bool, kButtons> enabled{};
};

// The page number the page label holds ("1" to "4"); 0 when it holds no number.
int pageNumber(const QString& label);

// The caption of a button on pages 1 to 4; empty for a blank button or another page.
QString caption(int page, int item);

// The buttons of a page. Pages 1 to 4 take their captions from the table; any other page keeps
// the captions it is given. Page 2's graph items need a walk-test graph of ten samples or more.
PageButtons buildPage(int page, const std::array<QString, kButtons>& current, int windowSamples,
                      int walkGraphMade);

}  // namespace shell::menu
