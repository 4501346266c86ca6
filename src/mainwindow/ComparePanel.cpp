#include "mainwindow/ComparePanel.h"

namespace mainwindow {

ComparePanel::ComparePanel(Form2& form) : f(form) {}

}  // namespace mainwindow
