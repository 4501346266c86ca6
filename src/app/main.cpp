#include <QApplication>

#include "platform/Fonts.h"
#include "platform/HeapPolicy.h"
#include "platform/Translations.h"
#include "shell/Form16.h"
#include "shell/ProgramEnd.h"

int main(int argc, char** argv) {
    platform::setHeapPolicy();
    QApplication app(argc, argv);
    platform::installFontSubstitutions();
    platform::installJapaneseTranslation();
    QApplication::setApplicationName(QStringLiteral("ペディオン"));
    // The program ends when the launcher closes, not when a window happens to be the last one.
    QApplication::setQuitOnLastWindowClosed(false);
    Forms::Form16();
    return shell::runProgram();
}
