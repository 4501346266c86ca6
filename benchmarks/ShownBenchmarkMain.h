#pragma once

// The main of a benchmark program whose windows stay shown: the application starts as the
// program's main starts it, on the X server that DISPLAY names (the figures are taken on Xvfb
// at 1920x1080x24). With no server to reach it measures nothing and says so, so that a run
// without one, such as a build check, passes.
#include <benchmark/benchmark.h>
#include <xcb/xcb.h>

#include <QApplication>
#include <cstdio>

#include "OwnProgramFolder.h"
#include "platform/Fonts.h"
#include "platform/HeapPolicy.h"
#include "platform/Translations.h"

int main(int argc, char** argv) {
    platform::setHeapPolicy();
    xcb_connection_t* probe = xcb_connect(nullptr, nullptr);
    const bool reachable = xcb_connection_has_error(probe) == 0;
    xcb_disconnect(probe);
    if (!reachable) {
        std::fputs(
            "no X display: the shown windows are measured on an X server, such as "
            "Xvfb :99 -screen 0 1920x1080x24 with DISPLAY=:99\n",
            stderr);
        return 0;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    platform::installFontSubstitutions();
    platform::installJapaneseTranslation();
    QApplication::setApplicationName(QStringLiteral("ペディオン"));
    const benchsupport::OwnProgramFolder folder;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
