#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

// The walk summary of an RT-capture run: one fixed text layout written to HK_DATA.TEXT at the
// save and shown in the window's walk-data list.
namespace live {

struct RtSummaryInput {
    QString testDate;
    QString patientId;
    QString patientName;
    QString phaseMinutesText;
    int intervalSec = 0;
    QString restStartTime;
    QString walkStartTime;
    QString stopAfterWalkStart;
    QString walkEndTime;
    QString continuedEndTime;
    QString distance;
    QString remainder;
    int preRestMin = 0;
    int walkMin = 0;
    int postRestMin = 0;
    std::array<QString, 75> borgChest;
    std::array<QString, 75> borgLegs;
    // 1 = OFF, any other mode asks for values.
    int chestMode = 0;
    int legsMode = 0;
    // Rests and laps from entry 1.
    std::array<QString, 11> restStartText;
    std::array<QString, 11> restLengthText;
    std::array<QString, 21> lapText;
    QString lapLength;
};

// Where the lines go: the file and the on-screen list differ in a few blanks and labels.
enum class RtSummaryTarget { File, List };

QStringList rtSummaryLines(const RtSummaryInput& in, RtSummaryTarget target);

// The speed texts of a lap "mm分ss秒" on a lap of lapLength metres, each right-aligned in 8
// characters: metres per minute ("  40.0 m") and kilometres per hour ("  2.4 km"). A lap of
// 0 s or a lap length that is no whole number has no speed: both texts are blank.
struct LapSpeedTexts {
    QString perMinute;
    QString perHour;
};
LapSpeedTexts lapSpeedTexts(const QString& lapText, const QString& lapLength);

// Pieces both walk summaries share, the RT-capture window's and the main window's list.
// The text preceded by blanks, its last n characters: a longer text loses its first ones.
QString rightAlignedIn(const QString& text, int n);
// A stored Borg value as listed: "0.1" (zero) as "0", ".5" as "0.5", "100" (not entered)
// empty; every other value, "200" (after the end) among them, as it stands.
QString rtBorgText(const QString& stored);
// The per-minute table slots of a run in order: pre-walk rest minutes 0..pre, walk minutes
// 1..walk, post-walk rest minutes 1..post, each phase held within its block of the table.
std::vector<int> rtBorgSlots(int pre, int walk, int post);
// "歩行開始より 02分30秒後に 00分45秒間" for a rest that starts and lasts as the two "hh:mm:ss"
// texts say; hours are not shown.
QString rtRestText(const QString& start, const QString& length);

// The summary as the window keeps it: every line followed by CR LF, up to the first "END".
QString rtSummaryText(const QStringList& lines);

// The lines in code page 932, CR LF after each, as the file holds them.
QByteArray rtSummaryBytes(const QStringList& lines);
// The summary text of the file's bytes.
QString rtSummaryTextOf(const QByteArray& bytes);

// Replaces the file at path with the lines' bytes; nothing of an earlier file remains. False
// when it cannot be written.
bool writeRtSummaryFile(const QString& path, const QStringList& lines);
// The summary text read back from the file; empty when it cannot be read.
QString readRtSummaryFile(const QString& path);

}  // namespace live
