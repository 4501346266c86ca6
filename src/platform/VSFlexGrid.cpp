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

// Item roles of a cell's own colours, set only where code gave the cell a colour.
constexpr int kOwnBack = Qt::UserRole + 1;
constexpr int kOwnFore = Qt::UserRole + 2;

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
            if (okA && okB) {
                return x < y ? -1 : (x > y ? 1 : 0);
            }
            if (order == VSFlexGrid::SortNumericAscending ||
                order == VSFlexGrid::SortNumericDescending) {
                // Texts that are no numbers count as 0.
                const double nx = okA ? x : 0.0;
                const double ny = okB ? y : 0.0;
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
    delete old;
    viewport()->update();
}

VSFlexGrid::VSFlexGrid(QWidget* parent) : Control<QTableWidget>(parent) {
    setBackColor(syscolor::kWindowBackground);
    setForeColor(syscolor::kWindowText);
    verticalHeader()->hide();
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->setMinimumSectionSize(1);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setWordWrap(false);
    setMouseTracking(true);
    viewport()->setMouseTracking(true);
    horizontalHeader()->viewport()->setMouseTracking(true);
    horizontalHeader()->viewport()->installEventFilter(this);
    setRows(2);
    setCols(2);
    connect(this, &QTableWidget::currentCellChanged, this,
            [this](int row, int col) { currentMoved(row, col); });
    connect(this, &QTableWidget::itemSelectionChanged, this, &VSFlexGrid::SelChange);
    connect(this, &QTableWidget::cellClicked, this, [this] { emit Click(); });
    connect(this, &QTableWidget::cellDoubleClicked, this, [this] { emit DblClick(); });
}

QTableWidgetItem* VSFlexGrid::cell(int row, int col) const {
    return (row < 0 || col < 0 || row >= rowCount() || col >= columnCount()) ? nullptr
                                                                             : item(row, col);
}

void VSFlexGrid::fillCells() {
    for (int r = 0; r < rowCount(); ++r) {
        for (int c = 0; c < columnCount(); ++c) {
            if (!item(r, c)) {
                auto* fresh = new QTableWidgetItem();
                fresh->setTextAlignment(toQt(colAlignment(c)));
                setItem(r, c, fresh);
                refreshLook(r, c);
            }
        }
    }
    refreshHeader();
}

void VSFlexGrid::setRows(int rows) {
    setRowCount(std::max(rows, 0));
    fillCells();
    if (m_fixedRows > 0 && rowCount() > 0) {
        setRowHidden(0, true);
    }
    if (m_row >= rowCount()) {
        setRow(std::max(rowCount() - 1, 0));
    }
}

void VSFlexGrid::setCols(int cols) {
    setColumnCount(std::max(cols, 0));
    fillCells();
    if (m_col >= columnCount()) {
        setCol(std::max(columnCount() - 1, 0));
    }
}

void VSFlexGrid::setFixedRows(int rows) {
    if (m_fixedRows > 0 && rowCount() > 0) {
        setRowHidden(0, false);
    }
    m_fixedRows = std::clamp(rows, 0, 1);
    if (m_fixedRows > 0 && rowCount() > 0) {
        setRowHidden(0, true);
    }
    horizontalHeader()->setVisible(m_fixedRows > 0);
    refreshAllLooks();
    refreshHeader();
}

void VSFlexGrid::setFixedCols(int cols) {
    m_fixedCols = std::max(cols, 0);
    refreshAllLooks();
}

QString VSFlexGrid::textMatrix(int row, int col) const {
    const QTableWidgetItem* c = cell(row, col);
    return c ? c->text() : QString();
}

void VSFlexGrid::setTextMatrix(int row, int col, const QString& text) {
    if (QTableWidgetItem* c = cell(row, col)) {
        c->setText(text);
        if (row == 0 && m_fixedRows > 0) {
            refreshHeader();
        }
    }
}

void VSFlexGrid::clearCells() {
    for (int r = 0; r < rowCount(); ++r) {
        for (int c = 0; c < columnCount(); ++c) {
            QTableWidgetItem* it = item(r, c);
            it->setText(QString());
            it->setData(kOwnBack, QVariant());
            it->setData(kOwnFore, QVariant());
            it->setTextAlignment(toQt(AlignGeneral));
            refreshLook(r, c);
        }
    }
    m_colAlignment.clear();
    m_formatString.clear();
    refreshHeader();
}

void VSFlexGrid::setRow(int row) {
    if (row < 0 || row >= rowCount() || row == m_row) {
        return;
    }
    m_row = row;
    if (!isRowHidden(row)) {
        moveCurrentInPlace(row, m_col);
    }
    emit RowColChange();
}

