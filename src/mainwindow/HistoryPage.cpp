/*
 * Creates the controls of the main window's history tab in stages and lends them to the shared
 * list code through the TestListOwner overrides. Each make method fills only its own members, so a
 * control pointer stays null until its method has run. Several labels and frames belong to
 * HistoryFrame, which is kept by reference and has to outlive the page.
 */
#include "mainwindow/HistoryPage.h"

#include "mainwindow/HistoryFrame.h"
#include "mainwindow/MainPickLists.h"
#include "platform/Colors.h"
#include "store/TestList.h"

namespace mainwindow {

HistoryPage::HistoryPage(HistoryFrame& frame)
    : History_List_Cache(std::make_unique<store::TestListCache>()), f(frame) {}

// Defined here because the header only forward-declares TestListCache, and the unique_ptr needs
// the complete type to delete it.
HistoryPage::~HistoryPage() = default;

platform::Form& HistoryPage::listWindow() {
    return f.window();
}

platform::VSFlexGrid& HistoryPage::listGrid() {
    return *vsFlexGrid2;
}

const std::vector<QString>& HistoryPage::listBaseNames() {
    return History_Base_Names;
}

platform::ControlArray<platform::SSCommand>& HistoryPage::listButtons() {
    return SSCommand1;
}

platform::ControlArray<platform::SSCommand>& HistoryPage::panelButtons() {
    return SSCommand25;
}

platform::ControlArray<platform::SSOption>& HistoryPage::folderOptions() {
    return SSOption3;
}

// Frame9(2) and Label59(5) are made in listOpsMakeControls, so this and dataFolderCaption may be
// called only after it.
platform::Frame& HistoryPage::statusLine() {
    return f.Frame9()[2];
}

platform::Label& HistoryPage::listTitle() {
    return f.Label33()[18];
}

platform::Frame& HistoryPage::searchGroup() {
    return f.Frame9()[0];
}

platform::Label& HistoryPage::dataFolderCaption() {
    return f.Label59()[5];
}

platform::Label& HistoryPage::selectedFolder() {
    return *f.Label55();
}

// Clearing first keeps a repeated reset from listing the fields twice.
void HistoryPage::reset() {
    Combo6->clear();
    for (const QString& field : historySearchFields()) {
        Combo6->addItem(field);
    }
}

void HistoryPage::openedTestCaptionsReset() {
    for (const int i : {7, 8}) {
        if (platform::Label* caption = f.Label59().at(i)) {
            caption->setForeColor(platform::syscolor::kButtonText);
            caption->setCaption(QString());
        }
    }
    f.Label46()[19].setCaption(QString());
}

void HistoryPage::makeGridControls() {
    vsFlexGrid2 = new platform::VSFlexGrid(f.SSTab1()->page(2));
    // Only button 5 starts here; listOpsMakeControls adds 1, 3 and 4 to the same array and
    // connects the clicks of them all.
    SSCommand1 = platform::makeControls<platform::SSCommand>(f.SSTab1()->page(2), {5});
}

void HistoryPage::makeSearchFieldControls() {
    Combo7 = platform::makeControls<platform::ComboBox>(f.SSTab1()->page(2), 0, 1);
    Combo6 = new platform::ComboBox(f.SSTab1()->page(2));
}

void HistoryPage::makeSearchSwitchControls() {
    SSPanel17 = platform::makeControls<platform::SSPanel>(f.SSTab1()->page(2), {0});
}

void HistoryPage::makeBottomFrameControls() {
    Frame10 = new platform::Frame(f.SSTab1()->page(2));
}

void HistoryPage::makeSearchBoxControls() {
    Text5 = new platform::TextBox(&f.Frame9()[0]);
    Text6 = new platform::TextBox(&f.Frame9()[0]);
}

void HistoryPage::makeSearchControls() {
    SSCommand17 = platform::makeControls<platform::SSCommand>(&f.Frame9()[0], 0, 1);
}

// Runs after the four make methods that create the combo, text boxes, switch and buttons: Qt only
// warns about a null sender, and that handler would then stay unconnected.
void HistoryPage::connectSearch() {
    connect(Text5, &platform::TextBox::GotFocus, this, &HistoryPage::Text5_GotFocus);
    connect(Text5, &platform::TextBox::KeyDown, this, &HistoryPage::Text5_KeyDown);
    connect(Text5, &platform::TextBox::LostFocus, this, &HistoryPage::Text5_LostFocus);
    connect(Text6, &platform::TextBox::GotFocus, this, &HistoryPage::Text6_GotFocus);
    connect(Text6, &platform::TextBox::KeyDown, this, &HistoryPage::Text6_KeyDown);
    connect(Text6, &platform::TextBox::LostFocus, this, &HistoryPage::Text6_LostFocus);
    connect(Combo6, &platform::ComboBox::Click, this, &HistoryPage::Combo6_Click);
    SSPanel17.connectEach(&platform::SSPanel::Click, [this](int i) { SSPanel17_Click(i); });
    SSCommand17.connectEach(&platform::SSCommand::Click, [this](int i) { SSCommand17_Click(i); });
}

// Has to precede listOpsMakeControls, which dereferences Combo8 to place and connect it.
void HistoryPage::makeListOpsControls() {
    Combo8 = new platform::ComboBox(&f.Frame9()[0]);
}

}  // namespace mainwindow
