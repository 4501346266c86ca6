#pragma once

#include <QString>
#include <QStringList>

namespace common {

// What the parameter loader shows in the measurement parameter window and the saver reads back,
// so that both reach the window without including it. The parameter window implements it.
class ParamWindowSettings {
public:
    // The pick-list editor lists the rows, unless it lists exactly them already.
    virtual void showPickListRows(const QStringList& rows) = 0;
    // The option button of the pick list the editor shows.
    virtual void showPickListChoice(int list) = 0;

    // The sound file boxes: the name passes through the window's file caption, which trims it,
    // into the box; what the box then shows.
    enum class SoundFile { Alarm1, Alarm2, Pulse };
    virtual QString showSoundFile(SoundFile sound, const QString& name) = 0;
    // The option groups the loader selects; a value the group lacks leaves it.
    enum class ModeGroup {
        WalkStart,
        WalkWaiting,
        FileJoinLimit,
        Alarm1Off,
        RestTimingOff,
        BorgChestMode,
        BorgLegsMode,
        LapTimingOff,
        AutoStopOff,
        ReportMonochrome,
        WalkStartByTime,
        StartMat,
        ContinuousHours,
        RxDataFormat,
        AdapterOff,
        BaselineMethod,
        LapDisplayMode,
        WalkPromptTextMode,
        BorgScaleMax,
        WalkDataImport,
        WalkStopMode,
        ScreenSize,
        MenuScreenSize,
        DesatWidthAuto,
        DistanceFormula,
        WalkReportLayout,
        LapMeasureForm,
        SpeedUnit,
    };
    virtual void selectModeGroup(ModeGroup group, int value) = 0;
    // The caption of one option of a group.
    virtual QString modeOptionCaption(ModeGroup group, int option) const = 0;
    virtual bool modeOptionChosen(ModeGroup group, int option) const = 0;
    // The walk-test or continuous-recording option of the run mode.
    enum class TestKind { Walk, Continuous };
    virtual void showTestKind(TestKind kind) = 0;
    // Disables the walk-start choices; with keepIfUnseen, an enabled frame whose disabling
    // would show nothing is left as it is.
    virtual void disableWalkStartChoices(bool keepIfUnseen) = 0;
    virtual void enableWalkStartChoices() = 0;
    // The single boxes the loader fills.
    enum class ModeBox {
        Maker,
        MatBaud,
        RetryWindow,
        ChestChime,
        ListThinning,
        PreRestMinutes,
        WalkMinutes,
        PostRestMinutes,
        WalkStartOffset,
        Sensor,
        LegsChime,
        RtClockCorrection,
        RtCaptureInterval,
    };
    virtual void showModeBox(ModeBox box, const QString& text) = 0;
    virtual void enableModeBox(ModeBox box, bool enabled) = 0;
    virtual QString modeBoxText(ModeBox box) const = 0;
    // The rows of boxes, by the box's index in its row.
    enum class BoxRow {
        PrintLineWidth,
        HypoxiaIndex,
        LapLength,
        StdLapTime,
        StdDistance,
        AreaDropRange,
        StdSpeed,
    };
    virtual void showBoxRow(BoxRow row, int box, const QString& text) = 0;
    virtual QString boxRowText(BoxRow row, int box) const = 0;
    virtual void enableBoxRow(BoxRow row, int box, bool enabled) = 0;
    // The sentences that tell the desaturation width in force.
    virtual void showDesaturationWidth() = 0;
    // The two input-kind buttons of each free item, by their index.
    virtual void showFreeItemButton(int button, bool on) = 0;
    // The lap check boxes; a state outside 0..2 leaves the box.
    enum class LapCheck { DualDisplay, AutoStart };
    virtual void showLapCheck(LapCheck box, int state) = 0;
    virtual void enableLapCheck(LapCheck box, bool enabled) = 0;
    // The report header and free item name boxes, by their index.
    virtual void showReportText(int box, const QString& text) = 0;
    virtual QString reportText(int box) const = 0;
    // The reference distance formula boxes; what the box then holds.
    enum class Formula { Male, Female };
    virtual QString showFormula(Formula formula, const QString& text) = 0;
    virtual QString formulaText(Formula formula) const = 0;
    // The captions of the four alarm line levels, upper SpO2 first.
    virtual void showAlarmLineCaption(int line, const QString& caption) = 0;
    // The value labels of the graph scales, by their index.
    virtual void showScaleCaption(int label, const QString& caption) = 0;
    // The scratch label the pick-list texts pass through.
    virtual void showScratchCaption(const QString& caption) = 0;
    // The display check boxes, by their index; a state outside 0..2 leaves the box.
    virtual void showDisplayCheck(int box, int state) = 0;
    virtual int displayCheck(int box) const = 0;
    // The Borg prompt cells and words, by their index, and the auto pop-up box.
    virtual void showBorgPromptMark(int cell, const QString& mark) = 0;
    virtual void showBorgWord(int word, const QString& text) = 0;
    virtual QString borgPromptMarkText(int cell) const = 0;
    virtual QString borgWordText(int word) const = 0;
    virtual void showBorgAutoPopup(int state) = 0;
    // The sound sliders' height and knob position, and the on/off groups, by sound.
    virtual int soundSliderHeight(int sound) = 0;
    virtual void placeSoundKnob(int sound, int top) = 0;
    virtual void selectSoundSwitch(int sound, int value) = 0;
    // The value labels of the reception settings, by their index.
    virtual void showReceptionValue(int label, const QString& text) = 0;
    // Whether the stop-after-recovery box takes clicks.
    virtual void enableStopAfterRecovery(bool enabled) = 0;
    virtual void showStopAfterRecovery(int state) = 0;

protected:
    ~ParamWindowSettings() = default;
};

// The parameter window, made and loaded on the first touch (settings/Form10_settings.cpp).
ParamWindowSettings& paramWindow();
// Whether the parameter window is made, without making it.
bool paramWindowLoaded();

}  // namespace common
