#include "platform/Drawing.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/Colors.h"
#include "platform/SeriesTrace.h"

using platform::Drawing;
using platform::DrawShape;
using platform::rgb;
using Kind = DrawShape::Kind;

namespace {

constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kRed = 0xFFFF0000;
constexpr QRgb kBlue = 0xFF0000FF;

QImage render(const Drawing& drawing, int width, int height, double pixelScale = 1.0) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    drawing.paint(painter, QRectF(0, 0, width, height), pixelScale);
    return image;
}

int countPixels(const QImage& image, QRgb colour, QRect within = {}) {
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

}  // namespace

TEST(Drawing, ShapesKeepTheirCoordinatesAndTheSettingsInForceWhenDrawn) {
    Drawing d;
    d.setScaleWidth(720);
    d.setScaleHeight(200);
    d.setPenColor(0x808080);
    d.setPenWidth(2);
    d.setPenStyle(Drawing::Dot);
    d.drawLine(0, 20, 720, 20);
    d.setPenColor(rgb(192, 192, 192));
    d.setPenWidth(0);
    d.setPenStyle(Drawing::Solid);
    d.setBrushColor(0xC0FFC0);
    d.setBrushStyle(Drawing::SolidFill);
    d.drawRectangle(180, 200, 540, 0);
    d.setBrushStyle(Drawing::NoFill);
    d.drawMark(10, 50, 30, 60);
    d.drawRoundedRectangle(1, 2, 3, 4, 500, 500);
    d.setTextColor(0x0000FF);
    d.setFontSize(65);
    d.setTextX(1);
    d.setTextY(90);
    d.setText(" 98");

    const auto& list = d.displayList();
    ASSERT_EQ(list.size(), 5u);

    EXPECT_EQ(list[0].kind, Kind::Line);
    EXPECT_EQ(list[0].x1, 0);
    EXPECT_EQ(list[0].y1, 20);
    EXPECT_EQ(list[0].x2, 720);
    EXPECT_EQ(list[0].y2, 20);
    EXPECT_EQ(list[0].penColor, 0x808080u);
    EXPECT_EQ(list[0].penWidth, 2);
    EXPECT_EQ(list[0].penStyle, Drawing::Dot);

    EXPECT_EQ(list[1].kind, Kind::Rectangle);
    EXPECT_EQ(list[1].penColor, rgb(192, 192, 192));
    EXPECT_EQ(list[1].brushColor, 0xC0FFC0u);
    EXPECT_EQ(list[1].brushStyle, Drawing::SolidFill);
    EXPECT_EQ(list[1].y1, 200);
    EXPECT_EQ(list[1].x2, 540);

    EXPECT_EQ(list[2].kind, Kind::Ellipse);
    EXPECT_EQ(list[2].brushStyle, Drawing::NoFill);

    EXPECT_EQ(list[3].kind, Kind::RoundedRectangle);
    EXPECT_EQ(list[3].radiusX, 500);

    EXPECT_EQ(list[4].kind, Kind::Text);
    EXPECT_EQ(list[4].text, " 98");
    EXPECT_EQ(list[4].x1, 1);
    EXPECT_EQ(list[4].y1, 90);
    EXPECT_EQ(list[4].textColor, 0x0000FFu);
    EXPECT_EQ(list[4].fontSize, 65);
    EXPECT_EQ(list[4].fontName, QStringLiteral("ＭＳ Ｐゴシック"));

    // Settings read back as set, and drawing text leaves the text position alone.
    EXPECT_EQ(d.scaleWidth(), 720);
    EXPECT_EQ(d.scaleHeight(), 200);
    EXPECT_EQ(d.penWidth(), 0);
    EXPECT_EQ(d.textX(), 1);
    EXPECT_EQ(d.textY(), 90);
    EXPECT_EQ(d.text(), " 98");
}

TEST(Drawing, CurrentPointFollowsLinesAndZeroLengthLinesOnlyMoveIt) {
    Drawing d;
    d.drawLine(10, 10, 50, 60);
    EXPECT_EQ(d.currentX(), 50);
    EXPECT_EQ(d.currentY(), 60);
    d.lineTo(70, 80);
    ASSERT_EQ(d.displayList().size(), 2u);
    EXPECT_EQ(d.displayList()[1].x1, 50);
    EXPECT_EQ(d.displayList()[1].y1, 60);

    // The graphs put the pen back at the origin with a zero-length line.
    d.drawLine(0, 0, 0, 0);
    EXPECT_EQ(d.displayList().size(), 2u);
    d.lineTo(5, 5);
    ASSERT_EQ(d.displayList().size(), 3u);
    EXPECT_EQ(d.displayList()[2].x1, 0);
    EXPECT_EQ(d.displayList()[2].y1, 0);

    // A line to where the pen already is draws nothing either.
    d.lineTo(5, 5);
    EXPECT_EQ(d.displayList().size(), 3u);

    // Boxes and text leave the current point alone.
    d.drawRectangle(100, 100, 200, 200);
    d.setTextX(300);
    d.setText("x");
    EXPECT_EQ(d.currentX(), 5);
    EXPECT_EQ(d.currentY(), 5);
}

