#include "Form22Shot.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>

#include "LongRecList.h"
#include "ProgramStart.h"

#include "longrec/Form22.h"
#include "shell/Form11.h"

namespace {

constexpr int kLongRecordingItem = 10;
// The view button that shows each page: "検査データ" for page 0, so that its tabs show too.
constexpr int kViewOfPage[] = {2, 1, 3};

// Measured tests, a pre-registered and an RT-capture patient file, some with a saved graph, in
// the data folder of the program folder, where the window's load finds them.
void writeLongRecordingTests() {
    const QString dataFolder = QDir::currentPath() + QStringLiteral("/data/");
    const testsupport::F22StoredTest tests[] = {
        {"山田 太郎-20241105221500", "100234", "2024/11/05", "2024/11/06", "2024/11/01"},
        {"佐々木 花子-20241112213000", "100871", "2024/11/12", "", "2024/11/08"},
        {"鈴木 一郎-20241120090000", "101002", "yyyy/mm/dd", "", "2024/11/20", {}, false},
        {"高橋 次郎-20241121101500", "100545", "2024-11-21", "", "2024/11/21", {}, false},
        {"田中 三郎-20241125220000", "100990", "2024/11/25", "2024/11/26", "2024/11/22"},
        {"伊藤 美咲-20241202213000", "101120", "2024/12/02", "", "2024/11/28"},
    };
    for (const testsupport::F22StoredTest& t : tests) {
        testsupport::writeF22Test(dataFolder, t);
    }
}

}  // namespace

bool shootLongRecordingWindow(const QString& pngPath, int screenMode, int page) {
    windowshot::startProgram(screenMode);
    Form11& launcher = Forms::Form11();
    Form22& window = Forms::Form22();
    bool saved = false;
    windowshot::whenShown(window, [&] {
        window.SSPanel10_Click(kViewOfPage[page]);
        saved = windowshot::saveScreen(pngPath);
    });
    launcher.SSPanel1_Click(kLongRecordingItem);
    return saved;
}

bool shootLongRecordingList(const QString& pngPath, int screenMode) {
    writeLongRecordingTests();
    windowshot::startProgram(screenMode);
    Form11& launcher = Forms::Form11();
    Form22& window = Forms::Form22();
    bool saved = false;
    windowshot::whenShown(window, [&] {
        // The activation a window manager gives the shown window answers the launcher's list
        // request.
        QEvent deactivation(QEvent::WindowDeactivate);
        QCoreApplication::sendEvent(&window, &deactivation);
        QEvent activation(QEvent::WindowActivate);
        QCoreApplication::sendEvent(&window, &activation);
        window.SSPanel17_Click(0);
        window.Text6->setText(QStringLiteral("山田"));
        saved = windowshot::saveScreen(pngPath);
    });
    launcher.SSPanel1_Click(kLongRecordingItem);
    return saved;
}
