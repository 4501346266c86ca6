#pragma once

#include "platform/Controls.h"

namespace graphs {

// What the graph and evaluation pages take from the past-test comparison: its list, which the
// result tabs show and hide, the sample interval of the compared test, and the redraw of the
// compared graphs and of the pressed row, which a change of scale runs.
class ComparePanelView {
public:
    virtual ~ComparePanelView() = default;
    ComparePanelView(const ComparePanelView&) = delete;
    ComparePanelView& operator=(const ComparePanelView&) = delete;

    virtual platform::VSFlexGrid* vsFlexGrid1() = 0;
    virtual int Past_Interval_Sec() = 0;
    virtual void vsFlexGrid1_Row_Open() = 0;
    virtual void Compare_6mw_GF2() = 0;

protected:
    ComparePanelView() = default;
};

}  // namespace graphs
