#pragma once

// A part of the window: it works on the frame's controls.
#include "platform/Controls.h"

class Form2;

namespace mainwindow {

// What the menu bar's items do: the menu frames opened and closed, the parameter window, the
// download, the reports, the patient change and the way back to the main menu.
class MainMenu {
public:
    explicit MainMenu(Form2& form);

    void Menu_Frames_Hide();
    void Menu_Open_Close(platform::Frame& menu);
    void Menu_Close_Steps(int Index);
    void Menu_Parameters();
    void Menu_Download();
    void Menu_Report();
    bool Menu_Patient_Change();
    bool Menu_Main_Menu(int Index);

private:
    void Live_Stop_Reset();
    void Monitoring_Panel_Show();

    Form2& f;
};

}  // namespace mainwindow
