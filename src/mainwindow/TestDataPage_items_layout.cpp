#include "common/TestItemRules.h"
#include "mainwindow/EntryFieldWiring.h"
#include "mainwindow/FoldFrameRows.h"
#include "mainwindow/HistoryPage.h"
#include "mainwindow/TestDataFrame.h"
#include "mainwindow/TestDataPage.h"

namespace {

constexpr int kImeOff = 3;

// The frames of free items 1 to 20, in the order of the items.
constexpr int kItemFrames[] = {3,  4,  0,  1,  7,  8,  9,  10, 11, 12,
                               13, 14, 15, 16, 17, 18, 19, 20, 21, 22};

void placeCaption(platform::Label& label, const char* caption, int left, int top, int width) {
    label.setGeometryTwips(left, top, width, 240);
    label.setCaption(QString::fromUtf8(caption));
}

}  // namespace

namespace mainwindow {

void TestDataPage::connectItemFields() {
    layoutTestItems();
    layoutComments();
    f.history().layoutSearch();

    mainwindow::connectOxygenAndItemBoxes(*this);
    connect(Text8, &platform::TextBox::KeyPress, this, &TestDataPage::Text8_KeyPress);
    connect(Text8, &platform::TextBox::KeyDown, this, &TestDataPage::Text8_KeyDown);

    mainwindow::connectCommentBoxes(*this);
}

// The boxes sit in the frames of the test-data sheet: the blood pressures in Frame24(5), the
// oxygen flow in Frame19(1), the free items in their own frames inside the test-item frame
// Frame48(1), and the blood gases in a frame of their own.
void TestDataPage::layoutTestItems() {
    for (const int i : Text12.indices()) {
        Text12[i].setMaxLength(testitems::lengthLimit(i));
    }

    // Each column caption is centred over its boxes and no wider than the column.
    const char* columns[] = {"収縮期 (mmHg)", "拡張期 (mmHg)"};
    for (int column = 0; column <= 1; ++column) {
        platform::Label& caption = BloodPressureCaptions[column];
        placeCaption(caption, columns[column], 780 + column * 1200, 180, 1200);
        caption.setFontSize(7);
        caption.setAlignment(platform::Label::AlignCenter);
    }
    const char* rows[] = {"歩行前", "歩行中", "歩行後"};
    for (int row = 0; row <= 2; ++row) {
        const int top = 420 + row * 420;
        placeCaption(BloodPressureCaptions[2 + row], rows[row], 120, top + 30, 660);
        for (int column = 0; column <= 1; ++column) {
            platform::TextBox& box = Text12[2 * row + column];
            f.moveInto(box, &f.Frame24()[5]);
            box.setGeometryTwips(840 + column * 1200, top, 1080, 300);
            Ime_Mode_Set(box, kImeOff);
        }
    }
    // A folded frame shows the rows its height holds: the blood pressures before the walk, no
    // rest time and no comment.
    for (platform::Frame* fold : {&f.Frame24()[5], &f.Frame48()[0], &f.Frame48()[2]}) {
        mainwindow::showOnlyRowsInsideFold(*fold);
    }

    BloodGasFrame->setGeometryTwips(4440, 6900, 5760, 840);
    BloodGasFrame->setCaption(QStringLiteral("血液ガス"));
    const char* gases[] = {"   pH", "PaO2(mmHg)", "PaCO2(mmHg)"};
    for (int i = 0; i <= 2; ++i) {
        placeCaption(BloodGasCaptions[i], gases[i], 120 + i * 1860, 200, 1740);
        platform::TextBox& box = Text12[10 + i];
        f.moveInto(box, BloodGasFrame);
        box.setGeometryTwips(120 + i * 1860, 450, 1740, 300);
        Ime_Mode_Set(box, kImeOff);
    }

    for (int item = 1; item <= 20; ++item) {
        platform::Frame& frame = f.Frame24()[kItemFrames[item - 1]];
        f.moveInto(frame, &f.Frame48()[1]);
        frame.setGeometryTwips(60 + (item - 1) % 4 * 1260, 240 + (item - 1) / 4 * 760, 1200, 720);
        platform::TextBox& box = Text12[testitems::boxOfFreeItem(item)];
        f.moveInto(box, &frame);
        box.setGeometryTwips(60, 300, 1080, 300);
    }

    Text11[0].setVisible(false);
    f.moveInto(Text11[1], &f.Frame19()[1]);
    Text11[1].setGeometryTwips(1680, 300, 640, 300);
    Text11[1].setMaxLength(5);
    Ime_Mode_Set(Text11[1], kImeOff);
}

// Where the platform's input method takes no mode, only "off" has an effect: it keeps the box to
// Latin input. The other modes leave the input method as the operator set it.
void TestDataPage::Ime_Mode_Set(platform::TextBox& box, int mode) {
    if (QWidget* editor = box.focusProxy()) {
        editor->setInputMethodHints(mode == kImeOff ? Qt::ImhLatinOnly : Qt::ImhNone);
    }
}

}  // namespace mainwindow
