#pragma once

#include "graphs/LivePageView.h"

class Form2;

namespace mainwindow {

// The main window's live page as the graph page sees it.
class Form2LivePageView final : public graphs::LivePageView {
public:
    explicit Form2LivePageView(Form2& form);

    platform::SSCommand* SSCommand2() override;
    void Blu_Make_Graph() override;
    void Range_Rest() override;

private:
    Form2& f;
};

}  // namespace mainwindow
