#include "platform/VSDraw.h"

#include <gtest/gtest.h>

#include <QtWidgets/qdrawutil.h>
#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QTest>
#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <tuple>
#include <vector>

#include "ShownPixels.h"

using platform::rgb;
using platform::VSDraw;

namespace {

constexpr QRgb kDrawRed = 0xFFFF0000;
constexpr QRgb kDrawBlue = 0xFF0000FF;
constexpr QRgb kYellow = 0xFFFFFF00;

int countDrawnPixels(const QImage& image, QRgb colour, QRect within = {}) {
    if (within.isNull()) {
        within = image.rect();
    }
    int n = 0;
    for (int y = within.top(); y <= within.bottom(); ++y) {
        for (int x = within.left(); x <= within.right(); ++x) {
            n += image.pixel(x, y) == colour;
        }
    }
    return n;
}

// A 200 x 100 drawing inside a 3-D border: a red line down the middle and a blue box at
// pixels 10..30, on yellow.
void drawSample(VSDraw& surface) {
    surface.resize(204, 104);
    surface.setBorderStyle(VSDraw::FixedSingle);
    surface.setAppearance(VSDraw::ThreeD);
    surface.setBackColor(rgb(255, 255, 0));
    surface.setAction(1);
    surface.setScaleWidth(720);
    surface.setScaleHeight(200);
    surface.setPenColor(rgb(255, 0, 0));
    surface.drawLine(360, 0, 360, 200);
    surface.setPenColor(rgb(0, 0, 255));
    surface.setBrushColor(rgb(0, 0, 255));
    surface.setBrushStyle(0);
    surface.drawRectangle(36, 20, 108, 60);
    surface.setAction(2);
}

// A step of a live trace kept between steps: a frame line at `frameX`, the run's lines from
// `from` to `to` (all of them when the run is new) and a mark at the newest one.
void runStep(VSDraw& surface, double frameX, int from, int to) {
    surface.beginKeepingRun();
    surface.setPenColor(rgb(0, 160, 0));
    surface.drawLine(frameX, 0, frameX, 200);
    const bool kept = surface.resumeRun();
    for (int i = kept ? from : 0; i <= to; ++i) {
        surface.setPenColor(rgb(0, 0, 255));
        surface.lineTo(i * 8, 20 + (i % 6) * 30);
    }
    surface.endRun();
    surface.setPenColor(rgb(128, 128, 128));
    surface.drawLine(to * 8, 0, to * 8, 200);
    surface.setAction(2);
}

QImage shownDrawing(VSDraw& surface) {
    return surface.grab()
        .toImage()
        .convertToFormat(QImage::Format_RGB32)
        .copy(surface.drawingArea());
}

double medianRepaintMs(VSDraw& surface, int x0) {
    std::vector<double> times;
    for (int i = 0; i < 41; ++i) {
        QElapsedTimer timer;
        timer.start();
        surface.drawLine(x0 + i, 10, x0 + i + 1, 190);
        surface.repaint();
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::nth_element(times.begin(), times.begin() + 20, times.end());
    return times[20];
}

}  // namespace

TEST(VSDraw, PictureIsTheDrawingOnItsBackColourWithoutTheBorder) {
    VSDraw surface;
    drawSample(surface);
    const QImage picture = surface.picture();
    ASSERT_EQ(picture.size(), QSize(200, 100));
    EXPECT_EQ(countDrawnPixels(picture, kDrawRed, QRect(100, 0, 1, 100)), 100);
    EXPECT_EQ(countDrawnPixels(picture, kDrawRed), 100);
    EXPECT_EQ(countDrawnPixels(picture, kDrawBlue, QRect(11, 11, 19, 19)), 19 * 19);
    EXPECT_EQ(picture.pixel(8, 20), kYellow);
    EXPECT_EQ(picture.pixel(150, 80), kYellow);
    EXPECT_EQ(picture.pixel(0, 0), kYellow);
}

TEST(VSDraw, RendersAtAnySizeWithPensWidenedInProportion) {
    VSDraw surface;
    drawSample(surface);
    QImage large(600, 300, QImage::Format_RGB32);
    large.fill(Qt::black);
    QPainter painter(&large);
    surface.renderTo(painter, QRectF(0, 0, 600, 300));
    painter.end();
    EXPECT_EQ(countDrawnPixels(large, kDrawRed, QRect(0, 150, 600, 1)), 3);
    EXPECT_EQ(countDrawnPixels(large, kDrawRed, QRect(299, 150, 3, 1)), 3);
    EXPECT_EQ(countDrawnPixels(large, kDrawBlue, QRect(33, 33, 54, 54)), 54 * 54);
    EXPECT_EQ(large.pixel(25, 60), kYellow);
    EXPECT_EQ(large.pixel(599, 299), kYellow);
}

// Many thin lines in changing pens with boxes between them, on a 1:1 scale, against the same
// lines and boxes painted one call each: each line keeps its own pen, every line before a box
// lies under it and every line after it over it, and the last lines are painted too.
TEST(VSDraw, ManyThinLinesPaintAsEachOnItsOwnInTheirOrder) {
    VSDraw surface;
    surface.resize(200, 100);
    surface.setBackColor(rgb(255, 255, 255));
    surface.setScaleWidth(200);
    surface.setScaleHeight(100);
    QImage expected(200, 100, QImage::Format_RGB32);
    expected.fill(Qt::white);
    QPainter painter(&expected);
    const std::uint32_t colours[] = {rgb(255, 0, 0), rgb(0, 0, 255), rgb(0, 160, 0)};
    for (int i = 0; i < 1000; ++i) {
        const std::uint32_t colour = colours[i / 7 % 3];
        const QLineF line(i % 200, i % 97, (i * 13) % 200, (i * 31) % 100);
        surface.setPenColor(colour);
        surface.drawLine(line.x1(), line.y1(), line.x2(), line.y2());
        painter.setPen(QPen(QBrush(platform::toQColor(colour)), 1, Qt::SolidLine, Qt::RoundCap,
                            Qt::MiterJoin));
        painter.drawLine(line);
        if (i % 300 == 299) {
            surface.setBrushColor(rgb(255, 255, 0));
            surface.setBrushStyle(0);
            surface.drawRectangle(20, 20, 120, 70);
            painter.setBrush(platform::toQColor(rgb(255, 255, 0)));
            painter.drawRect(QRectF(QPointF(20, 20), QPointF(120, 70)).normalized());
        }
    }
    painter.end();
    EXPECT_EQ(surface.picture(), expected);
}

// The 3-D border is Qt's sunken Windows panel, pixel for pixel, at every size with a drawing
// inside: the smallest, a narrow one, and the sizes of a graph and of an hourly strip.
TEST(VSDraw, ThreeDBorderIsTheSunkenWindowsPanel) {
    for (const QSize size : {QSize(5, 5), QSize(6, 40), QSize(204, 104), QSize(741, 68)}) {
        VSDraw surface;
        surface.resize(size);
        surface.setBorderStyle(VSDraw::FixedSingle);
        surface.setAppearance(VSDraw::ThreeD);
        surface.setBackColor(rgb(255, 255, 0));
        QImage expected(size, QImage::Format_RGB32);
        expected.fill(kYellow);
        {
            QPainter painter(&expected);
            qDrawWinPanel(&painter, expected.rect(), surface.palette(), true);
        }
        EXPECT_TRUE(surface.grab().toImage().convertToFormat(QImage::Format_RGB32) == expected)
            << size.width() << " x " << size.height();
    }
}

TEST(VSDraw, SystemColourBackgroundFollowsThePalette) {
    VSDraw surface;
    surface.resize(20, 20);
    EXPECT_EQ(surface.backColor(), platform::syscolor::kWindowBackground);
    EXPECT_EQ(surface.picture().pixel(10, 10), QApplication::palette().color(QPalette::Base).rgb());
}

TEST(VSDraw, ScreenShowsTheSameAsThePictureThroughEveryKindOfChange) {
    VSDraw surface;
    drawSample(surface);
    surface.show();
    EXPECT_EQ(shownDrawing(surface), surface.picture());

    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"lines added",
         [&] {
             surface.lineTo(700, 10);
             surface.lineTo(10, 190);
         }},
        {"text added", [&] { surface.setText("SpO2"); }},
        {"scale widened", [&] { surface.setScaleWidth(1440); }},
        {"run started", [&] { runStep(surface, 100, 0, 30); }},
        {"run kept, its new lines painted and the marks drawn anew",
         [&] { runStep(surface, 100, 31, 60); }},
        {"run kept under a changed frame", [&] { runStep(surface, 300, 61, 90); }},
        {"cleared and redrawn",
         [&] {
             surface.clear();
             surface.drawLine(0, 0, 720, 200);
         }},
        {"new drawing",
         [&] {
             surface.setAction(1);
             surface.drawEllipse(100, 50, 300, 150);
         }},
        {"back colour", [&] { surface.setBackColor(rgb(255, 192, 192)); }},
        {"border removed", [&] { surface.setBorderStyle(VSDraw::NoBorder); }},
        {"resized", [&] { surface.resize(300, 80); }},
    };
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        change();
        QApplication::processEvents();
        EXPECT_EQ(shownDrawing(surface), surface.picture());
    }
}

