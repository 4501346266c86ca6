// The reference-distance formula page in fixed places: the three choices with their formulas,
// the user's formulas with the symbol keypad, the check and example buttons and the note.
#include <QString>

#include "platform/Twips.h"
#include "settings/Form10.h"
#include "settings/Form10Marks.h"

namespace {

// These sizes are in twips, like the coordinates passed to the helpers below.
constexpr int kFormulaKeyWidth = 420;
constexpr int kFormulaKeyHeight = 375;
constexpr int kFormulaKeyGap = 60;
constexpr int kFormulaKeyNameWidth = 1200;
constexpr int kFormulaLineHeight = 300;
constexpr int kFormulaLeft = 2280;
constexpr int kFormulaWidth = 11600;

// The new label belongs to `parent`, which deletes it with its other children, so callers need not
// keep the pointer.
platform::Label* formulaPageLabel(QWidget* parent, const QString& caption, int left, int top,
                                  int width) {
    auto* label = new platform::Label(parent);
    label->setCaption(caption);
    label->setGeometryTwips(left, top, width, kFormulaLineHeight);
    return label;
}

// The keys "a", "b" and "c" each with the value it stands for, then the six operators, in one
// row from `left`.
void placeFormulaKeypad(Form10& f, QWidget* parent, int left, int top) {
    // The position in this list is the SSPanel1 index, and SSPanel1_Click inserts the caption into
    // the formula. Changing a caption here therefore changes what the key writes.
    const QString captions[] = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"),
                                QStringLiteral("×"), QStringLiteral("÷"), QStringLiteral("+"),
                                QStringLiteral("-"), QStringLiteral("("), QStringLiteral(")")};
    const QString names[] = {QStringLiteral("= 身長(cm)"), QStringLiteral("= 年齢(歳)"),
                             QStringLiteral("= 体重(Kg)"), QStringLiteral("使用記号 =")};
    int x = left;
    // Places a text at the running x and moves x on by 1200 + 60 = 1260. The 60 added to the top
    // sets the text lower than the top edge of the keys.
    const auto name = [&](const QString& caption) {
        formulaPageLabel(parent, caption, x, top + 60, kFormulaKeyNameWidth);
        x += kFormulaKeyNameWidth + kFormulaKeyGap;
    };
    // With left = 240, key "a" stands at 240, its text at 720 and key "b" at 1980. Key "c" follows
    // at 3720, the text before the operators at 5460 and "×" at 6720. From there the step is 420 +
    // 60 = 480, so ")" stands at 9120 and ends at 9540, inside the 10920 wide frame.
    for (int i = 0; i <= 8; ++i) {
        if (i == 3) {
            name(names[3]);
        }
        platform::SSPanel& key = f.SSPanel1[i];
        key.setParent(parent);
        key.setCaption(captions[i]);
        key.setFontBold(true);
        key.setGeometryTwips(x, top, kFormulaKeyWidth, kFormulaKeyHeight);
        // Qt hides a widget when its parent is set, so the key has to be shown again.
        key.show();
        x += kFormulaKeyWidth + kFormulaKeyGap;
        if (i < 3) {
            name(names[i]);
        }
    }
}

// The parent is set first because the position counts from the parent's corner; show() follows
// because setParent leaves a Qt widget hidden.
void placeOnFormulaPage(QWidget* w, QWidget* parent, int left, int top, int width, int height) {
    w->setParent(parent);
    w->setGeometry(platform::twipsToPixels(left), platform::twipsToPixels(top),
                   platform::twipsToPixels(width), platform::twipsToPixels(height));
    w->show();
}

}  // namespace

