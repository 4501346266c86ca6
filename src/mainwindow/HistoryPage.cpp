#include "mainwindow/HistoryPage.h"

#include "mainwindow/Form2.h"

namespace mainwindow {

HistoryPage::HistoryPage(Form2& form) : f(form) {}

void HistoryPage::makeSearchControls() {
    SSCommand17 = platform::makeControls<platform::SSCommand>(&f.Frame9[0], 0, 1);
}

void HistoryPage::connectSearch() {
    connect(f.Text5, &platform::TextBox::GotFocus, this, &HistoryPage::Text5_GotFocus);
    connect(f.Text5, &platform::TextBox::KeyDown, this, &HistoryPage::Text5_KeyDown);
    connect(f.Text5, &platform::TextBox::LostFocus, this, &HistoryPage::Text5_LostFocus);
    connect(f.Text6, &platform::TextBox::GotFocus, this, &HistoryPage::Text6_GotFocus);
    connect(f.Text6, &platform::TextBox::KeyDown, this, &HistoryPage::Text6_KeyDown);
    connect(f.Text6, &platform::TextBox::LostFocus, this, &HistoryPage::Text6_LostFocus);
    connect(f.Combo6, &platform::ComboBox::Click, this, &HistoryPage::Combo6_Click);
    f.SSPanel17.connectEach(&platform::SSPanel::Click, [this](int i) { SSPanel17_Click(i); });
    SSCommand17.connectEach(&platform::SSCommand::Click, [this](int i) { SSCommand17_Click(i); });
}

void HistoryPage::makeListOpsControls() {
    Combo8 = new platform::ComboBox(&f.Frame9[0]);
}

}  // namespace mainwindow