TEST(VSDraw, MouseEventsReportUserCoordinates) {
    VSDraw surface;
    surface.resize(204, 104);
    surface.setBorderStyle(VSDraw::FixedSingle);  // 3-D: the drawing starts at (2, 2)
    surface.setScaleWidth(720);
    surface.setScaleHeight(200);
    std::vector<std::tuple<char, int, int, double, double>> seen;
    int clicks = 0;
    int doubleClicks = 0;
    auto record = [&](char kind) {
        return [&seen, kind](int button, int shift, double x, double y) {
            seen.emplace_back(kind, button, shift, x, y);
        };
    };
    QObject::connect(&surface, &VSDraw::MouseDown, record('d'));
    QObject::connect(&surface, &VSDraw::MouseMove, record('m'));
    QObject::connect(&surface, &VSDraw::MouseUp, record('u'));
    QObject::connect(&surface, &VSDraw::Click, [&] { ++clicks; });
    QObject::connect(&surface, &VSDraw::DblClick, [&] { ++doubleClicks; });

    auto send = [&](QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons buttons,
                    Qt::KeyboardModifiers modifiers = {}) {
        QMouseEvent event(type, at, surface.mapToGlobal(at), button, buttons, modifiers);
        QApplication::sendEvent(&surface, &event);
    };
    send(QEvent::MouseMove, {102, 52}, Qt::NoButton, Qt::NoButton);
    send(QEvent::MouseButtonPress, {12, 2}, Qt::RightButton, Qt::RightButton,
         Qt::ShiftModifier | Qt::ControlModifier);
    send(QEvent::MouseButtonRelease, {12, 2}, Qt::RightButton, Qt::NoButton);
    const decltype(seen) expected = {{'m', 0, 0, 360, 100}, {'d', 2, 3, 36, 0}, {'u', 2, 0, 36, 0}};
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(clicks, 0);

    // A double click: one Click, one DblClick, as the windows expect.
    send(QEvent::MouseButtonPress, {50, 50}, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, {50, 50}, Qt::LeftButton, Qt::NoButton);
    send(QEvent::MouseButtonDblClick, {50, 50}, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, {50, 50}, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(doubleClicks, 1);

    // A disabled surface takes no mouse input.
    seen.clear();
    surface.setEnabled(false);
    send(QEvent::MouseButtonPress, {50, 50}, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseMove, {60, 50}, Qt::NoButton, Qt::NoButton);
    EXPECT_TRUE(seen.empty());
}

TEST(VSDraw, RepaintingAfterOneMoreLineDoesNotGrowWithTheDrawing) {
    VSDraw small;
    small.resize(400, 200);
    small.setScaleWidth(400);
    small.setScaleHeight(200);
    small.show();
    VSDraw large;
    large.resize(400, 200);
    large.setScaleWidth(400);
    large.setScaleHeight(200);
    large.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&small));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&large));
    for (int i = 0; i < 20000; ++i) {
        large.drawLine(i % 400, 10, (i * 7) % 400, 190);
    }
    large.repaint();
    small.repaint();

    const double few = medianRepaintMs(small, 0);
    const double many = medianRepaintMs(large, 100);
    EXPECT_LT(many, 5 * few + 0.5) << "few " << few << " ms, many " << many << " ms";
}

