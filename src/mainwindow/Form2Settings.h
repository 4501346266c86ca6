/*
 * Declares how the parameter loader and saver show values in the main window and read them back.
 * The interface deals mostly in captions and yes-or-no states, so its users need no knowledge of
 * the form's layout. The one stored member is a reference to the form, and the values stay in the
 * controls.
 */
#pragma once

#include "common/MainWindowSettings.h"
#include "platform/Controls.h"

// Keeps this header free of the full window definition.
class Form2;

namespace mainwindow {

// The main window as the parameter loader and saver see it.
class Form2Settings final : public common::MainWindowSettings {
public:
    // Stores the reference and touches no control; the form must outlive this object.
    explicit Form2Settings(Form2& form);

    void showItemFrameCaption(int frame, const QString& caption) override;
    void showAlarmLineCaption(int line, const QString& caption) override;
    // Const here means that the adapter does not change. The caption is read afresh and can differ
    // between two calls.
    QString historyFolderMarker() const override;
    void showSelectedFolder(const QString& path, const QString& folder) override;
    QString selectedFolderCaption() const override;
    void showRestReferenceCaption(const QString& caption) override;
    QString shownTestKindCaption() const override;
    bool livePanelVisible() const override;
    QString shownIntervalCaption() const override;
    QString lapLengthCaption() const override;
    // Writes every label that lapLengthCaption may stand for, so the pair stays consistent.
    void showLapLengthCaption(const QString& caption) override;
    void showStdLapTimeCaption(const QString& caption) override;
    void showStdDistanceCaption(const QString& caption) override;
    void showStdSpeedKmhCaption(const QString& caption) override;
    void showStdSpeedMminCaption(const QString& caption) override;
    void showLapPagesCaption(const QString& caption) override;
    void showPhaseFrameCaption(const QString& caption) override;
    void showPhaseLabels(const QString& preRest, const QString& walk,
                         const QString& postRest) override;
    void showWalkStartCaption(const QString& caption) override;
    void showRunModeCaption(const QString& caption) override;
    // Sets the frame's caption as well as emptying the distance labels.
    void hideReferenceDistance(const QString& frameCaption) override;
    void showReferenceDistance() override;
    void unmarkWalkDistanceField() override;
    // Hands out the port itself, still owned elsewhere; do not delete it.
    platform::PDQComm& startMatPort() override;
    QString liveConnectCaption() const override;
    void showStatusLamps() override;
    void greyStatusLamps() override;
    void enablePretestGuide(bool enabled) override;
    QString shownWalkStartText() const override;
    void enableTestDataFrame() override;
    void hideMenuFrames() override;
    void redrawTrendGraphs() override;
    // Valid columns are 0 to 3, and the combo box stays the property of the page.
    platform::ComboBox* pickListCombo(int column) override;

private:
    // Const methods can still reach the form's controls through this reference.
    Form2& f;
};

}  // namespace mainwindow
