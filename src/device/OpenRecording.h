#pragma once

#include <QString>

class Form12;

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

// The recording in the main window's graphs, captions and tabs, its data-linking mark in the
// download list, and the download window moved out of the way.
void showOpenedRecording(Form12& window, const OpenedRecording& opened);

}  // namespace device