TEST(Drawing, ClearAndBeginEmptyTheListButKeepSettingsAndPositions) {
    for (const bool byAction : {false, true}) {
        SCOPED_TRACE(byAction ? "action 1" : "clear");
        Drawing d;
        d.setScaleWidth(360);
        d.setPenColor(0xFF);
        d.setTextX(7);
        d.drawLine(1, 1, 20, 30);
        if (byAction) {
            d.setAction(Drawing::BeginDrawing);
        } else {
            d.clear();
        }
        EXPECT_TRUE(d.displayList().empty());
        EXPECT_EQ(d.scaleWidth(), 360);
        EXPECT_EQ(d.penColor(), 0xFFu);
        EXPECT_EQ(d.textX(), 7);
        d.lineTo(40, 40);
        ASSERT_EQ(d.displayList().size(), 1u);
        EXPECT_EQ(d.displayList()[0].x1, 20);
    }

    Drawing d;
    d.drawLine(1, 1, 2, 2);
    d.setAction(Drawing::EndDrawing);
    EXPECT_EQ(d.action(), Drawing::EndDrawing);
    EXPECT_EQ(d.displayList().size(), 1u);
}

TEST(Drawing, NonFiniteCoordinatesAreSkippedAndLeaveThePenWhereItWas) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    Drawing d;
    d.drawLine(0, 0, 10, 10);
    d.lineTo(nan, 5);
    d.drawLine(0, 0, inf, 1);
    d.drawRectangle(0, 0, 1, -inf);
    d.drawEllipse(nan, 0, 1, 1);
    d.drawRoundedRectangle(0, 0, 1, 1, nan, 1);
    d.setTextY(inf);
    d.setText("x");
    EXPECT_EQ(d.displayList().size(), 1u);
    EXPECT_EQ(d.currentX(), 10);
    EXPECT_EQ(d.currentY(), 10);
}

TEST(Drawing, PaintsLinesAndBoxesAtTheirScaledPlaces) {
    Drawing d;
    d.setScaleWidth(720);  // 200 x 100 pixels: 3.6 units per pixel across, 2 down
    d.setScaleHeight(200);
    d.setPenColor(rgb(255, 0, 0));
    d.drawLine(360, 0, 360, 200);  // the middle column
    d.setPenColor(rgb(0, 0, 255));
    d.setBrushColor(rgb(0, 0, 255));
    d.drawRectangle(36, 20, 108, 60);  // pixels 10..30 across, 10..30 down

    const QImage image = render(d, 200, 100);
    EXPECT_EQ(image.pixel(100, 5), kRed);
    EXPECT_EQ(image.pixel(100, 95), kRed);
    EXPECT_EQ(countPixels(image, kRed, QRect(0, 50, 200, 1)), 1);
    EXPECT_EQ(image.pixel(20, 20), kBlue);
    EXPECT_EQ(image.pixel(11, 11), kBlue);
    EXPECT_EQ(image.pixel(8, 20), kWhite);
    EXPECT_EQ(image.pixel(33, 20), kWhite);
    EXPECT_EQ(image.pixel(20, 33), kWhite);
    EXPECT_EQ(image.pixel(150, 20), kWhite);
    EXPECT_EQ(countPixels(image, kRed) + countPixels(image, kBlue) + countPixels(image, kWhite),
              200 * 100);
}

TEST(Drawing, TheMiddleOfTheScaleIsTheMiddleOfThePicture) {
    Drawing d;
    d.setScaleWidth(1800);
    d.setScaleHeight(800);
    d.setPenColor(rgb(255, 0, 0));
    d.drawLine(900, 0, 900, 800);
    d.drawLine(0, 400, 1800, 400);

    const QImage image = render(d, 181, 81);
    EXPECT_EQ(countPixels(image, kRed, QRect(90, 0, 1, 81)), 81);
    EXPECT_EQ(countPixels(image, kRed, QRect(0, 40, 181, 1)), 181);
    EXPECT_EQ(countPixels(image, kRed), 81 + 181 - 1);
}

TEST(Drawing, AChangedScaleRelaysTheWholeDrawing) {
    Drawing d;
    d.setScaleWidth(100);
    d.setPenColor(rgb(255, 0, 0));
    d.drawLine(50, 0, 50, 1000);
    EXPECT_EQ(render(d, 100, 50).pixel(50, 25), kRed);

    // The whole-span view widens the axis after the curves are drawn; they shrink with it.
    d.setScaleWidth(200);
    const QImage wider = render(d, 100, 50);
    EXPECT_EQ(wider.pixel(25, 25), kRed);
    EXPECT_EQ(wider.pixel(50, 25), kWhite);
}

TEST(Drawing, AZeroScalePaintsNothingAndReadsBackZero) {
    Drawing d;
    d.setPenColor(rgb(255, 0, 0));
    d.drawLine(0, 10, 1000, 10);
    d.setScaleWidth(0);  // an empty sample window
    EXPECT_EQ(d.scaleWidth(), 0);
    d.drawLine(0, 20, 1000, 20);
    EXPECT_EQ(countPixels(render(d, 50, 50), kWhite), 50 * 50);
    d.setScaleWidth(1000);
    EXPECT_EQ(countPixels(render(d, 50, 50), kRed), 2 * 50);
}

