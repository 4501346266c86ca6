#include "HelpShot.h"

#include <QApplication>
#include <QEvent>
#include <QString>

#include "ProgramStart.h"

#include "common/WindowRequests.h"
#include "help/Form3.h"

namespace {
// The opening, the dispatch and its repeat after the first show's resize.
constexpr qint64 kHelpOpeningMs = 100;
constexpr qint64 kHelpPageWrittenMs = 700;
}  // namespace

namespace {

// The request each window's help button makes: heading, page and sub-page.
struct HelpShotRequest {
    const char* window;
    const char* heading;
    int page;
    int subPage;
};

const HelpShotRequest helpShotRequests[] = {
    {"", "歩行テストデータ表示", 2, 0},
    {"form1", "パルスオキシメータの選択", 1, 1},
    {"form12", "データ ダウンロード", 12, 0},
    {"form20", "ペアリング情報の設定", 17, 0},
    {"form5", "歩行テスト RT_キャプチャ測定", 5, 0},
    {"form10", "測定パラメータ設定", 10, 11},
    {"form14", "報告書", 14, 0},
    {"live", "歩行テストリアルタイム測定", 6, 0},
};

}  // namespace

bool shootHelpWindow(const QString& pngPath, int screenMode, const QString& window, bool index) {
    const HelpShotRequest* request = nullptr;
    for (const HelpShotRequest& r : helpShotRequests) {
        if (window == QString::fromUtf8(r.window)) {
            request = &r;
        }
    }
    if (request == nullptr) {
        return false;
    }
    platform::VirtualClock& clock = windowshot::startProgram(screenMode);
    g_Help_Heading = QString::fromUtf8(request->heading);
    g_Help_Page = request->page;
    g_Help_Sub_Page = request->subPage;
    Form3& help = Forms::Form3();
    bool saved = false;
    windowshot::whenShown(help, [&] {
        // Without a window manager the window system may not activate it.
        QEvent activation(QEvent::WindowActivate);
        QApplication::sendEvent(&help, &activation);
        clock.advance(kHelpPageWrittenMs);
        if (index) {
            help.SSPanel2_Click(1);
        }
        saved = windowshot::saveScreen(pngPath);
    });
    help.Timer1->setEnabled(true);
    clock.advance(kHelpOpeningMs);
    return saved;
}
