#pragma once

#include <QString>
#include <optional>

// The print tab's read-out of the interval at which the data list prints its samples.
namespace settings {

// Whether a recording is shown, from the main window's interval caption ("2秒", empty when
// none) and the shown recording's sample counts.
bool recordingShown(const QString& intervalCaption, int windowSamples, int sampleCount);

// "測定データ間隔　= " and the main window's interval caption.
QString measuringIntervalCaption(const QString& intervalCaption);

// "印刷データ間隔　= n 秒", n being the seconds before "秒" of the interval caption times the
// thinning count of its box; nothing when either is not a number.
std::optional<QString> printIntervalCaption(const QString& intervalCaption,
                                            const QString& thinningText);

}  // namespace settings
