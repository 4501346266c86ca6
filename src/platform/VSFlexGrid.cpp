/*
 * Shows the texts held by m_cells as a grid control, where one fixed row can stand in the
 * horizontal header while the table hides its row 0. The current cell is kept in m_row and m_col:
 * code moves it through setRow() and setCol(), the user through the selection model and
 * currentMoved(), and both ways end in RowColChange. Colours and fixed counts reach the model
 * together as one look. Row and column sizes and pointer positions are given out in twips, while
 * Qt works in pixels. Pointer events of the header are filtered and raised as the grid's own.
 */
#include "platform/VSFlexGrid.h"

#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyledItemDelegate>
#include <algorithm>
#include <vector>

#include "platform/KeyEvents.h"
#include "platform/ThreedInput.h"

namespace platform {

namespace {

// Values without a case of their own are shown at the left, centred vertically.
Qt::Alignment toQt(int alignment) {
    switch (alignment) {
        case VSFlexGrid::AlignLeftCenter:
            return Qt::AlignLeft | Qt::AlignVCenter;
        case VSFlexGrid::AlignCenterCenter:
            return Qt::AlignCenter;
        case VSFlexGrid::AlignRightCenter:
            return Qt::AlignRight | Qt::AlignVCenter;
        default:
            return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

// The order of two cell texts for a sort order; 0 when they are equal.
int compareTexts(const QString& a, const QString& b, int order) {
    switch (order) {
        case VSFlexGrid::SortNumericAscending:
        case VSFlexGrid::SortNumericDescending:
        case VSFlexGrid::SortGenericAscending:
        case VSFlexGrid::SortGenericDescending: {
            bool okA = false;
            bool okB = false;
            const double x = a.trimmed().toDouble(&okA);
            const double y = b.trimmed().toDouble(&okB);
            // Two numbers compare by value, so "9" comes before "10", which a comparison as texts
            // would turn round.
            if (okA && okB) {
                return x < y ? -1 : (x > y ? 1 : 0);
            }
            if (order == VSFlexGrid::SortNumericAscending ||
                order == VSFlexGrid::SortNumericDescending) {
                // Texts that are no numbers count as 0.
                const double nx = okA ? x : 0.0;
                const double ny = okB ? y : 0.0;
                // Ascending, a blank cell thus falls after "-3", before "5" and level with "0".
                return nx < ny ? -1 : (nx > ny ? 1 : 0);
            }
            return QString::compare(a, b, Qt::CaseInsensitive);
        }
        case VSFlexGrid::SortStringNoCaseAscending:
        case VSFlexGrid::SortStringNoCaseDescending:
            return QString::compare(a, b, Qt::CaseInsensitive);
        default:
            return QString::compare(a, b, Qt::CaseSensitive);
    }
}

bool descending(int order) {
    return order == VSFlexGrid::SortGenericDescending ||
           order == VSFlexGrid::SortNumericDescending ||
           order == VSFlexGrid::SortStringNoCaseDescending ||
           order == VSFlexGrid::SortStringDescending;
}

// Draws the cells of a grid without its selection, so that their own colours show.
class UnselectedDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem plain(option);
        // The option is const, so the state is cleared on a copy. The row stays selected in the
        // selection model; just its painting changes.
        plain.state &= ~QStyle::State_Selected;
        QStyledItemDelegate::paint(painter, plain, index);
    }
};

}  // namespace

void VSFlexGrid::setHighLight(int mode) {
    if (mode == m_highLight) {
        return;
    }
    m_highLight = mode;
    QAbstractItemDelegate* old = itemDelegate();
    setItemDelegate(mode == HighlightNever ? new UnselectedDelegate(this)
                                           : new QStyledItemDelegate(this));
    // setItemDelegate() takes no ownership, so a replaced delegate would stay the grid's child
    // until the grid goes. It is deleted after the view has let go of it.
    delete old;
    viewport()->update();
}

VSFlexGrid::VSFlexGrid(QWidget* parent)
    : Control<QTableView>(parent), m_cells(new GridCells(this)) {
    // Must precede the connections below: setModel() gives the view a new selection model, and
    // they attach to that one.
    setModel(m_cells);
    takeLook(0, syscolor::kButtonFace, 1, 1);
    setBackColor(syscolor::kWindowBackground);
    setForeColor(syscolor::kWindowText);
    verticalHeader()->hide();
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setHighlightSections(false);
    // Lets setRowHeight() go below the style's usual minimum row height.
    verticalHeader()->setMinimumSectionSize(1);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setWordWrap(false);
    setMouseTracking(true);
    viewport()->setMouseTracking(true);
    // The header's viewport is a widget of its own, so it needs its own tracking for MouseMove to
    // come without a button held.
    horizontalHeader()->viewport()->setMouseTracking(true);
    horizontalHeader()->viewport()->installEventFilter(this);
    // Follows the first look, whose one fixed row makes setRows() hide row 0 in the table.
    setRows(2);
    setCols(2);
    // The height the column widths belong to; changeEvent() scales them from it.
    m_fontHeight = QFontMetricsF(font()).height();
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) { currentMoved(current.row(), current.column()); });
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, &VSFlexGrid::SelChange);
    connect(this, &QTableView::clicked, this, [this] { emit Click(); });
    connect(this, &QTableView::doubleClicked, this, [this] { emit DblClick(); });
}