namespace {

// A day-long trace on a 400-pixel surface: 20,000 points of a random walk in whole units.
std::vector<QPointF> denseTrace() {
    std::vector<QPointF> points;
    std::uint32_t seed = 7;
    double y = 100;
    for (int i = 1; i <= 20000; ++i) {
        seed = seed * 1103515245u + 12345u;
        y = std::clamp(y + double(int(seed >> 16) % 7 - 3), 0.0, 200.0);
        points.emplace_back(i, y);
    }
    return points;
}

void traceSurface(VSDraw& surface, int width, const std::vector<QPointF>& points, bool asTrace) {
    surface.resize(width, 150);
    surface.setBackColor(rgb(255, 255, 255));
    surface.setAction(1);
    surface.setScaleWidth(20000);
    surface.setScaleHeight(200);
    surface.setPenColor(rgb(255, 0, 0));
    surface.drawLine(0, 100, 0, 100);
    if (asTrace) {
        surface.drawTrace(points);
    } else {
        for (const QPointF& p : points) {
            surface.lineTo(p.x(), p.y());
        }
    }
    surface.setAction(2);
}

int differingPixels(const QImage& a, const QImage& b) {
    int n = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            n += a.pixel(x, y) != b.pixel(x, y);
        }
    }
    return n;
}

}  // namespace

