#include "help/Form3.h"

#include "reports/ActiveReport2.h"
#include "shell/Globals.h"
#include "shell/ScreenModeWindow.h"

PEDION_DEFINE_FORM(Form3)

namespace {
constexpr int kHelpLines = 180;
constexpr int kHelpLineHeight = 270;
constexpr std::uint32_t kHelpWhite = 0xFFFFFF;
}  // namespace

Form3::Form3() {
    setClientSize(11565, 6810);
    setCaption(QStringLiteral("ヘルプリスト"));
    SSPanel1->setGeometryTwips(240, 240, 11085, 420);
    SSPanel1->setFontAll(QStringLiteral("ＭＳ Ｐゴシック"), 12, true);
    for (int i = 0; i < kHelpLines; ++i) {
        Label1[i].setGeometryTwips(240, 780 + i * kHelpLineHeight, 11085, kHelpLineHeight);
    }
    SSPanel2[2].setGeometryTwips(9600, 6300, 1700, 400);
    SSPanel2[2].setCaption(QStringLiteral("印 刷"));
    connect(&SSPanel2[2], &platform::SSPanel::Click, this, [this] { SSPanel2_Click(2); });
    connect(Timer1, &platform::Timer::Tick, this, &Form3::Timer1_Timer);
}

// Shows the requested page: the window sizes itself, clears the last page and puts up the new
// one.
void Form3::Timer1_Timer() {
    Timer1->setEnabled(false);
    shell::screen::applyScreenMode(*this, *vsElasticLight1, QStringLiteral("Form3"), g_Screen_Mode);
    for (int i = 0; i < kHelpLines; ++i) {
        Label1[i].setCaption(QString());
        Label1[i].setFontBold(false);
        Label1[i].setForeColor(kHelpWhite);
        Label1[i].setBackColor(kHelpWhite);
    }
    SSPanel1->setCaption(g_Help_Heading);
    showForm(false);
}

void Form3::SSPanel2_Click(int Index) {
    if (Index != 2) {
        return;
    }
    ActiveReport2& report = Forms::ActiveReport2();
    report.Printer().setOrientation(1);
    report.showModal();
}
