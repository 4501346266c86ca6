#pragma once

#include <QString>
#include <vector>

// The two screen modes of the large windows: 0 "最大表示" sizes a window as a fraction of the
// screen and scales its controls, 1 "標準表示" keeps its design size. All sizes are in twips.
namespace shell::screen {

constexpr int kMaximum = 0;
constexpr int kStandard = 1;

// How a window takes its width and its place in mode 0.
enum class WidthRule {
    OfScreenWidth,   // factor x screen width
    OfOwnHeight,     // factor x the height the window has just taken
    OfScreenHeight,  // factor x screen height
};
enum class Placement {
    Centred,
    BottomLeft,  // left at a fiftieth of the free width, bottom edge on the screen's bottom
};

struct Rule {
    QString window;
    double heightFactor;
    WidthRule widthRule;
    double widthFactor;
    QString maximumTitle;
    QString standardTitle;
    Placement placement;
};

// The windows in the order they are handled.
const std::vector<Rule>& rules();
// The rule of one window; nullptr for a window that has none.
const Rule* ruleOf(const QString& window);

int heightFor(const Rule& rule, int screenHeight);
int widthFor(const Rule& rule, int screenWidth, int screenHeight, int ownHeight);
int leftFor(const Rule& rule, int screenWidth, int width);
int topFor(const Rule& rule, int screenHeight, int height);

// The mode that an exit applies when a switch is pending: 0 becomes 1, anything else 0.
int switched(int mode);

}  // namespace shell::screen
