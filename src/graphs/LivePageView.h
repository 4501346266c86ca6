#pragma once

#include "platform/Controls.h"

namespace graphs {

// What the graph page takes from the live page: its start button, which the graph page's buttons
// lock with their own, and the live graph's redraw and rest range, which a change of scale runs
// while a test is live.
class LivePageView {
public:
    virtual ~LivePageView() = default;
    LivePageView(const LivePageView&) = delete;
    LivePageView& operator=(const LivePageView&) = delete;

    virtual platform::SSCommand* SSCommand2() = 0;
    virtual void Blu_Make_Graph() = 0;
    virtual void Range_Rest() = 0;

protected:
    LivePageView() = default;
};

}  // namespace graphs
