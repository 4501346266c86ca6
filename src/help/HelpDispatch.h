#pragma once

namespace help {

// The page methods of the help window, as the dispatch and the index name them.
enum class HelpView {
    None,
    F01,
    F02,
    F03,
    F05,
    F06,
    F09,
    F10_1,
    F10_2,
    F11,
    F12,
    F13,
    F14,
    F15,
    F17,
    FCSV,
    Main,
    Warning
};

// What the dispatch does for a requested page: whether the number is one it knows (then the
// heading is shown first), the page method it calls, and the sub-page it sets before (-1: none).
struct HelpDispatch {
    bool known = false;
    HelpView view = HelpView::None;
    int setsSubPage = -1;
};

HelpDispatch dispatchOf(int page, int subPage);

}  // namespace help