namespace {

// A graph drawn anew as an opening draws it, under the scale `width`: its frame (a band, a
// grid of `gridLines` dotted lines in `gridColour` and, with `caption`, a caption, in the same
// units whatever the scale), then a trace through `points` and a run of marks, or the frame
// alone when both are empty.
struct Redrawing {
    const char* what;
    double width;
    int gridLines;
    std::uint32_t gridColour;
    std::vector<QPointF> points;
    int marks;
    bool caption = true;
};

void redraw(VSDraw& surface, const Redrawing& r) {
    surface.setAction(1);
    surface.setScaleWidth(r.width);
    surface.setScaleHeight(200);
    surface.setPenColor(rgb(0, 0, 0));
    surface.setBrushStyle(0);
    surface.setBrushColor(rgb(192, 255, 192));
    surface.drawRectangle(5000, 200, 10000, 0);
    for (int i = 1; i <= r.gridLines; ++i) {
        surface.setPenColor(r.gridColour);
        surface.setPenStyle(2);
        surface.drawLine(0, 20.0 * i, 20000, 20.0 * i);
    }
    surface.setPenStyle(0);
    if (r.caption) {
        surface.setTextX(1);
        surface.setTextY(1);
        surface.setText("100");
    }
    surface.setPenColor(rgb(255, 0, 0));
    surface.drawLine(0, 100, 0, 100);
    if (!r.points.empty()) {
        surface.drawTrace(r.points);
    }
    if (r.marks > 0) {
        surface.beginMarks(200, 180, std::size_t(r.marks));
        for (int i = 0; i < r.marks; ++i) {
            surface.markAt(i * 20000.0 / r.marks, i % 2 == 0 ? rgb(0, 0, 255) : rgb(0, 160, 0));
        }
        surface.endMarks();
    }
    surface.setAction(2);
}

}  // namespace

