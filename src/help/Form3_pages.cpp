/*
 * Writes help pages into the lines of the page view. Each page method but Help_View_FCSV hands its
 * own HelpPage to Help_View, which has layoutHelpPage compute the lines for the current sub-page,
 * heading and view width and then copies them into the labels. The sub-page and heading are
 * globals, so they must be set before a page method is called.
 */
#include <QtMath>

#include "common/WindowRequests.h"
#include "help/Form3.h"
#include "help/HelpPageLayout.h"
#include "help/HelpPages.h"

namespace {
constexpr std::uint32_t kHelpLineBack = 0xFFFFFF;
}  // namespace

// The view is hidden and has no extent while the 180 lines are rewritten, and is shown once,
// sized, at the end.
void Form3::Help_View(const help::HelpPage& page) {
    VSViewPort1->setScrollHeight(0);
    VSViewPort1->setScrollWidth(0);
    SSPanel1->setCaption(g_Help_Heading);
    if (page.forcedSubPage >= 0) {
        // The forced value stays in the global after this call, so a later dispatch by Timer4 sees
        // it too.
        g_Help_Sub_Page = page.forcedSubPage;
    }
    // Emptied first, so a sub-page without a layout leaves blank lines under the requested heading
    // and not the text of the page before.
    for (const auto& [index, line] : Label1) {
        line->setFontBold(false);
        line->setCaption(QString());
    }
    if (page.hidesView) {
        VSViewPort1->setVisible(false);
    }
    const help::HelpPageLook look =
        help::layoutHelpPage(page, g_Help_Sub_Page, g_Help_Heading, VSViewPort1->widthTwips());
    if (!look.lines.empty()) {
        SSPanel1->setCaption(look.heading);
        // A layout that is not empty must hold all kHelpLineCount lines, because the loop reads
        // that many without looking at the size.
        for (int n = 0; n < help::kHelpLineCount; ++n) {
            const help::HelpLineLook& l = look.lines[n];
            platform::Label& line = Label1[n];
            line.setCaption(l.caption);
            line.setForeColor(l.foreColour);
            line.setFontBold(l.bold);
            line.setGeometryTwips(l.left, l.top, l.width, l.height);
            line.setVisible(true);
            line.setBackColor(kHelpLineBack);
        }
        VSViewPort1->setScrollHeight(qRound(look.contentHeight));
        VSViewPort1->setScrollWidth(qRound(look.contentWidth));
        VSViewPort1->setVisible(true);
    }
    // With 0 the lines just written are emptied again and the window is shown; its activation
    // starts Timer4, which sets the flag and writes the page for good.
    if (m_Page_Shown == 1) {
        return;
    }
    for (const auto& [index, line] : Label1) {
        line->setFontBold(false);
        line->setCaption(QString());
        line->setBackColor(kHelpLineBack);
    }
    showForm(true);
}

void Form3::Help_View_F01() {
    Help_View(help::pageF01());
}
void Form3::Help_View_F02() {
    Help_View(help::pageF02());
}
// dispatchOf gives this view for no page number, and the same holds for Main and Warning; entries
// of the index open them.
void Form3::Help_View_F03() {
    Help_View(help::pageF03());
}
void Form3::Help_View_F05() {
    Help_View(help::pageF05());
}
void Form3::Help_View_F06() {
    Help_View(help::pageF06());
}
void Form3::Help_View_F09() {
    Help_View(help::pageF09());
}
void Form3::Help_View_F10_1() {
    Help_View(help::pageF10_1());
}
void Form3::Help_View_F10_2() {
    Help_View(help::pageF10_2());
}
void Form3::Help_View_F11() {
    Help_View(help::pageF11());
}
void Form3::Help_View_F12() {
    Help_View(help::pageF12());
}
void Form3::Help_View_F13() {
    Help_View(help::pageF13());
}
void Form3::Help_View_F14() {
    Help_View(help::pageF14());
}
void Form3::Help_View_F15() {
    Help_View(help::pageF15());
}
void Form3::Help_View_F17() {
    Help_View(help::pageF17());
}
void Form3::Help_View_Main() {
    Help_View(help::pageMain());
}
void Form3::Help_View_Warning() {
    Help_View(help::pageWarning());
}

// Page 100 has nothing to show: the window keeps what it shows.
void Form3::Help_View_FCSV() {}
