/*
 * Places report windows, fills their toolbar and tells the operator about a refused print. The
 * constructor wires the refusal to a message box; commonOpening records the operating system and
 * appends the tools, whose ids the toolbar click handler switches on. Sizes and positions are in
 * twips.
 */
#include "reports/ReportWindow.h"

#include "mainwindow/OsVersion.h"
#include "platform/MsgBox.h"
#include "platform/Twips.h"
#include "reports/OsRecord.h"
#include "reports/ReportPlacement.h"

namespace reports {

namespace {

// The operator must not wait for paper that no printer will give.
void tellPrintFailed(const QString& why) {
    QString text = QStringLiteral("報告書 を 印刷できませんでした。\r");
    if (!why.isEmpty()) {
        text += why + QLatin1Char('\r');
    }
    text += QStringLiteral("プリンタ の 接続 と 設定 を 確認してください。");
    platform::MsgBox(text, platform::vbOKOnly | platform::vbExclamation, QStringLiteral("報告書"));
}

}  // namespace

ReportWindow::ReportWindow() {
    setCaption(QStringLiteral("報告書"));
    connect(this, &platform::ReportComponent::printRefused, this, &tellPrintFailed);
}

void ReportWindow::centreOnScreen() {
    moveTwips(centredOffset(platform::screenWidthTwips(), widthTwips()),
              centredOffset(platform::screenHeightTwips(), heightTwips()));
}

void ReportWindow::ActiveReport_Activate() {
    // The width goes into the calculation but is not changed; the height is set before the move to
    // the matching corner.
    const ReportPlacement placement =
        reportPlacement(platform::screenWidthTwips(), platform::screenHeightTwips(), widthTwips());
    setHeightTwips(placement.height);
    moveTwips(placement.left, placement.top);
}

void ReportWindow::commonOpening(const QString& csvCaption, const QString& pdfCaption,
                                 const QString& closeCaption) {
    // Without a matching record the three members keep their earlier values, at first an empty
    // name and zeros.
    if (const auto os = osRecordFor(mainwindow::currentOsPlatformCode(),
                                    float(mainwindow::currentOsVersion()))) {
        Os_Name = os->name;
        Os_Platform = os->platform;
        Os_Version = os->version;
    }
    // Null, not empty, leaves the CSV tool out: an empty caption would still append one.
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
