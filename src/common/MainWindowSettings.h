#pragma once

#include <QString>

namespace platform {
class ComboBox;
class PDQComm;
}  // namespace platform

namespace common {

// What the parameter loader shows in the main window and what it and the saver read there, so
// that neither includes the window. The main window implements it.
class MainWindowSettings {
public:
    // The caption of a free item's frame, the name the parameter window gives the item.
    virtual void showItemFrameCaption(int frame, const QString& caption) = 0;
    // The four alarm levels: SpO2 upper and lower, pulse upper and lower.
    virtual void showAlarmLineCaption(int line, const QString& caption) = 0;
    // The history list's marker of a folder switched by the operator.
    virtual QString historyFolderMarker() const = 0;
    // The selected folder as its path line and as the history list's caption.
    virtual void showSelectedFolder(const QString& path, const QString& folder) = 0;
    virtual QString selectedFolderCaption() const = 0;
    virtual void showRestReferenceCaption(const QString& caption) = 0;
    // The kind of the shown test, as its caption tells it.
    virtual QString shownTestKindCaption() const = 0;
    virtual bool livePanelVisible() const = 0;
    // The sampling interval of the shown recording, as the test's data show it.
    virtual QString shownIntervalCaption() const = 0;
    // The lap-length captions of the lap table, all 30 the same.
    virtual QString lapLengthCaption() const = 0;
    virtual void showLapLengthCaption(const QString& caption) = 0;
    virtual void showStdLapTimeCaption(const QString& caption) = 0;
    virtual void showStdDistanceCaption(const QString& caption) = 0;
    virtual void showStdSpeedKmhCaption(const QString& caption) = 0;
    virtual void showStdSpeedMminCaption(const QString& caption) = 0;
    virtual void showLapPagesCaption(const QString& caption) = 0;
    // The phases' frame caption, then the labels of the pre-walk rest, the walk and the rest.
    virtual void showPhaseFrameCaption(const QString& caption) = 0;
    virtual void showPhaseLabels(const QString& preRest, const QString& walk,
                                 const QString& postRest) = 0;
    virtual void showWalkStartCaption(const QString& caption) = 0;
    virtual void showRunModeCaption(const QString& caption) = 0;
    // The reference-distance labels: emptied under the walk-distance caption, or shown.
    virtual void hideReferenceDistance(const QString& frameCaption) = 0;
    virtual void showReferenceDistance() = 0;
    // The walk-distance field loses the mark a reference-distance check gave it.
    virtual void unmarkWalkDistanceField() = 0;
    // The port the start mat is read on.
    virtual platform::PDQComm& startMatPort() = 0;
    // The caption of the live panel's connect button.
    virtual QString liveConnectCaption() const = 0;
    // The live panel's pulse, sensor and battery lamps: shown for Continua frames, greyed for
    // the maker's own format.
    virtual void showStatusLamps() = 0;
    virtual void greyStatusLamps() = 0;
    // The live panel's pre-test explanation button, usable for a walk test only.
    virtual void enablePretestGuide(bool enabled) = 0;
    // The walk's start as the shown test tells it; empty before a walk has started.
    virtual QString shownWalkStartText() const = 0;
    // The frame on the test-data tab, usable again after the parameter window.
    virtual void enableTestDataFrame() = 0;
    // The menu frames closed and the toggle item showing "その他項目" again.
    virtual void hideMenuFrames() = 0;
    // Both trend graphs drawn again with the stored values.
    virtual void redrawTrendGraphs() = 0;
    // The combo offering pick-list column 0 to 3 (department, physiotherapist, doctor,
    // diagnosis).
    virtual platform::ComboBox* pickListCombo(int column) = 0;

protected:
    ~MainWindowSettings() = default;
};

// The main window, made and loaded on the first touch (mainwindow/Form2Settings.cpp).
MainWindowSettings& mainWindow();
bool mainWindowLoaded();

}  // namespace common