// Replaces the model's whole look. The back and fore colours are read from the control here; a
// caller that changes one of the other values passes the rest back as they are, or they would be
// lost.
void VSFlexGrid::takeLook(std::uint32_t alternate, std::uint32_t fixedBack, int fixedRows,
                          int fixedCols) {
    GridCells::Look look;
    look.back = backColor();
    look.fore = foreColor();
    look.alternate = alternate;
    look.fixedBack = fixedBack;
    look.fixedFore = syscolor::kButtonText;
    look.fixedRows = fixedRows;
    look.fixedCols = fixedCols;
    m_cells->setLook(look);
}

void VSFlexGrid::setRedraw(bool on) {
    // The model is released before updates are enabled, so the repaint that enabling them asks for
    // comes after it.
    m_cells->hold(!on);
    setUpdatesEnabled(on);
}

void VSFlexGrid::setRows(int rows) {
    m_cells->setRows(std::max(rows, 0));
    // Repeated at each change of the count, since a grid that had no rows gets a new row 0, which
    // would show both in the header and in the table.
    if (fixedRows() > 0 && this->rows() > 0) {
        setRowHidden(0, true);
    }
    // When the grid shrinks past the current row, its last row becomes current: with m_row at 7, a
    // change to 4 rows gives row 3.
    if (m_row >= this->rows()) {
        setRow(std::max(this->rows() - 1, 0));
    }
}

void VSFlexGrid::setCols(int cols) {
    m_cells->setCols(std::max(cols, 0));
    if (m_col >= this->cols()) {
        setCol(std::max(this->cols() - 1, 0));
    }
}

void VSFlexGrid::setFixedRows(int rows) {
    // Shows row 0 again under the old count, before the new look replaces it; with no fixed rows
    // it is an ordinary row.
    if (fixedRows() > 0 && this->rows() > 0) {
        setRowHidden(0, false);
    }
    // The header can stand for one row, so a larger count is taken as 1.
    const int fixed = std::clamp(rows, 0, 1);
    takeLook(backColorAlt(), backColorFixed(), fixed, fixedCols());
    if (fixed > 0 && this->rows() > 0) {
        setRowHidden(0, true);
    }
    horizontalHeader()->setVisible(fixed > 0);
}

void VSFlexGrid::setFixedCols(int cols) {
    takeLook(backColorAlt(), backColorFixed(), fixedRows(), std::max(cols, 0));
}

QString VSFlexGrid::textMatrix(int row, int col) const {
    return m_cells->text(row, col);
}

void VSFlexGrid::setTextMatrix(int row, int col, const QString& text) {
    m_cells->setText(row, col, text);
}

void VSFlexGrid::clearCells() {
    m_cells->clear();
    // colAlignment() gives AlignGeneral for a column again until a new alignment is set.
    m_colAlignment.clear();
    m_formatString.clear();
}