// Works from the outside in: the page frame goes onto tab 3, then the choices and the two inner
// frames onto the page, then the controls into those frames. Positions are relative to the direct
// container, so moving a frame moves its contents with it.
void Form10::layoutFormulaPage() {
    platform::Frame& page = Frame42[2];
    page.setCaption(QStringLiteral("基準歩行距離計算式  "));
    placeOnFormulaPage(&page, SSTab1->page(3), 120, 120, 14100, 4900);

    // The choices run 1, 0, 2 from top to bottom; the Option7 index does not give the place on the
    // page.
    placeOnFormulaPage(&Option7[1], &page, 240, 300, 1900, kFormulaLineHeight);
    formulaPageLabel(&page,
                     QStringLiteral("男女 =   身長(m) × (( 454  -  ( 0.87 × 年齢(歳)) - ( 0.66 × "
                                    "体重(Kg))) ± 82 )"),
                     kFormulaLeft, 300, kFormulaWidth);
    formulaPageLabel(&page,
                     QStringLiteral("参考文献 ： 慢性心不全治療ガイドライン（2010年改訂版）"),
                     kFormulaLeft, 620, kFormulaWidth);
    placeOnFormulaPage(&Option7[0], &page, 240, 1040, 1900, kFormulaLineHeight);
    formulaPageLabel(&page,
                     QStringLiteral("男性  =  (( 7.57 × 身長(cm)) - ( 5.02 × 年齢(歳)) - ( 1.76 × "
                                    "体重(Kg))) - 309(m)"),
                     kFormulaLeft, 1040, kFormulaWidth);
    formulaPageLabel(&page,
                     QStringLiteral("女性  =  (( 2.11 × 身長(cm)) - ( 2.29 × 体重(Kg)) - ( 5.78 × "
                                    "年齢(歳))) + 667(m)"),
                     kFormulaLeft, 1360, kFormulaWidth);
    formulaPageLabel(&page,
                     QStringLiteral("参考文献 ： ATS（American Thoracic Society） アメリカ胸部学会 "
                                    "6MWTガイドライン"),
                     kFormulaLeft, 1680, kFormulaWidth);
    placeOnFormulaPage(&Option7[2], &page, 240, 2100, 5000, kFormulaLineHeight);

    platform::Frame& entries = Frame17[0];
    entries.setCaption(QString());
    // The frame ends at 480 + 10920 = 11400, which leaves 120 before the button frame at 11520.
    // Both end at 2460 + 1740 = 4200, above the note at 4380.
    placeOnFormulaPage(&entries, &page, 480, 2460, 10920, 1740);
    Option21[0].setCaption(QStringLiteral("男性 ="));
    Option21[1].setCaption(QStringLiteral("女性 = "));
    placeOnFormulaPage(&Option21[0], &entries, 240, 300, 1100, kFormulaLineHeight);
    placeOnFormulaPage(Text3, &entries, 1440, 280, 9240, 315);
    placeOnFormulaPage(&Option21[1], &entries, 240, 720, 1100, kFormulaLineHeight);
    placeOnFormulaPage(Text2, &entries, 1440, 700, 9240, 315);
    placeFormulaKeypad(*this, &entries, 240, 1180);

    platform::Frame& buttons = Frame17[1];
    buttons.setCaption(QString());
    placeOnFormulaPage(&buttons, &page, 11520, 2460, 2400, 1740);
    // The indexes must agree with Command3_Click, where 0 checks the formulas and 1 fills in the
    // examples.
    Command3[0].setCaption(QStringLiteral("確 認"));
    Command3[1].setCaption(QStringLiteral("例 式"));
    for (int i = 0; i <= 1; ++i) {
        Command3[i].setStyle(platform::CommandButton::Graphical);
        // The tops come out at 360 and 960; the second button ends at 1380 of the frame's 1740.
        placeOnFormulaPage(&Command3[i], &buttons, 360, 360 + 600 * i, 1680, 420);
    }

    // The note has to begin with kFormulaGuideStart, since markRealTimeCaptions finds the label by
    // that opening to colour it as an explanation.
    formulaPageLabel(&page,
                     settings::marks::kFormulaGuideStart +
                         QStringLiteral("  　  ※ 歩行時間が6分以外の設定では基準歩行距離が非表示と"
                                        "なります）"),
                     240, 4380, 13600);
    // Label17 goes onto the tab page itself, beside the frame; its position, text and visibility
    // are not set here.
    Label17->setParent(SSTab1->page(3));
}
