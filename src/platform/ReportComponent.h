#pragma once

#include <QFont>
#include <QHash>
#include <QImage>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

#include "platform/Form.h"

class QPainter;
class QPagedPaintDevice;
class QPrinter;
class QPrintPreviewWidget;
class QToolBar;

namespace platform {

class VSDraw;
class VSFlexGrid;
class ReportComponent;
struct QueueAnswer;

// How to write a report
// ---------------------
// A report is a class derived from ReportComponent (itself a Form, so a report is made on first
// touch through PEDION_DECLARE_FORM / PEDION_DEFINE_FORM and released by unload()). Its
// constructor builds the layout once:
//
//     auto& header = addSection(ReportSection::PageHeader, "PageHeader", 16838);
//     header.add<ReportLabel>("Label1", 2268, 142, 5528, 425).setCaption("報告書");
//     header.add<ReportLine>("Line1", 567, 567, 11339, 567);
//     addSection(ReportSection::Detail, "Detail", 0);
//     addSection(ReportSection::PageFooter, "PageFooter", 0);
//
// and overrides the event handlers it needs (ActiveReport_ReportStart fills the layout from the
// windows, Detail_Format repeats the detail band, ActiveReport_ToolbarClick handles the tools).
// showModal() runs the report and previews it; printReport() runs it and prints it without a
// dialog; pages() holds the pages of the last run and ReportPdfExport writes them as one PDF.
//
// All places and sizes are twips from the top-left corner of the control's section; colours are
// 0x00BBGGRR numbers (or 0x800000nn system colours) as the windows' labels hold them.

// A control of a section. Controls are found by their layout name, or by their layout number:
// sections are numbered 4000, 4001, ... in the order they were added, and the controls follow
// them in the order they were added over the whole layout.
class ReportControl {
public:
    virtual ~ReportControl() = default;

    const QString& name() const { return m_name; }
    int left() const { return m_left; }
    int top() const { return m_top; }
    int width() const { return m_width; }
    int height() const { return m_height; }
    void setLeft(int twips) { m_left = twips; }
    void setTop(int twips) { m_top = twips; }
    void setWidth(int twips) { m_width = twips; }
    void setHeight(int twips) { m_height = twips; }
    void move(int left, int top, int width, int height);

    bool visible() const { return m_visible; }
    void setVisible(bool on) { m_visible = on; }

    // Draws the control as it is now; the painter's units are twips with the section's top-left
    // corner at the origin.
    virtual void paint(QPainter& painter) const = 0;
    // The lowest edge the control reaches in its section (a growing section grows to it).
    virtual int bottom() const { return m_top + m_height; }
    // A frozen copy of the control as it is now, kept on a laid-out page.
    virtual std::unique_ptr<ReportControl> snapshot() const = 0;

protected:
    friend class ReportSection;
    QString m_name;
    int m_left = 0;
    int m_top = 0;
    int m_width = 0;
    int m_height = 0;
    bool m_visible = true;
};

// Places the subscripts among a section's frozen copies beside the letters they follow.
void placeSubscripts(const std::vector<std::unique_ptr<ReportControl>>& controls);

// A text field. Its back colour is drawn only when the back style is opaque; Enabled is kept for
// the handlers that read it and does not change the print.
class ReportLabel : public ReportControl {
public:
    enum Alignment { AlignLeft = 0, AlignRight = 1, AlignCenter = 2 };
    enum BackStyle { Transparent = 0, Opaque = 1 };
    // A field the component fills while it lays out the pages.
    enum Summary { NoSummary = 0, PageNumber = 1, PageCount = 2 };

    const QString& caption() const { return m_caption; }
    ReportLabel& setCaption(const QString& text);
    std::uint32_t foreColour() const { return m_fore; }
    ReportLabel& setForeColour(std::uint32_t colour);
    std::uint32_t backColour() const { return m_back; }
    ReportLabel& setBackColour(std::uint32_t colour);
    int backStyle() const { return m_backStyle; }
    ReportLabel& setBackStyle(int style);
    bool enabled() const { return m_enabled; }
    ReportLabel& setEnabled(bool on);
    int alignment() const { return m_alignment; }
    ReportLabel& setAlignment(int alignment);
    bool wordWrap() const { return m_wordWrap; }
    ReportLabel& setWordWrap(bool on);
    bool border() const { return m_border; }
    ReportLabel& setBorder(bool on);
    // A one-line text longer than the box prints smaller, to end inside it, instead of cut.
    ReportLabel& setShrinkToFit(bool on);
    // Family as the layout names it and size in points.
    const QFont& font() const { return m_font; }
    ReportLabel& setFont(const QString& family, double points, bool bold = false);
    int summary() const { return m_summary; }
    ReportLabel& setSummary(int summary);
    // The small figure of a formula whose letters stand in another label of the section, as the
    // "2" of "SpO" or "PaCO": it prints right after the first `after` in that label's caption,
    // which makes room for it there, whatever widths the font gives the letters.
    ReportLabel& setSubscriptOf(const QString& baseName, const QString& after);

