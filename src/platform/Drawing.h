#pragma once

#include <QPointF>
#include <QRectF>
#include <QString>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <span>
#include <vector>

#include "platform/SeriesTrace.h"
#include "platform/WideLoops.h"

class QFont;
class QPainter;

namespace platform {

// One retained drawing operation, in the user coordinates it was given in, with the pen, brush
// and font that were in force when it was drawn.
struct DrawShape {
    enum class Kind : std::uint8_t { Line, Rectangle, RoundedRectangle, Ellipse, Text };

    // The texts lead, so that wiping a list of many shapes reads only the start of each; the
    // fields follow by size, so that none is padded.
    QString text;
    QString fontName;

    // Line: from (x1, y1) to (x2, y2). Boxes: two opposite corners. Text: its top-left corner at
    // (x1, y1) = (x2, y2).
    double x1 = 0;
    double y1 = 0;
    double x2 = 0;
    double y2 = 0;
    // Corner radii of a rounded rectangle, in user units.
    double radiusX = 0;
    double radiusY = 0;

    double penWidth = 0;
    double fontSize = 0;
    double textAngle = 0;
    std::uint32_t penColor = 0;
    int penStyle = 0;
    std::uint32_t brushColor = 0;
    int brushStyle = 0;
    std::uint32_t textColor = 0;

    Kind kind = Kind::Line;
    bool fontBold = false;

    bool operator==(const DrawShape&) const = default;
};

// The retained drawing of a drawing surface: the user scale, the pen, brush and font settings,
// the current point, and the display list of what has been drawn. The scale is applied when the
// list is painted, so a changed scale re-lays the whole drawing.
//
// Units: coordinates are user units, x from 0 at the left edge to scaleWidth at the right, y from
// 0 at the top edge to scaleHeight at the bottom. The pen width is in pixels of the surface as
// shown (0 and 1 are both the thinnest line); a picture rendered larger widens the pens with it.
// The font size is the height of the text in user units of the vertical scale. A new drawing has
// a 1000 by 1000 scale, a thin black solid pen and a solid black brush.
class Drawing {
public:
    enum PenStyle { Solid = 0, Dash = 1, Dot = 2, DashDot = 3, DashDotDot = 4, Invisible = 5 };
    enum BrushStyle { SolidFill = 0, NoFill = 1 };
    enum Action { BeginDrawing = 1, EndDrawing = 2 };

    Drawing() = default;
    Drawing(const Drawing&) = default;
    Drawing& operator=(const Drawing&) = default;
    virtual ~Drawing() = default;

    double scaleWidth() const { return m_scaleWidth; }
    void setScaleWidth(double width);
    double scaleHeight() const { return m_scaleHeight; }
    void setScaleHeight(double height);

    std::uint32_t penColor() const { return m_pen.penColor; }
    void setPenColor(std::uint32_t colour) { m_pen.penColor = colour; }
    double penWidth() const { return m_pen.penWidth; }
    void setPenWidth(double width) { m_pen.penWidth = width; }
    int penStyle() const { return m_pen.penStyle; }
    void setPenStyle(int style) { m_pen.penStyle = style; }
    std::uint32_t brushColor() const { return m_pen.brushColor; }
    void setBrushColor(std::uint32_t colour) { m_pen.brushColor = colour; }
    int brushStyle() const { return m_pen.brushStyle; }
    void setBrushStyle(int style) { m_pen.brushStyle = style; }
    // The graphs set 1 with every pen set-up; the surface always draws with the pen as set.
    int drawMode() const { return m_drawMode; }
    void setDrawMode(int mode) { m_drawMode = mode; }

    QString fontName() const { return m_pen.fontName; }
    void setFontName(const QString& name) { m_pen.fontName = name; }
    double fontSize() const { return m_pen.fontSize; }
    void setFontSize(double size) { m_pen.fontSize = size; }
    bool fontBold() const { return m_pen.fontBold; }
    void setFontBold(bool on) { m_pen.fontBold = on; }
    std::uint32_t textColor() const { return m_pen.textColor; }
    void setTextColor(std::uint32_t colour) { m_pen.textColor = colour; }
    // Degrees counter-clockwise; the graphs keep it at 0.
    double textAngle() const { return m_pen.textAngle; }
    void setTextAngle(double degrees) { m_pen.textAngle = degrees; }
    double textX() const { return m_textX; }
    void setTextX(double x) { m_textX = x; }
    double textY() const { return m_textY; }
    void setTextY(double y) { m_textY = y; }
    // The font that text set now is written in on a surface `pixelsHigh` pixels high.
    QFont textFont(double pixelsHigh) const;
    // Setting the text draws it at the text position; the position stays where it is.
    QString text() const { return m_text; }
    void setText(const QString& text);

