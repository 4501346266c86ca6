#include "mainwindow/Form2ComparePanelView.h"

#include "mainwindow/ComparePanel.h"
#include "mainwindow/Form2.h"

namespace mainwindow {

Form2ComparePanelView::Form2ComparePanelView(Form2& form) : f(form) {}

platform::VSFlexGrid* Form2ComparePanelView::vsFlexGrid1() {
    return f.compare().vsFlexGrid1;
}

int Form2ComparePanelView::Past_Interval_Sec() {
    return f.compare().Past_Interval_Sec;
}

void Form2ComparePanelView::vsFlexGrid1_Row_Open() {
    f.compare().vsFlexGrid1_Row_Open();
}

void Form2ComparePanelView::Compare_6mw_GF2() {
    f.compare().Compare_6mw_GF2();
}

}  // namespace mainwindow
