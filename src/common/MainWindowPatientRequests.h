#pragma once

#include <QString>

namespace store {
struct Test_Record;
}

namespace common {

// What the patient registration and the patient change windows read from and ask of the main
// window, so that neither includes it or its pages. The main window gives it out.
class MainWindowPatientRequests {
public:
    virtual ~MainWindowPatientRequests() = default;

    // The live test's entry frame is on show: a live test is being prepared.
    virtual bool liveEntryShown() const = 0;

    // A pre-registered patient chosen for the live test: the live graphs emptied before the
    // choice is confirmed, the graph page emptied after, the protocol's phases and the patient
    // fields shown.
    virtual void preregChoiceStart() = 0;
    virtual void preregGraphsClear() = 0;
    virtual void protocolPhasesShow(const QString& preRest, const QString& walk,
                                    const QString& postRest) = 0;
    virtual void preregPatientShow(const store::Test_Record& r) = 0;

    // The registration window closed from its menu: the registration button back to rest and
    // the menu frames closed.
    virtual void registrationClosed() = 0;
    // A patient's files deleted: every page emptied where the window shows that patient's test.
    virtual void deletedPatientFollow(const QString& baseName) = 0;
    // A patient registered: the results and the analysis screen emptied, and a shown test no
    // longer one to write over its own file.
    virtual void registeredResultsClear() = 0;
    virtual void registeredSaveRelease() = 0;

    // The history list rebuilt after a written file, the row it kept marked again; after a
    // patient change, the row under the cursor marked.
    virtual void historyRefresh() = 0;
    virtual void historyMarkAgain() = 0;
    // The history list's delete, print and file-operation buttons after the patient change
    // window, by the way it was left ('A' to 'D').
    virtual void historyButtonsSet(char row) = 0;
    // The chosen file's caption on the history page.
    virtual QString chosenFileCaption() const = 0;

    // A test whose patient was changed, from its old base name to its new one: the window
    // follows it where it shows or lists it.
    virtual void shownPatientFollow(const QString& oldBase, const QString& newBase,
                                    const store::Test_Record& r) = 0;
    virtual void openedCaptionsFollow(const QString& newBase, const QString& patientName) = 0;
    // One line of the patient header.
    virtual void patientHeaderLine(int index, const QString& text) = 0;
};

// The main window, made and loaded on the first touch; null while it is not loaded
// (mainwindow/Form2_patient_requests.cpp).
MainWindowPatientRequests& mainWindowForPatients();
MainWindowPatientRequests* loadedMainWindowForPatients();

}  // namespace common