    // The current point: the end of the last line drawn.
    double currentX() const { return m_currentX; }
    double currentY() const { return m_currentY; }

    // A line with equal end points draws nothing and only moves the current point.
    void drawLine(double x1, double y1, double x2, double y2);
    void lineTo(double x, double y);
    // A trace from the current point through `points`, as lineTo to each would draw it, kept to
    // what the surface shows: of the points that fall into one device pixel column only the
    // first, the lowest, the highest and the last are drawn, in their order. A thin solid pen
    // only; any other pen draws every point. The whole trace is kept, so that a picture at
    // another resolution is thinned for that resolution instead.
    void drawTrace(const std::vector<QPointF>& points);
    // The same trace given point by point: beginTrace() starts it at the current point (with
    // room for `points` points), traceTo() adds a point, endTrace() draws it as drawTrace draws
    // its points. Nothing else is drawn on the surface in between.
    void beginTrace(std::size_t points = 0);
    // A point that a float holds exactly (as a trace of whole samples has them) is kept as one:
    // half the memory of a day's points, written once.
    void traceTo(double x, double y) {
        if (m_traceCompact) {
            const CompactPoint c{compactOf(x), compactOf(y)};
            if (double(c.x) == x && double(c.y) == y) {
                m_compactPoints.push_back(c);
                return;
            }
        }
        traceToWide(x, y);
    }
    void endTrace();
    // A trace from the current point through the points of `series`, drawn as beginTrace,
    // traceTo of each point and endTrace draw them, at every resolution: the drawing keeps the
    // series instead of the points.
    void drawSeriesTrace(std::shared_ptr<const SeriesTrace> series);
    // The same for a maker that gives the series' points as it makes them: beginSeriesTrace()
    // starts at the current point, seriesTraceTo() takes each point in turn, endSeriesTrace()
    // names the series they were. Each pixel column's lines are made as its points come, so the
    // points are looked at once. Nothing else is drawn on the surface in between.
    void beginSeriesTrace();
    void seriesTraceTo(double x, double y) {
        if (!m_column.on) {
            return;
        }
        const double place = 0.0 + x * m_column.perUnit;
        if (m_column.plain ? place >= m_column.c && place < m_column.c + 1
                           : std::floor(place) == m_column.c) {
            ++m_column.points;
            if (y < m_column.low.y) {
                m_column.low = {x, y, m_column.points};
            }
            if (y > m_column.high.y) {
                m_column.high = {x, y, m_column.points};
            }
            m_column.last = {x, y, m_column.points};
            return;
        }
        nextColumn(x, y);
    }
    // Points from `x` on, each `step` after the last as a sum, with y = yBase - yScale *
    // values[k]: as seriesTraceTo of each takes them, in one pass over the values.
    void seriesTraceSteps(const int* values, std::size_t count, double x, double step, int yBase,
                          int yScale);
    void endSeriesTrace(std::shared_ptr<const SeriesTrace> series);
    // Makes room in the list for the lines that traces of about `points` points across `width`
    // user units are thinned to.
    void reserveThinnedLines(std::size_t points, double width);
    // Makes room at once for traces of about `points` points in all across `width` user units
    // and for the lines they are thinned to, for a drawing that knows its size ahead.
    void reserveTraces(std::size_t points, double width);
    // Vertical lines from y1 to y2 at the x of each mark, each in its mark's colour, as
    // setPenColor and drawLine for each mark would draw them: beginMarks() (with room for
    // `marks` marks), markAt() for each, endMarks(). With a thin solid pen a mark that the next
    // mark covers in its device pixel column is left out of the list; the whole run is kept, so
    // that a picture at another resolution is thinned for that resolution instead. Nothing else
    // is drawn on the surface in between.
    void beginMarks(double y1, double y2, std::size_t marks = 0);
    void markAt(double x, std::uint32_t colour) { m_marks.push_back({x, colour}); }
    void endMarks();
    void drawRectangle(double x1, double y1, double x2, double y2);
    void drawRoundedRectangle(double x1, double y1, double x2, double y2, double radiusX,
                              double radiusY);
    void drawEllipse(double x1, double y1, double x2, double y2);
    // The mark the graphs put into a box: an ellipse inscribed in it.
    void drawMark(double x1, double y1, double x2, double y2) { drawEllipse(x1, y1, x2, y2); }

