#include "platform/Drawing.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPaintEngine>
#include <QPainter>
#include <QTransform>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>

#include "platform/Colors.h"
#include "platform/WideLoops.h"

namespace platform {

namespace {

struct Extremes {
    int least;
    int most;
};

using FourInts = int __attribute__((vector_size(16)));
using EightInts = int __attribute__((vector_size(32)));

// These are always built into their caller, so that they take the caller's instructions, and pass
// no vector by value, which the baseline build would pass differently.

// Takes the vector of values from `values` on into the least and the most of each lane.
template <typename Lanes>
[[gnu::always_inline]] inline void takeLanes(const int* values, Lanes& low, Lanes& high) {
    Lanes v;
    std::memcpy(&v, values, sizeof v);
    low = v < low ? v : low;
    high = v > high ? v : high;
}

// The least and the most in each of four lanes of `count` values, at least kVectors (2 or 4)
// vectors of them, kVectors vectors at a time in as many registers for each, so that no
// comparison waits for the one before.
template <typename Lanes, std::size_t kVectors>
[[gnu::always_inline]] inline void laneExtremes(const int* values, std::size_t count,
                                                FourInts& least, FourInts& most) {
    constexpr std::size_t kLanes = sizeof(Lanes) / sizeof(int);
    constexpr std::size_t kStep = kVectors * kLanes;
    Lanes low0;
    Lanes low1;
    std::memcpy(&low0, values, sizeof low0);
    std::memcpy(&low1, values + kLanes, sizeof low1);
    Lanes low2 = low0;
    Lanes low3 = low1;
    if constexpr (kVectors == 4) {
        std::memcpy(&low2, values + 2 * kLanes, sizeof low2);
        std::memcpy(&low3, values + 3 * kLanes, sizeof low3);
    }
    Lanes high0 = low0;
    Lanes high1 = low1;
    Lanes high2 = low2;
    Lanes high3 = low3;
    const auto take = [&](std::size_t j) __attribute__((always_inline)) {
        takeLanes(values + j, low0, high0);
        takeLanes(values + j + kLanes, low1, high1);
        if constexpr (kVectors == 4) {
            takeLanes(values + j + 2 * kLanes, low2, high2);
            takeLanes(values + j + 3 * kLanes, low3, high3);
        }
    };
    for (std::size_t j = kStep; j + kStep <= count; j += kStep) {
        take(j);
    }
    // The last vectors once more: a value taken twice moves neither extreme.
    take(count - kStep);
    low0 = low1 < low0 ? low1 : low0;
    low2 = low3 < low2 ? low3 : low2;
    low0 = low2 < low0 ? low2 : low0;
    high0 = high1 > high0 ? high1 : high0;
    high2 = high3 > high2 ? high3 : high2;
    high0 = high2 > high0 ? high2 : high0;
    if constexpr (kLanes == 4) {
        least = low0;
        most = high0;
    } else {
        // Eight lanes fold into four.
        FourInts lowHalves[2];
        FourInts highHalves[2];
        std::memcpy(lowHalves, &low0, sizeof low0);
        std::memcpy(highHalves, &high0, sizeof high0);
        least = lowHalves[1] < lowHalves[0] ? lowHalves[1] : lowHalves[0];
        most = highHalves[1] > highHalves[0] ? highHalves[1] : highHalves[0];
    }
}

// The least and the most of `count` (at least one) values: with AVX2 up to 32 at a step. Built
// into its caller, whose instructions it takes.
[[gnu::always_inline]] inline Extremes extremesOf(const int* values, std::size_t count) {
    if (count >= 2 * 4) {
        FourInts least;
        FourInts most;
        if (count >= 4 * 8) {
            laneExtremes<EightInts, 4>(values, count, least, most);
        } else if (count >= 2 * 8) {
            laneExtremes<EightInts, 2>(values, count, least, most);
        } else {
            laneExtremes<FourInts, 2>(values, count, least, most);
        }
        return {std::min({least[0], least[1], least[2], least[3]}),
                std::max({most[0], most[1], most[2], most[3]})};
    }
    int least = values[0];
    int most = least;
    for (std::size_t j = 1; j < count; ++j) {
        least = std::min(least, values[j]);
        most = std::max(most, values[j]);
    }
    return {least, most};
}

bool finite(double a, double b, double c = 0, double d = 0) {
    return std::isfinite(a) && std::isfinite(b) && std::isfinite(c) && std::isfinite(d);
}

// Calls `keep` with the indexes of the points a thinned trace goes through: of each run of points
// in one column, where a point's column is floor(offset + x * columnsPerUnit), the first, the
// lowest, the highest and the last, in order.
template <typename Points, typename Keep>
void thinnedPoints(const Points& points, std::size_t count, double columnsPerUnit, double offset,
                   Keep keep) {
    const auto place = [&](std::size_t i) { return offset + points[i].x() * columnsPerUnit; };
    std::size_t first = 0;
    while (first < count) {
        const double c = std::floor(place(first));
        // Below 2^52 a column is the whole numbers from c up to c + 1, which two comparisons
        // find without rounding each point.
        const bool plain = std::abs(c) < 4503599627370496.0;
        const double next = c + 1;
        std::size_t low = first;
        std::size_t high = first;
        // Held apart from the points, so that a comparison need not wait for a load.
        double lowY = points[first].y();
        double highY = lowY;
        std::size_t end = first + 1;
        // The test of a column is chosen once a column, not at each point.
        const auto scan = [&](auto inColumn) {
            for (; end < count && inColumn(place(end)); ++end) {
                const double y = points[end].y();
                if (y < lowY) {
                    low = end;
                    lowY = y;
                }
                if (y > highY) {
                    high = end;
                    highY = y;
                }
            }
        };
        if (plain) {
            scan([&](double p) { return p >= c && p < next; });
        } else {
            scan([&](double p) { return std::floor(p) == c; });
        }
        const std::size_t kept[] = {first, std::min(low, high), std::max(low, high), end - 1};
        std::size_t previous = count;
        for (const std::size_t i : kept) {
            if (i != previous) {
                keep(i);
                previous = i;
            }
        }
        first = end;
    }
}

// Appends to `list` the lines of a trace from (currentX, currentY) through `points` (the first
// being that point) thinned as thinnedPoints keeps them, in `pen`, and moves the current point
// to its end; whether any line was made. The points are numbers, so each line is made as
// drawLine makes it, without its checks.
template <typename Points>
bool appendThinned(std::vector<DrawShape>& list, const DrawShape& pen, double& currentX,
                   double& currentY, const Points& points, std::size_t count,
                   double columnsPerUnit) {
    const std::size_t before = list.size();
    DrawShape line = pen;
    line.kind = DrawShape::Kind::Line;
    thinnedPoints(points, count, columnsPerUnit, 0, [&](std::size_t i) {
        if (i == 0) {
            return;
        }
        const QPointF p = points[i];
        const double x = p.x();
        const double y = p.y();
        if (x != currentX || y != currentY) {
            line.x1 = currentX;
            line.y1 = currentY;
            line.x2 = x;
            line.y2 = y;
            list.push_back(line);
        }
        currentX = x;
        currentY = y;
    });
    return list.size() != before;
}

// A mark this close to a device column's edge may be painted on either side of it, so it
// neither covers another mark nor is left out for one.
constexpr double kColumnEdge = 1e-6;

// The device pixel column of a mark at device x `x`, or NaN where it is not certain.
inline double markColumn(double x) {
    const double c = std::floor(x);
    return x - c > kColumnEdge && c + 1 - x > kColumnEdge
               ? c
               : std::numeric_limits<double>::quiet_NaN();
}

// Calls `keep` with the index of each mark of a run of full-height vertical lines that the next
// mark does not paint over: where `deviceX` of both lies in one device pixel column.
template <typename Mark, typename DeviceX, typename Keep>
void uncoveredMarks(const Mark* marks, std::size_t count, DeviceX deviceX, Keep keep) {
    double next = count == 0 ? 0 : markColumn(deviceX(marks[0].x));
    for (std::size_t i = 0; i < count; ++i) {
        const double here = next;
        if (i + 1 < count) {
            next = markColumn(deviceX(marks[i + 1].x));
            if (here == next) {
                continue;
            }
        }
        keep(i);
    }
}

// Appends to `lines` the lines from (currentX, currentY) to the points thinnedPoints keeps of a
// column, given its first, lowest, highest and last point with their places in the trace, in
// order, and moves the current point to the last; the trace's start (place 0) ends no line.
// Built into its callers, which make it for every column.
template <typename Lines, typename Point>
[[gnu::always_inline]] inline void appendColumn(Lines& lines, double& currentX, double& currentY,
                                                const Point& first, const Point& low,
                                                const Point& high, const Point& last) {
    const bool lowFirst = low.k < high.k;
    const Point* const kept[] = {&first, lowFirst ? &low : &high, lowFirst ? &high : &low, &last};
    std::size_t previous = SIZE_MAX;
    for (const Point* p : kept) {
        if (p->k == previous) {
            continue;
        }
        previous = p->k;
        if (p->k == 0) {
            continue;
        }
        if (p->x != currentX || p->y != currentY) {
            lines.push_back({currentX, currentY, p->x, p->y});
        }
        currentX = p->x;
        currentY = p->y;
    }
}

// Room for `more` elements after those there, growing as a vector grows.
// The end of the run of places from `first` on (which is in it) below `count` for which `in`
// holds: by steps that double, then by halving, as a column's run of points may be long. Built
// into its caller, whose instructions it takes.
template <typename In>
[[gnu::always_inline]] inline std::size_t runEnd(std::size_t first, std::size_t count, In in) {
    std::size_t good = first;
    std::size_t span = 1;
    while (span < count - good && in(good + span)) {
        good += span;
        span *= 2;
    }
    std::size_t bad = std::min(good + span, count);
    while (bad - good > 1) {
        const std::size_t mid = good + (bad - good) / 2;
        (in(mid) ? good : bad) = mid;
    }
    return good + 1;
}

template <typename T>
void roomFor(std::vector<T>& v, std::size_t more) {
    const std::size_t wanted = v.size() + more;
    if (wanted > v.capacity()) {
        v.reserve(std::max(wanted, 2 * v.capacity()));
    }
}

Qt::PenStyle qtPenStyle(int style) {
    switch (style) {
        case Drawing::Dash:
            return Qt::DashLine;
        case Drawing::Dot:
            return Qt::DotLine;
        case Drawing::DashDot:
            return Qt::DashDotLine;
        case Drawing::DashDotDot:
            return Qt::DashDotDotLine;
        case Drawing::Invisible:
            return Qt::NoPen;
        default:
            return Qt::SolidLine;
    }
}

// The font of a text shape, its size in user units scaled by `pixelsPerUnit`.
QFont scaledFont(const DrawShape& s, double pixelsPerUnit) {
    const double pixels = std::clamp(std::abs(s.fontSize * pixelsPerUnit), 1.0, 16384.0);
    QFont font(s.fontName);
    font.setPixelSize(static_cast<int>(std::lround(pixels)));
    font.setBold(s.fontBold);
    return font;
}

// Maps user coordinates into the target rectangle and keeps the painter's pen, brush and
// antialiasing in step with the shapes, setting them only when they change.
class ShapePainter {
public:
    ShapePainter(QPainter& painter, const QRectF& target, double scaleWidth, double scaleHeight,
                 double pixelScale)
        : m_painter(painter),
          m_target(target),
          m_sx(target.width() / scaleWidth),
          m_sy(target.height() / scaleHeight),
          m_pixelScale(pixelScale),
          m_gathers(painter.paintEngine() != nullptr &&
                    painter.paintEngine()->type() == QPaintEngine::Raster &&
                    painter.deviceTransform().type() <= QTransform::TxTranslate),
          m_onGrid(m_gathers && wholePixels(painter.deviceTransform().dx() + target.left()) &&
                   wholePixels(painter.deviceTransform().dy() + target.top())) {}

