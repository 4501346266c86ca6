#include <QtMath>

#include "common/SettingsGlobals.h"
#include "common/TestDataCheck.h"
#include "mainwindow/Form2.h"
#include "mainwindow/PanelToggleRules.h"
#include "mainwindow/TestDataPage.h"

namespace {

// A fold frame is folded while it is exactly as high as the oxygen-flow frame.
bool folded(const platform::Frame& frame, const platform::Frame& reference) {
    return frame.heightTwips() == reference.heightTwips();
}

void toggleHeight(platform::Frame& frame, const platform::Frame& reference, double openFactor) {
    if (folded(frame, reference)) {
        frame.setHeightTwips(qRound(openFactor * frame.heightTwips()));
        // The opened frame reaches over the frames below it and stands in front of them.
        frame.raise();
    } else {
        frame.setHeightTwips(reference.heightTwips());
    }
}

}  // namespace

void Form2::connectPanelToggles() {
    connect(Command11, &platform::CommandButton::Click, this, &Form2::Command11_Click);
    connect(Command14, &platform::CommandButton::Click, this, &Form2::Command14_Click);
    connect(Command5, &platform::CommandButton::Click, this, &Form2::Command5_Click);
    // The save button (index 1) is wired to the save where the save is built.
    connect(Image1, &platform::Image::Click, this, &Form2::Image1_Click);
    connect(Image1, &platform::Image::MouseMove, this, &Form2::Image1_MouseMove);
}

// Rest start times.
void Form2::Command11_Click() {
    toggleHeight(Frame48[0], Frame19[1], 4.5);
}

// Blood pressure.
void Form2::Command14_Click() {
    toggleHeight(Frame24[5], Frame19[1], 2.8);
}

// The comment opens over the right part of the page and folds back into its row.
void Form2::Command5_Click() {
    platform::Frame& comment = Frame48[2];
    if (folded(comment, Frame19[1])) {
        comment.setTopTwips(Frame46[0].topTwips());
        comment.setHeightTwips(Frame23[3].heightTwips());
        comment.setWidthTwips(Frame23[1].widthTwips());
        comment.setLeftTwips(Frame23[1].leftTwips());
        comment.raise();
        testData().Text3[0].setWidthTwips(qRound(0.96 * comment.widthTwips()));
        Command5->setLeftTwips(qRound(0.93 * comment.widthTwips()));
    } else {
        comment.setTopTwips(Frame19[1].topTwips());
        comment.setHeightTwips(Frame19[1].heightTwips());
        comment.setWidthTwips(Frame48[0].widthTwips());
        comment.setLeftTwips(Frame48[0].leftTwips());
        Command5->setLeftTwips(Command11->leftTwips());
    }
}
