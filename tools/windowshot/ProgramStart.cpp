#include "ProgramStart.h"

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QPixmap>
#include <QScreen>
#include <QTextStream>
#include <QTimer>
#include <QWindow>

#include "Reachability.h"
#include "ShownControls.h"
#include "WidgetTree.h"
#include "platform/EventPumps.h"
#include "platform/Form.h"
#include "shell/Form11.h"
#include "shell/Form16.h"
#include "store/ParamFile.h"

namespace windowshot {

namespace {

// Long enough for the splash screen to hand over to the launcher and for the launcher to end
// its start-up.
constexpr qint64 kStartUpMs = 11000;
constexpr qint64 kStepMs = 100;

QString& shownState() {
    static QString state;
    return state;
}

void pumpEvents() {
    for (int i = 0; i < 20; ++i) {
        QApplication::processEvents();
    }
}

// Instead of a picture, the controls that a clinician cannot reach or read on the screen as it
// stands and those the state shows that are hidden, one a line; true when there are none.
bool writeReachability(const QString& path) {
    std::vector<reach::Finding> findings = reach::checkShownWindows();
    for (reach::Finding& f : reach::checkShownControls(shownState())) {
        findings.push_back(std::move(f));
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        return false;
    }
    QTextStream out(&file);
    for (const reach::Finding& f : findings) {
        out << f.control << " " << f.problem << "\n";
    }
    return findings.empty();
}

bool writeWidgetTrees(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        return false;
    }
    return file.write(reach::dumpWidgetTrees().toUtf8()) >= 0;
}

}  // namespace

platform::VirtualClock& startProgram(int screenMode) {
    store::Param_Record record;
    store::readParamFile(store::kParamFileName, record);
    record.Screen_Mode = static_cast<qint16>(screenMode);
    record.Menu_Screen_Mode = static_cast<qint16>(screenMode);
    store::writeParamFile(store::kParamFileName, record);

    auto owned =
        std::make_unique<platform::VirtualClock>(QDateTime(QDate(2024, 5, 1), QTime(10, 0, 0)));
    platform::VirtualClock& clock = *owned;
    platform::Clock::install(std::move(owned));

    Forms::Form16();
    for (qint64 t = 0; t < kStartUpMs; t += kStepMs) {
        clock.advance(kStepMs);
        pumpEvents();
    }
    // The start-up ends on the navigator; its menu button leads back to the first page.
    Forms::Form11().SSPanel11_Click(15);
    pumpEvents();
    return clock;
}

void whenShown(platform::Form& window, std::function<void()> action) {
    auto* poll = new QTimer(&window);
    QObject::connect(poll, &QTimer::timeout, &window, [poll, &window, action] {
        // The window counts as shown once the window system shows it: a show that pumps events
        // from its own handlers is still under way while the widget already reads visible. A
        // handler that pumps (the activation's list among them) goes on only once the action
        // returns, so the action waits until none is running.
        if (!window.isVisible() || !window.windowHandle() || !window.windowHandle()->isVisible() ||
            platform::pumps::handlerPumping()) {
            return;
        }
        poll->stop();
        poll->deleteLater();
        pumpEvents();
        action();
        window.hideForm();
    });
    poll->start(50);
}

bool pumpUntil(const std::function<bool()>& state, int limitMs) {
    QElapsedTimer waited;
    waited.start();
    while (!state()) {
        if (waited.elapsed() > limitMs) {
            return false;
        }
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

void nameState(const QString& state) {
    shownState() = state;
}

bool saveScreen(const QString& pngPath) {
    pumpEvents();
    if (pngPath.endsWith(QStringLiteral(".reach"))) {
        // The tree of the same moment, so one start of the program checks both.
        const bool treeWritten = writeWidgetTrees(pngPath + QStringLiteral(".tree"));
        return writeReachability(pngPath) && treeWritten;
    }
    if (pngPath.endsWith(QStringLiteral(".tree"))) {
        return writeWidgetTrees(pngPath);
    }
    return QGuiApplication::primaryScreen()->grabWindow(0).save(pngPath);
}

}  // namespace windowshot
