/*
 * Places Form7's controls and joins their signals to the form's handlers. layoutControls works in
 * twips from a few shared constants, so the list, the header under it and the comment text move
 * together when one height changes. It also sets the starting state: time stamp on, the first font
 * size chosen, both side lines hidden. connectHandlers then routes clicks, keys, focus, mouse
 * moves and the timer tick to the methods that act on that state.
 */
#include "common/ShellPictures.h"
#include "live/Form7.h"

namespace {

const QString kForm7Font = QStringLiteral("ＭＳ Ｐゴシック");
constexpr int kForm7Width = 10800;
constexpr int kForm7Height = 8400;
constexpr int kBarHeight = 735;
constexpr int kListTop = 975;
// The folded list ends above the comment text; unfolded it covers the text.
constexpr int kFoldedHeight = 2280;
// Unfolded, the list ends at 975 + 6240 = 7215, still inside the 7665 left below the bar.
constexpr int kUnfoldedHeight = 6240;

}  // namespace

void Form7::layoutControls() {
    setCaption(QStringLiteral("コメント"));
    setClientSize(kForm7Width, kForm7Height);

    Frame1->setGeometryTwips(0, 0, kForm7Width, kBarHeight);
    // The three arrays run in step by button index, not by place: index 0 sits at the right and
    // index 2 at the left. SSPanel11_Click gets the same index, so reordering one array alone
    // gives a caption the wrong action.
    const char* const captions[] = {"閉じる", "コメントクリア", "文書入力"};
    const int lefts[] = {8880, 6960, 120};
    const int widths[] = {1320, 1800, 1800};
    for (int i = 0; i <= 2; ++i) {
        platform::SSPanel& button = SSPanel11[i];
        button.setGeometryTwips(lefts[i], 120, widths[i], 495);
        button.setFontAll(kForm7Font, 11);
        button.setCaption(QString::fromUtf8(captions[i]));
    }
    Check3->setGeometryTwips(4200, 180, 2400, 375);
    Check3->setCaption(QStringLiteral("時刻入力 ＯＮ"));
    // With the value 1 a picked or double-clicked comment gets its time stamp from the start.
    Check3->setValue(1);
    Image1->setGeometryTwips(10320, 180, 360, 360);
    Image1->setStretch(true);
    Image1->setPicture(shell::pictures::helpIcon(platform::twipsToPixels(360)));

    Frame6->setGeometryTwips(0, kBarHeight, kForm7Width, kForm7Height - kBarHeight);
    Frame2->setGeometryTwips(7920, 0, 2760, 555);
    Frame2->setCaption(QStringLiteral("フォント"));
    const char* const sizes[] = {"大", "中", "小"};
    for (int i = 0; i <= 2; ++i) {
        // Steps of 880 put the buttons at 120, 1000 and 1880; the last ends at 2720, just inside
        // the 2760 wide frame.
        Option1[i].setGeometryTwips(120 + i * 880, 180, 840, 300);
        Option1[i].setCaption(QString::fromUtf8(sizes[i]));
    }
    Option1[0].setValue(true);
    SSPanel4[1].setGeometryTwips(120, 600, 10560, 375);
    SSPanel4[1].setCaption(QStringLiteral(" 登録コメント文 リスト"));
    SSPanel4[0].setGeometryTwips(120, kListTop + kFoldedHeight + 120, 10560, 375);
    SSPanel4[0].setCaption(QStringLiteral("入力済 コメント文 リスト"));
    for (platform::SSPanel* header : {&SSPanel4[0], &SSPanel4[1]}) {
        header->setFontAll(kForm7Font, 11);
        header->setAlignment(0);
    }
    // Both lines start at the list's top: Line4 has the folded list's length, Line3 the unfolded
    // one's.
    Line4->setPoints(60, kListTop, 60, kListTop + kFoldedHeight);
    Line3->setPoints(60, kListTop, 60, kListTop + kUnfoldedHeight);
    Line3->setVisible(false);
    Line4->setVisible(false);
    List1->setGeometryTwips(120, kListTop, 10560, kFoldedHeight);
    List1->setFontAll(kForm7Font, 20);
    List1->setBackColor(platform::syscolor::kWindowBackground);
    // The 495 is the gap of 120 plus the header's height of 375, so the text starts at 3750, right
    // where SSPanel4[0] ends.
    const int textTop = kListTop + kFoldedHeight + 495;
    Text1->setMultiLine(true);
    Text1->setScrollBars(2);
    // The bar is taken off because tops here count from below it: 8400 - 735 - 3750 - 120 = 3795.
    Text1->setGeometryTwips(120, textTop, 10560, kForm7Height - kBarHeight - textTop - 120);
    Text1->setFontAll(kForm7Font, 12);
    Text1->setBackColor(platform::syscolor::kWindowBackground);
}

// Run this once, after the controls exist: Qt keeps repeated connections, so a second run would
// make each handler act twice per event.
void Form7::connectHandlers() {
    connect(List1, &platform::ListBox::Click, this, &Form7::List1_Click);
    connect(Text1, &platform::TextBox::DblClick, this, &Form7::Text1_DblClick);
    connect(Text1, &platform::TextBox::KeyDown, this, &Form7::Text1_KeyDown);
    connect(Text1, &platform::TextBox::GotFocus, this, &Form7::Text1_GotFocus);
    connect(Text1, &platform::TextBox::LostFocus, this, &Form7::Text1_LostFocus);
    Option1.connectEach(&platform::OptionButton::Click, [this](int i) { Option1_Click(i); });
    SSPanel11.connectEach(&platform::SSPanel::Click, [this](int i) { SSPanel11_Click(i); });
    SSPanel11.connectEach(&platform::SSPanel::MouseEnter,
                          [this](int i) { SSPanel11_MouseEnter(i); });
    SSPanel11.connectEach(&platform::SSPanel::MouseLeave,
                          [this](int i) { SSPanel11_MouseLeave(i); });
    for (auto* frame : {Frame1, Frame6}) {
        connect(frame, &platform::Frame::MouseMove, this, &Form7::Panels_Raise);
    }
    connect(List1, &platform::ListBox::MouseMove, this, &Form7::Panels_Raise);
    // Text1_DblClick starts this timer; its handler puts the caret at the end and stops the timer
    // again, so one double-click gives one tick.
    connect(Timer15, &platform::Timer::Tick, this, &Form7::Timer15_Timer);
    connect(Image1, &platform::Image::Click, this, &Form7::Image1_Click);
}
