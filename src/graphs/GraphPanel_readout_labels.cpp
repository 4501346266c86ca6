#include <array>

#include "graphs/GraphFrame.h"
#include "graphs/GraphPanel.h"
#include "graphs/TestDataFields.h"
#include "store/TimeText.h"

namespace {

// Places in twips (left, top, width, height) of the cursor read-out in the right-hand column of
// the graph page, between the graph-creation frame and the step buttons, where the monitoring
// panel of a live test leaves its band open: the own test's values on the left, the compared
// test's on the right of each row.
struct ReadoutPlace {
    int index;
    std::array<int, 4> place;
};

constexpr ReadoutPlace kReadoutPlaces[] = {
    {0, {11100, 4440, 2160, 270}},   // measuring time
    {7, {13320, 4440, 1660, 270}},   // compared test: measuring time
    {1, {11100, 4710, 3880, 270}},   // phase and time in it, or the marked range
    {8, {11100, 4980, 390, 270}},    // "SpO"
    {9, {11490, 5070, 150, 180}},    // its small "2"
    {2, {11640, 4980, 780, 270}},    // SpO2
    {3, {12420, 4980, 900, 270}},    // pulse rate
    {6, {13740, 4980, 600, 270}},    // compared test: SpO2
    {5, {14340, 4980, 640, 270}},    // compared test: pulse rate
    {13, {11100, 5250, 1020, 270}},  // chest Borg value
    {10, {12120, 5250, 480, 270}},   // "胸部"
    {14, {13740, 5250, 600, 270}},   // compared test: chest Borg value
};

// The compared test's leg Borg value stands at the right end of the leg Borg panel.
constexpr std::array<int, 4> kComparedLegsPlace = {1320, 0, 540, 270};
constexpr double kSubscriptPoints = 6.75;

}  // namespace

// The labels stay hidden until a read-out writes them.
void graphs::GraphPanel::makeReadoutLabels() {
    QWidget* page = f.SSTab1()->page(1);
    for (int i = 0; i <= 14; ++i) {
        if (Label19.contains(i)) {
            continue;
        }
        QWidget* parent = i == 11  ? static_cast<QWidget*>(SSPanel14)
                          : i == 4 ? static_cast<QWidget*>(SSPanel13)
                                   : page;
        auto* label = new platform::Label(parent);
        label->setVisible(false);
        Label19.add(i, label);
    }
    for (const auto& [index, place] : kReadoutPlaces) {
        Label19[index].setGeometryTwips(place[0], place[1], place[2], place[3]);
        Label19[index].setBackStyle(platform::Label::Transparent);
    }
    const auto& [left, top, width, height] = kComparedLegsPlace;
    Label19[4].setGeometryTwips(left, top, width, height);
    Label19[4].setBackStyle(platform::Label::Transparent);
    Label19[9].setFontSize(kSubscriptPoints);
}

// The legs Borg read-outs show only while some minute holds a legs value.
void graphs::GraphPanel::Legs_Borg_Panels_Show() {
    SSPanel13->setVisible(false);
    SSPanel14->setVisible(false);
    for (int i = 0; i <= 74; ++i) {
        const QString legs = store::trimBlanks(f.testData().Text14()[i].text());
        if (!legs.isEmpty() && legs != QLatin1String("0")) {
            SSPanel13->setVisible(true);
            SSPanel14->setVisible(true);
            return;
        }
    }
}
