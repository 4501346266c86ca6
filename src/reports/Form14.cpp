/*
 * Lets the user choose a report group, the report kinds and the number of copies, then hands the
 * job on. Group_Select keeps the option buttons, the enabled boxes and g_Report_Group in step; it
 * runs on activation and on an option click. Command5_Click saves the settings, then either closes
 * the window or turns the ticks into report flags and starts the job. Whether the long recording
 * window is shown decides the file name displayed, the kinds enabled and the path the job takes.
 */
#include "reports/Form14.h"

#include "common/EventFlags.h"
#include "common/LongRecRequests.h"
#include "common/MS_Form3.h"
#include "common/ReportRequests.h"
#include "common/SettingsGlobals.h"
#include "common/SkipOnFailure.h"
#include "common/WindowRequests.h"
#include "help/Form3.h"
#include "mainwindow/Form2.h"
#include "platform/Beep.h"
#include "reports/ReportChoice.h"
#include "reports/ReportGlobals.h"
#include "settings/ParamSave.h"
#include "store/ShownSeries.h"

PEDION_DEFINE_FORM(Form14)

using shell::skipOnFailure;

namespace {

constexpr std::uint32_t kForm14Selected = 0x8080FF;
constexpr std::uint32_t kForm14Hover = 0xE0E0E0;

}  // namespace

Form14::Form14() {
    layoutControls();
    copiesShown->setCaption(QString::number(m_Copies));
    Option1.connectEach(&platform::OptionButton::Click, [this](int i) { Option1_Click(i); });
    Command5.connectEach(&platform::CommandButton::Click, [this](int i) { Command5_Click(i); });
    Command5.connectEach(&platform::CommandButton::MouseMove,
                         [this](int i, int, int, double, double) { Command5_MouseMove(i); });
    Command5.connectEach(&platform::CommandButton::MouseUp,
                         [this](int i, int, int, double, double) { Command5_MouseUp(i); });
    connect(Frame2, &platform::Frame::MouseMove, this, &Form14::Frame2_MouseMove);
    // The pointer over Image1 takes its border away; Frame2_MouseMove, a click or the next
    // activation puts it back.
    connect(Image1, &platform::Image::MouseMove, this,
            [this] { Image1->setBorderStyle(platform::Image::NoBorder); });
    connect(Image1, &platform::Image::Click, this, &Form14::Image1_Click);
    connect(CSSpin1, &platform::CSSpin::SpinUp, this, &Form14::CSSpin1_SpinUp);
    connect(CSSpin1, &platform::CSSpin::SpinDown, this, &Form14::CSSpin1_SpinDown);
}

platform::ControlArray<platform::CheckBox>& Form14::groupChecks(int group) {
    // Any group other than 0 and 1 gets Check4, so callers have to keep the number in range.
    return group == 0 ? Check2 : (group == 1 ? Check3 : Check4);
}

bool Form14::longRecordingCalls() {
    return longrec::Window_Shown();
}

// While the parameter store fills the boxes at start-up the window is not placed yet.
void Form14::Form_Load() {
    if (g_Loading_Settings != 1) {
        centre();
    }
}

void Form14::Form_Activate() {
    centre();
    Image1->setBorderStyle(platform::Image::FixedSingle);
    const bool longRecording = longRecordingCalls();
    // Kept apart in skipOnFailure so that a file name that cannot be read does not stop the group
    // selection below.
    skipOnFailure([&] {
        const QString file = longRecording ? longrec::Selected_File_Label().caption()
                                           : Forms::Form2().Label59[7].caption();
        Label2[0].setCaption(reports::selectedFileLine(file));
    });
    Label2[1].setCaption(reports::dataKindLine(longRecording));
    // Repeated on activation because the kinds allowed also depend on whether the long recording
    // window is shown, which can change between two uses.
    Group_Select(g_Report_Group);
}

void Form14::Option1_Click(int Index) {
    Group_Select(Index);
}

// Greying only enables or disables boxes; their ticks stay.
void Form14::Group_Select(int group) {
    for (int g = 0; g < reports::kReportGroups; ++g) {
        Option1[g].setBackColor(platform::syscolor::kButtonFace);
    }
    // From here on the result of selectableGroup counts, not the argument. It is stored before
    // setValue, so a Click raised by that call would ask for the group already stored.
    g_Report_Group = reports::selectableGroup(group);
    Option1[g_Report_Group].setBackColor(kForm14Selected);
    Option1[g_Report_Group].setValue(true);
    const bool longRecording = longRecordingCalls();
    for (int g = 0; g < reports::kReportGroups; ++g) {
        for (int k = 0; k < reports::kReportKinds; ++k) {
            groupChecks(g)[k].setEnabled(reports::kindEnabled(k, g, g_Report_Group, longRecording));
        }
    }
}

