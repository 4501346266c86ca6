/*
 * Formats a report's sections one at a time and stacks the visible ones down the page as bands.
 * layOut drives the run: startPage opens a page with its headers, bands follow at m_y, and endPage
 * sets the page footer against the bottom margin and passes the page to the sink if there is one.
 * Page breaks depend on m_y, m_detailOnPage and contentBottom. The page count and the counting
 * flag are not reset, so one object serves one run.
 */
#include "platform/ReportLayouter.h"

#include <utility>

namespace platform {

ReportLayouter::ReportLayouter(ReportComponent& report, ReportPageSink sink)
    : m_report(report), m_sink(std::move(sink)) {}

ReportSection* ReportLayouter::find(ReportSection::Kind kind) {
    for (const auto& section : m_report.m_sections) {
        if (section->kind() == kind) {
            return section.get();
        }
    }
    return nullptr;
}

bool ReportLayouter::format(ReportSection& section) {
    // Cleared before the event, so that a set flag afterwards can only come from the event just
    // raised. layOut relies on this to end its detail loop.
    section.setPrintOnceMore(false);
    switch (section.kind()) {
        case ReportSection::ReportHeader:
            m_report.ReportHeader_Format();
            break;
        case ReportSection::PageHeader:
            m_report.PageHeader_Format();
            break;
        case ReportSection::Detail:
            m_report.Detail_Format();
            break;
        case ReportSection::PageFooter:
            m_report.PageFooter_Format();
            break;
        case ReportSection::ReportFooter:
            m_report.ReportFooter_Format();
            break;
    }
    // Read after the event, which may show or hide its own section.
    return section.visible();
}

double ReportLayouter::contentBottom() const {
    const ReportPageSettings& settings = m_report.m_pageSettings;
    // With a paper height of 16000, a bottom margin of 1000 and a visible page footer of 500,
    // bands may reach down to 14500.
    double bottom = settings.paperHeight - settings.bottomMargin;
    for (const auto& section : m_report.m_sections) {
        if (section->kind() == ReportSection::PageFooter && section->visible()) {
            bottom -= section->outputHeight();
        }
    }
    return bottom;
}

void ReportLayouter::output(const ReportSection& section, double top) {
    // Callers still advance m_y by the section's height, so pages break in the same places while
    // counting.
    if (m_counting) {
        return;
    }
    ReportPage::Band band;
    band.left = m_report.m_pageSettings.leftMargin;
    band.top = top;
    band.height = section.outputHeight();
    const ReportPageSettings& settings = m_report.m_pageSettings;
    band.width = static_cast<int>(settings.paperWidth - settings.leftMargin - settings.rightMargin);
    band.back = section.backColour();
    band.kind = section.kind();
    std::vector<std::unique_ptr<ReportControl>> copies;
    for (const auto& control : section.m_controls) {
        if (control->visible()) {
            // The band needs copies because the same section is formatted again for the next band.
            copies.push_back(control->snapshot());
        }
    }
    placeSubscripts(copies);
    for (auto& copy : copies) {
        band.controls.push_back(std::move(copy));
    }
    m_pages.back().m_bands.push_back(std::move(band));
}

void ReportLayouter::startPage() {
    m_pages.emplace_back();
    // Counted apart from m_pages, which is emptied whenever a page goes to the sink.
    ++m_pagesStarted;
    m_y = m_report.m_pageSettings.topMargin;
    m_detailOnPage = false;
    m_report.ActiveReport_PageStart();
    if (m_pagesStarted == 1) {
        if (ReportSection* header = find(ReportSection::ReportHeader); header && format(*header)) {
            output(*header, m_y);
            m_y += header->outputHeight();
        }
    }
    if (ReportSection* header = find(ReportSection::PageHeader); header && format(*header)) {
        output(*header, m_y);
        m_y += header->outputHeight();
    }
}

void ReportLayouter::endPage() {
    // The footer is formatted before contentBottom is asked, so its position follows the height
    // and visibility the event leaves.
    if (ReportSection* footer = find(ReportSection::PageFooter); footer && format(*footer)) {
        output(*footer, contentBottom());
    }
    if (m_sink) {
        m_sink(m_pages.back());
        m_pages.clear();
    }
}

std::vector<ReportPage> ReportLayouter::layOut() {
    startPage();
    bool breakPending = false;
    // Starts a new page before a band when one is due or the band does not fit; a band higher
    // than a whole page goes on the page it starts rather than on endless empty pages.
    auto placeBand = [&](ReportSection& section) {
        const double height = section.outputHeight();
        const bool before = (section.newPage() & ReportSection::NewPageBefore) != 0;
        // On a page without a band yet, only a pending break starts another page. Otherwise, with
        // m_y at 14000, a height of 600 and a bottom of 14500, the band would end at 14600 and
        // moves on.
        if (breakPending || (m_detailOnPage && (before || m_y + height > contentBottom()))) {
            endPage();
            startPage();
        }
        output(section, m_y);
        m_y += height;
        m_detailOnPage = true;
        // The break waits for the next band, so a last band that asks for one leaves no empty page
        // behind it.
        breakPending = (section.newPage() & ReportSection::NewPageAfter) != 0;
    };
    if (ReportSection* detail = find(ReportSection::Detail)) {
        for (;;) {
            const bool visible = format(*detail);
            // The detail event must ask for each band anew. The call that leaves the flag clear
            // ends the loop and prints nothing, while a hidden detail takes no space but lets the
            // loop go on.
            if (!detail->printOnceMore()) {
                break;
            }
            if (visible) {
                placeBand(*detail);
            }
        }
    }
    if (ReportSection* footer = find(ReportSection::ReportFooter); footer && format(*footer)) {
        placeBand(*footer);
    }
    endPage();
    return std::move(m_pages);
}

int ReportLayouter::countPages() {
    m_counting = true;
    layOut();
    return m_pagesStarted;
}

}  // namespace platform