TEST(Drawing, PenWidthIsInSurfacePixelsAndScalesWithThePicture) {
    struct Case {
        double penWidth;
        double pixelScale;
        int columns;
    };
    for (const Case& c :
         {Case{0, 1, 1}, Case{1, 1, 1}, Case{4, 1, 4}, Case{0, 3, 3}, Case{2, 3, 6}}) {
        SCOPED_TRACE(testing::Message() << "width " << c.penWidth << " x" << c.pixelScale);
        Drawing d;
        d.setPenColor(rgb(255, 0, 0));
        d.setPenWidth(c.penWidth);
        d.drawLine(500, 0, 500, 1000);
        const QImage image = render(d, 100, 100, c.pixelScale);
        EXPECT_EQ(countPixels(image, kRed, QRect(0, 50, 100, 1)), c.columns);
    }
}

TEST(Drawing, PaintingStaysInsideTheTarget) {
    Drawing d;
    d.setPenColor(rgb(255, 0, 0));
    d.setBrushColor(rgb(255, 0, 0));
    d.drawRectangle(-500, -500, 1500, 1500);
    d.drawLine(0, 500, 5000, 500);  // the graphs draw lines out past the right edge

    QImage image(100, 100, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    d.paint(painter, QRectF(20, 30, 40, 50), 1.0);
    painter.end();
    EXPECT_EQ(countPixels(image, kRed), 40 * 50);
    EXPECT_EQ(countPixels(image, kRed, QRect(20, 30, 40, 50)), 40 * 50);
}

// Level lines that go on from one another are painted as one; the pixels are those of each line
// painted by itself, whichever way they run, at fractional places and across the target's edge.
TEST(Drawing, LevelLinesInARowPaintAsEachLineAlone) {
    struct Case {
        const char* name;
        std::vector<double> xs;
        double y;
        QRectF target;
    };
    const Case cases[] = {
        {"rightwards on whole pixels", {0, 10, 20, 30, 95}, 40, {0, 0, 100, 100}},
        {"leftwards", {95, 60.5, 60.25, 12}, 40, {0, 0, 100, 100}},
        {"fractional places", {1.3, 2.6, 3.9, 5.2, 6.5, 7.8, 9.1}, 33.7, {0.5, 0.25, 99, 99}},
        {"across the target's edges", {-40, -1, 30, 99, 140}, 50, {10, 10, 80, 80}},
        {"back the way it came", {10, 50, 30}, 20, {0, 0, 100, 100}},
    };
    const QRect picture(0, 0, 100, 100);
    for (const Case& c : cases) {
        Drawing d;
        d.setScaleWidth(c.target.width());
        d.setScaleHeight(c.target.height());
        d.setPenColor(rgb(255, 0, 0));
        d.drawLine(c.xs[0], c.y, c.xs[0], c.y);
        for (std::size_t k = 1; k < c.xs.size(); ++k) {
            d.lineTo(c.xs[k], c.y);
        }
        QImage painted(picture.size(), QImage::Format_RGB32);
        painted.fill(Qt::white);
        QPainter onPainted(&painted);
        d.paint(onPainted, c.target, 1.0);
        onPainted.end();

        QImage alone(picture.size(), QImage::Format_RGB32);
        alone.fill(Qt::white);
        QPainter onAlone(&alone);
        onAlone.setClipRect(c.target);
        onAlone.setPen(QPen(QBrush(Qt::red), 1, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin));
        for (std::size_t k = 1; k < c.xs.size(); ++k) {
            const QPointF from = c.target.topLeft() + QPointF(c.xs[k - 1], c.y);
            const QPointF to = c.target.topLeft() + QPointF(c.xs[k], c.y);
            onAlone.drawLine(QLineF(from, to));
        }
        onAlone.end();
        EXPECT_GT(countPixels(alone, kRed), 0) << c.name;
        EXPECT_TRUE(painted == alone) << c.name;
    }
}

TEST(Drawing, PaintsOnlyFromTheGivenShapeOn) {
    Drawing d;
    d.setPenColor(rgb(255, 0, 0));
    d.drawLine(100, 0, 100, 1000);
    d.setPenColor(rgb(0, 0, 255));
    d.drawLine(900, 0, 900, 1000);
    QImage image(100, 10, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    d.paint(painter, QRectF(0, 0, 100, 10), 1.0, 1);
    painter.end();
    EXPECT_EQ(countPixels(image, kRed), 0);
    EXPECT_EQ(countPixels(image, kBlue), 10);
}

TEST(Drawing, TextStandsBelowAndRightOfItsPositionAtItsScaledHeight) {
    Drawing d;
    d.setScaleWidth(1000);
    d.setScaleHeight(1000);
    d.setTextColor(rgb(0, 0, 255));
    d.setFontSize(200);  // a fifth of the height: 40 pixels of 200
    d.setTextX(500);
    d.setTextY(500);
    d.setText("88");

    const QImage image = render(d, 200, 200);
    const int inside = countPixels(image, kBlue, QRect(100, 100, 100, 50));
    EXPECT_GT(inside, 40);
    // Nothing above or left of the position, nor far below the text's height.
    EXPECT_EQ(countPixels(image, kBlue, QRect(0, 0, 200, 98)), 0);
    EXPECT_EQ(countPixels(image, kBlue, QRect(0, 0, 98, 200)), 0);
    EXPECT_EQ(countPixels(image, kBlue, QRect(0, 150, 200, 50)), 0);

    // The same text on a scale twice as tall is half as high.
    d.setScaleHeight(2000);
    d.setTextY(1000);
    const QImage smaller = render(d, 200, 200);
    EXPECT_EQ(countPixels(smaller, kBlue, QRect(0, 125, 200, 75)), 0);
    EXPECT_GT(countPixels(smaller, kBlue), 10);
}

// The font given for the text set now is the one the text is painted in: the same pixels come
// from a plain drawText in it at the text's place.
TEST(Drawing, TheTextFontIsTheOneItsTextIsPaintedIn) {
    struct Case {
        double scaleHeight;
        double fontSize;
        bool bold;
        int pixelSize;
    };
    for (const Case c :
         {Case{1000, 52, false, 10}, Case{500, 60, true, 24}, Case{90, 2, false, 4}}) {
        Drawing d;
        d.setScaleHeight(c.scaleHeight);
        d.setFontSize(c.fontSize);
        d.setFontBold(c.bold);
        d.setTextColor(rgb(0, 0, 255));
        const QFont font = d.textFont(200);
        EXPECT_EQ(font.pixelSize(), c.pixelSize);
        EXPECT_EQ(font.bold(), c.bold);
        EXPECT_EQ(font.family(), d.fontName());
        d.setTextX(100);
        d.setTextY(c.scaleHeight / 4);
        d.setText(QString::fromUtf8("12:30 分"));

        QImage plain(200, 200, QImage::Format_RGB32);
        plain.fill(Qt::white);
        {
            QPainter painter(&plain);
            painter.setFont(font);
            painter.setPen(QColor(0, 0, 255));
            painter.drawText(QPointF(20, 50 + QFontMetricsF(font).ascent()), d.text());
        }
        EXPECT_EQ(render(d, 200, 200), plain) << c.pixelSize;
    }
}

TEST(Drawing, RoundedCapNarrowerThanItsRadiiIsFilledAndRounded) {
    Drawing d;
    d.setScaleWidth(3600);
    d.setScaleHeight(300);
    d.setPenColor(rgb(0, 0, 255));
    d.setBrushColor(rgb(0, 0, 255));
    d.drawRoundedRectangle(1000, 100, 1360, 200, 500, 500);  // 40 x 40 pixels at 400 x 120
    const QImage image = render(d, 400, 120);
    EXPECT_EQ(image.pixel(131, 60), kBlue);
    EXPECT_EQ(image.pixel(112, 41), kWhite);  // the corners are cut away
    EXPECT_EQ(image.pixel(150, 78), kWhite);
}

// The graphs draw their frames with the window's own background and text colours.
TEST(Drawing, SystemColourPensReadBackAsSetAndPaintInThePalettesColours) {
    const struct {
        std::uint32_t colour;
        QPalette::ColorRole role;
    } cases[] = {{0x80000005u, QPalette::Base}, {0x80000008u, QPalette::Text}};
    for (const auto& c : cases) {
        Drawing d;
        d.setScaleWidth(100);
        d.setScaleHeight(100);
        d.setPenColor(c.colour);
        d.setPenWidth(3);
        d.drawLine(0, 50, 100, 50);
        EXPECT_EQ(d.penColor(), c.colour);
        EXPECT_EQ(d.displayList().at(0).penColor, c.colour);

        QImage image(100, 100, QImage::Format_RGB32);
        image.fill(QColor(1, 2, 3));
        QPainter painter(&image);
        d.paint(painter, QRectF(0, 0, 100, 100), 1.0);
        painter.end();
        EXPECT_EQ(image.pixelColor(50, 50), QGuiApplication::palette().color(c.role)) << c.colour;
        EXPECT_EQ(image.pixelColor(50, 10), QColor(1, 2, 3));
    }
}

namespace {

// One step of a drawing with a growing run: a frame of `bars` boxes, the run's lines from sample
// `from` to `to` (or all of them when the run is not kept), and a mark at the newest sample.
void runStep(Drawing& d, bool keeping, int bars, int from, int to) {
    if (keeping) {
        d.beginKeepingRun();
    } else {
        d.setAction(Drawing::BeginDrawing);
    }
    d.setScaleWidth(100);
    d.setPenWidth(1);
    d.setBrushColor(rgb(255, 255, 192));
    for (int b = 0; b < bars; ++b) {
        d.drawRectangle(b * 10, 0, b * 10 + 5, 1000);
    }
    const bool kept = keeping && d.resumeRun();
    for (int i = kept ? from : 0; i <= to; ++i) {
        d.setPenColor(i % 7 == 0 ? rgb(255, 0, 0) : rgb(0, 0, 255));
        if (i == 0) {
            d.drawLine(0, 500, 0, 500);
        } else {
            d.lineTo(i, 500 + (i % 5) * 40);
        }
    }
    if (keeping) {
        d.endRun();
    }
    d.setPenColor(rgb(128, 128, 128));
    d.drawLine(to, 0, to, 1000);
}

}  // namespace

// Each step draws only the run's new lines onto the run kept from the step before; the list is
// the one the whole step would draw, through changed frames, widths and a wiped drawing.
TEST(Drawing, AKeptRunGoesOnAsTheWholeDrawingWouldBe) {
    Drawing kept;
    runStep(kept, true, 2, 0, 10);
    struct Case {
        const char* what;
        int bars;
        int to;
        std::function<void(Drawing&)> before;
    };
    const std::vector<Case> cases = {
        {"same frame", 2, 11, nullptr},
        {"several new lines", 2, 20, nullptr},
        {"no new line", 2, 20, nullptr},
        {"frame with another box", 3, 25, nullptr},
        {"frame with fewer boxes", 1, 30, nullptr},
        {"marks drawn between steps", 1, 31, [](Drawing& d) { d.drawLine(5, 5, 50, 50); }},
        {"wiped between steps", 1, 35, [](Drawing& d) { d.clear(); }},
    };
    int from = 11;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.before) {
            c.before(kept);
        }
        // The same step on the same drawing, wiped first.
        Drawing whole = kept;
        runStep(kept, true, c.bars, from, c.to);
        runStep(whole, false, c.bars, 0, c.to);
        EXPECT_EQ(kept.displayList(), whole.displayList());
        EXPECT_EQ(render(kept, 100, 50), render(whole, 100, 50));
        from = c.to + 1;
    }
}