    QPointF map(double x, double y) const {
        return {m_target.left() + x * m_sx, m_target.top() + y * m_sy};
    }
    static bool wholePixels(double v) { return std::floor(v) == v; }

    // The end of a thin line on the grid of 64ths of a pixel that the raster engine's line
    // drawing cuts it to (toward zero), counted from the target's corner. A level or upright line
    // so placed falls on the same pixels wherever the target lies on the device at whole pixels:
    // added to the device's offset, an end a rounding error short of a pixel edge was carried over
    // it, and the same drawing painted on its window lost a column that its picture shows.
    QPointF mapOnGrid(double x, double y) const {
        return {m_target.left() + onGrid(x * m_sx), m_target.top() + onGrid(y * m_sy)};
    }
    // Cut by a conversion to a whole number, which costs an instruction where std::trunc costs
    // a call; from 2^52 sixty-fourths on, every double is a whole number of them already.
    static double onGrid(double v) {
        const double sixtyFourths = v * 64;
        return (std::abs(sixtyFourths) < 0x1p52 ? double(std::int64_t(sixtyFourths))
                                                : sixtyFourths) /
               64;
    }

    QRectF box(const DrawShape& s) const {
        return QRectF(map(s.x1, s.y1), map(s.x2, s.y2)).normalized();
    }

