#pragma once

class QWidget;

// Puts a window above all others (Optn non-zero) or makes it an ordinary window again (0); the
// window is shown and keeps its place and size. Returns non-zero on success.
int Set_FormTop(QWidget& frmObject, int Optn);