void VSFlexGrid::setCol(int col) {
    if (col < 0 || col >= columnCount() || col == m_col) {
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
    m_moving = true;
    setCurrentCell(row, col);
    m_moving = false;
    setAutoScroll(scrolls);
}

void VSFlexGrid::currentMoved(int row, int col) {
    if (m_moving || row < 0 || col < 0 || (row == m_row && col == m_col)) {
        return;
    }
    m_row = row;
    m_col = col;
    emit RowColChange();
}

int VSFlexGrid::topRow() const {
    const int r = rowAt(0);
    return r < 0 ? m_fixedRows : r;
}

void VSFlexGrid::setTopRow(int row) {
    if (QTableWidgetItem* c = cell(row, 0)) {
        scrollToItem(c, QAbstractItemView::PositionAtTop);
    }
}

std::uint32_t VSFlexGrid::cellBackColorAt(int row, int col) const {
    const QTableWidgetItem* c = cell(row, col);
    if (c && c->data(kOwnBack).isValid()) {
        return c->data(kOwnBack).toUInt();
    }
    if (isFixed(row, col)) {
        return m_backColorFixed;
    }
    const bool alternate = m_backColorAlt != 0 && (row - m_fixedRows) % 2 == 1;
    return alternate ? m_backColorAlt : backColor();
}

void VSFlexGrid::setCellBackColorAt(int row, int col, std::uint32_t colour) {
    if (QTableWidgetItem* c = cell(row, col)) {
        c->setData(kOwnBack, colour);
        refreshLook(row, col);
    }
}

std::uint32_t VSFlexGrid::cellForeColorAt(int row, int col) const {
    const QTableWidgetItem* c = cell(row, col);
    if (c && c->data(kOwnFore).isValid()) {
        return c->data(kOwnFore).toUInt();
    }
    return isFixed(row, col) ? syscolor::kButtonText : foreColor();
}

void VSFlexGrid::setCellForeColorAt(int row, int col, std::uint32_t colour) {
    if (QTableWidgetItem* c = cell(row, col)) {
        c->setData(kOwnFore, colour);
        refreshLook(row, col);
    }
}

void VSFlexGrid::setBackColorAlt(std::uint32_t colour) {
    m_backColorAlt = colour;
    refreshAllLooks();
}

void VSFlexGrid::setBackColorFixed(std::uint32_t colour) {
    m_backColorFixed = colour;
    refreshAllLooks();
}

bool VSFlexGrid::isFixed(int row, int col) const {
    return row < m_fixedRows || col < m_fixedCols;
}

void VSFlexGrid::refreshLook(int row, int col) {
    if (QTableWidgetItem* c = cell(row, col)) {
        c->setBackground(toQColor(cellBackColorAt(row, col)));
        c->setForeground(toQColor(cellForeColorAt(row, col)));
    }
    QTableWidgetItem* header = horizontalHeaderItem(col);
    if (row == 0 && m_fixedRows > 0 && header) {
        header->setBackground(toQColor(cellBackColorAt(0, col)));
        header->setForeground(toQColor(cellForeColorAt(0, col)));
    }
}

void VSFlexGrid::refreshAllLooks() {
    for (int r = 0; r < rowCount(); ++r) {
        for (int c = 0; c < columnCount(); ++c) {
            refreshLook(r, c);
        }
    }
}

void VSFlexGrid::applyColours() {
    Control<QTableWidget>::applyColours();
    refreshAllLooks();
}

// The fixed first row is shown by the header, which stays in view while the rows scroll.
void VSFlexGrid::refreshHeader() {
    for (int c = 0; c < columnCount(); ++c) {
        QTableWidgetItem* header = horizontalHeaderItem(c);
        if (!header) {
            header = new QTableWidgetItem();
            setHorizontalHeaderItem(c, header);
        }
        header->setText(m_fixedRows > 0 ? textMatrix(0, c) : QString());
        header->setTextAlignment(toQt(colAlignment(c)));
        refreshLook(0, c);
    }
}

int VSFlexGrid::colWidth(int col) const {
    return pixelsToTwips(columnWidth(col));
}

void VSFlexGrid::setColWidth(int col, int twips) {
    setColumnWidth(col, twipsToPixels(twips));
}

int VSFlexGrid::rowHeight(int row) const {
    if (row == 0 && m_fixedRows > 0) {
        return pixelsToTwips(horizontalHeader()->height());
    }
    return pixelsToTwips(QTableWidget::rowHeight(row));
}

void VSFlexGrid::setRowHeight(int row, int twips) {
    if (row == 0 && m_fixedRows > 0) {
        horizontalHeader()->setFixedHeight(twipsToPixels(twips));
        return;
    }
    QTableWidget::setRowHeight(row, twipsToPixels(twips));
}

int VSFlexGrid::colAlignment(int col) const {
    return m_colAlignment.value(col, AlignGeneral);
}

void VSFlexGrid::setColAlignment(int col, int alignment) {
    m_colAlignment.insert(col, alignment);
    for (int r = 0; r < rowCount(); ++r) {
        if (QTableWidgetItem* c = cell(r, col)) {
            c->setTextAlignment(toQt(alignment));
        }
    }
    refreshHeader();
}

void VSFlexGrid::setFormatString(const QString& format) {
    m_formatString = format;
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
        if (m_fixedRows > 0 && rowCount() > 0) {
            setTextMatrix(0, c, text);
        }
        setColumnWidth(c, fontMetrics().horizontalAdvance(text) + fontMetrics().averageCharWidth());
    }
}