void VSFlexGrid::setRow(int row) {
    if (row < 0 || row >= rows() || row == m_row) {
        return;
    }
    m_row = row;
    // A fixed row 0 may be current in m_row although the table hides it; the view's own current
    // cell then stays where it was.
    if (!isRowHidden(row)) {
        moveCurrentInPlace(row, m_col);
    }
    emit RowColChange();
}

void VSFlexGrid::setCol(int col) {
    if (col < 0 || col >= cols() || col == m_col) {
        return;
    }
    m_col = col;
    if (!isRowHidden(m_row)) {
        moveCurrentInPlace(m_row, col);
    }
    emit RowColChange();
}

// The rows stay where they are on the screen: a list that walks its rows to recolour them ends
// with the pressed row still under the pointer, so a double click lands on it.
void VSFlexGrid::moveCurrentInPlace(int row, int col) {
    const bool scrolls = hasAutoScroll();
    setAutoScroll(false);
    // Tells currentMoved() that this move comes from setRow() or setCol(), which raise
    // RowColChange themselves. SelChange still goes out if the selection changes.
    m_moving = true;
    setCurrentIndex(m_cells->index(row, col));
    m_moving = false;
    setAutoScroll(scrolls);
}

void VSFlexGrid::currentMoved(int row, int col) {
    // Negative numbers come from an invalid index, when the view has no current cell; the last
    // known row and column are then kept.
    if (m_moving || row < 0 || col < 0 || (row == m_row && col == m_col)) {
        return;
    }
    // Both are stored before the signal, so a handler reads the new cell, and a move to another
    // row and column raises one RowColChange.
    m_row = row;
    m_col = col;
    emit RowColChange();
}

int VSFlexGrid::topRow() const {
    const int r = rowAt(0);
    // rowAt() gives -1 when no row lies at the viewport's top edge, as in an empty list; the
    // answer is then the first row after the fixed ones.
    return r < 0 ? fixedRows() : r;
}

void VSFlexGrid::setTopRow(int row) {
    // An index needs a column too, so a grid without columns cannot be scrolled this way.
    if (row >= 0 && row < rows() && cols() > 0) {
        scrollTo(m_cells->index(row, 0), QAbstractItemView::PositionAtTop);
    }
}

void VSFlexGrid::setBackColorAlt(std::uint32_t colour) {
    takeLook(colour, backColorFixed(), fixedRows(), fixedCols());
}

void VSFlexGrid::setBackColorFixed(std::uint32_t colour) {
    takeLook(backColorAlt(), colour, fixedRows(), fixedCols());
}

void VSFlexGrid::applyColours() {
    Control<QTableView>::applyColours();
    // The look holds copies of the back and fore colours, so it is built anew whenever they
    // change.
    takeLook(backColorAlt(), backColorFixed(), fixedRows(), fixedCols());
}

int VSFlexGrid::colWidth(int col) const {
    return pixelsToTwips(columnWidth(col));
}

void VSFlexGrid::setColWidth(int col, int twips) {
    // Rounded to whole pixels, so a width may read back changed: 1000 twips become 67 pixels,
    // which colWidth() gives as 1005.
    setColumnWidth(col, twipsToPixels(twips));
}

void VSFlexGrid::widenToTexts(int col) {
    // Measuring every row costs more than the fill of a long list: the texts of the greatest
    // length, a full-width character counted as two, are the widest but for the odd narrower
    // glyph, so a few of them are measured.
    constexpr int kMeasured = 16;
    // Counts a character above U+00FF as two: three characters with one such among them have
    // length 4.
    const auto length = [](const QString& text) {
        qsizetype cells = text.size();
        for (const QChar c : text) {
            cells += c.unicode() > 0xFF ? 1 : 0;
        }
        return cells;
    };
    // The caption rows made the column's width already; their blanks count for little.
    qsizetype longest = 0;
    for (int r = fixedRows(); r < rows(); ++r) {
        longest = std::max(longest, length(textMatrix(r, col)));
    }
    const QFontMetrics metrics = fontMetrics();
    // Starting from the present width, the column can grow here but never shrink.
    int widest = columnWidth(col);
    int measured = 0;
    for (int r = fixedRows(); r < rows() && measured < kMeasured; ++r) {
        const QString text = textMatrix(r, col);
        if (length(text) == longest) {
            // Two average characters are added as a margin around the text.
            widest =
                std::max(widest, metrics.horizontalAdvance(text) + 2 * metrics.averageCharWidth());
            ++measured;
        }
    }
    setColumnWidth(col, widest);
}

