/*
 * Turns a help page's captions and style lists into positioned, coloured lines. The sub-topic is
 * looked up by number, then each of the 180 line slots gets a caption, a style from the index
 * lists and geometry from the topic's fields. Slots after the text stay in the result with empty
 * captions. An unknown sub-page returns early with the bare heading.
 */
#include "help/HelpPageLayout.h"

#include "store/TimeText.h"

#include <algorithm>

namespace help {

namespace {

constexpr std::uint32_t kTitleColour = 0xFF0000;
constexpr std::uint32_t kFaintColour = 0xE0E0E0;
constexpr std::uint32_t kMutedColour = 0xC0C0C0;
constexpr std::uint32_t kBodyColour = 0x404040;
constexpr std::uint32_t kBlankColour = 0xFFFFFF;
constexpr int kBlankWidth = 100;
constexpr int kLastMeasuredLine = 178;

bool listed(const std::vector<int>& lines, int n) {
    return std::find(lines.begin(), lines.end(), n) != lines.end();
}

// An index found in several lists takes the first match in the order title, emphasis, faint,
// muted. Listed lines keep that style even when their caption is empty.
Help_Line_Style styleOf(const HelpSubTopic& topic, int n, const QString& caption) {
    if (listed(topic.titleLines, n)) {
        return Help_Line_Style::Title_Line;
    }
    if (listed(topic.emphasisLines, n)) {
        return Help_Line_Style::Emphasis_Line;
    }
    if (listed(topic.faintLines, n)) {
        return Help_Line_Style::Faint_Line;
    }
    if (listed(topic.mutedLines, n)) {
        return Help_Line_Style::Muted_Line;
    }
    if (topic.styleFirst || !store::trimWideBlanks(caption).isEmpty()) {
        return Help_Line_Style::Body_Line;
    }
    return Help_Line_Style::Blank_Line;
}

int lineTop(const HelpSubTopic& topic, int n) {
    return n == 0 ? topic.line0Top : topic.lineStep * n + topic.lineStep;
}

HelpLineLook lookOf(const HelpSubTopic& topic, int n, const QString& caption, int viewWidth) {
    HelpLineLook look;
    look.caption = caption;
    look.style = styleOf(topic, n, caption);
    look.height = topic.lineHeight;
    look.width = viewWidth;
    look.left = topic.left;
    look.top = lineTop(topic, n);
    switch (look.style) {
        case Help_Line_Style::Title_Line:
            look.foreColour = kTitleColour;
            look.bold = true;
            break;
        case Help_Line_Style::Emphasis_Line:
            look.foreColour = topic.emphasisColour;
            look.bold = true;
            break;
        case Help_Line_Style::Faint_Line:
            look.foreColour = kFaintColour;
            look.bold = true;
            break;
        case Help_Line_Style::Muted_Line:
            look.foreColour = kMutedColour;
            break;
        case Help_Line_Style::Body_Line:
            look.foreColour = kBodyColour;
            break;
        case Help_Line_Style::Blank_Line:
            look.foreColour = kBlankColour;
            look.width = kBlankWidth;
            break;
    }
    return look;
}

}  // namespace

// The pointer refers into the page's own list, so it is valid only while that page and list remain
// unchanged.
const HelpSubTopic* findSubTopic(const HelpPage& page, int subPage) {
    const auto found =
        std::find_if(page.subTopics.begin(), page.subTopics.end(),
                     [subPage](const HelpSubTopic& t) { return t.subPage == subPage; });
    return found == page.subTopics.end() ? nullptr : &*found;
}

HelpPageLook layoutHelpPage(const HelpPage& page, int subPage, const QString& heading,
                            int viewWidth) {
    HelpPageLook look;
    look.heading = heading;
    const HelpSubTopic* topic = findSubTopic(page, subPage);
    if (topic == nullptr) {
        return look;
    }
    look.heading = heading + topic->suffix;
    // Reserves a slot for END. With 43 captions END lands at index 43; with 179 or more it takes
    // slot 179, and captions from index 179 on are not shown.
    const int endLine = std::min<int>(topic->lines.size(), kHelpLineCount - 1);
    look.lines.reserve(kHelpLineCount);
    for (int n = 0; n < kHelpLineCount; ++n) {
        QString caption;
        if (n < endLine) {
            caption = topic->lines[n];
        } else if (n == endLine) {
            caption = QStringLiteral("END");
        }
        look.lines.push_back(lookOf(*topic, n, caption, viewWidth));
    }
    // A product "1.3 × f" is taken as the top times 1.3, then times f.
    look.contentHeight =
        lineTop(*topic, kLastMeasuredLine) * topic->heightScale * topic->heightFactor;
    look.contentWidth = viewWidth * topic->widthFactor;
    return look;
}

}  // namespace help
