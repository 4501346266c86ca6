#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QTest>
#include <QWidget>

#include "ShownPixels.h"
#include "platform/StraightFill.h"

namespace {

// White all over, then red through fillStraight over its whole rectangle with the painter
// clipped to the left half beforehand.
class HalfRed : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        painter.setClipRect(QRect(0, 0, width() / 2, height()));
        platform::fillStraight(painter, rect(), Qt::red);
    }
};

// On its window, under controls that leave the widget a region of many rectangles to paint, the
// fill keeps to the clip the painter had and to the region: red on the left, white on the right,
// the controls' blue over both.
TEST(StraightFillTest, KeepsToThePaintersClipUnderControlsOverIt) {
    QWidget window;
    window.resize(200, 120);
    auto* widget = new HalfRed(&window);
    widget->setGeometry(window.rect());
    const QRect over[] = {{20, 20, 40, 30}, {90, 40, 60, 50}, {150, 10, 30, 20}};
    for (const QRect& at : over) {
        auto* control = new QWidget(&window);
        control->setGeometry(at);
        control->setAutoFillBackground(true);
        QPalette palette = control->palette();
        palette.setColor(control->backgroundRole(), Qt::blue);
        control->setPalette(palette);
    }
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QImage shown = shownOnScreen(window);
    ASSERT_EQ(shown.size(), window.size());
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            QColor expected = x < 100 ? Qt::red : Qt::white;
            for (const QRect& at : over) {
                if (at.contains(x, y)) {
                    expected = Qt::blue;
                }
            }
            ASSERT_EQ(shown.pixelColor(x, y).rgb(), expected.rgb()) << x << "," << y;
        }
    }
}

}  // namespace