void Form14::Command5_Click(int Index) {
    setMousePointer(Hourglass);
    // Button 0 leaves without printing: it hides menu frames of the window in use, saves the
    // settings and hides this form.
    if (Index == 0) {
        skipOnFailure([] {
            if (longRecordingCalls()) {
                longrec::Menu_Frames_Hide();
                return;
            }
            Form2& f = Forms::Form2();
            for (const int i : {4, 5, 6}) {
                f.Frame9[i].setVisible(false);
            }
            f.SSPanel2[2].setCaption(QStringLiteral("その他項目"));
        });
        skipOnFailure([] { Module1::Settings_File_Put(); });
        hideForm();
        setMousePointer(DefaultPointer);
        return;
    }
    // The action and the settings are stored before the data check, so both are kept even when
    // there is no graph data and nothing prints.
    g_Report_Action = Index;
    skipOnFailure([] { Module1::Settings_File_Put(); });
    if (g_Window_Samples == 0) {
        platform::Beep();
        setMousePointer(DefaultPointer);
        MS_Form3& box = Forms::MS_Form3();
        box.setCaption(QStringLiteral(" 報告書"));
        box.Ms_bun->setCaption(QStringLiteral("グラフ データがありません。 "));
        box.はい->setCaption(QStringLiteral("OK"));
        platform::Beep();
        box.showForm(true);
        platform::DoEvents();
        // Returns without hideForm, so the selection stays open after the message.
        return;
    }
    reports::GroupTicks ticks{};
    for (int g = 0; g < reports::kReportGroups; ++g) {
        for (int k = 0; k < reports::kReportKinds; ++k) {
            // Greyed boxes keep their ticks, so the ticks of all groups are gathered and
            // flagsFromTicks is told which group is selected.
            ticks[g][k] = groupChecks(g)[k].value();
        }
    }
    const auto flags = reports::flagsFromTicks(ticks, g_Report_Group);
    for (int k = 0; k < reports::kReportKinds; ++k) {
        reports::reportFlag(k) = flags[k];
    }
    // The flags must be complete by now: both paths merely start the job and pass no selection
    // along.
    if (longRecordingCalls()) {
        longrec::Print_Job_Start();
    } else {
        Forms::Form2().Timer4->setEnabled(true);
    }
    hideForm();
    setMousePointer(DefaultPointer);
}

void Form14::Command5_MouseMove(int Index) {
    Command5[Index].setBackColor(kForm14Hover);
}

void Form14::Command5_MouseUp(int Index) {
    Command5[Index].setBackColor(platform::syscolor::kButtonFace);
}

void Form14::Frame2_MouseMove() {
    for (int i = 0; i <= 2; ++i) {
        // Leaving a button raises no event handled here, so the frame's own MouseMove takes the
        // hover colour off again.
        Command5[i].setBackColor(platform::syscolor::kButtonFace);
    }
    Image1->setBorderStyle(platform::Image::FixedSingle);
}

void Form14::Image1_Click() {
    if (Forms::Form3_Loaded()) {
        Forms::Form3().unload();
    }
    Image1->setBorderStyle(platform::Image::FixedSingle);
    g_Help_Heading = QStringLiteral("報告書の選択");
    g_Help_Page = 14;
    g_Help_Sub_Page = 0;
    // Timer1 is started last, so the heading and page globals are set before it can fire.
    Forms::Form3().Timer1->setEnabled(true);
}

void Form14::CSSpin1_SpinUp() {
    Copies_Step(1);
}

void Form14::CSSpin1_SpinDown() {
    Copies_Step(-1);
}

void Form14::Copies_Step(int step) {
    // steppedCopies decides the new count and with it any limit; the label is rewritten even if
    // the count did not change.
    m_Copies = reports::steppedCopies(m_Copies, step);
    copiesShown->setCaption(QString::number(m_Copies));
}

namespace reports {

void Report_Selection_Show() {
    Forms::Form14().showForm(true);
}

int Report_Selection_Copies() {
    // The count lives in the form's m_Copies, which hiding the window in Command5_Click does not
    // reset.
    return Forms::Form14().copies();
}

}  // namespace reports
