#include "Form22Shot.h"

#include "ProgramStart.h"

#include "longrec/Form22.h"
#include "shell/Form11.h"

namespace {

constexpr int kLongRecordingItem = 10;
// The view button that shows each page: "検査データ" for page 0, so that its tabs show too.
constexpr int kViewOfPage[] = {2, 1, 3};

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
