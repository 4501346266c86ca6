#include "help/Form3.h"

#include "shell/Globals.h"
#include "shell/ScreenModeWindow.h"

PEDION_DEFINE_FORM(Form3)

Form3::Form3() {
    setClientSize(11565, 6810);
    setCaption(QStringLiteral("ヘルプリスト"));
    Label1->setGeometryTwips(240, 240, 11085, 420);
    Label1->setFontAll(QStringLiteral("ＭＳ Ｐゴシック"), 12, true);
    connect(Timer1, &platform::Timer::Tick, this, &Form3::Timer1_Timer);
}

// Shows the requested page: the window sizes itself, clears the last page and puts up the new
// one.
void Form3::Timer1_Timer() {
    Timer1->setEnabled(false);
    shell::screen::applyScreenMode(*this, *vsElasticLight1, QStringLiteral("Form3"), g_Screen_Mode);
    Label1->setCaption(QString());
    Label1->setCaption(g_Help_Heading);
    showForm(false);
}