    void paint(QPainter& painter) const override;
    std::unique_ptr<ReportControl> snapshot() const override;
    // Draws the label with another text (the component's page-number fields).
    void paintText(QPainter& painter, const QString& text) const;

private:
    QString m_caption;
    std::uint32_t m_fore = 0;
    std::uint32_t m_back = 0xFFFFFF;
    int m_backStyle = Transparent;
    bool m_enabled = true;
    int m_alignment = AlignLeft;
    bool m_wordWrap = false;
    bool m_border = false;
    bool m_shrinkToFit = false;
    QFont m_font;
    int m_summary = NoSummary;
    QString m_subscriptBase;
    QString m_subscriptAfter;
    // On a page's frozen copies: where a subscript's text starts, and the room its base leaves
    // at a place of its caption.
    double m_textLeft = -1;
    qsizetype m_roomAt = -1;
    double m_room = 0;
    friend void placeSubscripts(const std::vector<std::unique_ptr<ReportControl>>& controls);
};

// A straight rule from (x1, y1) to (x2, y2); its weight is the pen width in pixels at 96 dpi
// (1 a hair line).
class ReportLine : public ReportControl {
public:
    void setEnds(int x1, int y1, int x2, int y2);
    int x1() const { return m_x1; }
    int y1() const { return m_y1; }
    int x2() const { return m_x2; }
    int y2() const { return m_y2; }
    int lineWeight() const { return m_weight; }
    ReportLine& setLineWeight(int weight);
    std::uint32_t lineColour() const { return m_colour; }
    ReportLine& setLineColour(std::uint32_t colour);

    void paint(QPainter& painter) const override;
    std::unique_ptr<ReportControl> snapshot() const override;
    int bottom() const override;

private:
    int m_x1 = 0;
    int m_y1 = 0;
    int m_x2 = 0;
    int m_y2 = 0;
    int m_weight = 1;
    std::uint32_t m_colour = 0;
};

// A picture stretched over the control's rectangle.
class ReportImage : public ReportControl {
public:
    const QImage& picture() const { return m_picture; }
    void setPicture(const QImage& picture);
    // Takes the drawing surface's picture as it is now.
    void setPicture(const VSDraw& surface);

    void paint(QPainter& painter) const override;
    std::unique_ptr<ReportControl> snapshot() const override;

private:
    QImage m_picture;
};

// A rectangle with a border and an optional fill.
class ReportBox : public ReportControl {
public:
    enum BackStyle { Transparent = 0, Opaque = 1 };

    std::uint32_t lineColour() const { return m_line; }
    ReportBox& setLineColour(std::uint32_t colour);
    int lineWeight() const { return m_weight; }
    ReportBox& setLineWeight(int weight);
    std::uint32_t backColour() const { return m_back; }
    ReportBox& setBackColour(std::uint32_t colour);
    int backStyle() const { return m_backStyle; }
    ReportBox& setBackStyle(int style);

    void paint(QPainter& painter) const override;
    std::unique_ptr<ReportControl> snapshot() const override;

private:
    std::uint32_t m_line = 0;
    int m_weight = 1;
    std::uint32_t m_back = 0xFFFFFF;
    int m_backStyle = Transparent;
};

// The cells of a hosted grid as they were when its section was output: rows as high as the grid's
// font needs, columns as wide as the grid has them.
class ReportGridCells : public ReportControl {
public:
    struct Cell {
        QString text;
        std::uint32_t fore = 0;
        std::uint32_t back = 0xFFFFFF;
    };
    int rows() const { return m_rows; }
    int cols() const { return m_cols; }
    const Cell& cell(int row, int col) const { return m_cells.at(row * m_cols + col); }

