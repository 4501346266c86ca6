/*
 * Adds a hidden label as Label59(8) once; a further call finds the index taken and creates
 * nothing.
 */
#include "mainwindow/Form2.h"

void Form2::makeDownloadNameLabel() {
    if (!Label59.contains(8)) {
        auto* label = new platform::Label(this);
        label->setVisible(false);
        Label59.add(8, label);
    }
}