    // Wipes the drawing; the settings, the text position and the current point stay.
    void clear();
    int action() const { return m_action; }
    // BeginDrawing starts a new, empty drawing; EndDrawing shows what has been drawn.
    void setAction(int action);

    // A drawing redone at every step whose middle run of shapes only grows (a live trace between
    // its frame and the marks over it) keeps that run instead of making it again:
    // beginKeepingRun() starts the step like BeginDrawing, the frame is drawn anew, and
    // resumeRun() puts the kept run back after it with the pen and the current point of its end,
    // so that only the run's new shapes are drawn before endRun(). It returns false when there is
    // no run to keep or the frame ends with other settings than the run began with (the pen
    // colour aside, which a run sets before it draws); the run is then drawn whole up to endRun().
    void beginKeepingRun();
    bool resumeRun();
    void endRun();
    // Drops the kept run's shapes, so that the run is drawn whole after all.
    void dropRun();

    // Every shape drawn, in order, each line of a thinned trace as a shape of its own.
    const std::vector<DrawShape>& displayList() const;
    // The entries paint() counts its `first` and `end` in: a series trace's lines, kept in short,
    // count as one.
    std::size_t shapeCount() const { return m_shapes.size(); }
    // Makes room for `shapes` more shapes at once, for a drawing that knows its size ahead.
    void reserveShapes(std::size_t shapes) { m_shapes.reserve(m_shapes.size() + shapes); }
    // Changes whenever the list is wiped, the scale changes or shapes before lastingShapes() are
    // replaced, so that a painter holding an incremental copy knows it must start over.
    std::uint64_t layoutRevision() const { return m_layoutRevision; }
    // The shapes at the start of the list that a later step only adds to: all of them, or those
    // up to the end of a kept run, after which a step draws its marks anew.
    std::size_t lastingShapes() const { return m_hasRun ? m_runEnd : m_shapes.size(); }
    // The shapes at the start of the list before the first trace or run of marks: each is
    // painted from its own entry alone, so the same entries under the same scale paint the same.
    std::span<const DrawShape> plainShapes() const;

    // Paints the display list from index `first` up to `end`, scaled into `target`; `pixelScale`
    // is the number of device pixels per surface pixel (for pen widths). Painting is clipped to
    // `target`.
    void paint(QPainter& painter, const QRectF& target, double pixelScale, std::size_t first = 0,
               std::size_t end = SIZE_MAX) const;

protected:
    // Called after every change that alters the picture.
    virtual void drawingChanged() {}
    // The device pixels across the drawing as it is shown; 0 where that is not known, and traces
    // then keep every point.
    virtual double deviceColumns() const { return 0; }

private:
    // A line of a thinned series trace, in the trace's pen.
    struct LineEnds {
        double x1;
        double y1;
        double x2;
        double y2;
    };
    // A thinned trace: its lines in the list and the points it was thinned from. A series
    // trace's lines are kept in m_lines from firstLine to endLine, one entry of the list
    // standing for them all: a day's lines are a fraction of the memory to write and wipe.
    struct Trace {
        std::size_t firstShape = 0;
        std::size_t endShape = 0;
        std::size_t firstLine = 0;
        std::size_t endLine = 0;
        double columnsPerUnit = 0;
        DrawShape pen;
        // Its points in `series` after its starting point, else in m_compactPoints, else in
        // m_points.
        std::shared_ptr<const SeriesTrace> series;
        QPointF start;
        bool compact = false;
        std::size_t firstPoint = 0;
        std::size_t endPoint = 0;
    };
    struct CompactPoint {
        float x;
        float y;
    };
    struct CompactPoints {
        const CompactPoint* points;
        QPointF operator[](std::size_t k) const { return {points[k].x, points[k].y}; }
    };
    struct SeriesPoints {
        QPointF start;
        const SeriesTrace* series;
        QPointF operator[](std::size_t k) const {
            if (k == 0) {
                return start;
            }
            const std::size_t p = k - 1;
            return {SeriesTrace::xOf(series->runOf(p), p), series->yOf(p)};
        }
    };
    struct Mark {
        double x;
        std::uint32_t colour;
    };
    // A thinned run of marks: its lines in the list and the marks it was thinned from.
    struct MarkRun {
        std::size_t firstShape = 0;
        std::size_t endShape = 0;
        double columnsPerUnit = 0;
        DrawShape pen;
        double y1 = 0;
        double y2 = 0;
        std::size_t firstMark = 0;
        std::size_t endMark = 0;
    };

