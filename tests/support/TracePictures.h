/*
 * Renders two drawings through the same offscreen steps and compares the results pixel for pixel,
 * after comparing their display lists and own pictures. The list check shows whether the drawing
 * steps differ, the renderings whether scaling or playback does.
 */
#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPicture>
#include <QSize>
#include <string>

#include "platform/VSDraw.h"

// Two drawings of the same graph compared as lists, at their size on screen, scaled to other
// sizes and recorded as a picture and played back.
namespace test_support {

inline QImage renderedTrace(const platform::VSDraw& d, QSize size, bool recorded = false) {
    QImage image(size, QImage::Format_RGB32);
    // A new QImage holds undefined pixels; without the fill, spots the drawing leaves bare could
    // differ between two equal traces.
    image.fill(Qt::black);
    QPainter painter(&image);
    const QRectF target(QPointF(0, 0), size);
    if (recorded) {
        QPicture picture;
        QPainter recorder(&picture);
        d.renderTo(recorder, target);
        // The recording is complete only once its painter has ended, so this must come before
        // playback.
        recorder.end();
        painter.drawPicture(0, 0, picture);
    } else {
        d.renderTo(painter, target);
    }
    return image;
}

inline void expectSamePictures(const platform::VSDraw& expected, const platform::VSDraw& drawn,
                               const std::string& what) {
    EXPECT_EQ(expected.displayList(), drawn.displayList()) << what;
    EXPECT_TRUE(expected.picture() == drawn.picture()) << what << " at the graph's size";
    for (const QSize size : {QSize(1303, 340), QSize(250, 80), QSize(2404, 628)}) {
        EXPECT_TRUE(renderedTrace(expected, size) == renderedTrace(drawn, size))
            << what << " at " << size.width() << " x " << size.height();
    }
    EXPECT_TRUE(renderedTrace(expected, QSize(1800, 470), true) ==
                renderedTrace(drawn, QSize(1800, 470), true))
        << what << " in a recorded picture";
}

}  // namespace test_support
