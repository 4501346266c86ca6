/*
 * Maps a requested page number, and for page 10 its sub-page, to the view that Timer4_Timer of the
 * help window then calls.
 */
#include "help/HelpDispatch.h"

namespace help {

namespace {
constexpr int kDispatchF10FirstPart = 7;
constexpr int kDispatchF10LastSubPage = 15;
}  // namespace

HelpDispatch dispatchOf(int page, int subPage) {
    switch (page) {
        case 1:
            return {true, HelpView::F01};
        case 2:
            return {true, HelpView::F02};
        case 5:
            return {true, HelpView::F05};
        case 6:
            // The third value makes the caller set the sub-page to 0, whatever was requested.
            return {true, HelpView::F06, 0};
        case 9:
            return {true, HelpView::F09};
        case 10:
            // Sub-pages 0 to 7 go to the first view and 8 to 15 to the second. Anything else, such
            // as 16 or -1, is still a known page: the heading changes but no lines are written.
            if (subPage >= 0 && subPage <= kDispatchF10FirstPart) {
                return {true, HelpView::F10_1};
            }
            if (subPage > kDispatchF10FirstPart && subPage <= kDispatchF10LastSubPage) {
                return {true, HelpView::F10_2};
            }
            return {true, HelpView::None};
        case 11:
            return {true, HelpView::F11};
        case 12:
            return {true, HelpView::F12};
        case 13:
            return {true, HelpView::F13};
        case 14:
            return {true, HelpView::F14};
        case 15:
            return {true, HelpView::F15};
        case 17:
            return {true, HelpView::F17};
        case 100:
            return {true, HelpView::FCSV};
        default:
            // known stays false, so the caller leaves even the heading as it is.
            return {};
    }
}

}  // namespace help
