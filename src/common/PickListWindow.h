#pragma once

#include <utility>
#include <vector>

namespace platform {
class ComboBox;
class ListBox;
}  // namespace platform

namespace common {

// The boxes of a window that offer the pick lists, in the order the parameter loader fills
// them: each combo with the column it offers (0 to 3), then the lists that offer the comments.
struct PickListBoxes {
    std::vector<std::pair<int, platform::ComboBox*>> combos;
    std::vector<platform::ListBox*> commentLists;
};

// A window or panel whose boxes offer the pick lists, filled by the parameter loader without
// its including the window.
class PickListWindow {
public:
    virtual PickListBoxes pickListBoxes() = 0;

protected:
    ~PickListWindow() = default;
};

// The patient panels of the pre-test patient window and of the patient change window, the
// window made and loaded on the first touch (patients/PatientPanel_picklists.cpp).
PickListWindow& registrationPickLists();
PickListWindow& patientChangePickLists();

// The RT-capture window's staff combos and comment list, the window made and loaded on the
// first touch (live/form5_picklists.cpp).
PickListWindow& rtCapturePickLists();

// The live test's comment pop-up, its stock-comment list, the window made and loaded on the
// first touch (live/Form7_picklists.cpp).
PickListWindow& liveCommentPickLists();

}  // namespace common
