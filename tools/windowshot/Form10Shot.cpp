/*
 * Sets its callback before opening the parameter window, so that the tab is chosen and the screen
 * saved while showForm is running.
 */
#include "Form10Shot.h"

#include <QString>

#include "ProgramStart.h"

#include "settings/Form10.h"

bool shootParameterWindow(const QString& pngPath, int screenMode, int tab) {
    windowshot::startProgram(screenMode);
    bool saved = false;
    Form10& window = Forms::Form10();
    windowshot::whenShown(window, [&] {
        window.SSTab1->setTab(tab);
        saved = windowshot::saveScreen(pngPath);
    });
    window.showForm(true);
    return saved;
}