    // The pixel column a series trace being given is in: its first, lowest, highest and last
    // point so far, each with its place in the trace.
    struct ColumnPoint {
        double x;
        double y;
        std::size_t k;
    };
    struct SeriesColumn {
        bool on = false;
        bool plain = true;
        bool numbers = true;
        double perUnit = 0;
        double c = 0;
        std::size_t points = 0;
        ColumnPoint first{};
        ColumnPoint low{};
        ColumnPoint high{};
        ColumnPoint last{};
        std::size_t firstShape = 0;
        std::size_t firstLine = 0;
        QPointF start;
        DrawShape pen;
    };
    void nextColumn(double x, double y);
    // Built twice, as their definitions are: clang takes the clones only where every
    // declaration before a call names them.
    PEDION_WIDE_LOOP void exactSeriesSteps(const int* values, std::size_t count, double x,
                                           double step, int yBase, int yScale);
    void startColumn(const ColumnPoint& p);
    void closeColumn();
    // The indexes of the marks the thinning keeps, into `kept` (room for `count`); how many.
    PEDION_WIDE_LOOP static std::size_t uncoveredMarkList(const Mark* marks, std::size_t count,
                                                          double columnsPerUnit, std::size_t* kept);

    // A number as a float, or 0 where no float holds it.
    static float compactOf(double v) {
        return std::abs(v) <= double(std::numeric_limits<float>::max()) ? float(v) : 0.0F;
    }
    void traceToWide(double x, double y);
    // Whether a trace ended now is thinned to the columns the surface shows, and to how many
    // columns a user unit.
    bool thinsTraces(double& columnsPerUnit) const;
    static DrawShape initialSettings();
    // A new shape with the settings in force, made in its place in the list; the caller sets
    // its place and then reports the change.
    DrawShape& append(DrawShape::Kind kind);
    void bumpLayout();
    void forgetRun();
    void startRun();

    double m_scaleWidth = 1000;
    double m_scaleHeight = 1000;
    // The settings a new shape takes, kept in the shape's own layout.
    DrawShape m_pen = initialSettings();
    int m_drawMode = 1;
    double m_textX = 0;
    double m_textY = 0;
    QString m_text;
    double m_currentX = 0;
    double m_currentY = 0;
    int m_action = 0;
    std::vector<DrawShape> m_shapes;
    std::vector<Trace> m_traces;
    std::vector<LineEnds> m_lines;
    // The list with every series trace's lines in their place, made when it is asked for, and
    // the sizes and layout it was made for.
    struct ListedFor {
        std::size_t shapes = 0;
        std::size_t lines = 0;
        std::size_t traces = 0;
        std::uint64_t layout = 0;
        bool operator==(const ListedFor&) const = default;
    };
    mutable std::vector<DrawShape> m_listed;
    mutable ListedFor m_listedFor;
    std::vector<MarkRun> m_markRuns;
    // The points of the kept traces and then those of the trace being given from m_traceStart
    // on; the same for the marks. Their storage is kept when the drawing is wiped, so that a
    // drawing made again fills memory it already has.
    std::vector<QPointF> m_points;
    std::vector<CompactPoint> m_compactPoints;
    std::size_t m_traceStart = 0;
    // The trace being given keeps its points in m_compactPoints from m_compactTraceStart on
    // while each of them is exact there; at the first that is not, they move to m_points.
    bool m_traceCompact = false;
    std::size_t m_compactTraceStart = 0;
    std::size_t m_tracePoints = 0;
    SeriesColumn m_column;
    std::vector<Mark> m_marks;
    std::size_t m_marksStart = 0;
    double m_marksY1 = 0;
    double m_marksY2 = 0;
    std::uint64_t m_layoutRevision = 0;
    // The kept run [m_runBegin, m_runEnd) with the settings it began with and the pen and current
    // point at its end; while a step redraws the frame, its shapes wait in m_frame.
    bool m_hasRun = false;
    bool m_framing = false;
    std::size_t m_runBegin = 0;
    std::size_t m_runEnd = 0;
    DrawShape m_runStartPen;
    DrawShape m_runEndPen;
    double m_runEndX = 0;
    double m_runEndY = 0;
    std::vector<DrawShape> m_frame;
};

}  // namespace platform
