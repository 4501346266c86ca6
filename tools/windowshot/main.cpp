// Shows the main window as the launcher leaves it, in a chosen screen mode and on a chosen page,
// and saves a picture of it, so the layout can be reviewed by eye. PAGE "live" shows the graph
// page halfway through a simulated live walk test instead.
// Usage: windowshot OUT.png SCREEN_MODE(0|1) PAGE(0..3 as the main tab buttons, or live)
#include <QApplication>
#include <QPixmap>
#include <cstdio>

#include "LiveWalk.h"

#include "mainwindow/Form2.h"
#include "platform/Clock.h"
#include "platform/Fonts.h"
#include "shell/Form11.h"
#include "shell/Globals.h"
#include "store/Globals.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: windowshot OUT.png SCREEN_MODE PAGE\n");
        return 2;
    }
    QApplication app(argc, argv);
    platform::installFontSubstitutions();
    QApplication::setApplicationName(QStringLiteral("ペディオン"));
    if (QString::fromLocal8Bit(argv[3]) == QStringLiteral("live")) {
        return shootLiveWalk(QString::fromLocal8Bit(argv[1]),
                             QString::fromLocal8Bit(argv[2]).toInt())
                   ? 0
                   : 1;
    }
    Form11& launcher = Forms::Form11();
    g_Screen_Mode = QString::fromLocal8Bit(argv[2]).toInt();
    launcher.Gamen_Kakudai();
    Form2& main = Forms::Form2();
    main.showForm(false);
    // Opening a stored test belongs to the history list; the pages other than the list only
    // need a test to be chosen, so one is marked chosen without test data.
    main.Label59[7].setCaption(QStringLiteral("sample.KPF"));
    g_Test_File_Loaded = 1;
    main.SSPanel10_Click(QString::fromLocal8Bit(argv[3]).toInt());
    for (int i = 0; i < 20; ++i) {
        platform::DoEvents();
    }
    return main.grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