int VSFlexGrid::rowHeight(int row) const {
    // The hidden row 0 has no height in the table; the header's height is the one seen.
    if (row == 0 && fixedRows() > 0) {
        return pixelsToTwips(horizontalHeader()->height());
    }
    return pixelsToTwips(QTableView::rowHeight(row));
}

void VSFlexGrid::setRowHeight(int row, int twips) {
    if (row == 0 && fixedRows() > 0) {
        horizontalHeader()->setFixedHeight(twipsToPixels(twips));
        return;
    }
    QTableView::setRowHeight(row, twipsToPixels(twips));
}

int VSFlexGrid::colAlignment(int col) const {
    return m_colAlignment.value(col, AlignGeneral);
}

void VSFlexGrid::setColAlignment(int col, int alignment) {
    // The number is kept as given for colAlignment(), since the model receives just the Qt flags
    // made from it.
    m_colAlignment.insert(col, alignment);
    m_cells->setAlignment(col, toQt(alignment));
}

void VSFlexGrid::setFormatString(const QString& format) {
    m_formatString = format;
    // Empty sections count as columns too. "<Name|>Rate" gives two columns, the first left and the
    // second right aligned, with the captions "Name" and "Rate".
    const QStringList sections = format.split(u'|');
    setCols(int(sections.size()));
    for (int c = 0; c < int(sections.size()); ++c) {
        QString text = sections[c];
        int alignment = AlignGeneral;
        if (text.startsWith(u'<')) {
            alignment = AlignLeftCenter;
        } else if (text.startsWith(u'^')) {
            alignment = AlignCenterCenter;
        } else if (text.startsWith(u'>')) {
            alignment = AlignRightCenter;
        }
        if (alignment != AlignGeneral) {
            text.remove(0, 1);
        }
        setColAlignment(c, alignment);
        // Without a fixed row there is no place for the caption, yet its text still sets the
        // column's width.
        if (fixedRows() > 0 && rows() > 0) {
            setTextMatrix(0, c, text);
        }
        setColumnWidth(c, fontMetrics().horizontalAdvance(text) + fontMetrics().averageCharWidth());
    }
}

std::vector<int> VSFlexGrid::sort(int order, int col) {
    // Where nothing is to be sorted, the rows are returned in their present order: one fixed row
    // and 4 rows in all give 1, 2, 3.
    if (order == SortNone || col < 0 || col >= cols() || rows() <= fixedRows()) {
        std::vector<int> from;
        for (int r = fixedRows(); r < rows(); ++r) {
            from.push_back(r);
        }
        return from;
    }
    const bool down = descending(order);
    return m_cells->sortRows(fixedRows(), col, [&](const QString& a, const QString& b) {
        const int cmp = compareTexts(a, b, order);
        // Equal texts give false in both directions, as a sort requires of its test; negating the
        // ascending test would give true for them.
        return down ? cmp > 0 : cmp < 0;
    });
}

void VSFlexGrid::keyPressEvent(QKeyEvent* event) {
    // The table's own handling is passed as the last callable and not run here, so route() decides
    // whether the key reaches it.
    keys::route(
        this, event, [this](int& code, int shift) { emit KeyDown(code, shift); },
        [this](int& ascii) { emit KeyPress(ascii); },
        [this](QKeyEvent* key) { QTableView::keyPressEvent(key); });
}

// The columns were made as wide as their texts in the font of the time: a window that scales its
// fonts scales them with it, so that no text is cut.
void VSFlexGrid::changeEvent(QEvent* event) {
    Control<QTableView>::changeEvent(event);
    if (event->type() != QEvent::FontChange) {
        return;
    }
    const double height = QFontMetricsF(font()).height();
    // An equal height leaves the widths alone, and the tests against 0 keep the division valid.
    // From height 12 to 18 the scale is 1.5, and a column of 80 pixels becomes 120.
    if (m_fontHeight > 0 && height > 0 && height != m_fontHeight) {
        const double scale = height / m_fontHeight;
        for (int c = 0; c < cols(); ++c) {
            setColumnWidth(c, qRound(columnWidth(c) * scale));
        }
    }
    // Kept for the next change, which would otherwise apply this scale a second time.
    m_fontHeight = height;
}