    void paint(QPainter& painter) const override;
    std::unique_ptr<ReportControl> snapshot() const override;

private:
    friend class ReportGrid;
    int m_rows = 0;
    int m_cols = 0;
    std::vector<Cell> m_cells;
    std::vector<int> m_colWidths;
    std::vector<int> m_colAlignments;
    QFont m_font;
};

// A grid hosted in the layout: place and size are the control's, everything else goes to grid().
// It prints its cells (texts, fore and back colours, column widths, the grid's font) from the
// control's top-left corner, clipped to the control's rectangle.
class ReportGrid : public ReportControl {
public:
    ReportGrid();
    ~ReportGrid() override;
    VSFlexGrid& grid() { return *m_grid; }
    const VSFlexGrid& grid() const { return *m_grid; }

    void paint(QPainter& painter) const override;
    std::unique_ptr<ReportControl> snapshot() const override;

private:
    std::unique_ptr<VSFlexGrid> m_grid;
};

// A band of the layout. Detail is formatted and output repeatedly while its Format handler asks
// to print it once more; the other bands are output once where they belong (report header at the
// top of page 1, page header and footer on every page, report footer after the last detail).
class ReportSection {
public:
    enum Kind { ReportHeader = 0, PageHeader = 1, Detail = 2, PageFooter = 3, ReportFooter = 4 };
    // Page-break setting: a new page before the section, after it, or both.
    enum NewPage { NewPageNone = 0, NewPageBefore = 1, NewPageAfter = 2, NewPageBeforeAfter = 3 };

    ReportSection(Kind kind, QString name, int height);
    ReportSection(const ReportSection&) = delete;
    ReportSection& operator=(const ReportSection&) = delete;

    Kind kind() const { return m_kind; }
    const QString& name() const { return m_name; }
    int height() const { return m_height; }
    void setHeight(int twips) { m_height = twips; }
    bool visible() const { return m_visible; }
    void setVisible(bool on) { m_visible = on; }
    // A growing section is as high as its lowest visible control when that is below its height.
    bool canGrow() const { return m_canGrow; }
    void setCanGrow(bool on) { m_canGrow = on; }
    std::uint32_t backColour() const { return m_back; }
    void setBackColour(std::uint32_t colour) { m_back = colour; }

    int newPage() const { return m_newPage; }
    void setNewPage(int setting) { m_newPage = setting; }

    // Detail only: set inside Format to output the section with its controls as they are now and
    // format it again; a Format that does not set it ends the detail (nothing more is output).
    // The component clears it before every Format.
    bool printOnceMore() const { return m_printOnceMore; }
    void setPrintOnceMore(bool on = true) { m_printOnceMore = on; }

    // Adds a control at (left, top) with (width, height); a line takes its two ends instead.
    template <class T>
    T& add(const QString& name, int left, int top, int width, int height) {
        auto control = std::make_unique<T>();
        T& ref = *control;
        place(std::move(control), name, left, top, width, height);
        return ref;
    }
    ReportLine& addLine(const QString& name, int x1, int y1, int x2, int y2);

    // The controls in layout order.
    int controlCount() const { return static_cast<int>(m_controls.size()); }
    ReportControl& controlAt(int index) { return *m_controls.at(index); }
    ReportControl* find(const QString& name);

    // The height this band takes on the page as it is filled now.
    int outputHeight() const;
    // Draws the visible controls; the painter's origin is the section's top-left corner.
    void paint(QPainter& painter) const;

private:
    friend class ReportComponent;
    friend class ReportLayouter;
    void place(std::unique_ptr<ReportControl> control, const QString& name, int left, int top,
               int width, int height);

