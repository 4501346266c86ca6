#include "mainwindow/Form2LivePageView.h"

#include "live/LivePanel.h"
#include "mainwindow/Form2.h"

namespace mainwindow {

Form2LivePageView::Form2LivePageView(Form2& form) : f(form) {}

platform::SSCommand* Form2LivePageView::SSCommand2() {
    return f.live().SSCommand2;
}

void Form2LivePageView::Blu_Make_Graph() {
    f.live().Blu_Make_Graph();
}

void Form2LivePageView::Range_Rest() {
    f.live().Range_Rest();
}

}  // namespace mainwindow
