/*
 * Fills the index panel from the entry list and answers clicks and mouse moves on its labels.
 * Label n shows entry n, and the heading colour set by Mokuji is also how the click and hover
 * handlers recognise a heading. A click opens its page through Help_View_Call, while Timer3 times
 * the click's colour feedback and holds off further clicks until it ticks.
 */
#include <QtMath>

#include "common/WindowRequests.h"
#include "help/Form3.h"
#include "help/HelpIndex.h"
#include "platform/Beep.h"
#include "platform/Colors.h"
#include "store/TimeText.h"

namespace {
constexpr std::uint32_t kIndexHeadingColour = 0xFF0000;
constexpr std::uint32_t kIndexHoverBack = 0xC0E0FF;
constexpr int kIndexLabelHeight = 400;
constexpr int kIndexLabelLeft = 50;
constexpr int kIndexLastMeasured = 74;
constexpr double kIndexHeightFactor = 1.025;
}  // namespace

// Rebuilt at every opening and closing of the index, so every colour starts afresh.
void Form3::Mokuji() {
    VSViewPort2->setBackColor(platform::syscolor::kButtonFace);
    VSViewPort2->setScrollHeight(0);
    VSViewPort2->setScrollWidth(0);
    const auto& entries = help::helpIndexEntries();
    const int width = VSViewPort2->widthTwips();
    for (int n = 0; n < help::kIndexLabelCount; ++n) {
        platform::Label& label = Label2[n];
        label.setForeColor(platform::syscolor::kButtonText);
        const bool isHeading = entries[n].kind == help::HelpIndexEntry::Heading;
        label.setFontBold(isHeading);
        if (isHeading) {
            label.setForeColor(kIndexHeadingColour);
        }
        label.setVisible(true);
        label.setBackColor(platform::syscolor::kButtonFace);
        label.setGeometryTwips(kIndexLabelLeft, help::helpIndexTop(n), width, kIndexLabelHeight);
    }
    for (int n = 0; n < help::kIndexLabelCount; ++n) {
        Label2[n].setCaption(entries[n].caption);
    }
    // The factor makes room for the label after the one measured: label 74 starts at 34250, which
    // gives 35106, and label 75 ends at 34650 + 400 = 35050.
    VSViewPort2->setScrollHeight(
        qRound(help::helpIndexTop(kIndexLastMeasured) * kIndexHeightFactor));
    VSViewPort2->setVisible(true);
}

// A click during the feedback of the one before is lost. The page is written at once, without
// the dispatch: g_Help_Page stays the request's.
void Form3::Label2_Click(int Index) {
    if (Timer3->enabled()) {
        return;
    }
    m_Clicked_Entry = Index;
    platform::Label& label = Label2[Index];
    // Feedback and hover leave this colour alone, so it stays a reliable sign of a heading. A new
    // text colour for other labels must differ from it.
    if (label.foreColor() == kIndexHeadingColour) {
        Timer3->setEnabled(false);
        return;
    }
    label.setForeColor(platform::syscolor::kButtonShadow);
    Timer3->setEnabled(true);
    const QString key = store::trimWideBlanks(label.caption());
    // Set before the page is written, so that Help_View returns after writing instead of clearing
    // the lines and showing the window again.
    m_Page_Shown = 1;
    const help::HelpIndexEntry* entry = help::findIndexEntry(key);
    if (entry == nullptr) {
        return;
    }
    if (entry->kind == help::HelpIndexEntry::Beeps) {
        platform::Beep();
    } else if (entry->kind == help::HelpIndexEntry::Opens) {
        g_Help_Sub_Page = entry->subPage;
        g_Help_Heading = entry->heading;
        Help_View_Call(entry->view);
    }
}

void Form3::Timer3_Timer() {
    Timer3->setEnabled(false);
    // Must run for the label to lose its pressed look; with the timer off, Label2_Click accepts
    // clicks again.
    Label2[m_Clicked_Entry].setForeColor(platform::syscolor::kButtonText);
}

void Form3::Label2_MouseMove(int Index) {
    // Resetting every entry on each move clears the label the mouse came from, without having to
    // remember which it was.
    for (const auto& [n, label] : Label2) {
        if (label->foreColor() != kIndexHeadingColour) {
            label->setBackColor(platform::syscolor::kButtonFace);
        }
    }
    platform::Label& label = Label2[Index];
    if (label.foreColor() != kIndexHeadingColour) {
        label.setBackColor(kIndexHoverBack);
    }
}
