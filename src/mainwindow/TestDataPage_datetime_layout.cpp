#include "mainwindow/TestDataFrame.h"
#include "mainwindow/TestDataPage.h"

namespace mainwindow {

void TestDataPage::makeDateFieldControls() {
    Frame3 = platform::makeControls<platform::Frame>(&f.window(), {0});
    Label24 = platform::makeControls<platform::Label>(&Frame3[0], 0, 3);
    Combo3 = new platform::ComboBox(&Frame3[0]);
    Combo2 = new platform::ComboBox(&Frame3[0]);
}

// The date-change frame in the free left column of the test-data sheet, each value with its
// caption; the fields stay disabled until a recording or a test is shown.
void TestDataPage::layoutDateFrame() {
    f.moveInto(Frame3[0], f.SSTab4()->page(0));
    Frame3[0].setGeometryTwips(240, 3240, 4095, 2940);
    Frame3[0].setCaption(QStringLiteral("選択ファイルの日時変更"));
    const char* captions[] = {"受付日_________", "検査日________", "開始時刻_____",
                              "終了時刻_____",   "測定時間_____",  "終了日________"};
    for (int row = 0; row <= 5; ++row) {
        auto* label = new platform::Label(&Frame3[0]);
        label->setGeometryTwips(120, 330 + row * 420, 1680, 240);
        label->setCaption(QString::fromUtf8(captions[row]));
    }
    Combo3->setGeometryTwips(1860, 720, 2040, 300);
    Combo2->setGeometryTwips(1860, 1140, 2040, 300);
    const std::pair<int, int> values[] = {{0, 0}, {2, 3}, {3, 4}, {1, 5}};
    for (const auto& [index, row] : values) {
        Label24[index].setGeometryTwips(1860, 300 + row * 420, 2040, 300);
        Label24[index].setBorderStyle(platform::Label::FixedSingle);
    }
}

}  // namespace mainwindow
