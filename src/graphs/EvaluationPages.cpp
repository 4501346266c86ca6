/*
 * Creates the tab control of the evaluation pages and the captions, frames and inner tabs that sit
 * on it. The making calls are separate so that the owner can interleave them with other controls,
 * but makePageTabs has to run before those that ask SSTab2 for a page, and before connectPageTabs.
 */
#include "graphs/EvaluationPages.h"

#include "graphs/EvaluationFrame.h"

graphs::EvaluationPages::EvaluationPages(EvaluationFrame& frame) : f(frame) {}

void graphs::EvaluationPages::makePageTabs() {
    SSTab2 = new platform::SSTab(f.SSTab1()->page(0));
    SSTab2->setTabs(7);
}

void graphs::EvaluationPages::connectPageTabs() {
    connect(SSTab2, &platform::SSTab::Click, this, &EvaluationPages::SSTab2_Click);
}

// Made on the window before the pages are built, so that the parameter loader can set them.
void graphs::EvaluationPages::makeStandardDistanceCaptions() {
    // Parented to the window, not to a tab page, so this does not need SSTab2 to exist yet.
    Label18 = platform::makeControls<platform::Label>(&f.window(), {17, 26});
}

void graphs::EvaluationPages::makeLapLengthCaptions() {
    Label76 = platform::makeControls<platform::Label>(&f.window(), 0, 29);
}

void graphs::EvaluationPages::addOpenRestoreCaptions() {
    for (int index : {56, 57}) {
        // An index already present is kept, so a caption made earlier is neither replaced nor
        // duplicated.
        if (!Label18.contains(index)) {
            Label18.add(index, new platform::Label(SSTab2->page(0)));
        }
    }
}

void graphs::EvaluationPages::makeCommentFrames() {
    // Page number and array index are the same here; page 0 gets no comment frame.
    for (int page = 1; page <= 5; ++page) {
        Frame8.add(page, new platform::Frame(SSTab2->page(page)));
    }
}

void graphs::EvaluationPages::makeEvaluationFrames() {
    Frame45.add(6, new platform::Frame(SSTab2->page(1)));
    Frame45.add(8, new platform::Frame(SSTab2->page(0)));
}

void graphs::EvaluationPages::makeLapTabs() {
    SSTab5 = new platform::SSTab(SSTab2->page(1));
}

void graphs::EvaluationPages::makeLapPageControls() {
    Label36 = new platform::Label(SSTab2->page(1));
    Label39 = new platform::Label(SSTab2->page(1));
}