    Kind m_kind;
    QString m_name;
    int m_height;
    bool m_visible = true;
    bool m_canGrow = true;
    std::uint32_t m_back = 0xFFFFFF;
    int m_newPage = NewPageNone;
    bool m_printOnceMore = false;
    std::vector<std::unique_ptr<ReportControl>> m_controls;
    ReportComponent* m_owner = nullptr;
};

// One tool of the preview window's toolbar. Its id is given back with ToolbarClick.
struct ReportTool {
    QString caption;
    std::int16_t id = 0;
};

// The preview window's toolbar: the component's own tools first (print, zoom, pages), then the
// tools a report appends. A tool appended is at index count() - 1.
class ReportToolbar {
public:
    int count() const { return static_cast<int>(m_tools.size()); }
    // Appends a tool with the caption and id 0; returns its index.
    int add(const QString& caption);
    ReportTool& tool(int index) { return m_tools.at(index); }
    const ReportTool& tool(int index) const { return m_tools.at(index); }
    // Drops the tools appended after the component's own (every run appends them anew).
    void resetToOwn();

private:
    friend class ReportComponent;
    std::vector<ReportTool> m_tools;
    int m_ownCount = 0;
};

// The ids of the component's own tools. The print tool asks for a printer and prints; the reports
// close their window on it afterwards, as on their own close tool.
namespace reporttool {
constexpr std::int16_t kZoomIn = 3770;
constexpr std::int16_t kZoomOut = 3771;
constexpr std::int16_t kPrint = 3773;
constexpr std::int16_t kPreviousPage = 3774;
constexpr std::int16_t kNextPage = 3775;
}  // namespace reporttool

// The printer a report prints to: the system's default queue, or a PDF file when an output file
// name is set (tests set setDefaultPrinterOutput). The orientation 1 is portrait, 2 landscape;
// the duplex 0 leaves the queue's own setting.
class ReportPrinter {
public:
    int copies() const { return m_copies; }
    void setCopies(int copies);
    int orientation() const { return m_orientation; }
    void setOrientation(int orientation);
    int duplex() const { return m_duplex; }
    void setDuplex(int duplex);
    const QString& outputFileName() const { return m_outputFile; }
    void setOutputFileName(const QString& fileName) { m_outputFile = fileName; }

private:
    int m_copies = 1;
    int m_orientation = 1;
    int m_duplex = 0;
    QString m_outputFile;
};

// Program-wide: every report printed without an own output file name prints into this PDF file
// instead of the default queue ("" restores the queue). A "%1" in the name is replaced by the
// running number of the print (1, 2, ...), so one test can keep the prints of a whole job.
void setDefaultPrinterOutput(const QString& fileName);
QString defaultPrinterOutput();

// The paper (A4 unless a report changes it) and its margins in twips; the sections are laid out
// between the margins, the page footer at the bottom margin.
struct ReportPageSettings {
    int paperWidth = 11906;
    int paperHeight = 16838;
    float leftMargin = 720;
    float rightMargin = 720;
    float topMargin = 720;
    float bottomMargin = 720;
};

// One laid-out page: the sections output on it, each with its controls' state at output time.
class ReportPage {
public:
    // Draws the page in twips from the paper's top-left corner; page-number fields show the
    // numbers given.
    void paint(QPainter& painter, int pageNumber, int pageCount) const;
    // The captions of the page's labels from top to bottom (page-number fields as laid out).
    QStringList texts() const;

    // A section as output on the page: its place on the paper and its controls' frozen copies.
    struct Band {
        double left = 0;
        double top = 0;
        int height = 0;
        int width = 0;
        std::uint32_t back = 0xFFFFFF;
        std::vector<std::shared_ptr<const ReportControl>> controls;
        ReportSection::Kind kind = ReportSection::Detail;
    };
    const std::vector<Band>& bands() const { return m_bands; }

private:
    friend class ReportLayouter;
    std::vector<Band> m_bands;
};

class ReportComponent : public Form {
    Q_OBJECT
public:
    ReportComponent();
    ~ReportComponent() override;

    // Layout.
    ReportSection& addSection(ReportSection::Kind kind, const QString& name, int height);
    int sectionCount() const { return static_cast<int>(m_sections.size()); }
    ReportSection& sectionAt(int index) { return *m_sections.at(index); }
    // The first section of the kind; throws std::out_of_range when the layout has none.
    ReportSection& section(ReportSection::Kind kind);
    ReportSection& Detail() { return section(ReportSection::Detail); }
    ReportSection& PageHeader() { return section(ReportSection::PageHeader); }
    ReportSection& PageFooter() { return section(ReportSection::PageFooter); }

    // A control by its layout name over all sections; nullptr when missing or of another type.
    template <class T = ReportControl>
    T* find(const QString& name) {
        return dynamic_cast<T*>(findControl(name));
    }
    // As find, but throws std::out_of_range, so that a handler's failing step can be skipped.
    template <class T = ReportControl>
    T& get(const QString& name) {
        if (T* control = find<T>(name)) {
            return *control;
        }
        throw std::out_of_range("no report control " + name.toStdString());
    }
    ReportLabel& label(const QString& name) { return get<ReportLabel>(name); }
    ReportLine& line(const QString& name) { return get<ReportLine>(name); }
    ReportImage& image(const QString& name) { return get<ReportImage>(name); }
    ReportGrid& hosted(const QString& name) { return get<ReportGrid>(name); }
    // A control or section by its layout number (sections from 4000, then the controls);
    // nullptr for any other number.
    ReportControl* controlByNumber(int number);
    ReportSection* sectionByNumber(int number);
    int layoutNumber(const ReportControl& control) const;