TEST(Drawing, AFrameEndingWithAnotherPenDrawsTheRunWhole) {
    Drawing d;
    runStep(d, true, 2, 0, 10);
    d.beginKeepingRun();
    d.setPenWidth(3);
    EXPECT_FALSE(d.resumeRun());
    EXPECT_TRUE(d.displayList().empty());
    d.beginKeepingRun();
    d.setPenWidth(3);
    EXPECT_TRUE(d.resumeRun());
}

// Steps placed at once lie in the runs that placing each point, its x the last one's plus the
// step, makes: after a run of another step, off the run it continues, with steps a sum does not
// hold exactly, and with no step at all.
TEST(SeriesRuns, StepsPlacedAtOnceMakeTheRunsOfEachPoint) {
    struct Case {
        const char* name;
        std::vector<double> before;
        double x;
        double step;
        std::size_t count;
    };
    const std::vector<Case> cases = {
        {"on the run", {0, 1, 2}, 3, 1, 50},
        {"off the run by a hole", {0, 1, 2}, 5, 1, 50},
        {"another step", {0, 1, 2}, 3, 2, 50},
        {"half steps", {10, 10.5}, 11, 0.5, 40},
        {"third steps", {0, 1.0 / 3}, 2.0 / 3, 1.0 / 3, 300},
        {"no step", {4, 4}, 4, 0, 20},
        {"a new trace", {}, 7, 1, 30},
    };
    for (const Case& c : cases) {
        platform::SeriesRuns each;
        platform::SeriesRuns atOnce;
        for (const double x : c.before) {
            each.place(x);
            atOnce.place(x);
        }
        double x = c.x;
        for (std::size_t k = 0; k < c.count; ++k) {
            each.place(x);
            x += c.step;
        }
        atOnce.placeSteps(c.x, c.step, c.count);
        ASSERT_EQ(atOnce.count(), each.count()) << c.name;
        ASSERT_EQ(atOnce.runs().size(), each.runs().size()) << c.name;
        for (std::size_t r = 0; r < each.runs().size(); ++r) {
            EXPECT_EQ(atOnce.runs()[r].firstPoint, each.runs()[r].firstPoint) << c.name << r;
            EXPECT_EQ(atOnce.runs()[r].x, each.runs()[r].x) << c.name << r;
            EXPECT_EQ(atOnce.runs()[r].step, each.runs()[r].step) << c.name << r;
        }
    }
}

