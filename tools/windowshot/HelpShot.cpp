#include "HelpShot.h"

#include <QApplication>
#include <QEvent>
#include <QString>

#include "ProgramStart.h"

#include "help/Form3.h"
#include "shell/Globals.h"

namespace {
// The opening, the dispatch and its repeat after the first show's resize.
constexpr qint64 kHelpOpeningMs = 100;
constexpr qint64 kHelpPageWrittenMs = 700;
}  // namespace

bool shootHelpWindow(const QString& pngPath, int screenMode, bool index) {
    platform::VirtualClock& clock = windowshot::startProgram(screenMode);
    g_Help_Heading = QStringLiteral("歩行テストデータ表示");
    g_Help_Page = 2;
    g_Help_Sub_Page = 0;
    Form3& help = Forms::Form3();
    bool saved = false;
    windowshot::whenShown(help, [&] {
        // Without a window manager the window system may not activate it.
        QEvent activation(QEvent::WindowActivate);
        QApplication::sendEvent(&help, &activation);
        clock.advance(kHelpPageWrittenMs);
        if (index) {
            help.SSPanel2_Click(1);
        }
        saved = windowshot::saveScreen(pngPath);
    });
    help.Timer1->setEnabled(true);
    clock.advance(kHelpOpeningMs);
    return saved;
}
