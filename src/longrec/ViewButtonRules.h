#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <optional>

// The four view buttons of the long-recording window: which of them an item code enables, the
// page each shows, and which one marks the current view.
namespace longrec {

constexpr int kViewButtonCount = 4;
// The fore colour that marks the current view's button.
constexpr std::uint32_t kCurrentView = 8421631;
// The view that shows the graphs and has its own help sub-topic.
constexpr int kGraphView = 1;
// The help sub-topic of the graph view.
constexpr int kGraphHelpTopic = 4;

// The enabled state of buttons 0 to 3 for an item code; no value for a code outside the table,
// which changes nothing. Codes compare as a whole, not character by character.
std::optional<std::array<bool, kViewButtonCount>> viewButtonsEnabled(const QString& code);

// The order in which the buttons take their states.
constexpr std::array<int, kViewButtonCount> kViewButtonOrder = {2, 0, 1, 3};

// The page of the window's tab control that a view button shows.
int pageOfView(int view);

// The current view from the buttons' fore colours: the first of views 1, 0 and 2 that carries
// the mark, else the list view 3.
int currentView(const std::array<std::uint32_t, kViewButtonCount>& foreColours);

// The help sub-topic: the graph topic while the graph view's button is lit under its own
// caption, else the topic last chosen.
int helpSubTopic(bool graphViewLit, const QString& graphViewCaption, int lastTopic);

}  // namespace longrec
