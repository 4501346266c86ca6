/*
 * Lets the patient windows act on the main window through an abstract interface, so they need not
 * know its controls. One adapter per Form2 turns each request into changes of captions, fields,
 * buttons and shared globals. Several requests first decide whether the shown test is concerned:
 * they compare the trimmed caption of Label27 with a base name, or take the kind of test from the
 * caption of Label23[5]. After a rename, shownPatientFollow has to run before
 * openedCaptionsFollow, which looks for the new name.
 */
#include "common/HistoryGlobals.h"
#include "common/ListFileCaption.h"
#include "common/MainWindowPatientRequests.h"
#include "common/MainWindowSettings.h"
#include "common/SkipOnFailure.h"
#include "graphs/GraphPanel.h"
#include "graphs/Module1_ResultLabels.h"
#include "graphs/Module1_TrendGraph.h"
#include "graphs/Module2_GraphPanel.h"
#include "live/LivePanel.h"
#include "mainwindow/Form2.h"
#include "mainwindow/HistoryPage.h"
#include "mainwindow/Module1_TestList.h"
#include "mainwindow/ScreenResets.h"
#include "mainwindow/TestDataPage.h"
#include "patients/PatientFieldRules.h"
#include "platform/Clock.h"
#include "store/ShownTest.h"
#include "store/TestSave.h"
#include "store/TimeText.h"

namespace {

using store::trimBlanks;

// The title colour of the history list doubles as state: historyButtonsSet compares Label33[18]
// with these two values, so code that colours the title must use exactly them.
constexpr std::uint32_t kDataFolderTitle = 0xFF0000;
constexpr std::uint32_t kChosenFolderTitle = 0x40C0;

// The main window as the patient windows see it.
class MainPatientRequests final : public common::MainWindowPatientRequests {
public:
    explicit MainPatientRequests(Form2& form) : f(form) {}

    bool liveEntryShown() const override { return f.Frame4->visible(); }

    void preregChoiceStart() override {
        f.VSDraw7[0].clear();
        f.VSDraw7[1].clear();
    }

    void preregGraphsClear() override {
        f.VSDraw7[3].clear();
        f.VSDraw7[4].clear();
        f.SSCommand6[0].setEnabled(false);
        shell::skipOnFailure(Module2::Graph_Panel_Clear);
    }

    void protocolPhasesShow(const QString& preRest, const QString& walk,
                            const QString& postRest) override {
        f.Label15[0].setCaption(preRest);
        f.Label15[1].setCaption(walk);
        f.Label15[3].setCaption(postRest);
    }

    // Captions and the BMI are built from the fields after these are filled, not from the record,
    // so they agree with what the operator sees. Age and birth date are taken over as recorded;
    // nothing is calculated from them here.
    void preregPatientShow(const store::Test_Record& r) override {
        using namespace patients::fields;
        const QString id = trimBlanks(r.Patient_ID);
        f.testData().Text2[Id].setText(id);
        f.testData().Text2[Name].setText(trimBlanks(r.Patient_Name));
        f.Label4[0].setCaption(QStringLiteral("名前：") +
                               trimBlanks(f.testData().Text2[Name].text()));
        f.Label4[1].setCaption(QStringLiteral("ID  ：") +
                               trimBlanks(f.testData().Text2[Id].text()));
        f.live().Timer6->setEnabled(true);
        f.testData().Combo4->setText(trimBlanks(r.Doctor));
        f.testData().Combo1->setText(trimBlanks(r.Department));
        f.testData().Combo10->setText(trimBlanks(r.Therapist));
        f.testData().Text2[Weight].setText(trimBlanks(r.Weight));
        f.testData().Text2[Height].setText(trimBlanks(r.Height));
        // Without a BMI result the caption becomes empty, so no figure of the previous patient
        // stays beside the new height and weight.
        f.testData().Label58->setCaption(
            bmiCaption(f.testData().Text2[Height].text(), f.testData().Text2[Weight].text())
                .value_or(QString()));
        // The global takes the recorded value in any case, while an option button is set only if
        // the array has that index. The birth era below works the same way.
        g_Sex = r.Sex;
        if (f.testData().SSOption2.contains(g_Sex)) {
            f.testData().SSOption2[g_Sex].setValue(true);
        }
        g_Birth_Era = r.Birth_Era;
        if (f.testData().SSOption1.contains(g_Birth_Era)) {
            f.testData().SSOption1[g_Birth_Era].setValue(true);
        }
        f.testData().Label14->setCaption(trimBlanks(r.Device_Model));
        f.testData().Text2[Serial].setText(r.Device_Serial);
        f.testData().Text2[Year].setText(trimBlanks(r.Birth_Year));
        f.testData().Text2[Month].setText(trimBlanks(r.Birth_Month));
        f.testData().Text2[Day].setText(trimBlanks(r.Birth_Day));
        f.testData().Text8->setText(trimBlanks(r.Age));
        f.testData().Label24[0].setCaption(trimBlanks(r.Reception_Date));
        // The clock is read once, so both places show the same day even if midnight passes in
        // between. The recorded reception date in Label24[0] is left alone.
        const QString today = platform::clock().today().toString(QStringLiteral("yyyy/MM/dd"));
        f.testData().Combo3->setText(today);
        f.testData().Label24[1].setCaption(today);
    }

    void registrationClosed() override {
        f.live().SSPanel16[1].setBevelOuter(platform::SSPanel::Raised);
        f.live().SSPanel16[1].setHighlight(false);
        f.live().Timer23->setEnabled(false);
        f.settings().hideMenuFrames();
    }