// A drawing redone starts from the picture of the frame it had before where the frame is the
// same: the screen shows what a fresh picture of each drawing shows, whatever the step before
// left, a trace thinned to the columns or not.
TEST(VSDraw, RedrawnDrawingShowsTheSameAsThePictureWhateverItSharesWithTheLast) {
    std::vector<QPointF> dense = denseTrace();
    std::vector<QPointF> other = dense;
    for (QPointF& p : other) {
        p.setY(200 - p.y());
    }
    const std::vector<QPointF> sparse{{10, 20}, {500, 180}, {900, 40}};
    const std::uint32_t grey = rgb(128, 128, 128);
    const std::uint32_t blue = rgb(0, 0, 255);
    const std::vector<Redrawing> steps = {
        {"first drawing", 20000, 8, grey, dense, 0},
        {"the same frame under another trace", 20000, 8, grey, other, 0},
        {"the same drawing again", 20000, 8, grey, other, 0},
        {"the first trace back over the frame", 20000, 8, grey, dense, 0},
        {"the frame without its caption", 20000, 8, grey, other, 0, false},
        {"the grid in another colour", 20000, 8, blue, other, 0},
        {"a longer grid", 20000, 9, blue, sparse, 0},
        {"a shorter grid", 20000, 3, blue, sparse, 0},
        {"another scale", 10000, 3, blue, sparse, 0},
        {"the frame alone", 10000, 3, blue, {}, 0},
        {"the frame alone again", 10000, 3, blue, {}, 0},
        {"marks over the frame", 10000, 3, blue, {}, 500},
        {"a trace and marks over the frame", 10000, 3, blue, sparse, 500},
    };
    VSDraw surface;
    surface.resize(400, 150);
    surface.setBackColor(rgb(255, 255, 255));
    surface.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&surface));
    for (const Redrawing& step : steps) {
        SCOPED_TRACE(step.what);
        redraw(surface, step);
        QApplication::processEvents();
        EXPECT_EQ(shownDrawing(surface), surface.picture());
    }
    for (const auto& [what, change] : std::vector<std::pair<const char*, std::function<void()>>>{
             {"back colour", [&] { surface.setBackColor(rgb(255, 255, 192)); }},
             {"resized", [&] { surface.resize(300, 150); }}}) {
        SCOPED_TRACE(what);
        change();
        redraw(surface, steps.back());
        QApplication::processEvents();
        EXPECT_EQ(shownDrawing(surface), surface.picture());
    }
}

// A trace over a frame kept from the last drawing is shown over the kept frame's picture and
// added to it only at a later paint; a surface inside its window, behind a border, shows the
// drawing alike on each paint.
TEST(VSDraw, TraceOverAKeptFrameShowsTheSameOnEveryPaintInsideAWindow) {
    std::vector<QPointF> other = denseTrace();
    for (QPointF& p : other) {
        p.setY(200 - p.y());
    }
    const std::uint32_t grey = rgb(128, 128, 128);
    QWidget window;
    window.resize(500, 260);
    auto* surface = new VSDraw(&window);
    surface->setGeometry(37, 23, 404, 154);
    surface->setBorderStyle(VSDraw::FixedSingle);
    surface->setAppearance(VSDraw::ThreeD);
    surface->setBackColor(rgb(255, 255, 255));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const auto shownInWindow = [&] {
        return window.grab(surface->geometry())
            .toImage()
            .convertToFormat(QImage::Format_RGB32)
            .copy(surface->drawingArea());
    };
    redraw(*surface, {"first drawing", 20000, 8, grey, denseTrace(), 0});
    QApplication::processEvents();
    redraw(*surface, {"another trace over the same frame", 20000, 8, grey, other, 0});
    QApplication::processEvents();
    EXPECT_EQ(shownInWindow(), surface->picture()) << "the first paint";
    surface->repaint();
    EXPECT_EQ(shownInWindow(), surface->picture()) << "the paint that keeps the trace";
    surface->drawLine(100, 10, 19000, 190);
    QApplication::processEvents();
    EXPECT_EQ(shownInWindow(), surface->picture()) << "one more line";
}

namespace {

// Division lines an eighth of the width apart, drawn after a trace of level steps, so that a
// drawing started from the kept picture of its frame paints them over that picture on the window.
// The last lies on the right edge, where 8 x (5400 / 8) x (921 / 5400) falls short of 921 by a
// rounding error: inside the drawing at its own origin, it shows in the last column.
void drawDivided(VSDraw& surface, int dip) {
    surface.setAction(1);
    surface.setScaleWidth(5400);
    surface.setScaleHeight(100);
    surface.setPenColor(rgb(128, 128, 128));
    for (int i = 1; i <= 9; ++i) {
        surface.drawLine(0, 10.0 * i, 5400, 10.0 * i);
    }
    std::vector<QPointF> trace;
    for (int i = 0; i < 100; ++i) {
        const double level = i % 10 < dip ? 80 : 40;
        trace.emplace_back(i * 54.0, level);
        trace.emplace_back(i * 54.0 + 54, level);
    }
    surface.setPenColor(rgb(0, 0, 255));
    surface.drawTrace(trace);
    surface.setAction(2);
    const double eighth = surface.scaleWidth() / 8;
    double x = 0;
    for (int k = 0; k <= 8; ++k) {
        surface.setPenColor(rgb(128, 128, 0));
        surface.drawLine(x, surface.scaleHeight(), x, 0);
        x += eighth;
    }
}

}  // namespace

