/*
 * Sets up the help window's fixed layout in twips, its fonts and button captions, and connects
 * each control to its handler. The controls already exist here, made by the member initialisers in
 * the class. The texts of the page lines and of the index labels come later, from Help_View and
 * Mokuji.
 */
#include "help/Form3.h"

#include "platform/Colors.h"

PEDION_DEFINE_FORM(Form3)

namespace {
constexpr std::uint32_t kHelpPageBack = 0xFFFFFF;
const QString kHelpButtonFont = QStringLiteral("ＭＳ Ｐゴシック");
const QString kHelpLineFont = QStringLiteral("ＭＳ ゴシック");
constexpr double kHelpLinePoints = 11.25;
}  // namespace

Form3::Form3() {
    setClientSize(14820, 8250);
    setCaption(QStringLiteral("ヘルプリスト"));
    Frame1[1].setGeometryTwips(240, 0, 8055, 900);
    SSPanel1->setGeometryTwips(120, 300, 7815, 375);
    SSPanel1->setFontAll(kHelpButtonFont, 14.25, true);
    Frame1[0].setGeometryTwips(8400, 0, 6255, 900);
    // The index is the place in SSPanel2 that SSPanel2_Click switches on, not the order on screen:
    // from left to right stand 2, 1 and 0.
    const struct {
        int index;
        int left;
        const char* caption;
    } buttons[] = {{2, 480, "印刷"}, {1, 2880, "ヘルプリスト"}, {0, 4560, "閉じる"}};
    for (const auto& b : buttons) {
        platform::SSPanel& button = SSPanel2[b.index];
        button.setGeometryTwips(b.left, 240, 1440, 555);
        button.setFontAll(kHelpButtonFont, 12);
        button.setCaption(QString::fromUtf8(b.caption));
    }
    VSViewPort1->setGeometryTwips(240, 960, 14385, 7185);
    VSViewPort1->setBackColor(kHelpPageBack);
    for (const auto& [index, line] : Label1) {
        line->setFontAll(kHelpLineFont, kHelpLinePoints);
    }
    // The index panel lies over the page view: it ends at 10400 + 3975 = 14375, inside the view's
    // right edge at 240 + 14385 = 14625.
    Frame2->setGeometryTwips(10400, 1000, 3975, 6855);
    VSViewPort2->setGeometryTwips(120, 240, 3735, 6495);
    for (const auto& [index, entry] : Label2) {
        entry->setFontAll(kHelpLineFont, kHelpLinePoints);
    }

    // Each of these handlers turns its own timer off, so one start leads to one run.
    connect(Timer1, &platform::Timer::Tick, this, &Form3::Timer1_Timer);
    connect(Timer3, &platform::Timer::Tick, this, &Form3::Timer3_Timer);
    connect(Timer4, &platform::Timer::Tick, this, &Form3::Timer4_Timer);
    connect(Timer5, &platform::Timer::Tick, this, &Form3::Timer5_Timer);
    SSPanel2.connectEach(&platform::SSPanel::Click, [this](int i) { SSPanel2_Click(i); });
    SSPanel2.connectEach(&platform::SSPanel::MouseEnter, [this](int i) { SSPanel2_MouseEnter(i); });
    SSPanel2.connectEach(&platform::SSPanel::MouseLeave, [this](int i) { SSPanel2_MouseLeave(i); });
    connect(VSViewPort1, &platform::ScrollPort::Click, this, &Form3::VSViewPort1_Click);
    Label2.connectEach(&platform::Label::Click, [this](int i) { Label2_Click(i); });
    Label2.connectEach(&platform::Label::MouseMove,
                       [this](int i, int, int, double, double) { Label2_MouseMove(i); });
}
