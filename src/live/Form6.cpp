/*
 * Asks for the metres walked on an incomplete last lap and leaves the answer in g_Walk_Remainder,
 * with the index of the pressed button in g_Ms_Result. The constructor lays out and connects the
 * controls; loading sizes the window for the screen mode. The caption is the window's state:
 * Command4_Click reads it to decide what a press means, and can change it to turn the lap question
 * into the metres question without closing.
 */
#include "live/Form6.h"

#include "common/EventFlags.h"
#include "common/FormTop.h"
#include "common/LiveGlobals.h"
#include "common/ScreenModeState.h"
#include "common/ShellPictures.h"
#include "device/LapRestMarks.h"
#include "platform/Beep.h"
#include "platform/Colors.h"

PEDION_DEFINE_FORM(Form6)

namespace {

const QString kWindowFont = QStringLiteral("ＭＳ Ｐゴシック");
const QString kRemainderCaption = QStringLiteral("歩行距離端数の入力");
using platform::colour::kWhite;
constexpr std::uint32_t kHoverFace = 0xE0E0E0;
constexpr std::uint32_t kDropDownBack = 0xC0E0FF;
constexpr int kWindowWidth = 7245;
constexpr int kWindowHeight = 3480;

}  // namespace

namespace live {

// Entries are added to what the list already holds, so a second fill would repeat them. A last of
// 60 gives 61 entries; a negative last adds none, yet the text still becomes "0".
void remainderItemsFill(platform::ComboBox& combo, int last) {
    for (int metres = 0; metres <= last; ++metres) {
        combo.addItem(device::signedNumber(metres));
    }
    combo.setText(QStringLiteral("0"));
}

}  // namespace live

Form6::Form6() {
    // Without tracking, Qt reports moves only while a mouse button is down, and the bare window
    // could not reset the button faces.
    setMouseTracking(true);
    layoutControls();
    Command4.connectEach(&platform::CommandButton::Click, [this](int i) { Command4_Click(i); });
    Command4.connectEach(&platform::CommandButton::MouseMove,
                         [this](int i, auto&&...) { Command4_MouseMove(i); });
    connect(Combo5, &platform::ComboBox::DropDown, this, &Form6::Combo5_DropDown);
    connect(Combo5, &platform::ComboBox::KeyPress, this, &Form6::Combo5_KeyPress);
    connect(Frame12, &platform::Frame::MouseMove, this, &Form6::Buttons_Face_Reset);
    connect(Label6, &platform::Label::MouseMove, this, &Form6::Buttons_Face_Reset);
}

void Form6::layoutControls() {
    setClientSize(kWindowWidth, kWindowHeight);
    setCaption(kRemainderCaption);
    Frame12->setGeometryTwips(0, 0, kWindowWidth, 2400);
    Frame12->setBackColor(kWhite);
    Image1->setGeometryTwips(240, 240, 495, 495);
    Image1->setPicture(shell::pictures::helpIcon(33));
    Label6->setGeometryTwips(900, 240, 6100, 960);
    Label6->setFontAll(kWindowFont, 12);
    Label6->setBackColor(kWhite);
    Label6->setWordWrap(true);
    Label6->setCaption(QStringLiteral("歩行距離の端数 (m) 入力 ?"));
    Combo5->setGeometryTwips(900, 1380, 1800, 540);
    Combo5->setFontAll(kWindowFont, 18);
    Combo5->setText(QStringLiteral("0"));
    Label1->setGeometryTwips(2820, 1500, 720, 360);
    Label1->setFontAll(kWindowFont, 12);
    Label1->setBackColor(kWhite);
    Label1->setCaption(QStringLiteral("(m)"));
    const std::pair<int, const char*> buttons[] = {{0, "は い"}, {1, "いいえ"}};
    for (const auto& [index, caption] : buttons) {
        platform::CommandButton& button = Command4[index];
        button.setGeometryTwips(index == 0 ? 4200 : 2400, 2640, 1445, 600);
        button.setCaption(QString::fromUtf8(caption));
        button.setFontAll(kWindowFont, 12);
        button.setBackColor(platform::syscolor::kButtonFace);
    }
}

void Form6::Form_Load() {
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    if (g_Screen_Mode == 0) {
        vsElasticLight1->setEnabled(true);
        // Loading replaces the caption in modes 0 and 1, so a caption that selects the other
        // question has to be set afterwards.
        setCaption(kRemainderCaption);
        setHeightTwips(qRound(0.3 * platform::screenHeightTwips()));
        // The width is taken from the height just set, so the order matters: a screen 16200 twips
        // high gives about 4860 by 12587.
        setWidthTwips(qRound(2.59 * heightTwips()));
        setFixedSize(size());
    } else if (g_Screen_Mode == 1) {
        vsElasticLight1->setEnabled(false);
        setCaption(kRemainderCaption);
        setWindowState(Qt::WindowNoState);
        setFixedSize(size());
    }
    centre();
}

void Form6::Form_Activate() {
    centre();
    Set_FormTop(*this, 1);
}

// The answer: the caption tells which question the window asks.
void Form6::Command4_Click(int Index) {
    // Yes is index 0 and no is 1. When the lap question leads on to the metres, the second press
    // overwrites the first answer.
    g_Ms_Result = Index;
    const QString mode = caption().trimmed();
    if (mode == kRemainderCaption || mode == QStringLiteral("歩行距離端数")) {
        // Trimming drops the leading blank of a list entry, so " 7" is stored as "7". No stores an
        // empty text, which differs from a remainder of "0".
        g_Walk_Remainder = Index == 0 ? Combo5->text().trimmed() : QString();
    } else if (mode == QStringLiteral("ラップタイム")) {
        if (Index == 0) {
            // The last lap is kept: ask for its remainder in this same window.
            Combo5->setVisible(true);
            live::remainderItemsFill(*Combo5, 60);
            setCaption(kRemainderCaption);
            Label6->setCaption(QStringLiteral("歩行距離の端数 (m) 入力 ?"));
            platform::DoEvents();
            return;
        }
        g_Walk_Remainder.clear();
    }
    // With a caption that matches neither question, g_Walk_Remainder is left as it was.
    unload();
}

// No leave event is handled, so the hover colour stays until the pointer moves over the window,
// the frame or the text.
void Form6::Command4_MouseMove(int Index) {
    Command4[Index].setBackColor(kHoverFace);
}

void Form6::Combo5_DropDown() {
    Combo5->setBackColor(kDropDownBack);
}

// The remainder is chosen from the list only.
void Form6::Combo5_KeyPress(int& KeyAscii) {
    platform::Beep();
    KeyAscii = 0;
}

void Form6::Buttons_Face_Reset() {
    for (const auto& [index, button] : Command4) {
        button->setBackColor(platform::syscolor::kButtonFace);
    }
}

void Form6::mouseMoveEvent(QMouseEvent* event) {
    Buttons_Face_Reset();
    platform::Form::mouseMoveEvent(event);
}