namespace {

// A drawing shown `columns` device pixel columns wide, so that its traces are thinned.
class ColumnsDrawing : public Drawing {
public:
    explicit ColumnsDrawing(double columns) : m_columns(columns) {}

protected:
    double deviceColumns() const override { return m_columns; }

private:
    double m_columns;
};

}  // namespace

// Evenly stepped values handed over at once keep, column by column, the lines that the same
// points handed over one by one keep: the first, lowest, highest and last of each column,
// wherever in the column its extremes lie.
TEST(Drawing, SteppedValuesAtOnceThinAsThePointsOneByOne) {
    constexpr std::size_t kColumns = 6;
    for (const std::size_t perColumn : {1, 3, 7, 8, 9, 15, 16, 17, 40}) {
        for (const std::size_t spikeAt : {std::size_t(0), perColumn / 2, perColumn - 1}) {
            for (const int yScale : {10, -1, 0}) {
                const std::size_t count = kColumns * perColumn;
                auto values = std::make_shared<platform::TraceValueList>();
                for (std::size_t k = 0; k < count; ++k) {
                    const std::size_t c = k / perColumn;
                    const int wave = 50 + int(k * 37 % 23) - 11;
                    // A high spike in even columns, a low one in odd columns.
                    const bool spike = k % perColumn == spikeAt;
                    values->push_back(spike ? (c % 2 == 0 ? 99 : 1) : wave);
                }
                const int yBase = 1000;
                const auto series = std::make_shared<platform::SeriesTrace>();
                series->values = values;
                series->count = count;
                series->yBase = yBase;
                series->yScale = yScale;
                series->runs = {{0, 0.5, 1}};

                ColumnsDrawing atOnce(kColumns);
                ColumnsDrawing oneByOne(kColumns);
                for (ColumnsDrawing* d : {&atOnce, &oneByOne}) {
                    d->setScaleWidth(double(count));
                    d->drawLine(0, 500, 0, 500);
                    d->beginSeriesTrace();
                }
                atOnce.seriesTraceSteps(values->data(), count, 0.5, 1, yBase, yScale);
                for (std::size_t k = 0; k < count; ++k) {
                    oneByOne.seriesTraceTo(0.5 + double(k), double(yBase - yScale * (*values)[k]));
                }
                atOnce.endSeriesTrace(series);
                oneByOne.endSeriesTrace(series);
                EXPECT_EQ(atOnce.displayList(), oneByOne.displayList())
                    << perColumn << " a column, spike at " << spikeAt << ", scale " << yScale;
                if (yScale == 0) {
                    continue;
                }
                // Each column keeps its spike, whether it is the column's first, middle or last.
                std::size_t spikes = 0;
                for (const DrawShape& s : oneByOne.displayList()) {
                    spikes +=
                        s.y2 == double(yBase - yScale * 99) || s.y2 == double(yBase - yScale * 1);
                }
                EXPECT_EQ(spikes, kColumns) << perColumn << " " << spikeAt;
            }
        }
    }
}

