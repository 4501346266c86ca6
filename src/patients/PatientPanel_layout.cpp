/*
 * Builds the panel's frames and fields at fixed twip positions, chains them for Tab, sets the
 * input method of its text fields and fills the number lists. layoutFields runs placeFrames first
 * because the fields are children of the frames; setTabOrder, setInputModes and Lists_Fill
 * dereference the fields, so they must come after it. Two m_config flags shape the result: comment
 * adds a frame and a box, a taller panel and another Tab order, while searchButtons adds two
 * buttons. Fields are reached by array index, so an index given here must keep its meaning in the
 * event handlers too.
 */
#include <QLineEdit>
#include "patients/BirthFieldRules.h"
#include "patients/BodyFieldRules.h"
#include "patients/PatientPanel.h"
#include "platform/Clock.h"
#include "platform/Colors.h"

namespace patients {

namespace {

const QString kPanelFont = QStringLiteral("ＭＳ Ｐゴシック");
constexpr int kPanelWidth = 8160;
// The staff row ends at 2880 + 660 = 3540 and the comment frame at 3600 + 1560 = 5160. Each panel
// height leaves 120 twips below its last frame, so a moved or taller row needs these changed as
// well.
constexpr int kPanelHeight = 3660;
constexpr int kCommentPanelHeight = 5280;
// A captioned frame holds one row of fields below its caption.
constexpr int kFrameHeight = 660;
constexpr int kFieldTop = 270;
constexpr int kFieldHeight = 300;
constexpr int kBirthTop = 1020;
constexpr int kMeasureTop = 2160;
constexpr int kStaffTop = 2880;
constexpr int kCommentTop = 3600;

platform::Frame* captionedFrame(QWidget* parent, const QString& caption, int left, int top,
                                int width, int height = kFrameHeight) {
    auto* frame = new platform::Frame(parent);
    frame->setCaption(caption);
    frame->setGeometryTwips(left, top, width, height);
    return frame;
}

// A field on the row of its frame.
template <class T>
T* fieldIn(platform::Frame& frame, int left, int width) {
    // The frame becomes the Qt parent, so it deletes the field with itself, and left and top count
    // from the frame's corner.
    auto* field = new T(&frame);
    field->setGeometryTwips(left, kFieldTop, width, kFieldHeight);
    return field;
}

}  // namespace

void PatientPanel::layoutFields() {
    setCaption(QStringLiteral("患者情報"));
    setFontAll(kPanelFont, 9);
    setGeometryTwips(0, 0, kPanelWidth, m_config.comment ? kCommentPanelHeight : kPanelHeight);
    placeFrames();

    Text2.add(0, fieldIn<platform::TextBox>(Frame8[0], 120, 2040));
    Text2.add(1, fieldIn<platform::TextBox>(Frame8[1], 120, 2760));
    // These limits double as byte limits: Text2_KeyDown and Text2_LostFocus pass maxLength() to
    // panelFitStored. Text2_Click sets the same 16 and 24 again, so a change made here alone is
    // lost once that handler runs.
    Text2[0].setMaxLength(16);
    Text2[1].setMaxLength(24);
    if (m_config.searchButtons) {
        Command16.add(0, fieldIn<platform::CommandButton>(Frame8[0], 2190, 270));
        Command16.add(1, fieldIn<platform::CommandButton>(Frame8[1], 2910, 270));
        Command16[0].setToolTip(QStringLiteral("I入力したD の検索を実行"));
        Command16[1].setToolTip(QStringLiteral("入力した患者名の検索を実行"));
        for (const auto& [index, button] : Command16) {
            button->setCaption(QStringLiteral("□"));
            // Both start hidden; Text2_GotFocus then shows the button of the box that has the
            // focus and hides the other.
            button->setVisible(false);
        }
    }

    SSOption2.add(0, fieldIn<platform::SSOption>(Frame2[5], 120, 840));
    SSOption2.add(1, fieldIn<platform::SSOption>(Frame2[5], 1020, 840));
    SSOption2[0].setCaption(QStringLiteral("男性"));
    SSOption2[1].setCaption(QStringLiteral("女性"));
    SSOption2[0].setValue(true);

    // The indexes do not follow the screen order: 5 is the era, 0 the year, 1 the month, 2 the
    // day, 3 the height and 4 the weight. Lists_Fill picks the items of each box by these numbers.
    Combo1.add(5, fieldIn<platform::ComboBox>(Frame2[8], 90, 1140));
    Combo1.add(0, fieldIn<platform::ComboBox>(Frame2[3], 90, 1020));
    Combo1.add(1, fieldIn<platform::ComboBox>(Frame2[4], 90, 780));
    Combo1.add(2, fieldIn<platform::ComboBox>(Frame2[6], 90, 780));
    Text3 = fieldIn<platform::TextBox>(Frame2[7], 90, 780);
    Text3->setMaxLength(3);
    Text3->setBackColor(platform::colour::kLightGrey);
    Combo1.add(3, fieldIn<platform::ComboBox>(Frame2[0], 90, 2100));
    Combo1.add(4, fieldIn<platform::ComboBox>(Frame2[1], 90, 2100));
    Label58 = fieldIn<platform::Label>(Frame2[2], 90, 1260);
    Label58->setBorderStyle(platform::Label::FixedSingle);
    Label58->setBackColor(platform::syscolor::kWindowBackground);

    Option7.add(0, fieldIn<platform::OptionButton>(Frame19[1], 60, 480));
    Option7.add(1, fieldIn<platform::OptionButton>(Frame19[1], 540, 480));
    Option7[0].setCaption(QStringLiteral("無"));
    Option7[1].setCaption(QStringLiteral("有"));
    Option7[0].setValue(true);
    Text11.add(1, fieldIn<platform::TextBox>(Frame19[1], 1020, 480));
    // Option 0 is preselected, so the amount box starts disabled and grey, and the whole frame
    // starts hidden.
    Text11[1].setEnabled(false);
    Text11[1].setBackColor(platform::colour::kLightGrey);
    Frame19[1].setVisible(false);

    Combo2 = fieldIn<platform::ComboBox>(Frame1[2], 90, 2380);
    Combo4 = fieldIn<platform::ComboBox>(Frame1[5], 90, 2380);
    Combo3 = fieldIn<platform::ComboBox>(Frame1[1], 90, 2380);

    if (m_config.comment) {
        // Built without fieldIn, whose height is a single row. Frame1[0] exists under the same
        // flag in placeFrames, so the two conditions must stay alike.
        Text1 = new platform::TextBox(&Frame1[0]);
        Text1->setMultiLine(true);
        Text1->setScrollBars(platform::TextBox::Vertical);
        Text1->setMaxLength(500);
        Text1->setGeometryTwips(90, kFieldTop, 7740, 1200);
        Text1->setBackColor(platform::syscolor::kWindowBackground);
    }
}

void PatientPanel::placeFrames() {
    Frame8.add(0, captionedFrame(this, QStringLiteral("ID"), 120, 300, 2520));
    Frame8.add(1, captionedFrame(this, QStringLiteral("名前"), 2760, 300, 3240));
    Frame2.add(5, captionedFrame(this, QStringLiteral("性別"), 6120, 300, 1920));

    Frame1.add(7, captionedFrame(this, m_config.birthCaption, 120, kBirthTop, 7920, 1020));
    // The five frames below are children of this one, so it has to exist first and their positions
    // count from its corner: the year box lies at 1020 + 270 + 270 = 1560 on the panel. Their
    // bottom, 270 + 660 = 930, fits the height of 1020.
    platform::Frame* birth = &Frame1[7];
    Frame2.add(8, captionedFrame(birth, QStringLiteral("元号"), 120, kFieldTop, 1320));
    Frame2.add(3, captionedFrame(birth, QStringLiteral("年"), 1560, kFieldTop, 1200));
    Frame2.add(4, captionedFrame(birth, QStringLiteral("月"), 2880, kFieldTop, 960));
    Frame2.add(6, captionedFrame(birth, QStringLiteral("日"), 3960, kFieldTop, 960));
    Frame2.add(7, captionedFrame(birth, QStringLiteral("歳"), 5040, kFieldTop, 960));

    Frame2.add(0, captionedFrame(this, QStringLiteral("身長 (0.00.cm)"), 120, kMeasureTop, 2280));
    Frame2.add(1, captionedFrame(this, QStringLiteral("体重 (0.00Kg)"), 2520, kMeasureTop, 2280));
    Frame2.add(2, captionedFrame(this, QStringLiteral("BMI"), 4920, kMeasureTop, 1440));
    Frame19.add(1, captionedFrame(this, QStringLiteral("酸素（L/min）"), 6480, kMeasureTop, 1560));

    Frame1.add(2, captionedFrame(this, QStringLiteral("診療科名"), 120, kStaffTop, 2560));
    Frame1.add(5, captionedFrame(this, QStringLiteral("担当医師"), 2760, kStaffTop, 2560));
    Frame1.add(1, captionedFrame(this, QStringLiteral("理学療法士"), 5400, kStaffTop, 2560));
    if (m_config.comment) {
        Frame1.add(0,
                   captionedFrame(this, QStringLiteral("コメント"), 120, kCommentTop, 7920, 1560));
    }
}

// Tab and Shift+Tab follow the order of the window's design: the registration window keeps the
// age last, the change window puts it after the day and its comment after the weight.
void PatientPanel::setTabOrder() {
    std::vector<QWidget*> order{&Text2[0],  &Text2[1],  &Combo1[5],
                                &Combo1[0], &Combo1[1], &Combo1[2]};
    if (m_config.comment) {
        order.insert(order.end(),
                     {Text3, &Combo1[3], &Combo1[4], Text1, &SSOption2[0], &SSOption2[1], Combo2,
                      Combo4, Combo3, &Text11[1], &Option7[0], &Option7[1]});
    } else {
        order.insert(order.end(), {&Combo1[3], &Combo1[4], &SSOption2[0], &SSOption2[1], Combo2,
                                   Combo4, Combo3, &Option7[1], &Option7[0], &Text11[1]});
        for (const auto& [index, button] : Command16) {
            order.push_back(button);
        }
        order.push_back(Text3);
    }
    // Each call puts the second widget right after the first, so the pairs must be linked from
    // front to back. With search buttons and no comment, 6 + 10 + 2 + 1 = 19 widgets give 18
    // links.
    for (std::size_t i = 1; i < order.size(); ++i) {
        QWidget::setTabOrder(order[i - 1], order[i]);
    }
}

void PatientPanel::Input_Mode_Set(QWidget* editor, bool kana) {
    // Callers pass focusProxy() or lineEdit() straight through, and a field without such an editor
    // yields null.
    if (editor == nullptr) {
        return;
    }
    // Qt offers no hiragana mode: kana fields leave the input method on, the others switch it
    // off and ask for Latin input where a platform cannot.
    editor->setAttribute(Qt::WA_InputMethodEnabled, kana);
    editor->setInputMethodHints(kana ? Qt::ImhNone : Qt::ImhLatinOnly);
}

void PatientPanel::setInputModes() {
    Input_Mode_Set(Text2[0].focusProxy(), false);
    Input_Mode_Set(Text2[1].focusProxy(), true);
    for (const auto& [index, field] : Combo1) {
        Input_Mode_Set(field->lineEdit(), false);
    }
    Input_Mode_Set(Text3->focusProxy(), false);
    Input_Mode_Set(Text11[1].focusProxy(), false);
    for (platform::ComboBox* staff : {Combo2, Combo3, Combo4}) {
        Input_Mode_Set(staff->lineEdit(), true);
    }
    if (Text1 != nullptr) {
        Input_Mode_Set(Text1->focusProxy(), true);
    }
}

void PatientPanel::Lists_Fill() {
    const auto numbers = [](int first, int last, const auto& text) {
        QStringList items;
        items.reserve(last - first + 1);
        for (int value = first; value <= last; ++value) {
            items << text(value);
        }
        return items;
    };
    const auto plain = [](int value) { return QString::number(value); };
    Combo1[1].addItems(numbers(1, 12, plain));
    Combo1[2].addItems(numbers(1, 31, plain));
    Combo1[0].addItems(birth::loadedYearList(platform::clock().today().year()));
    // The whole values of each measure's bounds, as they are offered since ever.
    for (const auto& [index, bounds] : {std::pair{3, body::kHeight}, std::pair{4, body::kWeight}}) {
        // int() drops the fraction of a bound, and 170 becomes " 170.00" with a leading blank,
        // which a comparison with an item's text must allow for.
        Combo1[index].addItems(numbers(int(bounds.low), int(bounds.high), [](int value) {
            return QStringLiteral(" %1.00").arg(value);
        }));
    }
    Combo1[5].addItems(birth::eraNames());
}

}  // namespace patients
