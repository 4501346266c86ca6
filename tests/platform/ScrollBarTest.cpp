/*
 * Compares platform::ScrollBar pixel by pixel with a plain QScrollBar. Two windows of the same
 * size hold one bar each, both bars go through the same list of states, and after each step the
 * windows are grabbed where the bars lie. It runs once for a vertical and once for a horizontal
 * pair.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPalette>
#include <QPixmap>
#include <QScrollBar>
#include <QWidget>
#include <functional>

#include "platform/ScrollBar.h"

namespace {

// What the window shows where the bar is.
QImage barShownAt(QWidget& window, const QWidget& bar) {
    // The geometry is in the parent's coordinates, so the bar must be a direct child of the
    // window. One fixed format keeps the comparison to pixel values.
    return window.grab(bar.geometry()).toImage().convertToFormat(QImage::Format_RGB32);
}

struct BarState {
    const char* name;
    std::function<void(QScrollBar&)> apply;
};

// The bars of the two windows are given the same state; the kept bar shows what Qt's own bar
// shows, at its first paint, copied, and after each change of what it shows.
TEST(ScrollBarTest, ShowsThePixelsOfQtsOwnBarAsItChanges) {
    // The states add up, since the bars are not reset between them: the shorter range pulls the
    // value from 1000 down to 50, and the bars stay disabled for the last two states. A new entry
    // therefore starts from whatever the entries above it left.
    const BarState states[] = {
        {"at the top", [](QScrollBar& b) { b.setValue(0); }},
        {"in the middle", [](QScrollBar& b) { b.setValue(500); }},
        {"at the end", [](QScrollBar& b) { b.setValue(1000); }},
        {"a longer page", [](QScrollBar& b) { b.setPageStep(600); }},
        {"a shorter range", [](QScrollBar& b) { b.setRange(0, 50); }},
        {"disabled", [](QScrollBar& b) { b.setEnabled(false); }},
        {"longer",
         [](QScrollBar& b) {
             // Grows the bar by 120 pixels along its own direction and leaves its thickness at 16.
             const bool vertical = b.orientation() == Qt::Vertical;
             b.resize(b.size() + QSize(vertical ? 0 : 120, vertical ? 120 : 0));
         }},
        {"another ground",
         [](QScrollBar& b) {
             QPalette p = b.palette();
             p.setColor(QPalette::Button, QColor(200, 220, 255));
             b.setPalette(p);
         }},
    };
    for (const Qt::Orientation orientation : {Qt::Vertical, Qt::Horizontal}) {
        QWidget keptWindow;
        QWidget plainWindow;
        auto* kept = new platform::ScrollBar(orientation, &keptWindow);
        auto* plain = new QScrollBar(orientation, &plainWindow);
        for (QWidget* window : {&keptWindow, &plainWindow}) {
            window->resize(500, 500);
            window->show();
        }
        for (QScrollBar* bar : {static_cast<QScrollBar*>(kept), plain}) {
            bar->setGeometry(10, 10, orientation == Qt::Vertical ? 16 : 300,
                             orientation == Qt::Vertical ? 300 : 16);
            bar->setRange(0, 1000);
            bar->setPageStep(200);
        }
        const char* way = orientation == Qt::Vertical ? "vertical" : "horizontal";
        for (const BarState& state : states) {
            state.apply(*kept);
            state.apply(*plain);
            const QImage expected = barShownAt(plainWindow, *plain);
            EXPECT_TRUE(barShownAt(keptWindow, *kept) == expected) << way << ", " << state.name;
            // Nothing changed since the grab above, so this one covers a repaint of an unchanged
            // bar.
            EXPECT_TRUE(barShownAt(keptWindow, *kept) == expected)
                << way << ", " << state.name << ", painted again";
        }
    }
}

}  // namespace