namespace {

struct TraceLine {
    double x1;
    double y1;
    double x2;
    double y2;
    bool operator==(const TraceLine&) const = default;
};

std::vector<TraceLine> linesOf(const Drawing& d) {
    std::vector<TraceLine> lines;
    for (const DrawShape& s : d.displayList()) {
        lines.push_back({s.x1, s.y1, s.x2, s.y2});
    }
    return lines;
}

// The lines of a trace from points[0] through the rest as the surface shows it, point by point:
// of the points in one device column, floor(x * perUnit), the first, the first of the lowest y,
// the first of the highest y and the last, in order, each joined to the one before unless it is
// the same point.
std::vector<TraceLine> thinnedByHand(const std::vector<QPointF>& points, double perUnit) {
    std::vector<TraceLine> lines;
    QPointF at = points[0];
    std::size_t first = 0;
    while (first < points.size()) {
        const double column = std::floor(points[first].x() * perUnit);
        std::size_t end = first;
        std::size_t low = first;
        std::size_t high = first;
        for (; end < points.size() && std::floor(points[end].x() * perUnit) == column; ++end) {
            low = points[end].y() < points[low].y() ? end : low;
            high = points[end].y() > points[high].y() ? end : high;
        }
        std::size_t previous = 0;
        for (const std::size_t k : {first, std::min(low, high), std::max(low, high), end - 1}) {
            if (k == previous) {
                continue;
            }
            previous = k;
            if (points[k].x() != at.x() || points[k].y() != at.y()) {
                lines.push_back({at.x(), at.y(), points[k].x(), points[k].y()});
            }
            at = points[k];
        }
        first = end;
    }
    return lines;
}

}  // namespace

