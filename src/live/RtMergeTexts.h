#pragma once

#include <QString>
#include <array>

// The messages of the walk-test graph made from an RT-capture log and a downloaded recording.
namespace live::rtmerge {

QString notRtCaptureText();
// The error box of a capture that does not belong to the recording: its date (the recording's
// and the capture's as the import read it) or its start.
QString dateFailureText(const QString& recordingDate, const QString& importTestDate);
QString startFailureText();
QString failureTitle();
// The question of an oximeter started at or after the capture, with the delay in seconds, and
// the question whether to place the capture with that delay.
QString lateQuestion(qint64 offset);
QString correctionTitle();
QString correctionQuestion(qint64 offset);
// The confirmation before the graph is made for the patient of the shown file.
QString confirmCaption();
std::array<QString, 3> confirmLines(const QString& patientName);

}  // namespace live::rtmerge
