#include <QApplication>
#include <QLabel>

#include "platform/Fonts.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    platform::installFontSubstitutions();
    QLabel title(QString::fromUtf8("ペディオン  Ver 1.20"));
    title.setFont(QFont(QString::fromUtf8("ＭＳ Ｐゴシック"), 24));
    title.setAlignment(Qt::AlignCenter);
    title.resize(480, 200);
    title.show();
    return app.exec();
}