// Whole values handed over in blocks keep, column by column, the lines a point-by-point reading
// of the same points gives: columns of one point and of many, flat, rising and falling ones, an
// extreme at every offset of a column, uneven columns, steps a sum does not hold exactly, and a
// trace that a code sample breaks into blocks with a hole between them.
TEST(Drawing, SteppedValuesThinToTheLinesOfAPointByPointReading) {
    struct Case {
        std::string name;
        std::vector<int> values;
        // Points a device column; the blocks the values are handed over in, each starting
        // `hole` steps after the last one's end.
        double perColumn;
        std::vector<std::size_t> blocks;
        std::size_t hole = 0;
        double step = 1;
    };
    std::vector<Case> cases;
    const auto shaped = [](std::size_t count, auto valueAt) {
        std::vector<int> values;
        for (std::size_t k = 0; k < count; ++k) {
            values.push_back(valueAt(k));
        }
        return values;
    };
    for (const std::size_t n : {1, 2, 7, 8, 15, 16, 17, 31, 32, 33, 232}) {
        const std::size_t count = 5 * n;
        const std::string per = std::to_string(n) + " a column";
        cases.push_back(
            {"flat, " + per, shaped(count, [](std::size_t) { return 90; }), double(n), {count}});
        cases.push_back({"rising, " + per,
                         shaped(count, [](std::size_t k) { return int(k); }),
                         double(n),
                         {count}});
        cases.push_back({"falling, " + per,
                         shaped(count, [&](std::size_t k) { return int(count - k); }),
                         double(n),
                         {count}});
        // A peak and a dip at every offset of the column, the dip repeated later as well.
        for (std::size_t at = 0; at < n; ++at) {
            const std::size_t dip = (at * 5 + 3) % n;
            cases.push_back(
                {"peak at " + std::to_string(at) + ", " + per,
                 shaped(count,
                        [&](std::size_t k) {
                            const std::size_t offset = k % n;
                            return offset == at ? 99 : offset == dip || offset + 1 == n ? 40 : 70;
                        }),
                 double(n),
                 {count}});
        }
    }
    const auto wave = [](std::size_t count) {
        std::uint32_t seed = 7;
        std::vector<int> values;
        for (std::size_t k = 0; k < count; ++k) {
            seed = seed * 1103515245u + 12345u;
            values.push_back(60 + int((seed >> 16) % 41));
        }
        return values;
    };
    cases.push_back({"uneven columns", wave(2000), 37.3, {2000}});
    cases.push_back({"third steps", wave(900), 41.0, {900}, 0, 1.0 / 3});
    cases.push_back({"blocks of many sizes", wave(1000), 40.0, {1, 16, 17, 300, 666}});
    cases.push_back({"a code breaks the trace", wave(1000), 25.0, {400, 600}, 30});

    constexpr int kBase = 1000;
    for (const int scale : {10, -1}) {
        for (const Case& c : cases) {
            const std::size_t count = c.values.size();
            const double width = (double(count + c.hole * c.blocks.size()) + 1) * c.step;
            const double columns = width / (c.perColumn * c.step);
            ColumnsDrawing d(columns);
            d.setScaleWidth(width);
            d.drawLine(0, 500, 0, 500);
            d.beginSeriesTrace();
            std::vector<QPointF> points = {{0, 500}};
            platform::SeriesRuns runs;
            std::size_t from = 0;
            double x = 0.5;
            for (const std::size_t block : c.blocks) {
                d.seriesTraceSteps(c.values.data() + from, block, x, c.step, kBase, scale);
                runs.placeSteps(x, c.step, block);
                for (std::size_t k = 0; k < block; ++k) {
                    points.emplace_back(x, double(kBase - scale * c.values[from + k]));
                    x += c.step;
                }
                from += block;
                x += double(c.hole) * c.step;
            }
            auto series = std::make_shared<platform::SeriesTrace>();
            series->values =
                std::make_shared<platform::TraceValueList>(c.values.begin(), c.values.end());
            series->count = count;
            series->yBase = kBase;
            series->yScale = scale;
            series->runs = runs.runs();
            d.endSeriesTrace(series);
            EXPECT_EQ(linesOf(d), thinnedByHand(points, columns / width))
                << c.name << ", scale " << scale;
        }
    }
}

