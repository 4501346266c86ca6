#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <span>

// How the last stretches of the parameter loader turn stored values into the variables, texts
// and states the windows show. Texts arrive cut at their first NUL with their blanks kept
// (store::Param_Record); settings::trimmed removes the single-byte blanks.
namespace settings {

// The top of the standard SpO2 scale reads "OFF" from 100 on, else its signed number (" 90").
QString scaleTopCaption(int value);

// The lap form of the test the main window holds: 0 continuous, anything else single.
QString lapFormWord(int lapForm);
QString lapPagesCaption(int lapForm);

// The entries of a stored pick list, element 1 to lastRow, trimmed, up to the first one that
// is empty (an entry behind an empty one is not taken). Element 0 is never read.
QStringList storedPickRows(std::span<const QString> field, int lastRow);

// A phase length in minutes, trimmed, or its default when the field is empty.
QString phaseLength(const QString& stored, const QString& whenEmpty);
// The stored lengths stay out while the real-time panel is hidden and the last list cell
// pressed is in column 10 (a test opened with its walk-test graph).
bool phaseLengthsKept(bool realTimePanelVisible, int listColumn);
// " ［  3 － 6 － 3　］分  歩行テストグラフの作成"
QString phaseFrameCaption(const QString& pre, const QString& walk, const QString& post);
// "〔  6 分  〕"
QString phaseLabelCaption(const QString& length);

// A stored Borg display code: the code the variable keeps, and the check state the variable
// and the box take where the code names one.
struct BorgDisplay {
    int code = 0;
    std::optional<int> checkVariable;
    std::optional<int> checkBox;
};
BorgDisplay borgDisplay(int stored);

// The fixed walk-start offset, trimmed, "00:03:00" when the field is empty.
QString walkStartOffset(const QString& stored);
inline const QString kSensorWalkStartCaption = QStringLiteral("自動 [センサー]");

// The maker of the non-Continua format for kinds 1 to 4; none for any other kind.
std::optional<QString> makerText(int kind);

// The live start button shows a running test: the run mode then stays as it is. A restore from
// the backup keeps it only while the test waits to start.
bool runModeKept(const QString& startButtonCaption, bool restoreLoad);

// The restart window box: "10秒" to "50秒", "30秒" for any other value.
QString retryWindowText(int seconds);
// A Borg chime count: "OFF", "1 回".."8 回", "連続" for 3600; none for any other value.
std::optional<QString> chimeText(int value);

// How the parameter window shows the run mode of the live test.
enum class RunModeView { WaitForWalkStart, WalkWithoutWaiting, Continuous };
RunModeView runModeView(int runMode);
// The run-mode caption of the main window: "[ 待機無し ]".
QString runModeCaption(const QString& optionCaption);

// The walking-distance frame's caption while the reference distance is not shown.
inline const QString kWalkDistanceFrameCaption = QStringLiteral(" 歩行距離( m )");

// Rows 1 to 30 of a pick-list column that a list offers, in row order: every row whose trimmed
// text is not empty, as it stands. An empty row is passed over and the rows after it still
// count.
QStringList offeredRows(const std::array<QString, 201>& column);

// A Borg prompt position box shows "○" for a stored 1 and nothing for any other value.
QString borgPromptMark(int stored);

}  // namespace settings
