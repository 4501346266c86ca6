#include <array>

#include "mainwindow/Form2.h"
#include "mainwindow/FrameLayout.h"
#include "mainwindow/TestDataPage.h"

namespace {

constexpr int kLineHeight = 225;
constexpr double kHeaderPoints = 8;

struct HeaderLine {
    int index;  // of Label11
    int row;
    int left;
    int width;
};

// The patient lines, two rows in the free band beside the menu button: who the patient is on
// the first, the staff, order number and BMI on the second.
constexpr HeaderLine kPatientLines[] = {
    {1, 0, 0, 2900},    {2, 0, 2900, 2000},  {0, 0, 4900, 2500},  {10, 0, 7400, 1300},
    {9, 0, 8700, 1300}, {7, 0, 10000, 1450}, {8, 0, 11450, 1450}, {12, 1, 0, 2800},
    {3, 1, 2800, 2500}, {15, 1, 5300, 2500}, {14, 1, 7800, 2000}, {13, 1, 9800, 1400},
};

// The test lines beside the main tab buttons: date and clock times above, the measuring time,
// analysis time and interval with their captions below.
constexpr HeaderLine kTestLines[] = {{4, 0, 0, 2700}, {5, 0, 2700, 2400}, {6, 0, 5100, 2580}};

void headerLine(platform::Label& label, platform::SSPanel& panel, int row, int left, int width) {
    label.setParent(&panel);
    label.setGeometryTwips(left, 15 + row * kLineHeight, width, kLineHeight);
    label.setFontAll(QStringLiteral("ＭＳ Ｐゴシック"), kHeaderPoints);
    label.setAlignment(platform::Label::AlignLeft);
    label.setVisible(true);
}

platform::SSPanel& headerPanel(platform::ControlArray<platform::SSPanel>& panels, int index,
                               QWidget* window) {
    if (!panels.contains(index)) {
        panels.add(index, new platform::SSPanel(window));
    }
    platform::SSPanel& panel = panels[index];
    panel.setBevelOuter(platform::SSPanel::BevelNone);
    panel.setBackStyle(platform::SSPanel::Transparent);
    panel.setVisible(true);
    return panel;
}

}  // namespace

namespace mainwindow {

// The opened test's header stands in the window's top band, so every page shows whose test it
// is; the device model stands beside "MODEL" on the patient panel.
void FrameLayout::layoutHeader() {
    platform::SSPanel& patient = headerPanel(f.SSPanel6, 5, &f);
    patient.setGeometryTwips(1680, 15, 12900, 2 * kLineHeight + 30);
    for (const auto& [index, row, left, width] : kPatientLines) {
        headerLine(f.Label11[index], patient, row, left, width);
    }

    platform::SSPanel& test = headerPanel(f.SSPanel6, 6, &f);
    test.setGeometryTwips(7560, 570, 7740, 2 * kLineHeight + 30);
    for (const auto& [index, row, left, width] : kTestLines) {
        headerLine(f.Label11[index], test, row, left, width);
    }
    if (!f.Label15.contains(7)) {
        f.Label15.add(7, new platform::Label(&test));
    }
    auto* analysisCaption = new platform::Label(&test);
    const std::array<std::pair<platform::Label*, platform::Label*>, 3> times = {
        std::pair{&f.Label11[11], &f.Label17[6]}, std::pair{analysisCaption, &f.Label17[23]},
        std::pair{&f.Label15[7], &f.Label17[24]}};
    const std::array<int, 3> lefts = {0, 2580, 5160};
    for (std::size_t i = 0; i < times.size(); ++i) {
        const auto [caption, value] = times[i];
        headerLine(*caption, test, 1, lefts[i], 960);
        headerLine(*value, test, 1, lefts[i] + 960, 1560);
    }
    f.Label11[11].setCaption(QStringLiteral("測定時間 ："));
    analysisCaption->setCaption(QStringLiteral("解析時間 ："));
    f.Label15[7].setCaption(QStringLiteral("測定間隔 ："));

    auto* model = new platform::Label(f.testData().SSPanel4);
    model->setGeometryTwips(7860, 810, 660, 270);
    model->setCaption(QStringLiteral("MODEL"));
    f.testData().Label14->setParent(f.testData().SSPanel4);
    f.testData().Label14->setGeometryTwips(8580, 810, 1380, 270);
    f.testData().Label14->setVisible(true);
}

}  // namespace mainwindow