namespace {

// A trace of `values` stepped from x 0.5 in `pen`, handed over at once.
void seriesOf(Drawing& d, const std::vector<int>& values, std::uint32_t pen) {
    d.setPenColor(pen);
    d.beginSeriesTrace();
    d.seriesTraceSteps(values.data(), values.size(), 0.5, 1, 100, 1);
    auto series = std::make_shared<platform::SeriesTrace>();
    series->values = std::make_shared<platform::TraceValueList>(values.begin(), values.end());
    series->count = values.size();
    series->yBase = 100;
    series->runs = {{0, 0.5, 1}};
    d.endSeriesTrace(series);
}

QImage paintedAt(const Drawing& d, int columns) {
    QImage image(columns, 100, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    d.paint(painter, QRectF(0, 0, columns, 100), 1.0);
    return image;
}

}  // namespace

// Thinned traces between other shapes are listed and painted in their place, each line in its
// trace's pen, and a drawing wiped and made again lists its new lines.
TEST(Drawing, SeriesTracesAreListedAndPaintedInTheirPlace) {
    constexpr int kColumns = 40;
    const auto wave = [](std::size_t count, int seed) {
        std::vector<int> values;
        for (std::size_t k = 0; k < count; ++k) {
            values.push_back(20 + int((k * 37 + std::size_t(seed)) % 61));
        }
        return values;
    };
    ColumnsDrawing d(kColumns);
    d.setScaleWidth(200);
    d.setScaleHeight(100);
    for (const int seed : {0, 5}) {
        d.clear();
        const std::vector<int> first = wave(200, seed);
        const std::vector<int> second = wave(120, seed + 1);
        d.setPenColor(0x0000FF);
        d.drawLine(0, 10, 200, 90);
        seriesOf(d, first, 0xFF0000);
        d.setPenColor(0x00FF00);
        d.drawLine(0, 90, 200, 10);
        seriesOf(d, second, 0x00FFFF);

        // By hand: each trace from the end of the line before it, thinned to 40 columns.
        const auto points = [](const std::vector<int>& values, QPointF from) {
            std::vector<QPointF> p = {from};
            for (std::size_t k = 0; k < values.size(); ++k) {
                p.emplace_back(0.5 + double(k), 100.0 - values[k]);
            }
            return p;
        };
        const std::vector<TraceLine> firstLines =
            thinnedByHand(points(first, {200, 90}), kColumns / 200.0);
        const std::vector<TraceLine> secondLines =
            thinnedByHand(points(second, {200, 10}), kColumns / 200.0);
        std::vector<TraceLine> expected = {{0, 10, 200, 90}};
        expected.insert(expected.end(), firstLines.begin(), firstLines.end());
        expected.push_back({0, 90, 200, 10});
        expected.insert(expected.end(), secondLines.begin(), secondLines.end());
        ASSERT_EQ(linesOf(d), expected) << "seed " << seed;
        std::vector<std::uint32_t> pens;
        for (const DrawShape& s : d.displayList()) {
            pens.push_back(s.penColor);
        }
        std::vector<std::uint32_t> expectedPens = {0x0000FF};
        expectedPens.insert(expectedPens.end(), firstLines.size(), 0xFF0000);
        expectedPens.push_back(0x00FF00);
        expectedPens.insert(expectedPens.end(), secondLines.size(), 0x00FFFF);
        EXPECT_EQ(pens, expectedPens) << "seed " << seed;

        // The same lines drawn one by one paint the same picture.
        ColumnsDrawing byLine(kColumns);
        byLine.setScaleWidth(200);
        byLine.setScaleHeight(100);
        for (std::size_t k = 0; k < expected.size(); ++k) {
            byLine.setPenColor(expectedPens[k]);
            byLine.drawLine(expected[k].x1, expected[k].y1, expected[k].x2, expected[k].y2);
        }
        EXPECT_TRUE(paintedAt(d, kColumns) == paintedAt(byLine, kColumns)) << "seed " << seed;
    }
}

// Of a run of marks with a thin pen only those the next mark leaves showing in their device
// column are drawn, as a mark-by-mark reading finds them: one kept a column of many, every one
// of sparse marks, marks on a column's edge or too near it to tell its column (which neither
// cover nor are covered), whether in order of x or not, and marks that are no number, which are
// passed over.
TEST(Drawing, ThinnedMarksAreThoseANeighbourDoesNotCover) {
    struct Case {
        const char* name;
        std::vector<double> xs;
        double columnsPerUnit;
    };
    const auto stepped = [](double from, double step, std::size_t count) {
        std::vector<double> xs;
        for (std::size_t k = 0; k < count; ++k) {
            xs.push_back(from + double(k) * step);
        }
        return xs;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const std::vector<Case> cases = {
        {"many a column", stepped(0.05, 0.1, 200), 1},
        {"one a column", stepped(0.5, 1, 60), 1},
        {"a single mark", {3.5}, 1},
        {"two in one column", {3.2, 3.7}, 1},
        {"on and near the edges",
         {1, 1.2, 2, 2.5, 3 - 1e-7, 3.5, 4 + 1e-7, 4.6, 5 - 2e-6, 5 - 1e-6, 5.5, 6 + 2e-6, 6.5},
         1},
        {"back and forth", {5.5, 5.2, 2.1, 2.9, 5.4, 5.6, 1.5, 1.5}, 1},
        {"no numbers among them", {1.2, nan, 1.5, inf, 2.5, -inf, 2.7, nan}, 1},
        {"only no numbers", {nan, inf}, 1},
        {"scaled columns", stepped(0.3, 0.77, 300), 0.37},
        {"crowded edges",
         {2 - 3e-7, 2 - 1e-7, 2, 2 + 5e-7, 2 + 3e-6, 2.5, 2.7, 3 - 5e-7, 3 - 2e-7, 3, 3 + 1e-7,
          4.5},
         1},
        {"past exact columns", {9007199254740992.0, 9007199254740992.0, 9007199254740994.0}, 1},
    };
    const std::uint32_t colours[] = {rgb(255, 0, 0), rgb(0, 0, 255), rgb(0, 160, 0)};
    for (const Case& c : cases) {
        ColumnsDrawing d(100 * c.columnsPerUnit);
        d.setScaleWidth(100);
        d.beginMarks(90, 10, c.xs.size());
        std::vector<std::pair<double, std::uint32_t>> numbers;
        for (std::size_t k = 0; k < c.xs.size(); ++k) {
            d.markAt(c.xs[k], colours[k % 3]);
            if (std::isfinite(c.xs[k])) {
                numbers.emplace_back(c.xs[k], colours[k % 3]);
            }
        }
        d.endMarks();
        // A mark's column is certain more than a millionth of a column inside it.
        const auto column = [&](double x) {
            const double at = x * c.columnsPerUnit;
            const double whole = std::floor(at);
            return std::pair{whole, at - whole > 1e-6 && whole + 1 - at > 1e-6};
        };
        std::vector<std::pair<double, std::uint32_t>> expected;
        for (std::size_t k = 0; k < numbers.size(); ++k) {
            if (k + 1 < numbers.size()) {
                const auto [here, hereSure] = column(numbers[k].first);
                const auto [next, nextSure] = column(numbers[k + 1].first);
                if (hereSure && nextSure && here == next) {
                    continue;
                }
            }
            expected.push_back(numbers[k]);
        }
        std::vector<std::pair<double, std::uint32_t>> drawn;
        for (const DrawShape& s : d.displayList()) {
            EXPECT_EQ(s.kind, Kind::Line) << c.name;
            EXPECT_EQ(s.x1, s.x2) << c.name;
            EXPECT_EQ(s.y1, 90) << c.name;
            EXPECT_EQ(s.y2, 10) << c.name;
            drawn.emplace_back(s.x1, s.penColor);
        }
        EXPECT_EQ(drawn, expected) << c.name;
        EXPECT_EQ(d.penColor(), colours[(c.xs.size() - 1) % 3]) << c.name;
    }
}