// Wherever the surface lies in its window, a drawing shows on the screen as its picture does,
// the line on its right edge too: drawn afresh, painted over the kept picture of its frame, and
// again once that paint keeps it.
TEST(VSDraw, LinesOverAKeptFrameFallOnThePictureColumnsWhereverTheSurfaceLies) {
    for (const int left : {0, 127, 118}) {
        SCOPED_TRACE(left);
        QWidget window;
        window.resize(1100, 260);
        auto* surface = new VSDraw(&window);
        surface->setGeometry(left, 23, 921, 207);
        surface->setBackColor(rgb(255, 255, 255));
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        const auto shown = [&] { return shownOnScreen(window).copy(surface->geometry()); };
        for (const int dip : {2, 5}) {
            SCOPED_TRACE(dip);
            drawDivided(*surface, dip);
            const QImage picture = surface->picture();
            ASSERT_EQ(picture.pixel(920, 50), qRgb(128, 128, 0));
            EXPECT_EQ(shown(), picture);
            surface->repaint();
            EXPECT_EQ(shown(), picture) << "the paint that keeps it";
        }
    }
}

namespace {

void expectThinnedLikeEveryLine(const std::vector<QPointF>& points) {
    VSDraw thinned;
    VSDraw full;
    traceSurface(thinned, 400, points, true);
    traceSurface(full, 400, points, false);
    EXPECT_EQ(full.displayList().size(), points.size());
    EXPECT_LE(thinned.displayList().size(), 4u * 400);
    EXPECT_EQ(thinned.currentX(), 20000);
    EXPECT_EQ(thinned.currentY(), points.back().y());
    EXPECT_EQ(thinned.displayList().back().penColor, rgb(255, 0, 0));

    const int ink = countDrawnPixels(full.picture(), kDrawRed);
    ASSERT_GT(ink, 400 * 5);
    EXPECT_LT(differingPixels(thinned.picture(), full.picture()), ink / 100);

    // Enlarged after drawing, as a screen-mode change does, and rendered three times larger.
    thinned.resize(960, 150);
    full.resize(960, 150);
    const int largeInk = countDrawnPixels(full.picture(), kDrawRed);
    EXPECT_LT(differingPixels(thinned.picture(), full.picture()), largeInk / 100);
    QImage thinnedLarge(1200, 450, QImage::Format_RGB32);
    QImage fullLarge(1200, 450, QImage::Format_RGB32);
    for (auto [surface, image] :
         {std::pair{&thinned, &thinnedLarge}, std::pair{&full, &fullLarge}}) {
        QPainter painter(image);
        surface->renderTo(painter, QRectF(0, 0, 1200, 450));
    }
    EXPECT_LT(differingPixels(thinnedLarge, fullLarge),
              countDrawnPixels(fullLarge, kDrawRed) / 100);
}

}  // namespace

// A dense trace keeps a few lines a pixel column and shows what every line would show, apart
// from single pixels at column edges; at another size it is thinned for that size, and a
// picture that widens the pen draws every line. So too where a point halfway is no whole
// number, which a trace of whole ones keeps apart from the others.
TEST(VSDraw, DenseTraceIsThinnedToThePixelColumnsAndLooksTheSameAtAnySize) {
    for (const double halfwayFraction : {0.0, 1.0 / 3}) {
        SCOPED_TRACE(halfwayFraction);
        std::vector<QPointF> points = denseTrace();
        points[points.size() / 2].rx() += halfwayFraction;
        expectThinnedLikeEveryLine(points);
    }
}