void VSFlexGrid::focusInEvent(QFocusEvent* event) {
    QTableView::focusInEvent(event);
    if (m_focusEvents.raises(event)) {
        emit GotFocus();
    }
}

void VSFlexGrid::focusOutEvent(QFocusEvent* event) {
    QTableView::focusOutEvent(event);
    if (m_focusEvents.raises(event)) {
        emit LostFocus();
    }
}

QPointF VSFlexGrid::twipsAt(const QWidget* from, const QMouseEvent* event) const {
    // Mapping to the grid gives cells and header one origin. With a viewport at (1, 20) in the
    // grid, its point (10, 4) is pixel (11, 24) and is given as (165, 360).
    return QPointF(from->mapTo(this, event->position().toPoint())) * kTwipsPerPixel;
}

void VSFlexGrid::mousePressEvent(QMouseEvent* event) {
    // A press chooses the row under the pointer without scrolling it, even a row cut by the
    // grid's lower edge, so the second press of a double click meets the same row.
    const bool scrolls = hasAutoScroll();
    setAutoScroll(false);
    QTableView::mousePressEvent(event);
    setAutoScroll(scrolls);
    const QPointF at = twipsAt(viewport(), event);
    // Raised after the table's handling, so a handler finds the pressed cell already current.
    emit MouseDown(threed::mouseButtonCode(event->button()), threed::shiftCode(event->modifiers()),
                   at.x(), at.y());
}

void VSFlexGrid::mouseMoveEvent(QMouseEvent* event) {
    QTableView::mouseMoveEvent(event);
    const QPointF at = twipsAt(viewport(), event);
    // A move event carries no single button, so the buttons held down are reported, unlike at
    // press and release.
    emit MouseMove(threed::mouseButtonCode(event->buttons()), threed::shiftCode(event->modifiers()),
                   at.x(), at.y());
}

void VSFlexGrid::mouseReleaseEvent(QMouseEvent* event) {
    // The table emits clicked() from its release handling, so Click goes out before MouseUp.
    QTableView::mouseReleaseEvent(event);
    const QPointF at = twipsAt(viewport(), event);
    emit MouseUp(threed::mouseButtonCode(event->button()), threed::shiftCode(event->modifiers()),
                 at.x(), at.y());
}

// The header shows the fixed first row, so its pointer events are the grid's own, in the grid's
// coordinates; the header keeps its own handling (column widths).
bool VSFlexGrid::eventFilter(QObject* watched, QEvent* event) {
    if (watched == horizontalHeader()->viewport()) {
        switch (event->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseMove:
            case QEvent::MouseButtonRelease:
                headerMouse(static_cast<const QMouseEvent*>(event));
                break;
            // A double click on the header is the grid's too: its handlers tell the header band
            // by the pointer's last position.
            case QEvent::MouseButtonDblClick:
                emit DblClick();
                break;
            default:
                break;
        }
    }
    return Control<QTableView>::eventFilter(watched, event);
}

void VSFlexGrid::headerMouse(const QMouseEvent* event) {
    const QPointF at = twipsAt(horizontalHeader()->viewport(), event);
    const int shift = threed::shiftCode(event->modifiers());
    if (event->type() == QEvent::MouseMove) {
        emit MouseMove(threed::mouseButtonCode(event->buttons()), shift, at.x(), at.y());
        return;
    }
    const int button = threed::mouseButtonCode(event->button());
    if (event->type() == QEvent::MouseButtonRelease) {
        emit MouseUp(button, shift, at.x(), at.y());
        return;
    }
    // A press on a header makes its column current: the column a sort by header takes.
    const int column = horizontalHeader()->logicalIndexAt(event->position().toPoint());
    // Right of the last column there is no section and the index is -1; the current column then
    // stays.
    if (column >= 0) {
        setCol(column);
    }
    // Follows setCol(), so a handler that sorts by the current column takes the one just pressed.
    emit MouseDown(button, shift, at.x(), at.y());
}

}  // namespace platform
