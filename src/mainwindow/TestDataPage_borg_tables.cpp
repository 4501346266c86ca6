/*
 * Empties the chest and leg Borg boxes, at once or, between Hold and Release, once new values are
 * in. A held clear sets the start to 0 and each written box raises it: after writing up to index
 * 9, Release empties from 10 on.
 */
#include "mainwindow/TestDataPage.h"

namespace {

void emptyBoxes(platform::ControlArray<platform::TextBox>& boxes, int first, int last) {
    for (int i = first; i <= last; ++i) {
        if (platform::TextBox* box = boxes.at(i)) {
            box->setText(QString());
        }
    }
}

}  // namespace

namespace mainwindow {

void TestDataPage::Borg_Tables_Clear() {
    if (m_Borg_Tables_Held) {
        m_Borg_Clear_From = 0;
        return;
    }
    emptyBoxes(Text10, 0, kBorgBoxes - 1);
    emptyBoxes(Text14, 0, kBorgBoxes - 1);
}

void TestDataPage::Borg_Tables_Hold() {
    m_Borg_Tables_Held = true;
}

void TestDataPage::Borg_Tables_Release() {
    m_Borg_Tables_Held = false;
    emptyBoxes(Text10, m_Borg_Clear_From, kBorgBoxes - 1);
    emptyBoxes(Text14, m_Borg_Clear_From, kBorgBoxes - 1);
    // kBorgBoxes leaves nothing to empty, so a later release without a clear changes no box.
    m_Borg_Clear_From = kBorgBoxes;
}

void TestDataPage::Borg_Boxes_Written(int Index) {
    m_Borg_Clear_From = std::max(m_Borg_Clear_From, Index + 1);
}

}  // namespace mainwindow
