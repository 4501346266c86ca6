/*
 * Downloads the memory of a simulated oximeter through the program's real download window and
 * saves the screen. A pseudo-terminal stands in for the serial port: ComPorts.ini maps the COM
 * number to it, the registry gets a matching oximeter, and a MemoryDevice answers with a prepared
 * dump. All of that is in place before the windows open, and the link and device live until the
 * function returns, so they outlast the download.
 */
#include "DownloadShot.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include "ByHandOximeter.h"
#include "MemoryDevice.h"
#include "NoninDump.h"
#include "ProgramStart.h"
#include "PtyPair.h"

#include "common/ProgramFolders.h"
#include "device/Form1.h"
#include "device/Form12.h"
#include "mainwindow/Form2.h"
#include "shell/Form11.h"
#include "store/DeviceRecord.h"

namespace {

constexpr int kDownloadPageOneToPageTwo = 4;
constexpr int kDownloadGraphPageItem = 1;
// Has to be the port of the by-hand row that registerWristOx writes, as the map file gives a
// device for this number only.
constexpr int kDownloadComPort = 3;

// The registry's first by-hand row: a WristOx 3150 on COM3 at 9600,N,8,1.
void registerWristOx() {
    testsupport::writeByHandOximeter(g_Program_Folder, QStringLiteral("Nonin"),
                                     QStringLiteral("3150"), QStringLiteral("外来 1"));
}

// A night, a walk test and a spot check of the last days, with gently wandering values.
QList<oxisim::DumpRecording> shotRecordings() {
    // Each count includes the sample at the start: at 2 s, 14401 samples span 8 hours, 901 span 30
    // minutes and 181 span 6 minutes.
    const struct {
        QDateTime start;
        int samples;
    } spans[] = {
        {QDateTime(QDate(2026, 4, 27), QTime(22, 30, 0)), 14401},
        {QDateTime(QDate(2026, 4, 28), QTime(10, 15, 0)), 901},
        {QDateTime(QDate(2026, 4, 30), QTime(14, 2, 30)), 181},
    };
    QList<oxisim::DumpRecording> recordings;
    for (const auto& span : spans) {
        oxisim::DumpRecording recording{2, span.start, {}};
        for (int i = 0; i < span.samples; ++i) {
            // SpO2 steps through 94 to 98, one step every 7 samples, and pulse through 68 to 82
            // every 11. Sample 40 gives 94 + 5 % 5 = 94 and 68 + 3 = 71.
            recording.samples.append({94 + i / 7 % 5, 68 + i / 11 % 15});
        }
        recordings.append(recording);
    }
    return recordings;
}

// Presses the download button, then keeps events running until the button has its caption back and
// the list has entries. After 20000 passes it returns regardless, so a stalled download cannot
// hang the run.
void downloadAndWait(Form12& download) {
    download.SSCommand10_Click();
    for (int i = 0;
         i < 20000 && (download.SSCommand10->caption() != QStringLiteral("ダウンロード") ||
                       download.List1->listCount() == 0);
         ++i) {
        QCoreApplication::processEvents();
        platform::DoEvents();
    }
}

}  // namespace

bool shootDownloadWindow(const QString& pngPath, int screenMode) {
    windowshot::startProgram(screenMode);
    oxisim::PtyPair link;
    const QString converter = QDir::current().absoluteFilePath(QStringLiteral("ttyUSB0"));
    QFile::link(link.devicePath(), converter);
    QFile map(QStringLiteral("ComPorts.ini"));
    if (map.open(QIODevice::WriteOnly)) {
        map.write(QStringLiteral("COM%1=%2\n").arg(kDownloadComPort).arg(converter).toUtf8());
        map.close();
    }
    registerWristOx();
    oxisim::MemoryDevice device(link, oxisim::wristOxDump(shotRecordings()),
                                oxisim::MemoryDevice::Trigger::Nonin);
    device.setChunks(2048, 0);

    Form11& launcher = Forms::Form11();
    launcher.SSPanel1_Click(kDownloadPageOneToPageTwo);
    Form2& main = Forms::Form2();
    Form12& download = Forms::Form12();
    Forms::Form1().Para_get2();
    bool saved = false;
    // The download window opens from inside the main window's callback, so it lies over a main
    // window already on screen. Its own callback is set before showForm for the same reason.
    windowshot::whenShown(main, [&] {
        windowshot::whenShown(download, [&] {
            downloadAndWait(download);
            download.List1->setListIndex(1);
            saved = windowshot::saveScreen(pngPath);
        });
        download.showForm(true);
    });
    launcher.SSPanel1_Click(kDownloadGraphPageItem);
    return saved;
}