    void paint(const DrawShape& s) {
        if (s.kind == DrawShape::Kind::Line && gathered(s)) {
            if (m_lineCount > 0 && !penIs(s)) {
                finish();
            }
            usePen(s);
            setSmooth(false);
            // A slanting line is stepped from its ends at a finer grain, which no grid keeps.
            const bool square = m_onGrid && (s.x1 == s.x2 || s.y1 == s.y2);
            const QLineF line = square ? QLineF(mapOnGrid(s.x1, s.y1), mapOnGrid(s.x2, s.y2))
                                       : QLineF(map(s.x1, s.y1), map(s.x2, s.y2));
            if (m_lineCount > 0 && s.penStyle == Drawing::Solid &&
                continuesLevel(m_lines[m_lineCount - 1], line)) {
                m_lines[m_lineCount - 1].setP2(line.p2());
                return;
            }
            m_lines[m_lineCount++] = line;
            if (m_lineCount == m_lines.size()) {
                finish();
            }
            return;
        }
        finish();
        switch (s.kind) {
            case DrawShape::Kind::Line:
                usePen(s);
                setSmooth(false);
                m_painter.drawLine(map(s.x1, s.y1), map(s.x2, s.y2));
                break;
            case DrawShape::Kind::Rectangle:
                usePen(s);
                useBrush(s);
                setSmooth(false);
                m_painter.drawRect(box(s));
                break;
            case DrawShape::Kind::RoundedRectangle: {
                usePen(s);
                useBrush(s);
                setSmooth(true);
                const QRectF r = box(s);
                // Radii wider than the box round it off completely.
                const double rx = std::min(std::abs(s.radiusX * m_sx), r.width() / 2);
                const double ry = std::min(std::abs(s.radiusY * m_sy), r.height() / 2);
                m_painter.drawRoundedRect(r, rx, ry, Qt::AbsoluteSize);
                break;
            }
            case DrawShape::Kind::Ellipse:
                usePen(s);
                useBrush(s);
                setSmooth(true);
                m_painter.drawEllipse(box(s));
                break;
            case DrawShape::Kind::Text:
                paintText(s);
                break;
        }
    }

    // Paints the lines gathered so far.
    void finish() {
        if (m_lineCount > 0) {
            m_painter.drawLines(m_lines.data(), static_cast<int>(m_lineCount));
            m_lineCount = 0;
        }
    }

private:
    // Thin lines on a raster picture that is not scaled are drawn one by one whether they come
    // one to a call or many, so lines in one pen are gathered: a call costs far more than a
    // short line.
    bool gathered(const DrawShape& s) const {
        return m_gathers && s.penStyle != Drawing::Invisible &&
               std::max(1.0, s.penWidth) * m_pixelScale == 1.0;
    }

    // A level line that goes on from the end of a level line the same way covers the same
    // pixels as the two: a thin solid line takes the columns from its start's to its end's.
    // A flat stretch of a trace is then one line instead of one a sample.
    static bool continuesLevel(const QLineF& before, const QLineF& line) {
        const bool rightwards = before.x2() > before.x1() && line.x2() > line.x1();
        const bool leftwards = before.x2() < before.x1() && line.x2() < line.x1();
        return before.y1() == before.y2() && line.y1() == line.y2() && before.y2() == line.y1() &&
               before.x2() == line.x1() && (rightwards || leftwards);
    }

    bool penIs(const DrawShape& s) const {
        return m_penSet && s.penColor == m_applied.penColor && s.penWidth == m_applied.penWidth &&
               s.penStyle == m_applied.penStyle;
    }

    void usePen(const DrawShape& s) {
        if (penIs(s)) {
            return;
        }
        m_penSet = true;
        m_applied.penColor = s.penColor;
        m_applied.penWidth = s.penWidth;
        m_applied.penStyle = s.penStyle;
        const Qt::PenStyle style = qtPenStyle(s.penStyle);
        // Round ends join the segments of a thick polyline; dashes keep their plain ends.
        const Qt::PenCapStyle cap = style == Qt::SolidLine ? Qt::RoundCap : Qt::FlatCap;
        m_painter.setPen(QPen(QBrush(toQColor(s.penColor)),
                              std::max(1.0, s.penWidth) * m_pixelScale, style, cap, Qt::MiterJoin));
    }

    void useBrush(const DrawShape& s) {
        if (m_brushSet && s.brushColor == m_applied.brushColor &&
            s.brushStyle == m_applied.brushStyle) {
            return;
        }
        m_brushSet = true;
        m_applied.brushColor = s.brushColor;
        m_applied.brushStyle = s.brushStyle;
        m_painter.setBrush(s.brushStyle == Drawing::SolidFill ? QBrush(toQColor(s.brushColor))
                                                              : QBrush(Qt::NoBrush));
    }

    // Lines and boxes stay crisp, as on a plain screen device; curves are smoothed.
    void setSmooth(bool on) {
        if (m_smooth != on) {
            m_smooth = on;
            m_painter.setRenderHint(QPainter::Antialiasing, on);
        }
    }

    void paintText(const DrawShape& s) {
        const QFont font = scaledFont(s, m_sy);
        m_painter.save();
        m_painter.setFont(font);
        m_painter.setPen(toQColor(s.textColor));
        m_painter.translate(map(s.x1, s.y1));
        m_painter.rotate(-s.textAngle);
        m_painter.drawText(QPointF(0, QFontMetricsF(font).ascent()), s.text);
        m_painter.restore();
    }