    // Settings.
    ReportPageSettings& PageSettings() { return m_pageSettings; }
    ReportPrinter& Printer() { return m_printer; }
    ReportToolbar& Toolbar() { return m_toolbar; }
    // The preview's zoom in percent (100 is the paper's size at the screen's resolution), or
    // one of the two fitting values below.
    static constexpr int kZoomFitWidth = -1;
    static constexpr int kZoomWholePage = -2;
    int zoom() const { return m_zoom; }
    void setZoom(int percent);
    const QString& tag() const { return m_tag; }
    void setTag(const QString& tag) { m_tag = tag; }

    // Running and presenting.
    // Runs the report: ReportStart, the bands page by page (PageStart, Format events), ReportEnd.
    void run();
    // Runs the report and shows it in the preview window modally; returns once the report window
    // is unloaded (its close tool, or unload() from a handler).
    void showModal();
    // Runs the report and prints it with the printer's copies, without a dialog, on the
    // system's default queue (or into the output file set); false, with printRefused, when the
    // job could not be written or the queue did not take it.
    bool printReport();
    // The pages of the last run() or preview. A print keeps none: it paints each page as it is
    // laid out, so that a long report fits in memory; a layout with a page-count field is laid
    // out once more before, to count its pages.
    int pageCount() const { return static_cast<int>(m_pages.size()); }
    const ReportPage& page(int index) const { return m_pages.at(index); }
    // Draws page `index` of the last run onto a paged device (a printer, a PDF writer), `copies`
    // times over; false when the painter could not be opened.
    bool renderTo(QPagedPaintDevice& device, int copies = 1) const;
    // The preview widget of the window (for tests and screenshots).
    QPrintPreviewWidget& previewWidget() { return *m_preview; }
    // Presses the tool at `index` as the user would.
    void clickTool(int index);

signals:
    // A print, without a dialog or from the preview's print tool, was not done: the file could
    // not be written or the queue did not take the job. `why` is the queue's reason in the
    // operator's language, empty when none is known.
    void printRefused(const QString& why);

protected:
    // The events. A handler that needs no work need not be overridden.
    virtual void ActiveReport_ReportStart() {}
    virtual void ActiveReport_Activate() {}
    virtual void ActiveReport_PageStart() {}
    virtual void ActiveReport_ReportEnd() {}
    virtual void ActiveReport_ToolbarClick(const ReportTool& tool) { static_cast<void>(tool); }
    virtual void ReportHeader_Format() {}
    virtual void PageHeader_Format() {}
    virtual void Detail_Format() {}
    virtual void PageFooter_Format() {}
    virtual void ReportFooter_Format() {}

    void Form_Activate() override;

private:
    // Raises the start, the layout's events and the end; the pages go to the sink when one is
    // given, else they are kept.
    void runInto(const std::function<void(const ReportPage&)>& sink);
    // As a run, keeping no page; returns how many it laid out.
    int countingRun();
    // Runs the report `copies` times over onto the device, painting each page as it is laid
    // out; false when the device could not be written or the count changed between the runs.
    bool printLaidOut(QPagedPaintDevice& device, int copies);
    // Whether the layout, as it stands before a run, holds a page-count field.
    bool printsPageCount() const;
    ReportControl* findControl(const QString& name);
    void controlAdded(ReportControl* control);
    void rebuildToolbar();
    void runOwnTool(std::int16_t id);
    // Prints the preview on what its print dialog chose: a file, or a queue.
    QueueAnswer printPreviewChoice();

    friend class ReportSection;
    friend class ReportLayouter;
    std::vector<std::unique_ptr<ReportSection>> m_sections;
    std::vector<ReportControl*> m_controlOrder;
    // The answers of findControl, forgotten whenever the layout grows.
    QHash<QString, ReportControl*> m_foundByName;
    std::vector<ReportPage> m_pages;
    ReportPageSettings m_pageSettings;
    ReportPrinter m_printer;
    ReportToolbar m_toolbar;
    int m_zoom = 100;
    QString m_tag;
    QToolBar* m_toolBarWidget = nullptr;
    std::unique_ptr<QPrinter> m_previewPrinter;
    QPrintPreviewWidget* m_preview = nullptr;
};

// Writes the pages of a report's last run as one PDF file.
class ReportPdfExport {
public:
    const QString& fileName() const { return m_fileName; }
    void setFileName(const QString& fileName) { m_fileName = fileName; }
    // False when the file could not be written (no file or a partial one is left then).
    bool exportPages(const ReportComponent& report);

private:
    QString m_fileName;
};

}  // namespace platform
