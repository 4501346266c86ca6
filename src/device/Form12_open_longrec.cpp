#include "common/LongRecRequests.h"
#include "common/SkipOnFailure.h"
#include "device/DownloadGlobals.h"
#include "device/Form12.h"
#include "device/OpenRecording.h"
#include "store/ShownSeries.h"
#include "store/ShownTest.h"
#include "store/TimeText.h"

using shell::skipOnFailure;
using store::trimBlanks;

// Opened from the long-recording window, the recording is shown there and nowhere else: the
// walk-test window keeps the patient it shows, and the long-recording window shows the
// recording with empty patient fields, as a recording no patient has been given yet.
void Form12::openForLongRecording() {
    device::openMarkStateReset();
    device::OpenedRecording opened;
    opened.row = List1->list(List1->listIndex());
    if (device::openRowRefused(*this, opened.row)) {
        return;
    }
    device::openChosenRecording(*this, opened);
    if (longrec::Shows_Recording() && device::askToClearShown(*this) == 0) {
        return;
    }
    device::openReload();
    const device::OpenDecoded decoded = device::openDecode(*this, opened);
    if (decoded.ended) {
        return;
    }
    // Nothing decoded: the series still holds the recording shown before, which must not be
    // shown, nor saved, as this one.
    if (!decoded.layout) {
        setMousePointer(DefaultPointer);
        return;
    }
    if (opened.Open_Invalid) {
        device::markInvalid(longrec::Data_Kind_Label());
        device::notifyInvalid(*this, *decoded.layout);
    }
    device::openSeries(*decoded.layout, opened);
    // A capped recording's series ends at its cap, and its length is that of what is shown.
    g_Sample_Count = opened.Open_Capped ? g_DL_Count : opened.Open_Samples;
    skipOnFailure(
        [&] { g_Rec_Length_Text = g_DL_Session_Length.at(std::size_t(opened.recording)); });
    const QString row = trimBlanks(opened.row);
    skipOnFailure([&] { longrec::Downloaded_Show(row, opened.Open_Invalid); });

    Label1->setCaption(device::kDownloadFileCaption);
    Label2->setCaption(QString());
    Label3->setCaption(QStringLiteral("No_") + row);
    Label14->setCaption(trimBlanks(g_DL_Model_Saved));
    skipOnFailure([this] { Command1[0].setEnabled(true); });
    List1->setEnabled(true);
    List1->setFocus();
    platform::DoEvents();
    if (!opened.Open_Invalid) {
        moveOutOfTheWay();
    }
    setMousePointer(DefaultPointer);
}