// Where the points lie wider apart than the pixels, a trace draws every line, as lineTo does,
// and passes over points that are no number.
TEST(VSDraw, SparseTraceDrawsEveryLine) {
    const std::vector<QPointF> points{
        {10, 20},  {500, 180}, {std::numeric_limits<double>::quiet_NaN(), 5},
        {900, 40}, {900, 40},  {1000, 100}};
    VSDraw traced;
    traced.resize(200, 100);
    traced.setScaleWidth(1000);
    traced.setScaleHeight(200);
    traced.drawTrace(points);
    ASSERT_EQ(traced.displayList().size(), 4u);
    const std::vector<std::tuple<double, double, double, double>> expected{
        {0, 0, 10, 20}, {10, 20, 500, 180}, {500, 180, 900, 40}, {900, 40, 1000, 100}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const platform::DrawShape& s = traced.displayList()[i];
        EXPECT_EQ(std::make_tuple(s.x1, s.y1, s.x2, s.y2), expected[i]) << i;
    }
}

namespace {

// 20,000 alarm-strip marks in three colours, some on column edges and some no number, drawn as
// one run or mark by mark.
void markSurface(VSDraw& surface, int width, bool asRun) {
    surface.resize(width, 40);
    surface.setBackColor(rgb(255, 255, 255));
    surface.setAction(1);
    surface.setScaleWidth(20000);
    surface.setScaleHeight(100);
    const std::uint32_t colours[] = {rgb(255, 0, 0), rgb(0, 0, 255), rgb(0, 160, 0)};
    std::vector<std::pair<double, std::uint32_t>> marks;
    std::uint32_t seed = 11;
    for (int i = 0; i < 20000; ++i) {
        seed = seed * 1103515245u + 12345u;
        const double x = i % 50 == 0 ? i : i + (seed >> 20) / 4096.0;
        marks.emplace_back(i == 777 ? std::numeric_limits<double>::quiet_NaN() : x,
                           colours[(seed >> 8) % 3]);
    }
    if (asRun) {
        surface.beginMarks(100, -10, marks.size());
        for (const auto& [x, colour] : marks) {
            surface.markAt(x, colour);
        }
        surface.endMarks();
    } else {
        for (const auto& [x, colour] : marks) {
            surface.setPenColor(colour);
            surface.drawLine(x, 100, x, -10);
        }
    }
    surface.setAction(2);
}

}  // namespace

// Marks that later marks paint over in their pixel column are left out of the list; the
// picture is the one every mark paints, at the size drawn, enlarged, wider at the same pen and
// shifted by part of a pixel, with the pen widened by a larger rendering and with a pen thinner
// than a pixel, whose marks shine through each other.
TEST(VSDraw, DenseMarksKeepWhatEveryMarkShowsAtAnySize) {
    VSDraw run;
    VSDraw each;
    markSurface(run, 400, true);
    markSurface(each, 400, false);
    EXPECT_LE(run.displayList().size(), 2u * 400);
    EXPECT_EQ(run.currentX(), each.currentX());
    EXPECT_EQ(run.currentY(), each.currentY());
    EXPECT_EQ(run.penColor(), each.penColor());
    ASSERT_GT(countDrawnPixels(each.picture(), kDrawRed), 400);
    EXPECT_EQ(run.picture(), each.picture());

    run.resize(960, 40);
    each.resize(960, 40);
    EXPECT_EQ(run.picture(), each.picture());
    for (const QRectF target : {QRectF(0, 0, 3000, 120), QRectF(0, 0, 150, 20),
                                QRectF(0.37, 0, 1200, 40), QRectF(0, 0, 1500.5, 40)}) {
        QImage runImage(3010, 120, QImage::Format_RGB32);
        QImage eachImage(3010, 120, QImage::Format_RGB32);
        for (auto [surface, image] : {std::pair{&run, &runImage}, std::pair{&each, &eachImage}}) {
            image->fill(Qt::white);
            QPainter painter(image);
            painter.translate(0.25, 0);
            surface->renderTo(painter, target);
        }
        EXPECT_EQ(runImage, eachImage) << target.width();
    }
}