    // Either match is enough: the deleted name may be in the caption of Label27 or in g_Test_File.
    // If neither holds it, the screen keeps the test it shows.
    void deletedPatientFollow(const QString& baseName) override {
        if (trimBlanks(f.Label27->caption()) == baseName || trimBlanks(g_Test_File) == baseName) {
            shell::skipOnFailure([this] { f.resets().Pages_Reset(); });
        }
    }

    void registeredResultsClear() override {
        shell::skipOnFailure(Module1::Result_Labels_Clear);
        shell::skipOnFailure(Module1::Analysis_Screen_Reset);
    }

    // A download stays to be saved, as a save of it makes a new pair.
    void registeredSaveRelease() override {
        // The kind is read before the caption is emptied below, because that caption is its
        // source. With no test shown, or with a download, the method leaves before either button
        // is disabled.
        const store::ShownKind kind = store::shownKind(f.Label23[5].caption());
        if (kind == store::ShownKind::None || kind == store::ShownKind::Download) {
            return;
        }
        f.Label23[5].setCaption(QString());
        f.graph().Command6->setEnabled(false);
        f.testData().Command4[1].setEnabled(false);
    }

    void historyRefresh() override { Module1::History_Refresh(); }

    void historyMarkAgain() override {
        platform::VSFlexGrid& grid = *f.history().vsFlexGrid2;
        // The row is kept before kensa_File_Show runs, since the last step marks by this number
        // and not by the grid's row at that moment. The old marks are cleared before the new one
        // is set; the other way round, the new mark could be wiped too.
        g_Refresh_Row = grid.row();
        shell::skipOnFailure(Module1::kensa_File_Show);
        platform::DoEvents();
        grid.update();
        shell::skipOnFailure(Module1::History_Marks_Clear);
        shell::skipOnFailure([] { Module1::History_Row_Mark(g_Refresh_Row); });
    }

    // The buttons follow the list title's colour: the data folder's or a chosen folder's list.
    void historyButtonsSet(char row) override {
        const std::uint32_t title = f.Label33[18].foreColor();
        const bool dataFolder = title == kDataFolderTitle;
        const bool folderShown = dataFolder || title == kChosenFolderTitle;
        // An index the array does not hold is passed over, so the cases below need no check of
        // their own.
        const auto setButton = [this](int index, bool on) {
            if (f.history().SSCommand1.contains(index)) {
                f.history().SSCommand1[index].setEnabled(on);
            }
        };
        switch (row) {
            // Button 5 is only ever switched on here; under either folder title it keeps the state
            // it had.
            case 'A':
                setButton(1, true);
                setButton(3, true);
                if (!folderShown) {
                    setButton(5, true);
                }
                break;
            case 'B':
            case 'C':
                setButton(1, true);
                setButton(3, true);
                // Button 5 is off for the data folder and on for any other title. With the title
                // 0x40C0, 'A' leaves it unchanged, 'B' and 'C' enable it, and any other letter
                // disables it.
                setButton(5, !dataFolder);
                break;
            default:
                // For any other letter, a title in neither folder colour leaves all three buttons
                // as they are.
                if (folderShown) {
                    setButton(1, true);
                    setButton(3, true);
                    setButton(5, false);
                }
                break;
        }
    }

    QString chosenFileCaption() const override { return f.Label46[19].caption(); }

    void shownPatientFollow(const QString& oldBase, const QString& newBase,
                            const store::Test_Record& r) override {
        // Only a stored test still shown under the old name follows the change; a download is left
        // alone even if the names match. Label27 is trimmed for the comparison but oldBase is not,
        // so the caller has to pass it without surrounding blanks.
        if (store::shownKind(f.Label23[5].caption()) == store::ShownKind::Stored &&
            trimBlanks(f.Label27->caption()) == oldBase) {
            f.Label27->setCaption(newBase);
            f.testData().Patient_Fields_Follow(r);
        }
    }

    // The captions of a renamed test opened from a list name its new patient, on the row the
    // rebuilt list shows it in.
    void openedCaptionsFollow(const QString& newBase, const QString& patientName) override {
        // This matches once Label27 carries the new name, which shownPatientFollow puts there.
        if (trimBlanks(f.Label27->caption()) == newBase) {
            const int row = Module1::History_Row_Of(f.history().History_Base_Names, newBase);
            for (const int i : {7, 8}) {
                QString caption =
                    mainwindow::listFileCaptionWithName(f.Label59[i].caption(), patientName);
                // The row number is replaced only when the lookup gives a row above 0. With 3, the
                // caption gets the new name and row 3; with 0, it gets the new name alone.
                f.Label59[i].setCaption(row > 0 ? mainwindow::listFileCaptionWithRow(caption, row)
                                                : caption);
            }
        }
    }

    void patientHeaderLine(int index, const QString& text) override {
        f.Label11[index].setCaption(text);
    }

private:
    Form2& f;
};

}  // namespace

// The adapter is made on the first request and kept by the form, so later calls return the same
// object. It refers back to this form, so the reference must not be used after the form is gone.
common::MainWindowPatientRequests& Form2::patientRequests() {
    if (!m_PatientRequests) {
        m_PatientRequests = std::make_unique<MainPatientRequests>(*this);
    }
    return *m_PatientRequests;
}

namespace common {

MainWindowPatientRequests& mainWindowForPatients() {
    return Forms::Form2().patientRequests();
}

// Null means that Form2 is not loaded, so callers must test the result. The check comes first, and
// Forms::Form2() is not called at all in that case.
MainWindowPatientRequests* loadedMainWindowForPatients() {
    return Forms::Form2_Loaded() ? &Forms::Form2().patientRequests() : nullptr;
}

}  // namespace common
