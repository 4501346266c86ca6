#include "Form5Shot.h"

#include <QApplication>
#include <QString>
#include <QTimer>

#include "ProgramStart.h"

#include "live/form5.h"
#include "shell/Form11.h"

namespace {

// The launcher's first menu page opens the RT-capture window with this item.
constexpr int kRtCaptureItem = 11;

// The window as it stands once a patient is chosen: the summary filled, the run panels shown
// and the prompt asking for the start.
void chosePatient(form5& w) {
    w.SSPanel2[0].setCaption(QStringLiteral("名前：山田 太郎"));
    w.SSPanel2[1].setCaption(QStringLiteral("ID  ：A-1024"));
    w.SSPanel2[2].setCaption(QStringLiteral("年齢 ：72 歳"));
    w.SSPanel2[3].setCaption(QStringLiteral("性別 ：男性"));
    w.Frame7->setVisible(false);
    for (int i = 0; i <= 2; ++i) {
        w.Frame3[i].setVisible(true);
    }
    w.SSPanel1->setCaption(QStringLiteral("開始ボタンを押します"));
    w.SSPanel1->setVisible(true);
}

}  // namespace

bool shootRtCaptureWindow(const QString& pngPath, int screenMode) {
    windowshot::startProgram(screenMode);
    bool saved = false;
    // The launcher makes a fresh window when it opens it, so the poll looks for whichever
    // window is shown modally.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (!Forms::form5_Loaded() || !Forms::form5().isVisible() ||
            !Forms::form5().isModalShown()) {
            return;
        }
        poll.stop();
        form5& w = Forms::form5();
        for (int i = 0; i < 20; ++i) {
            QApplication::processEvents();
        }
        chosePatient(w);
        saved = windowshot::saveScreen(pngPath);
        w.hideForm();
    });
    poll.start(50);
    Forms::Form11().SSPanel1_Click(kRtCaptureItem);
    return saved;
}
