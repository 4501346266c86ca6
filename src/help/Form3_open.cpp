/*
 * Runs the help window from request to closing. Timer1 sizes the window, clears its lines and
 * shows it; activation starts Timer4, which looks the requested page up with dispatchOf and has it
 * written through Help_View_Call. A resize goes through Timer5, which closes the index and starts
 * Timer4 again. m_Page_Shown tells the steps whether the window already holds a page, and the
 * request itself lives in the g_Help_ globals.
 */
#include <QtMath>

#include "common/ReportRequests.h"
#include "common/ScreenModeState.h"
#include "common/ScreenModeWindow.h"
#include "common/ScreenModes.h"
#include "common/SkipOnFailure.h"
#include "common/WindowRequests.h"
#include "help/Form3.h"
#include "help/HelpDispatch.h"
#include "platform/Clock.h"
#include "platform/Twips.h"

namespace {
constexpr std::uint32_t kHelpCaptionBlack = 0x000000;
constexpr std::uint32_t kHelpIndexOpenCaption = 0x0000C0;
constexpr std::uint32_t kHelpClearWhite = 0xFFFFFF;
constexpr int kHelpButtonHoverBevel = 1;
constexpr int kHelpButtonBevel = 2;
}  // namespace

// The scaled mode sizes the window by the screen's height alone; every mode then stands it near
// the left edge, the opening a little below the middle.
void Form3::Size_For_Screen(bool opening) {
    shell::screen::applyScreenMode(*this, *vsElasticLight1, QStringLiteral("Form3"), g_Screen_Mode);
    // Measured after applyScreenMode, since the free space depends on the size it gives the
    // window.
    const int freeWidth = platform::screenWidthTwips() - widthTwips();
    const int freeHeight = platform::screenHeightTwips() - heightTwips();
    if (!opening) {
        // With 5000 twips free across and 1400 down, loading puts the window at 100, 700; the
        // opening in kMaximum puts it at 100, 1000.
        moveTwips(freeWidth / 50, freeHeight / 2);
    } else if (g_Screen_Mode == shell::screen::kMaximum) {
        moveTwips(freeWidth / 50, qRound(freeHeight / 1.4));
    }
}

void Form3::Form_Load() {
    Size_For_Screen(false);
    Frame2->setVisible(false);
    // Mokuji makes VSViewPort2 visible, but the index stays out of sight because its parent Frame2
    // is hidden.
    Mokuji();
}

void Form3::Clear_Lines() {
    for (const auto& [index, line] : Label1) {
        line->setFontBold(false);
        line->setCaption(QString());
        // White on white lasts until Help_View gives each line its own text colour.
        line->setForeColor(kHelpClearWhite);
        line->setBackColor(kHelpClearWhite);
    }
}

void Form3::Timer1_Timer() {
    // Off before DoEvents, which handles waiting events and could otherwise let this timer tick
    // again inside its own handler.
    Timer1->setEnabled(false);
    platform::DoEvents();
    Size_For_Screen(true);
    // A window that already holds a page is only sized and placed again; its lines stay and it is
    // not shown a second time.
    if (m_Page_Shown == 1) {
        return;
    }
    Clear_Lines();
    showForm(true);
}

void Form3::Form_Activate() {
    // Each activation leads to a rewriting, so coming back to the window writes the page from the
    // globals as they then are.
    Timer4->setEnabled(true);
}

// The request's variables as they are now: an index click may have changed the sub-page and
// the heading since the request, never the page.
void Form3::Timer4_Timer() {
    // Set ahead of Help_View_Call, because Help_View clears the lines again and shows the window
    // while this is 0.
    m_Page_Shown = 1;
    Timer4->setEnabled(false);
    const help::HelpDispatch target = help::dispatchOf(g_Help_Page, g_Help_Sub_Page);
    if (!target.known) {
        return;
    }
    SSPanel1->setCaption(g_Help_Heading);
    // This comes after the dispatch, which chose the view by the requested sub-page. For page 6 a
    // request for sub-page 2 becomes 0 here.
    if (target.setsSubPage >= 0) {
        g_Help_Sub_Page = target.setsSubPage;
    }
    Help_View_Call(target.view);
}

void Form3::Form_Resize() {
    // Resizes that come before the tick share one rewriting. The page has to be written again
    // because its layout is computed from the view's width.
    Timer5->setEnabled(true);
}

void Form3::Timer5_Timer() {
    Timer5->setEnabled(false);
    platform::DoEvents();
    Frame2->setVisible(false);
    SSPanel2[1].setForeColor(kHelpCaptionBlack);
    Timer4->setEnabled(true);
}

void Form3::SSPanel2_Click(int Index) {
    switch (Index) {
        case 0:
            shell::skipOnFailure([this] {
                for (const auto& [index, button] : SSPanel2) {
                    button->setForeColor(kHelpCaptionBlack);
                }
            });
            // Set before unload(), so code that runs while the window closes already finds it 1.
            g_RT_Skip_Activate = 1;
            unload();
            break;
        case 1:
            Mokuji();
            // Frame2's visibility decides, not the caption colour: moving the mouse onto or off
            // the button turns the caption black even while the index is open.
            if (Frame2->visible()) {
                Frame2->setVisible(false);
                SSPanel2[1].setForeColor(kHelpCaptionBlack);
            } else {
                Frame2->setVisible(true);
                SSPanel2[1].setForeColor(kHelpIndexOpenCaption);
            }
            break;
        case 2:
            shell::skipOnFailure([] { reports::Help_Page_Preview(); });
            break;
        default:
            break;
    }
}

void Form3::SSPanel2_MouseEnter(int Index) {
    platform::SSPanel& button = SSPanel2[Index];
    button.setBevelOuter(kHelpButtonHoverBevel);
    button.setHighlight(true);
    button.setForeColor(kHelpCaptionBlack);
}

void Form3::SSPanel2_MouseLeave(int Index) {
    platform::SSPanel& button = SSPanel2[Index];
    button.setBevelOuter(kHelpButtonBevel);
    button.setHighlight(false);
    button.setForeColor(kHelpCaptionBlack);
}

void Form3::VSViewPort1_Click() {
    Frame2->setVisible(false);
    SSPanel2[1].setForeColor(kHelpCaptionBlack);
}

void Form3::Help_View_Call(help::HelpView view) {
    using help::HelpView;
    // There is no default, so a compiler that warns of unhandled enumerators points out a new
    // HelpView without a case here.
    switch (view) {
        case HelpView::None:
            break;
        case HelpView::F01:
            Help_View_F01();
            break;
        case HelpView::F02:
            Help_View_F02();
            break;
        case HelpView::F03:
            Help_View_F03();
            break;
        case HelpView::F05:
            Help_View_F05();
            break;
        case HelpView::F06:
            Help_View_F06();
            break;
        case HelpView::F09:
            Help_View_F09();
            break;
        case HelpView::F10_1:
            Help_View_F10_1();
            break;
        case HelpView::F10_2:
            Help_View_F10_2();
            break;
        case HelpView::F11:
            Help_View_F11();
            break;
        case HelpView::F12:
            Help_View_F12();
            break;
        case HelpView::F13:
            Help_View_F13();
            break;
        case HelpView::F14:
            Help_View_F14();
            break;
        case HelpView::F15:
            Help_View_F15();
            break;
        case HelpView::F17:
            Help_View_F17();
            break;
        case HelpView::FCSV:
            Help_View_FCSV();
            break;
        case HelpView::Main:
            Help_View_Main();
            break;
        case HelpView::Warning:
            Help_View_Warning();
            break;
    }
}
