#include "common/LiveGlobals.h"
#include "common/MainWindowGlobals.h"
#include "common/SkipOnFailure.h"
#include "common/TrendGlobals.h"
#include "common/WindowRequests.h"
#include "device/Form12.h"
#include "device/OpenRecording.h"
#include "graphs/GraphPanel.h"
#include "mainwindow/Form2.h"
#include "mainwindow/Form2DeviceRequests.h"
#include "mainwindow/ScreenResets.h"
#include "mainwindow/TestDataPage.h"
#include "mainwindow/TestOpening.h"
#include "platform/Colors.h"
#include "store/ShownSeries.h"
#include "store/TimeText.h"

namespace {

using shell::skipOnFailure;
using store::trimBlanks;

// The graph, cursor and marker state of the test shown before.
void rowOpenFirstResets(Form2& f) {
    skipOnFailure([&] { f.graph().Label35[0].setVisible(false); });
    skipOnFailure([&] { f.graph().Label35[1].setVisible(false); });
    skipOnFailure([&] { f.VSDraw7[3].setVisible(false); });
    skipOnFailure([&] { f.VSDraw7[4].setVisible(false); });
    device::openMarkStateReset();
    skipOnFailure([&] { f.Label46[12].setCaption(QString()); });
    skipOnFailure([&] { f.Label46[13].setCaption(QString()); });
    skipOnFailure([&] { f.SSCommand6[4].setEnabled(false); });
    f.testData().Combo2->setEnabled(true);
}

void rowOpenSecondResets(Form2& f) {
    for (const int i : {7, 6, 5, 14, 4}) {
        skipOnFailure([&] { f.graph().Label19[i].setCaption(QString()); });
    }
    skipOnFailure([&] { f.Label50[45].setCaption(QString()); });
    skipOnFailure([&] { f.Label42[0].setCaption(QString()); });
    skipOnFailure([&] { f.Label42[1].setCaption(QString()); });
    skipOnFailure([&] { f.Label50[46].setCaption(QString()); });
    skipOnFailure([&] { f.Label65[0].setEnabled(false); });
    skipOnFailure([&] { f.SSCommand6[4].setEnabled(false); });
    skipOnFailure([&] { f.Label50[45].setVisible(false); });
}

// A test with its own date and start time is on show and would be replaced; a patient file
// brought in for the coming test is not.
bool rowOpenShowsStoredTest(Form2& f) {
    if (trimBlanks(f.testData().Combo3->text()) == QStringLiteral("yyyy/mm/dd") ||
        trimBlanks(f.testData().Combo2->text()) == QStringLiteral("hh:mm:ss") ||
        trimBlanks(f.testData().Text2[1].text()).isEmpty()) {
        return false;
    }
    const QString caption = trimBlanks(f.Label23[5].caption());
    return caption != device::kPretestFileCaption && caption != device::kRtCaptureFileCaption;
}

void rowOpenMarkInvalid(Form2& f, Form12& window, const device::OpenedRecording& opened,
                        device::SampleLayout layout) {
    skipOnFailure([&] { f.Label27->setCaption(trimBlanks(opened.row)); });
    device::markInvalid(f.Label23[5]);
    device::notifyInvalid(window, layout);
}

void rowOpenFileCaptionColour(Form2& f, device::SampleLayout layout) {
    skipOnFailure([&] {
        std::uint32_t colour = platform::colour::kBlack;
        const QString caption = trimBlanks(f.Label23[5].caption());
        if (layout == device::SampleLayout::Ubix && caption == device::kPretestFileCaption) {
            colour = 0xC0;
        } else if (layout == device::SampleLayout::Ubix &&
                   caption == device::kRtCaptureFileCaption) {
            colour = 0x8000;
        }
        f.Label23[5].setForeColor(colour);
    });
}

}  // namespace

namespace mainwindow {

// A recording opened from the download window replaces what the main window shows.
void Form2DeviceRequests::openRow(Form12& w) {
    if (g_Show_Download_Pending == 1 && !f.isVisible()) {
        w.hideForm();
        f.showForm(true);
    }
    rowOpenFirstResets(f);

    device::OpenedRecording opened;
    opened.row = w.List1->list(w.List1->listIndex());
    if (device::openRowRefused(w, opened.row)) {
        return;
    }
    rowOpenSecondResets(f);
    w.setMousePointer(platform::Form::Hourglass);
    f.graph().SSCommand11->setCaption(QStringLiteral("開 始"));
    f.graph().SSCommand11->setEnabled(true);
    f.graph().VSDraw1->setBackColor(platform::colour::kWhite);
    f.graph().VSDraw2->setBackColor(platform::colour::kWhite);
    device::openChosenRecording(w, opened);

    if (rowOpenShowsStoredTest(f)) {
        const int answer = device::askToClearShown(w);
        if (answer == 0) {
            return;
        }
        if (answer == 1) {
            skipOnFailure([this] { f.resets().Pages_Reset(); });
        }
    }
    // The recording is opened as a stored test is: nothing of the test shown before, its
    // comparison or the live test that locked the graph's controls goes with it, nor the Borg
    // marks drawn on its graph, which the cursor would read on this one.
    g_Borg_Chest_Drawn = 0;
    g_Borg_Legs_Drawn = 0;
    f.opening().Shown_Test_Reset();
    f.opening().New_Recording_Start();
    device::openReload();
    skipOnFailure([&] {
        f.Label17[24].setCaption(QLatin1Char(' ') + QString::number(g_Sample_Interval) +
                                 QStringLiteral("秒"));
    });
    const device::OpenDecoded decoded = device::openDecode(w, opened);
    if (decoded.ended) {
        return;
    }
    if (!decoded.layout) {
        showOpened(w, opened);
        return;
    }
    if (opened.Open_Invalid) {
        rowOpenMarkInvalid(f, w, opened, *decoded.layout);
    }
    rowOpenFileCaptionColour(f, *decoded.layout);
    f.testData().SSPanel4->setEnabled(true);
    f.SSPanel7->setEnabled(true);
    skipOnFailure([&] { w.Command1[0].setEnabled(true); });

    device::openSeries(*decoded.layout, opened);
    showOpened(w, opened);
}

}  // namespace mainwindow
