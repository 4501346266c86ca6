#include "graphs/EvaluationPages.h"

#include "mainwindow/Form2.h"

graphs::EvaluationPages::EvaluationPages(Form2& form) : f(form) {}

void graphs::EvaluationPages::makeCommentFrames() {
    for (int page = 1; page <= 5; ++page) {
        Frame8.add(page, new platform::Frame(f.SSTab2->page(page)));
    }
}

void graphs::EvaluationPages::makeEvaluationFrames() {
    Frame45.add(6, new platform::Frame(f.SSTab2->page(1)));
    Frame45.add(8, new platform::Frame(f.SSTab2->page(0)));
}

void graphs::EvaluationPages::makeLapTabs() {
    SSTab5 = new platform::SSTab(f.SSTab2->page(1));
}

void graphs::EvaluationPages::makeLapPageControls() {
    Label36 = new platform::Label(f.SSTab2->page(1));
    Label39 = new platform::Label(f.SSTab2->page(1));
}
