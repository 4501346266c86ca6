#include <cmath>

#include "longrec/DataPage.h"

using longrec::DataPage;

namespace {

constexpr double kForm22RestsOpen = 4.5;
constexpr double kForm22PressuresOpen = 2.8;

int form22Scaled(int twips, double factor) {
    return static_cast<int>(std::lround(twips * factor));
}

}  // namespace

// The comment frame has two places: folded beside the oxygen frame, or opened over the
// walking-distance column's height and the width of the right columns. Folding leaves the
// comment box as wide as it was; the folded frame keeps it hidden.
void DataPage::Command5_Click() {
    platform::Frame& frame = Frame48[2];
    if (frame.heightTwips() != Frame19[1].heightTwips()) {
        frame.setGeometryTwips(Frame48[0].leftTwips(), Frame19[1].topTwips(),
                               Frame48[0].widthTwips(), Frame19[1].heightTwips());
        Command5->setLeftTwips(Command11->leftTwips());
    } else {
        frame.setGeometryTwips(Frame23[1].leftTwips(), Frame46[0].topTwips(),
                               Frame23[1].widthTwips(), Frame23[3].heightTwips());
        frame.raise();
        Text3[0].setWidthTwips(form22Scaled(frame.widthTwips(), 0.96));
        Command5->setLeftTwips(form22Scaled(frame.widthTwips(), 0.93));
    }
    Fold_Contents_Show(frame);
}

void DataPage::Command11_Click() {
    Fold_Frame_Toggle(Frame48[0], kForm22RestsOpen);
}

void DataPage::Command14_Click() {
    Fold_Frame_Toggle(Frame24[5], kForm22PressuresOpen);
}

// A frame as high as the oxygen frame is folded and opens by its factor; an opened one folds
// back to the oxygen frame's height, whatever scaling happened in between.
void DataPage::Fold_Frame_Toggle(platform::Frame& frame, double factor) {
    const int folded = Frame19[1].heightTwips();
    if (frame.heightTwips() == folded) {
        frame.setHeightTwips(form22Scaled(folded, factor));
        frame.raise();
    } else {
        frame.setHeightTwips(folded);
    }
    Fold_Contents_Show(frame);
}

// A folded frame shows its caption and button only: what lies below its folded height waits
// hidden until the frame opens, so no box is left where it cannot be seen or pressed.
void DataPage::Fold_Contents_Show(platform::Frame& frame) {
    const int folded = Frame19[1].height();
    const bool open = frame.height() != folded;
    for (QWidget* child : frame.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->y() >= folded) {
            child->setVisible(open);
        }
    }
}

// The Enter chain into the folded blood-pressure frame opens it first, so the box that takes
// the keys shows.
void DataPage::Fold_Focus(QWidget& box) {
    if (box.parentWidget() == &Frame24[5] && box.isHidden()) {
        Command14_Click();
    }
    box.setFocus();
}
