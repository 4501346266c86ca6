#include "common/MenuItems.h"
#include "graphs/GraphPanel.h"
#include "live/LivePanel.h"
#include "mainwindow/ComparePanel.h"
#include "mainwindow/Form2.h"
#include "mainwindow/HistoryPage.h"
#include "mainwindow/TestDataPage.h"

namespace {

// The two items with an inner bevel show their hover on it instead of the outer one.
bool innerBevelItem(int index) {
    return index == 5 || index == 6;
}

}  // namespace

void Form2::SSPanel2_MouseEnter(int Index) {
    platform::SSPanel& item = SSPanel2[Index];
    if (innerBevelItem(Index)) {
        item.setBevelInner(platform::SSPanel::Raised);
        return;
    }
    item.setBevelOuter(platform::SSPanel::Inset);
    item.setForeColor(0);
    item.setHighlight(true);
}

// Pointing at a chosen item turned it black, so leaving it ends its selection look too.
void Form2::SSPanel2_MouseLeave(int Index) {
    platform::SSPanel& item = SSPanel2[Index];
    if (innerBevelItem(Index)) {
        item.setBevelInner(platform::SSPanel::Inset);
        return;
    }
    item.setBevelOuter(platform::SSPanel::Raised);
    item.setHighlight(item.foreColor() == mainwindow::kMenuChosen);
}
