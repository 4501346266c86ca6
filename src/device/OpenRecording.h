#pragma once

#include <QString>
#include <optional>

#include "device/RecordingDecode.h"

class Form12;
namespace platform {
class Label;
}

// What the opening of a downloaded recording carries from its decoding to its display.
namespace device {

inline const QString kPretestFileCaption = QStringLiteral("〔 検査前登録 ・ 患者情報 File 〕");
inline const QString kRtCaptureFileCaption = QStringLiteral("〔 RT_ｷｬﾌﾟﾁｬ ・ 患者情報 File 〕");
inline const QString kDownloadFileCaption = QStringLiteral("〔 ダウンロード ・ データ File 〕");

struct OpenedRecording {
    // The clicked row of the download list and the recording it shows.
    QString row;
    int recording = 0;
    // The highest sample index; almost nothing measured; cut to the series limit.
    int Open_Samples = 0;
    bool Open_Invalid = false;
    bool Open_Capped = false;
};

// The steps of an opening that are the same whichever window shows the recording.
// The walk-test marks of the recording shown before.
void openMarkStateReset();
// True when the row ends the opening: a recording without duration (with its notice), or a
// pending mark of data without a usable sample (cleared, so the next opening goes on).
bool openRowRefused(Form12& window, const QString& row);
// The chosen row's recording number, with its interval, dump positions and sample count.
int openChosenRecording(Form12& window, OpenedRecording& opened);
// The question before a shown recording is replaced: 1 はい, 0 いいえ (the pointer restored).
int askToClearShown(Form12& window);
// The parameters read afresh from their file and the result labels cleared.
void openReload();
// The recording's dates and times shifted by the device clock correction, its samples decoded
// and counted, and whether almost none was measured. No layout for a maker that is neither
// Ubix nor Nonin (nothing decoded); ended for a WristOx recording past the end of the dump.
struct OpenDecoded {
    bool ended = false;
    std::optional<SampleLayout> layout;
};
OpenDecoded openDecode(Form12& window, OpenedRecording& opened);
// The decoded recording as the shown series; a capped one is shown as its last 36 hours.
void openSeries(SampleLayout layout, OpenedRecording& opened);
// A recording that holds almost no measured samples: the file caption of the window showing
// it, then the notice.
void markInvalid(platform::Label& fileCaption);
void notifyInvalid(Form12& window, SampleLayout layout);

}  // namespace device
