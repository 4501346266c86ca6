#pragma once

#include "help/HelpPage.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace help {

constexpr int kHelpLineCount = 180;

// How one help line looks after a page has been written.
struct HelpLineLook {
    QString caption;
    Help_Line_Style style = Help_Line_Style::Blank_Line;
    std::uint32_t foreColour = 0xFFFFFF;
    bool bold = false;
    int height = 400;
    int width = 100;
    int left = 360;
    int top = 0;
};

// A written page: the heading panel's caption and, when the page knows the sub-page, the 180
// lines and the view's content size (twips). An unknown sub-page leaves no lines: the window
// keeps the previous looks with empty captions and a hidden view.
struct HelpPageLook {
    QString heading;
    std::vector<HelpLineLook> lines;
    double contentHeight = 0;
    double contentWidth = 0;
};

// The sub-topic of a page chosen by a sub-page number, or null.
const HelpSubTopic* findSubTopic(const HelpPage& page, int subPage);

// Writes a page's sub-topic under a heading into a view of the given width.
HelpPageLook layoutHelpPage(const HelpPage& page, int subPage, const QString& heading,
                            int viewWidth);

}  // namespace help
