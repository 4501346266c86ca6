/*
 * Turns a built page into report controls. At each start the builder delivers a fresh list of
 * items; item n belongs to control n of the page header, named "Field" plus n. Controls are
 * created once and refilled on later runs, so the index is the only link between an item and its
 * control. Toolbar clicks go to the walk reports' shared handler.
 */
#include "PageReport.h"

#include <utility>

#include "ReportPage.h"
#include "ReportToolbarClick.h"
#include "platform/Colors.h"

namespace reports {

namespace {

// The page section reaches the foot of the sheet's printable area.
constexpr int kPageSectionHeight = 16425;

QString pageControlName(int n) {
    return QStringLiteral("Field%1").arg(n);
}

// Creates the bare control only; its content follows in pageFillControl. A line takes its two end
// points, the other kinds take a corner and a size.
void pageAddControl(platform::ReportSection& section, int n, const ReportPage::Item& it) {
    const QString name = pageControlName(n);
    const QRect& r = it.twips;
    switch (it.kind) {
        case ReportPage::Kind::Line:
            section.addLine(name, r.left(), r.top(), r.right(), r.bottom());
            break;
        case ReportPage::Kind::Image:
            section.add<platform::ReportImage>(name, r.x(), r.y(), r.width(), r.height());
            break;
        case ReportPage::Kind::Box:
            section.add<platform::ReportBox>(name, r.x(), r.y(), r.width(), r.height());
            break;
        case ReportPage::Kind::Label:
            section.add<platform::ReportLabel>(name, r.x(), r.y(), r.width(), r.height());
            break;
    }
}

// The name of the label a subscript follows; none when no label has its caption.
QString pageSubscriptBase(const std::vector<ReportPage::Item>& items, const QString& caption) {
    // The first label with the caption wins when several share it. The item's index gives the
    // control's name because both lists run in the same order.
    for (std::size_t n = 0; n < items.size(); ++n) {
        if (items[n].kind == ReportPage::Kind::Label && items[n].text == caption) {
            return pageControlName(int(n));
        }
    }
    return QString();
}

// The control's own type selects the branch, not the item's kind, so a refilled control must meet
// an item of the kind it was created for. A box matches no branch and keeps its look.
void pageFillControl(platform::ReportControl& control, const ReportPage::Item& it,
                     const std::vector<ReportPage::Item>& items) {
    if (auto* label = dynamic_cast<platform::ReportLabel*>(&control)) {
        label->setCaption(it.text);
        label->setFont(QStringLiteral("ＭＳ Ｐゴシック"), it.points);
        label->setForeColour(platform::fromQColor(it.fore));
        label->setBackStyle(it.back.isValid() ? platform::ReportLabel::Opaque
                                              : platform::ReportLabel::Transparent);
        // An invalid background colour means a transparent label, so there is no colour to set.
        if (it.back.isValid()) {
            label->setBackColour(platform::fromQColor(it.back));
        }
        label->setAlignment(it.align & Qt::AlignHCenter ? platform::ReportLabel::AlignCenter
                                                        : platform::ReportLabel::AlignLeft);
        // Labels up to 600 twips high stay on one line; taller ones wrap.
        label->setWordWrap(it.twips.height() > 600);
        if (!it.subscriptAfter.isEmpty()) {
            label->setSubscriptOf(pageSubscriptBase(items, it.subscriptBase), it.subscriptAfter);
        }
    } else if (auto* line = dynamic_cast<platform::ReportLine*>(&control)) {
        line->setLineWeight(it.weight);
        line->setLineColour(platform::fromQColor(it.fore));
    } else if (auto* image = dynamic_cast<platform::ReportImage*>(&control)) {
        image->setPicture(it.image);
    }
}

}  // namespace

PageReport::PageReport(QString tag, std::function<ReportPage()> build)
    : LayoutReport(kPageSectionHeight), m_tagText(std::move(tag)), m_build(std::move(build)) {}

void PageReport::ActiveReport_ReportStart() {
    commonOpening(QStringLiteral("★ CSVﾌｧｲﾙ"));
    setTag(m_tagText);
    const ReportPage page = m_build();
    platform::ReportSection& header = PageHeader();
    const auto& items = page.items();
    // Starting at controlCount() adds the full list on the first run and nothing on a rerun with
    // the same number of items. The builder therefore has to keep the number, order and kinds of
    // its items from run to run.
    for (int n = header.controlCount(); n < int(items.size()); ++n) {
        pageAddControl(header, n, items[std::size_t(n)]);
    }
    // Filling waits until the controls exist, because controlAt(n) needs them and a subscript
    // names another label by its control name.
    for (int n = 0; n < int(items.size()); ++n) {
        pageFillControl(header.controlAt(n), items[std::size_t(n)], items);
    }
}

void PageReport::ActiveReport_ToolbarClick(const platform::ReportTool& tool) {
    // The source is collected at the click, so an export uses what the main window holds at that
    // moment.
    Report_Toolbar_Click(tool.id, walkReportMember(), mainWindowSource());
}

}  // namespace reports
