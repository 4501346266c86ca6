#include "common/WindowRequests.h"
#include "graphs/GraphPanel.h"
#include "help/Form3.h"
#include "mainwindow/Form2.h"
#include "mainwindow/PanelToggleRules.h"
#include "platform/Beep.h"

// Opens the help at the main window's page through the help window's start timer, so this
// handler returns before the help shows. Refused (a beep) in the seconds around the walk start.
void Form2::Image1_Click() {
    if (Forms::Form3_Loaded()) {
        Forms::Form3().unload();
    }
    Image1->setBorderStyle(platform::Image::FixedSingle);
    if (mainwindow::helpRefused(graph().Label19[12].caption())) {
        platform::Beep();
        return;
    }
    if (Frame4->visible()) {
        g_Help_Heading = QStringLiteral("歩行テストリアルタイム測定");
        g_Help_Page = 6;
    } else {
        g_Help_Heading = QStringLiteral("歩行テストデータ表示");
        g_Help_Page = 2;
    }
    Forms::Form3().Timer1->setEnabled(true);
}

void Form2::Image1_MouseMove() {
    Image1->setBorderStyle(platform::Image::NoBorder);
}

void Form2::mouseMoveEvent(QMouseEvent* event) {
    Image1->setBorderStyle(platform::Image::FixedSingle);
    platform::Form::mouseMoveEvent(event);
}