std::vector<int> VSFlexGrid::sort(int order, int col) {
    const int first = m_fixedRows;
    std::vector<int> from;
    for (int r = first; r < rowCount(); ++r) {
        from.push_back(r);
    }
    if (order == SortNone || col < 0 || col >= columnCount() || rowCount() <= m_fixedRows) {
        return from;
    }
    const int count = rowCount() - first;
    std::vector<std::vector<QTableWidgetItem*>> rowsTaken(count);
    for (int r = 0; r < count; ++r) {
        for (int c = 0; c < columnCount(); ++c) {
            rowsTaken[r].push_back(takeItem(first + r, c));
        }
    }
    std::vector<int> moved(static_cast<std::size_t>(count));
    for (int r = 0; r < count; ++r) {
        moved[std::size_t(r)] = r;
    }
    const bool down = descending(order);
    std::stable_sort(moved.begin(), moved.end(), [&](int a, int b) {
        const int cmp = compareTexts(rowsTaken[a][col]->text(), rowsTaken[b][col]->text(), order);
        return down ? cmp > 0 : cmp < 0;
    });
    for (int r = 0; r < count; ++r) {
        const int source = moved[std::size_t(r)];
        for (int c = 0; c < columnCount(); ++c) {
            setItem(first + r, c, rowsTaken[source][c]);
        }
        from[std::size_t(r)] = first + source;
    }
    refreshAllLooks();
    return from;
}

void VSFlexGrid::keyPressEvent(QKeyEvent* event) {
    keys::route(
        this, event, [this](int& code, int shift) { emit KeyDown(code, shift); },
        [this](int& ascii) { emit KeyPress(ascii); },
        [this](QKeyEvent* key) { QTableWidget::keyPressEvent(key); });
}

void VSFlexGrid::focusInEvent(QFocusEvent* event) {
    QTableWidget::focusInEvent(event);
    if (!threed::isWindowSwitch(event)) {
        emit GotFocus();
    }
}

void VSFlexGrid::focusOutEvent(QFocusEvent* event) {
    QTableWidget::focusOutEvent(event);
    if (!threed::isWindowSwitch(event)) {
        emit LostFocus();
    }
}

QPointF VSFlexGrid::twipsAt(const QWidget* from, const QMouseEvent* event) const {
    return QPointF(from->mapTo(this, event->position().toPoint())) * kTwipsPerPixel;
}

void VSFlexGrid::mousePressEvent(QMouseEvent* event) {
    // A press chooses the row under the pointer without scrolling it, even a row cut by the
    // grid's lower edge, so the second press of a double click meets the same row.
    const bool scrolls = hasAutoScroll();
    setAutoScroll(false);
    QTableWidget::mousePressEvent(event);
    setAutoScroll(scrolls);
    const QPointF at = twipsAt(viewport(), event);
    emit MouseDown(threed::mouseButtonCode(event->button()), threed::shiftCode(event->modifiers()),
                   at.x(), at.y());
}

void VSFlexGrid::mouseMoveEvent(QMouseEvent* event) {
    QTableWidget::mouseMoveEvent(event);
    const QPointF at = twipsAt(viewport(), event);
    emit MouseMove(threed::mouseButtonCode(event->buttons()), threed::shiftCode(event->modifiers()),
                   at.x(), at.y());
}

void VSFlexGrid::mouseReleaseEvent(QMouseEvent* event) {
    QTableWidget::mouseReleaseEvent(event);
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
    return Control<QTableWidget>::eventFilter(watched, event);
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
    if (column >= 0) {
        setCol(column);
    }
    emit MouseDown(button, shift, at.x(), at.y());
}

}  // namespace platform
