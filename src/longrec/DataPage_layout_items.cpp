#include "common/TestItemRules.h"
#include "longrec/DataPage.h"
#include "store/ParamGlobals.h"
#include "store/TimeText.h"

using longrec::DataPage;

namespace {

// The frames of free items 1 to 20, in the order of the items.
constexpr int kForm22ItemFrames[] = {3,  4,  0,  1,  7,  8,  9,  10, 11, 12,
                                     13, 14, 15, 16, 17, 18, 19, 20, 21, 22};

template <class T>
void form22ItemPlace(T& control, QWidget* container, int left, int top, int width, int height) {
    control.setParent(container);
    control.setGeometryTwips(left, top, width, height);
    control.setVisible(true);
}

platform::Frame* form22ClinicalFrame(QWidget* page, const char* caption, int left, int width) {
    constexpr int kClinicalRowTop = 7860;
    auto* frame = new platform::Frame(page);
    frame->setGeometryTwips(left, kClinicalRowTop, width, 1000);
    frame->setCaption(QString::fromUtf8(caption));
    return frame;
}

void form22ColumnCaption(QWidget* frame, const char* caption, int left) {
    auto* label = new platform::Label(frame);
    label->setGeometryTwips(left, 240, 1000, 210);
    label->setAlignment(platform::Label::AlignCenter);
    label->setCaption(QString::fromUtf8(caption));
}

}  // namespace

// The twenty free items in their own frames, four to a row, inside the test-item frame; the
// blood gases in a frame of their own under it.
void DataPage::layoutTestItems() {
    for (const int i : Text12.indices()) {
        Text12[i].setMaxLength(testitems::lengthLimit(i));
    }
    Frame48[1].setGeometryTwips(4440, 2636, 5760, 4200);
    Frame48[1].setCaption(QStringLiteral("検査項目"));
    Command1->setGeometryTwips(5160, 240, 480, 360);
    Command1->setCaption(QStringLiteral("▼"));
    Command1->setEnabled(false);
    Command1->setVisible(false);
    for (int item = 1; item <= 20; ++item) {
        platform::Frame& frame = Frame24[kForm22ItemFrames[item - 1]];
        frame.setGeometryTwips(60 + (item - 1) % 4 * 1260, 240 + (item - 1) / 4 * 760, 1200, 720);
        // The item names of the parameters, as the main window's item frames show them.
        const QString name = item == 1   ? Param_Record.Free_Item_Name_1
                             : item == 2 ? Param_Record.Free_Item_Name_2
                                         : Param_Record.Free_Item_Names[std::size_t(item - 3)];
        frame.setCaption(store::trimBlanks(name));
        form22ItemPlace(Text12[testitems::boxOfFreeItem(item)], &frame, 60, 300, 1080, 300);
    }

    BloodGasFrame->setGeometryTwips(4440, 6900, 5760, 840);
    BloodGasFrame->setCaption(QStringLiteral("血液ガス"));
    const char* gases[] = {"   pH", "PaO2(mmHg)", "PaCO2(mmHg)"};
    for (int i = 0; i <= 2; ++i) {
        auto* caption = new platform::Label(BloodGasFrame);
        caption->setGeometryTwips(120 + i * 1860, 200, 1740, 240);
        caption->setCaption(QString::fromUtf8(gases[i]));
        form22ItemPlace(Text12[10 + i], BloodGasFrame, 120 + i * 1860, 450, 1740, 300);
    }
}

// Smoking, MRC grade, GOLD stage and the diagnosis with its reset button along the foot of the
// sheet; the diagnosis frame also hides the unused box Text11(0).
void DataPage::layoutClinicalRow() {
    QWidget* sheet = SSTab4->page(0);
    Frame51[0].setCaption(QStringLiteral(" 喫煙"));
    Frame51[0].setGeometryTwips(240, 7860, 3360, 1000);
    form22ColumnCaption(&Frame51[0], "本数/日", 120);
    form22ColumnCaption(&Frame51[0], "継続年数", 1180);
    form22ColumnCaption(&Frame51[0], "指数", 2240);
    Combo11[0].setGeometryTwips(120, 480, 1000, 300);
    Combo11[1].setGeometryTwips(1180, 480, 1000, 300);
    form22ItemPlace(Label40[0], &Frame51[0], 2240, 480, 1000, 300);
    Label40[0].setBorderStyle(platform::Label::FixedSingle);
    Label40[0].setAlignment(platform::Label::AlignCenter);

    form22ItemPlace(Combo12[0], form22ClinicalFrame(sheet, "MRC息切れｽｹｰﾙ", 3720, 1900), 120, 480,
                    1660, 300);
    form22ItemPlace(Combo12[1], form22ClinicalFrame(sheet, "GOLD (病期分類)", 5740, 1900), 120, 480,
                    1660, 300);
    platform::Frame* diagnosis = form22ClinicalFrame(sheet, "  診断名", 7760, 6540);
    form22ItemPlace(*Combo15, diagnosis, 120, 480, 6300, 300);
    Text11[0].setParent(diagnosis);
    Text11[0].setVisible(false);
    Command4[0].setGeometryTwips(14340, 8340, 860, 360);
    Command4[0].setCaption(QStringLiteral("リセット"));
}
