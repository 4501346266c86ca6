#pragma once

#include "graphs/ComparePanelView.h"

class Form2;

namespace mainwindow {

// The main window's past-test comparison as the graph and evaluation pages see it.
class Form2ComparePanelView final : public graphs::ComparePanelView {
public:
    explicit Form2ComparePanelView(Form2& form);

    platform::VSFlexGrid* vsFlexGrid1() override;
    int Past_Interval_Sec() override;
    void vsFlexGrid1_Row_Open() override;
    void Compare_6mw_GF2() override;

private:
    Form2& f;
};

}  // namespace mainwindow