    QPainter& m_painter;
    QRectF m_target;
    double m_sx;
    double m_sy;
    double m_pixelScale;
    DrawShape m_applied;
    bool m_penSet = false;
    bool m_brushSet = false;
    bool m_smooth = false;
    bool m_gathers;
    bool m_onGrid;
    std::array<QLineF, 256> m_lines;
    std::size_t m_lineCount = 0;
};

}  // namespace

DrawShape Drawing::initialSettings() {
    DrawShape settings;
    settings.fontName = QStringLiteral("ＭＳ Ｐゴシック");
    settings.fontSize = 60;
    return settings;
}

QFont Drawing::textFont(double pixelsHigh) const {
    const bool scaled = m_scaleHeight != 0 && std::isfinite(pixelsHigh / m_scaleHeight);
    return scaledFont(m_pen, scaled ? pixelsHigh / m_scaleHeight : 0);
}

void Drawing::setScaleWidth(double width) {
    if (width != m_scaleWidth) {
        m_scaleWidth = width;
        bumpLayout();
    }
}

void Drawing::setScaleHeight(double height) {
    if (height != m_scaleHeight) {
        m_scaleHeight = height;
        bumpLayout();
    }
}

void Drawing::setText(const QString& text) {
    m_text = text;
    if (text.isEmpty() || !finite(m_textX, m_textY)) {
        return;
    }
    DrawShape& shape = append(DrawShape::Kind::Text);
    shape.x1 = shape.x2 = m_textX;
    shape.y1 = shape.y2 = m_textY;
    shape.text = text;
    drawingChanged();
}

void Drawing::drawLine(double x1, double y1, double x2, double y2) {
    if (!finite(x1, y1, x2, y2)) {
        return;
    }
    m_currentX = x2;
    m_currentY = y2;
    if (x1 == x2 && y1 == y2) {
        return;
    }
    DrawShape& shape = append(DrawShape::Kind::Line);
    shape.x1 = x1;
    shape.y1 = y1;
    shape.x2 = x2;
    shape.y2 = y2;
    drawingChanged();
}

void Drawing::lineTo(double x, double y) {
    drawLine(m_currentX, m_currentY, x, y);
}

void Drawing::drawTrace(const std::vector<QPointF>& points) {
    if (points.empty()) {
        return;
    }
    beginTrace(points.size());
    for (const QPointF& p : points) {
        traceTo(p.x(), p.y());
    }
    endTrace();
}

void Drawing::beginTrace(std::size_t points) {
    m_points.resize(m_traceStart);
    m_compactTraceStart = m_compactPoints.size();
    m_tracePoints = points + 1;
    roomFor(m_compactPoints, m_tracePoints);
    m_traceCompact = true;
    traceTo(m_currentX, m_currentY);
}

void Drawing::traceToWide(double x, double y) {
    if (m_traceCompact) {
        m_traceCompact = false;
        roomFor(m_points, m_tracePoints);
        for (std::size_t k = m_compactTraceStart; k < m_compactPoints.size(); ++k) {
            m_points.emplace_back(m_compactPoints[k].x, m_compactPoints[k].y);
        }
        m_compactPoints.resize(m_compactTraceStart);
    }
    m_points.emplace_back(x, y);
}

bool Drawing::thinsTraces(double& columnsPerUnit) const {
    columnsPerUnit = deviceColumns() / m_scaleWidth;
    // A kept run's shapes move between steps, so its drawing keeps no thinned traces.
    return !m_hasRun && m_pen.penStyle == Solid && m_pen.penWidth <= 1 &&
           std::isfinite(columnsPerUnit) && columnsPerUnit > 0;
}

void Drawing::endTrace() {
    double columnsPerUnit = 0;
    const bool thin = thinsTraces(columnsPerUnit);
    const bool compact = m_traceCompact;
    m_traceCompact = false;
    const std::size_t first = compact ? m_compactTraceStart : m_traceStart;
    std::size_t end = compact ? m_compactPoints.size() : m_points.size();
    const bool kept = thin && end - first > 1;
    if (kept && !compact) {
        // Points that lineTo would pass over are left out.
        const auto from = m_points.begin() + static_cast<std::ptrdiff_t>(first);
        end = static_cast<std::size_t>(
            std::remove_if(from + 1, m_points.end(),
                           [](const QPointF& p) { return !finite(p.x(), p.y()); }) -
            m_points.begin());
        m_points.resize(end);
        m_traceStart = end;
    }
    const std::size_t firstShape = m_shapes.size();
    const auto drawPoints = [&](const auto& points) {
        const std::size_t count = end - first;
        if (!kept) {
            for (std::size_t k = 1; k < count; ++k) {
                lineTo(points[k].x(), points[k].y());
            }
            return;
        }
        if (appendThinned(m_framing ? m_frame : m_shapes, m_pen, m_currentX, m_currentY, points,
                          count, columnsPerUnit)) {
            drawingChanged();
        }
    };
    if (compact) {
        drawPoints(CompactPoints{m_compactPoints.data() + first});
    } else {
        drawPoints(m_points.data() + first);
    }
    m_points.resize(m_traceStart);
    if (!kept) {
        if (compact) {
            m_compactPoints.resize(first);
        }
        return;
    }
    Trace trace;
    trace.compact = compact;
    trace.firstPoint = first;
    trace.endPoint = end;
    trace.firstShape = firstShape;
    trace.endShape = m_shapes.size();
    trace.columnsPerUnit = columnsPerUnit;
    trace.pen = m_pen;
    m_traces.push_back(trace);
}

void Drawing::drawSeriesTrace(std::shared_ptr<const SeriesTrace> series) {
    if (!series || series->count == 0 || series->runs.empty()) {
        return;
    }
    const SeriesPoints points{{m_currentX, m_currentY}, series.get()};
    const std::size_t count = series->count + 1;
    // The runs' ends bound their points' x: where all are numbers, so is every point.
    bool numbers = finite(m_currentX, m_currentY);
    for (std::size_t r = 0; r < series->runs.size(); ++r) {
        const SeriesTrace::Run& run = series->runs[r];
        const std::size_t last =
            (r + 1 < series->runs.size() ? series->runs[r + 1].firstPoint : series->count) - 1;
        numbers = numbers && finite(SeriesTrace::xOf(run, run.firstPoint),
                                    SeriesTrace::xOf(run, std::max(last, run.firstPoint)));
    }
    double columnsPerUnit = 0;
    if (!numbers || !thinsTraces(columnsPerUnit)) {
        beginTrace(series->count);
        for (std::size_t k = 1; k < count; ++k) {
            const QPointF p = points[k];
            traceTo(p.x(), p.y());
        }
        endTrace();
        return;
    }
    Trace trace;
    trace.start = points[0];
    trace.firstShape = m_shapes.size();
    if (appendThinned(m_shapes, m_pen, m_currentX, m_currentY, points, count, columnsPerUnit)) {
        drawingChanged();
    }
    trace.endShape = m_shapes.size();
    trace.firstPoint = 0;
    trace.endPoint = count;
    trace.columnsPerUnit = columnsPerUnit;
    trace.pen = m_pen;
    trace.series = std::move(series);
    m_traces.push_back(std::move(trace));
}

void Drawing::beginSeriesTrace() {
    double perUnit = 0;
    m_column.on = finite(m_currentX, m_currentY) && thinsTraces(perUnit);
    if (!m_column.on) {
        return;
    }
    m_column.perUnit = perUnit;
    m_column.numbers = true;
    m_column.points = 0;
    m_column.firstShape = m_shapes.size();
    m_column.firstLine = m_lines.size();
    m_column.start = {m_currentX, m_currentY};
    m_column.pen = m_pen;
    startColumn({m_currentX, m_currentY, 0});
}

void Drawing::startColumn(const ColumnPoint& p) {
    const double place = 0.0 + p.x * m_column.perUnit;
    m_column.c = std::floor(place);
    // Below 2^52 a column is the whole numbers from c up to c + 1, which two comparisons find
    // without rounding each point.
    m_column.plain = std::abs(m_column.c) < 4503599627370496.0;
    m_column.first = m_column.low = m_column.high = m_column.last = p;
}

void Drawing::closeColumn() {
    appendColumn(m_lines, m_currentX, m_currentY, m_column.first, m_column.low, m_column.high,
                 m_column.last);
}

void Drawing::nextColumn(double x, double y) {
    // A point that is no number is left to the drawing of the whole series.
    m_column.numbers = m_column.numbers && std::isfinite(x);
    closeColumn();
    startColumn({x, y, ++m_column.points});
}

void Drawing::seriesTraceSteps(const int* values, std::size_t count, double x, double step,
                               int yBase, int yScale) {
    if (!m_column.on) {
        return;
    }
    // Where the sums are exact, each point's x is the first's plus its steps, found without the
    // sums before it.
    if (SeriesTrace::exactSums(x, step, double(count))) {
        exactSeriesSteps(values, count, x, step, yBase, yScale);
        return;
    }
    std::size_t k = 0;
    while (k < count) {
        // The column's points are followed in locals, which no store through the values can
        // change.
        const double perUnit = m_column.perUnit;
        const double c = m_column.c;
        const double next = c + 1;
        std::size_t points = m_column.points;
        ColumnPoint low = m_column.low;
        ColumnPoint high = m_column.high;
        ColumnPoint last = m_column.last;
        const auto scan = [&](auto inColumn) {
            for (; k < count && inColumn(0.0 + x * perUnit); ++k, x += step) {
                const double y = double(yBase - yScale * values[k]);
                ++points;
                if (y < low.y) {
                    low = {x, y, points};
                }
                if (y > high.y) {
                    high = {x, y, points};
                }
                last = {x, y, points};
            }
        };
        if (m_column.plain) {
            scan([&](double place) { return place >= c && place < next; });
        } else {
            scan([&](double place) { return std::floor(place) == c; });
        }
        m_column.points = points;
        m_column.low = low;
        m_column.high = high;
        m_column.last = last;
        if (k == count) {
            return;
        }
        nextColumn(x, double(yBase - yScale * values[k]));
        ++k;
        x += step;
    }
}

// The places of the points only grow, so a column's points from the first in it on are those
// before the first past it, found by its edge or else by halving; its lowest and highest are then
// found among their values alone. With AVX2 each rounding of a column's place is one instruction.
PEDION_WIDE_LOOP void Drawing::exactSeriesSteps(const int* values, std::size_t count, double x,
                                                double step, int yBase, int yScale) {
    const auto xAt = [&](std::size_t j) { return x + double(j) * step; };
    const auto yAt = [&](std::size_t j) { return yBase - yScale * values[j]; };
    // The column and the current point are followed in locals, which neither the lines made nor
    // the values can change, and columns are closed and begun here, as closeColumn and
    // startColumn do. Every x is a number: the sums stay below 2^43.
    const double perUnit = m_column.perUnit;
    double c = m_column.c;
    bool plain = m_column.plain;
    std::size_t taken = m_column.points;
    ColumnPoint first = m_column.first;
    ColumnPoint low = m_column.low;
    ColumnPoint high = m_column.high;
    ColumnPoint last = m_column.last;
    double currentX = m_currentX;
    double currentY = m_currentY;
    std::size_t k = 0;
    while (k < count) {
        const double next = c + 1;
        // Built in, so that it takes this function's instructions.
        const auto in = [&](std::size_t j) __attribute__((always_inline)) {
            const double place = 0.0 + xAt(j) * perUnit;
            return plain ? place >= c && place < next : std::floor(place) == c;
        };
        if (in(k)) {
            // Evenly spaced points: the first past a column of many mostly lies where its edge
            // does, which a look on either side confirms.
            constexpr double kManyPerColumn = 8;
            std::size_t end = 0;
            const double edge = perUnit > 0 && step > 0 && perUnit * step * kManyPerColumn < 1
                                    ? std::ceil((next / perUnit - x) / step)
                                    : 0;
            if (edge > double(k) && edge <= double(count)) {
                const auto e = static_cast<std::size_t>(edge);
                if (in(e - 1) && (e == count || !in(e))) {
                    end = e;
                }
            }
            if (end == 0) {
                end = runEnd(k, count, in);
            }
            // The values' extremes give the points' (y falls as the value rises with a positive
            // scale).
            const auto [least, most] = extremesOf(values + k, end - k);
            const int lowest = yBase - yScale * (yScale > 0 ? most : least);
            const int highest = yBase - yScale * (yScale > 0 ? least : most);
            const std::size_t placeOf0 = taken - k + 1;
            // The first point at a value's level is the first of that value, looked for among
            // the values alone; without a scale every point lies at the first one's level.
            const auto firstOf = [&](int value) {
                std::size_t j = k;
                if (yScale != 0) {
                    while (values[j] != value) {
                        ++j;
                    }
                }
                return j;
            };
            if (double(lowest) < low.y) {
                const std::size_t j = firstOf(yScale > 0 ? most : least);
                low = {xAt(j), double(lowest), placeOf0 + j};
            }
            if (double(highest) > high.y) {
                const std::size_t j = firstOf(yScale > 0 ? least : most);
                high = {xAt(j), double(highest), placeOf0 + j};
            }
            last = {xAt(end - 1), double(yAt(end - 1)), placeOf0 + end - 1};
            taken = placeOf0 + end - 1;
            k = end;
            if (k == count) {
                break;
            }
        }
        appendColumn(m_lines, currentX, currentY, first, low, high, last);
        first = {xAt(k), double(yAt(k)), ++taken};
        low = high = last = first;
        c = std::floor(0.0 + first.x * perUnit);
        plain = std::abs(c) < 4503599627370496.0;
        ++k;
    }
    m_column.c = c;
    m_column.plain = plain;
    m_column.points = taken;
    m_column.first = first;
    m_column.low = low;
    m_column.high = high;
    m_column.last = last;
    m_currentX = currentX;
    m_currentY = currentY;
}

void Drawing::endSeriesTrace(std::shared_ptr<const SeriesTrace> series) {
    if (!m_column.on) {
        drawSeriesTrace(std::move(series));
        return;
    }
    m_column.on = false;
    closeColumn();
    if (!m_column.numbers || !(m_pen == m_column.pen) || !series ||
        series->count != m_column.points) {
        m_lines.resize(m_column.firstLine);
        m_currentX = m_column.start.x();
        m_currentY = m_column.start.y();
        drawSeriesTrace(std::move(series));
        return;
    }
    Trace trace;
    trace.firstLine = m_column.firstLine;
    trace.endLine = m_lines.size();
    if (trace.endLine != trace.firstLine) {
        // The entry standing for the lines holds the first of them.
        const LineEnds& first = m_lines[trace.firstLine];
        DrawShape& line = m_shapes.emplace_back(m_pen);
        line.kind = DrawShape::Kind::Line;
        line.x1 = first.x1;
        line.y1 = first.y1;
        line.x2 = first.x2;
        line.y2 = first.y2;
        drawingChanged();
    }
    trace.start = m_column.start;
    trace.firstShape = m_column.firstShape;
    trace.endShape = m_shapes.size();
    trace.firstPoint = 0;
    trace.endPoint = series->count + 1;
    trace.columnsPerUnit = m_column.perUnit;
    trace.pen = m_pen;
    trace.series = std::move(series);
    m_traces.push_back(std::move(trace));
}

void Drawing::reserveThinnedLines(std::size_t points, double width) {
    const double columns = std::abs(width) * deviceColumns() / m_scaleWidth;
    if (std::isfinite(columns) && columns > 0 && columns < double(points)) {
        // A thinned trace draws at most four lines a device column, a few more where it starts.
        roomFor(m_shapes, 4 * (static_cast<std::size_t>(columns) + 16));
        roomFor(m_lines, 4 * (static_cast<std::size_t>(columns) + 16));
    }
}

void Drawing::reserveTraces(std::size_t points, double width) {
    roomFor(m_points, points + 1);
    roomFor(m_compactPoints, points + 1);
    reserveThinnedLines(points, width);
}

void Drawing::beginMarks(double y1, double y2, std::size_t marks) {
    m_marks.resize(m_marksStart);
    roomFor(m_marks, marks);
    m_marksY1 = y1;
    m_marksY2 = y2;
    const double columns = deviceColumns();
    if (std::isfinite(columns) && columns > 0 && columns < double(marks)) {
        // Thinned, at most a mark a device column is drawn.
        roomFor(m_shapes, static_cast<std::size_t>(columns) + 16);
    }
}

void Drawing::endMarks() {
    const std::size_t first = m_marksStart;
    std::size_t end = m_marks.size();
    const double y1 = m_marksY1;
    const double y2 = m_marksY2;
    const double columnsPerUnit = deviceColumns() / m_scaleWidth;
    // A kept run's shapes move between steps, so its drawing keeps no thinned marks.
    const bool thin = !m_hasRun && m_pen.penStyle == Solid && m_pen.penWidth <= 1 &&
                      std::isfinite(columnsPerUnit) && columnsPerUnit > 0 && finite(y1, y2) &&
                      y1 != y2;
    if (end == first || !thin) {
        for (std::size_t k = first; k < end; ++k) {
            setPenColor(m_marks[k].colour);
            drawLine(m_marks[k].x, y1, m_marks[k].x, y2);
        }
        m_marks.resize(first);
        return;
    }
    const std::uint32_t lastColour = m_marks.back().colour;
    MarkRun run;
    run.firstShape = m_shapes.size();
    run.columnsPerUnit = columnsPerUnit;
    run.pen = m_pen;
    run.y1 = y1;
    run.y2 = y2;
    const auto kept = std::make_unique_for_overwrite<std::size_t[]>(end - first);
    std::size_t keptCount =
        uncoveredMarkList(m_marks.data() + first, end - first, columnsPerUnit, kept.get());
    // A mark that is no number is always kept, so the kept ones tell whether there is one; those
    // drawLine would pass over are left out and the rest thinned without them.
    const auto isNumber = [&](std::size_t i) { return std::isfinite(m_marks[first + i].x); };
    if (!std::all_of(kept.get(), kept.get() + keptCount, isNumber)) {
        const auto from = m_marks.begin() + static_cast<std::ptrdiff_t>(first);
        end = static_cast<std::size_t>(
            std::remove_if(from, m_marks.end(), [](const Mark& m) { return !std::isfinite(m.x); }) -
            m_marks.begin());
        m_marks.resize(end);
        keptCount =
            uncoveredMarkList(m_marks.data() + first, end - first, columnsPerUnit, kept.get());
    }
    const Mark* const marks = m_marks.data() + first;
    for (std::size_t k = 0; k < keptCount; ++k) {
        const Mark& mark = marks[kept[k]];
        m_pen.penColor = mark.colour;
        drawLine(mark.x, y1, mark.x, y2);
    }
    m_pen.penColor = lastColour;
    run.endShape = m_shapes.size();
    run.firstMark = first;
    run.endMark = end;
    if (run.endShape == run.firstShape) {
        m_marks.resize(first);
        return;
    }
    m_markRuns.push_back(run);
    m_marksStart = end;
}

// As uncoveredMarks keeps them with x * columnsPerUnit as the device x. Marks in order of x, all
// numbers, are taken a column at a time: its end is found by halving, and as the device x only
// grows, the marks whose column is not certain are those at its start that lie too near its low
// edge and those at its end too near its high edge; of those between only the last is kept.
// Others are taken one by one without a jump at each: each index is written, and the count moves
// on past it where the mark is kept.
PEDION_WIDE_LOOP std::size_t Drawing::uncoveredMarkList(const Mark* marks, std::size_t count,
                                                        double columnsPerUnit, std::size_t* kept) {
    if (count == 0) {
        return 0;
    }
    const auto deviceX = [&](std::size_t i) __attribute__((always_inline)) {
        return marks[i].x * columnsPerUnit;
    };
    // Four pairs a step, so that the loop's own steps are shared.
    bool ordered = true;
    std::size_t i = 0;
    for (; i + 4 < count; i += 4) {
        ordered &= (marks[i].x <= marks[i + 1].x) & (marks[i + 1].x <= marks[i + 2].x) &
                   (marks[i + 2].x <= marks[i + 3].x) & (marks[i + 3].x <= marks[i + 4].x);
    }
    for (; i + 1 < count; ++i) {
        ordered &= marks[i].x <= marks[i + 1].x;
    }
    std::size_t n = 0;
    if (!ordered || !std::isfinite(deviceX(0)) || !std::isfinite(deviceX(count - 1))) {
        double next = markColumn(deviceX(0));
        for (std::size_t i = 0; i + 1 < count; ++i) {
            const double here = next;
            next = markColumn(deviceX(i + 1));
            kept[n] = i;
            n += std::size_t(!(here == next));
        }
        kept[n] = count - 1;
        return n + 1;
    }
    for (i = 0; i < count;) {
        const double c = std::floor(deviceX(i));
        const auto inColumn = [&](std::size_t k) __attribute__((always_inline)) {
            return std::floor(deviceX(k)) == c;
        };
        const std::size_t end = runEnd(i, count, inColumn);
        std::size_t low = i;
        while (low < end && !(deviceX(low) - c > kColumnEdge)) {
            kept[n++] = low++;
        }
        std::size_t high = end;
        while (high > low && !(c + 1 - deviceX(high - 1) > kColumnEdge)) {
            --high;
        }
        if (high > low) {
            kept[n++] = high - 1;
        }
        for (std::size_t k = high; k < end; ++k) {
            kept[n++] = k;
        }
        i = end;
    }
    return n;
}

void Drawing::drawRectangle(double x1, double y1, double x2, double y2) {
    drawRoundedRectangle(x1, y1, x2, y2, 0, 0);
}

void Drawing::drawRoundedRectangle(double x1, double y1, double x2, double y2, double radiusX,
                                   double radiusY) {
    if (!finite(x1, y1, x2, y2) || !finite(radiusX, radiusY)) {
        return;
    }
    DrawShape& shape = append(radiusX == 0 && radiusY == 0 ? DrawShape::Kind::Rectangle
                                                           : DrawShape::Kind::RoundedRectangle);
    shape.x1 = x1;
    shape.y1 = y1;
    shape.x2 = x2;
    shape.y2 = y2;
    shape.radiusX = radiusX;
    shape.radiusY = radiusY;
    drawingChanged();
}

void Drawing::drawEllipse(double x1, double y1, double x2, double y2) {
    if (!finite(x1, y1, x2, y2)) {
        return;
    }
    DrawShape& shape = append(DrawShape::Kind::Ellipse);
    shape.x1 = x1;
    shape.y1 = y1;
    shape.x2 = x2;
    shape.y2 = y2;
    drawingChanged();
}

void Drawing::clear() {
    m_shapes.clear();
    m_traces.clear();
    m_lines.clear();
    m_points.clear();
    m_compactPoints.clear();
    m_traceStart = 0;
    m_traceCompact = false;
    m_compactTraceStart = 0;
    m_markRuns.clear();
    m_marks.clear();
    m_marksStart = 0;
    forgetRun();
    bumpLayout();
}

void Drawing::forgetRun() {
    m_hasRun = false;
    m_framing = false;
    m_frame.clear();
}

void Drawing::beginKeepingRun() {
    m_action = BeginDrawing;
    if (!m_hasRun) {
        clear();
        return;
    }
    m_framing = true;
    m_frame.clear();
}

bool Drawing::resumeRun() {
    if (!m_framing) {
        startRun();
        return false;
    }
    m_framing = false;
    m_shapes.resize(m_runEnd);
    if (m_frame.size() == m_runBegin) {
        // The same frame keeps the picture painted so far.
        if (!std::equal(m_frame.begin(), m_frame.end(), m_shapes.begin())) {
            std::move(m_frame.begin(), m_frame.end(), m_shapes.begin());
            ++m_layoutRevision;
        }
    } else {
        m_shapes.erase(m_shapes.begin(), m_shapes.begin() + static_cast<long>(m_runBegin));
        m_shapes.insert(m_shapes.begin(), std::make_move_iterator(m_frame.begin()),
                        std::make_move_iterator(m_frame.end()));
        m_runEnd = m_runEnd - m_runBegin + m_frame.size();
        m_runBegin = m_frame.size();
        ++m_layoutRevision;
    }
    m_frame.clear();
    drawingChanged();
    // A run sets its pen colour before it draws, so the colour it starts with does not matter.
    DrawShape frameEnd = m_pen;
    frameEnd.penColor = m_runStartPen.penColor;
    if (!(frameEnd == m_runStartPen)) {
        dropRun();
        return false;
    }
    m_pen = m_runEndPen;
    m_currentX = m_runEndX;
    m_currentY = m_runEndY;
    return true;
}

void Drawing::startRun() {
    m_runBegin = m_runEnd = m_shapes.size();
    m_runStartPen = m_pen;
    m_hasRun = true;
}

void Drawing::endRun() {
    m_runEnd = m_shapes.size();
    m_runEndPen = m_pen;
    m_runEndX = m_currentX;
    m_runEndY = m_currentY;
}

void Drawing::dropRun() {
    m_shapes.resize(m_runBegin);
    startRun();
    bumpLayout();
}

void Drawing::setAction(int action) {
    m_action = action;
    if (action == BeginDrawing) {
        clear();
    } else if (action == EndDrawing) {
        drawingChanged();
    }
}

void Drawing::paint(QPainter& painter, const QRectF& target, double pixelScale, std::size_t first,
                    std::size_t end) const {
    end = std::min(end, m_shapes.size());
    // A zero or broken scale places nothing anywhere.
    if (m_scaleWidth == 0 || m_scaleHeight == 0 || !finite(m_scaleWidth, m_scaleHeight) ||
        target.isEmpty() || first >= end) {
        return;
    }
    painter.save();
    painter.setClipRect(target, Qt::IntersectClip);
    painter.setRenderHint(QPainter::Antialiasing, false);
    ShapePainter shapes(painter, target, m_scaleWidth, m_scaleHeight, pixelScale);
    // A trace is painted from its lines where the picture has the columns it was thinned for,
    // otherwise thinned again for the picture's own.
    const double devicePerPixel = painter.deviceTransform().m11();
    const double columnsPerUnit = target.width() * devicePerPixel / m_scaleWidth;
    const double offset = target.left() * devicePerPixel;
    const bool asThinned = offset == std::floor(offset) && pixelScale <= 1;
    // Marks are thinned where each paints one whole device pixel column, on a picture that is
    // not turned.
    const QTransform& device = painter.deviceTransform();
    const bool thinMarks = device.type() <= QTransform::TxScale && device.m11() > 0;
    const double markLeft = target.left() * device.m11() + device.dx();
    const double markScale = target.width() / m_scaleWidth;
    auto trace = m_traces.begin();
    auto marks = m_markRuns.begin();
    for (std::size_t i = first; i < end;) {
        while (trace != m_traces.end() && trace->endShape <= i) {
            ++trace;
        }
        while (marks != m_markRuns.end() && marks->endShape <= i) {
            ++marks;
        }
        if (marks != m_markRuns.end() && marks->firstShape == i && marks->endShape <= end) {
            // A pen thinner than a pixel lets the marks under it shine through.
            const bool thinPen =
                thinMarks && std::max(1.0, marks->pen.penWidth) * pixelScale * device.m11() == 1;
            if (!(thinPen && markLeft == std::floor(markLeft) &&
                  marks->columnsPerUnit == columnsPerUnit)) {
                DrawShape line = marks->pen;
                line.kind = DrawShape::Kind::Line;
                line.y1 = marks->y1;
                line.y2 = marks->y2;
                const Mark* const run = m_marks.data() + marks->firstMark;
                const std::size_t count = marks->endMark - marks->firstMark;
                const auto paintMark = [&](std::size_t k) {
                    line.x1 = line.x2 = run[k].x;
                    line.penColor = run[k].colour;
                    shapes.paint(line);
                };
                if (thinPen) {
                    uncoveredMarks(
                        run, count,
                        [&](double x) {
                            return (target.left() + x * markScale) * device.m11() + device.dx();
                        },
                        paintMark);
                } else {
                    for (std::size_t k = 0; k < count; ++k) {
                        paintMark(k);
                    }
                }
                i = marks->endShape;
                continue;
            }
        }
        if (trace == m_traces.end() || trace->firstShape != i || trace->endShape > end ||
            (asThinned && trace->columnsPerUnit == columnsPerUnit &&
             trace->firstLine == trace->endLine)) {
            shapes.paint(m_shapes[i]);
            ++i;
            continue;
        }
        DrawShape line = trace->pen;
        line.kind = DrawShape::Kind::Line;
        if (asThinned && trace->columnsPerUnit == columnsPerUnit) {
            for (std::size_t k = trace->firstLine; k < trace->endLine; ++k) {
                const LineEnds& ends = m_lines[k];
                line.x1 = ends.x1;
                line.y1 = ends.y1;
                line.x2 = ends.x2;
                line.y2 = ends.y2;
                shapes.paint(line);
            }
            i = trace->endShape;
            continue;
        }
        const std::size_t count = trace->endPoint - trace->firstPoint;
        const auto paintTrace = [&](const auto& points) {
            QPointF from = points[0];
            const auto paintTo = [&](std::size_t k) {
                const QPointF to = points[k];
                if (to.x() == from.x() && to.y() == from.y()) {
                    return;
                }
                line.x1 = from.x();
                line.y1 = from.y();
                line.x2 = to.x();
                line.y2 = to.y();
                shapes.paint(line);
                from = to;
            };
            // A pen widened with the picture draws every point.
            if (pixelScale <= 1) {
                thinnedPoints(points, count, columnsPerUnit, offset, paintTo);
            } else {
                for (std::size_t k = 1; k < count; ++k) {
                    paintTo(k);
                }
            }
        };
        if (trace->series) {
            paintTrace(SeriesPoints{trace->start, trace->series.get()});
        } else if (trace->compact) {
            paintTrace(CompactPoints{m_compactPoints.data() + trace->firstPoint});
        } else {
            paintTrace(m_points.data() + trace->firstPoint);
        }
        i = std::max(trace->endShape, i + 1);
    }
    shapes.finish();
    painter.restore();
}

std::span<const DrawShape> Drawing::plainShapes() const {
    std::size_t end = m_shapes.size();
    if (!m_traces.empty()) {
        end = std::min(end, m_traces.front().firstShape);
    }
    if (!m_markRuns.empty()) {
        end = std::min(end, m_markRuns.front().firstShape);
    }
    return {m_shapes.data(), end};
}

const std::vector<DrawShape>& Drawing::displayList() const {
    if (m_lines.empty()) {
        return m_shapes;
    }
    const ListedFor now{m_shapes.size(), m_lines.size(), m_traces.size(), m_layoutRevision};
    if (m_listedFor == now && !m_listed.empty()) {
        return m_listed;
    }
    m_listed.clear();
    m_listed.reserve(m_shapes.size() + m_lines.size());
    auto trace = m_traces.begin();
    for (std::size_t i = 0; i < m_shapes.size(); ++i) {
        while (trace != m_traces.end() && trace->endShape <= i) {
            ++trace;
        }
        if (trace == m_traces.end() || trace->firstShape != i ||
            trace->firstLine == trace->endLine) {
            m_listed.push_back(m_shapes[i]);
            continue;
        }
        DrawShape line = trace->pen;
        line.kind = DrawShape::Kind::Line;
        for (std::size_t k = trace->firstLine; k < trace->endLine; ++k) {
            line.x1 = m_lines[k].x1;
            line.y1 = m_lines[k].y1;
            line.x2 = m_lines[k].x2;
            line.y2 = m_lines[k].y2;
            m_listed.push_back(line);
        }
    }
    m_listedFor = now;
    return m_listed;
}

DrawShape& Drawing::append(DrawShape::Kind kind) {
    DrawShape& shape = (m_framing ? m_frame : m_shapes).emplace_back(m_pen);
    shape.kind = kind;
    return shape;
}

void Drawing::bumpLayout() {
    ++m_layoutRevision;
    drawingChanged();
}

}  // namespace platform
