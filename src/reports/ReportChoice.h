#pragma once

#include <QString>
#include <array>

// The rules of the report selection window, apart from its controls.
namespace reports {

constexpr int kReportKinds = 10;
constexpr int kReportGroups = 3;

// The kinds from the top of each group's column to its bottom.
constexpr std::array<int, kReportKinds> kKindRows = {6, 2, 9, 4, 3, 1, 5, 7, 8, 0};

// The caption of report kind 0 to 9, the same in every group.
QString kindCaption(int kind);

// The group a stored group number selects: one outside 0 to 2 selects group 1.
int selectableGroup(int group);

// Whether the box of a kind in a group can be ticked, with the selected group and the calling
// window: the main window offers kinds 1 to 7 and 9 of the selected group, the long-recording
// window kinds 0, 7 and 8; the other groups are greyed.
bool kindEnabled(int kind, int group, int selectedGroup, bool longRecording);

using GroupTicks = std::array<std::array<int, kReportKinds>, kReportGroups>;

// The ten report flags from the ticks of the selected group (value 1 only), greyed boxes
// included: a kind that the caller's job does not make is passed by there.
std::array<int, kReportKinds> flagsFromTicks(const GroupTicks& ticks, int selectedGroup);

// The selected-file line and the data-kind line.
QString selectedFileLine(const QString& fileCaption);
QString dataKindLine(bool longRecording);

// The copies after a spin step, kept within 1 to 10.
int steppedCopies(int copies, int step);

}  // namespace reports
