#pragma once

#include <QString>

#include "common/PickListWindow.h"

namespace common {

// What the parameter loader shows in the long-recording window and what its saver takes from
// it, so that neither includes the window; its pick lists fill the diagnosis combo. The
// long-recording window implements it.
class LongRecWindowSettings : public PickListWindow {
public:
    // The caption of a free item's frame, the name the parameter window gives the item.
    virtual void showItemFrameCaption(int frame, const QString& caption) = 0;
    // The selected folder the list page shows, which the parameter saver registers.
    virtual QString Selected_Folder_Caption() const = 0;
    // The analysis of the shown range and the graphs it draws, again: after a change of the
    // data mask.
    virtual void F22_Analysis_Refresh() = 0;
    // Whether the window is on the screen.
    virtual bool windowShown() const = 0;
    // The menu frames closed and the toggle item showing "その他項目" again.
    virtual void hideMenuFrames() = 0;

protected:
    ~LongRecWindowSettings() = default;
};

// The long-recording window, made and loaded on the first touch (longrec/Form22_settings.cpp).
LongRecWindowSettings& longRecWindow();
bool longRecWindowLoaded();

}  // namespace common
