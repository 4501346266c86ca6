#include "reports/ReportWindow.h"

#include "mainwindow/OsVersion.h"
#include "platform/Twips.h"
#include "reports/OsRecord.h"
#include "reports/ReportPlacement.h"

namespace reports {

ReportWindow::ReportWindow() {
    setCaption(QStringLiteral("報告書"));
}

void ReportWindow::centreOnScreen() {
    moveTwips(centredOffset(platform::screenWidthTwips(), widthTwips()),
              centredOffset(platform::screenHeightTwips(), heightTwips()));
}

void ReportWindow::ActiveReport_Activate() {
    const ReportPlacement placement =
        reportPlacement(platform::screenWidthTwips(), platform::screenHeightTwips(), widthTwips());
    setHeightTwips(placement.height);
    moveTwips(placement.left, placement.top);
}

void ReportWindow::commonOpening(const QString& csvCaption, const QString& pdfCaption,
                                 const QString& closeCaption) {
    if (const auto os = osRecordFor(mainwindow::currentOsPlatformCode(),
                                    float(mainwindow::currentOsVersion()))) {
        Os_Name = os->name;
        Os_Platform = os->platform;
        Os_Version = os->version;
    }
    if (!csvCaption.isNull()) {
        appendTool(csvCaption, tool::kCsv);
    }
    appendTool(pdfCaption, tool::kPdf);
    appendTool(closeCaption, tool::kClose);
    setZoom(100);
}

void ReportWindow::appendTool(const QString& caption, std::int16_t id) {
    Toolbar().add(caption);
    Toolbar().tool(Toolbar().count() - 1).id = id;
}

}  // namespace reports
