#pragma once

#include <QApplication>
#include <QImage>
#include <QScreen>
#include <QWidget>

// What the screen shows of `window` once the paints pending for it are done, as 32-bit RGB.
inline QImage shownOnScreen(QWidget& window) {
    QApplication::processEvents();
    return window.screen()
        ->grabWindow(window.winId())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}
