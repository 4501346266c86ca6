#pragma once

#include <QString>
#include <cstdint>

#include "platform/ReportComponent.h"

namespace platform {
class VSDraw;
}

namespace reports {

struct ToolbarMember;
struct ToolbarSource;

// What every report class shares: its placement on activation, the common opening of its start
// and the operating-system version its toolbar reads.
class ReportWindow : public platform::ReportComponent {
    Q_OBJECT
public:
    ReportWindow();

    // The operating system as read at the report's start (its version 0 when unrecognised);
    // the export tools measure free space by the version.
    QString Os_Name;
    std::int16_t Os_Platform = 0;
    double Os_Version = 0;

    // Places the window as the print job does before a show or print: centred on the screen.
    void centreOnScreen();

    // The report title and the facility name of the parameter window.
    static QString reportTitleText(int titleField);
    static QString reportFacilityText();
    // The picture of a trend graph for a report: the graph as drawn, or, while past tests are
    // compared (the graphs then show them), the snapshot kept in the comparison panel's Picture1.
    static QImage trendPicture(const platform::VSDraw* graph, int snapshotIndex);

    // The toolbar click: CSV export (990), PDF export (991), close (992 and the component's print
    // tool). Every handled tool closes the report window; other tools do nothing.
    void Report_Toolbar_Click(std::int16_t id, const ToolbarMember& member,
                              const ToolbarSource& source);

protected:
    // Sizes the window to 0.9 of the screen height and centres it.
    void ActiveReport_Activate() override;

    // The common opening of a start: the operating-system record, the tools (a null csvCaption
    // appends no CSV tool) and the display setting 100.
    void commonOpening(const QString& csvCaption,
                       const QString& pdfCaption = QStringLiteral("★ PDFﾌｧｲﾙ"),
                       const QString& closeCaption = QStringLiteral("★ 閉じる     "));
    // Appends a tool and gives the last tool of the toolbar its id.
    void appendTool(const QString& caption, std::int16_t id);
};

// The tool ids of the report toolbars.
namespace tool {
constexpr std::int16_t kCsv = 990;
constexpr std::int16_t kPdf = 991;
constexpr std::int16_t kClose = 992;
}  // namespace tool

}  // namespace reports
