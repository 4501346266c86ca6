#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace help {

// The classes of help lines. The first four go by a sub-topic's style table; every other line
// is Body_Line or Blank_Line by its trimmed caption.
enum class Help_Line_Style {
    Title_Line,
    Emphasis_Line,
    Faint_Line,
    Muted_Line,
    Body_Line,
    Blank_Line
};

// One sub-topic of a help page, as data that the page layout applies.
struct HelpSubTopic {
    int subPage = 0;
    // Appended to the heading; empty for the pages that add none.
    QString suffix;
    // The text from line 0 on, an empty string for an empty line; "END" follows on the next line.
    QStringList lines;
    std::vector<int> titleLines;
    std::vector<int> emphasisLines;
    std::vector<int> faintLines;
    std::vector<int> mutedLines;
    // Content height = top of line 178 × heightScale × heightFactor; the pages that give their
    // factor as "1.3 × f" have heightScale 1.3.
    double heightScale = 1.0;
    double heightFactor = 1.0;
    double widthFactor = 1.0;
    int line0Top = 250;
    // Line n ≥ 1 stands at lineStep × n + lineStep.
    int lineStep = 400;
    int lineHeight = 400;
    int left = 360;
    // The style pass runs before the text is written: no line is a Blank_Line and every line is
    // as wide as the view.
    bool styleFirst = false;
    std::uint32_t emphasisColour = 0x80000012;
};

// A help page: the sub-topics its method knows.
struct HelpPage {
    std::vector<HelpSubTopic> subTopics;
    // Whether the page hides its view while the lines are rewritten.
    bool hidesView = true;
    // The sub-page the page forces before it chooses (-1: none).
    int forcedSubPage = -1;
};

}  // namespace help
