/*
 * Builds the patient change window, fills it from the chosen test's file and keeps its fields
 * across the change's question. The constructor lays out the controls and connects them,
 * `Form_Load` sets the lists and starting values, and `Form_Activate` then reads the file anew at
 * each activation that is not skipped. Closing only hides the window, so its controls and values
 * live on until the next activation. `SSCommand12_Click`, which the buttons, Escape and the
 * frame's close button all reach, and the writing of the change are in Form15_change.cpp.
 */
#include "patients/Form15.h"

#include <QShortcut>

#include "common/MainWindowPatientRequests.h"
#include "common/ProgramFolders.h"
#include "common/ScreenModeState.h"
#include "common/ScreenModeWindow.h"
#include "common/SettingsGlobals.h"
#include "common/ShellPictures.h"
#include "common/StoreMessages.h"
#include "common/WindowRequests.h"
#include "help/Form3.h"
#include "patients/BirthFieldRules.h"
#include "patients/PatientFileChange.h"
#include "patients/PatientFileRegister.h"
#include "platform/Twips.h"
#include "settings/Form10.h"
#include "store/ShownTest.h"
#include "store/TimeText.h"

PEDION_DEFINE_FORM(Form15)

namespace {

using store::trimBlanks;

const QString kForm15Font = QStringLiteral("ＭＳ Ｐゴシック");
constexpr int kForm15Width = 8400;
constexpr int kForm15Height = 6060;
// Below the bar that the window's own buttons take.
constexpr int kForm15PanelTop = 660;
constexpr std::uint32_t kForm15HoverFace = 0xE0E0E0;
constexpr int kCommentLength = 500;

}  // namespace

// The layout comes first, while none of this window's handlers is connected, so setting up a
// control cannot run one of them.
Form15::Form15() {
    layoutControls();
    connectHandlers();
}

// A field that has the focus loses it as it goes; no handler may run on a window that is gone.
Form15::~Form15() {
    // The search goes down through nested frames too, so the options inside Frame4 are reached;
    // `disconnect()` without arguments drops every connection from a control's signals.
    for (QObject* control : findChildren<QObject*>()) {
        control->disconnect();
    }
}

void Form15::layoutControls() {
    setCaption(QStringLiteral("患者情報変更"));
    setClientSize(kForm15Width, kForm15Height);
    Frame7->setLeftTwips(120);
    Frame7->setTopTwips(kForm15PanelTop);

    // The index is what `SSCommand12_Click` switches on, while the rows stand in their order on
    // screen. The last button ends at 6840 + 1440 = 8280, which leaves the same 120 at the right
    // edge of 8400 as at the left.
    const struct {
        int index;
        int left;
        int width;
        const char* caption;
    } buttons[] = {
        {2, 120, 1800, "パラメータ変更"}, {0, 5280, 1440, "変  更"}, {1, 6840, 1440, "閉じる"}};
    for (const auto& b : buttons) {
        platform::SSCommand& button = SSCommand12[b.index];
        button.setGeometryTwips(b.left, 120, b.width, 420);
        button.setCaption(QString::fromUtf8(b.caption));
        button.setFontAll(kForm15Font, 11);
    }
    Label5[1].setGeometryTwips(2040, 180, 2640, 300);
    Label5[1].setFontAll(kForm15Font, 9);
    Image1->setGeometryTwips(4800, 150, 360, 360);
    Image1->setStretch(true);
    // The icon is asked for in pixels, the geometry is in twips: 360 twips are 24 pixels at 96
    // dots per inch.
    Image1->setPicture(shell::pictures::helpIcon(platform::twipsToPixels(360)));
    Image1->setBorderStyle(platform::Image::FixedSingle);

    // The formula frame lies over the comment while it is open.
    Frame3->setCaption(QStringLiteral("パラメータ変更"));
    // Top 660 + 3540 = 4200 and height 1560 end at 5760, inside the window's 6060.
    Frame3->setGeometryTwips(120, kForm15PanelTop + 3540, 8160, 1560);
    Frame3->setBackColor(platform::syscolor::kButtonFace);
    Frame4->setCaption(QStringLiteral("基準歩行距離計算式の選択"));
    Frame4->setGeometryTwips(120, 270, 7920, 1140);
    // The indexes do not follow the screen: option 1 stands leftmost with formula Ⅰ and option 0
    // beside it with formula Ⅱ. The index is the number stored in `g_Distance_Formula`, so
    // reordering the captions alone would change what a stored number means.
    const char* const formulas[] = {"計算式 Ⅱ  ", "計算式 Ⅰ 　", "計算式 Ⅲ（任意の計算式 ）"};
    const int lefts[] = {1560, 120, 3000};
    for (int i = 0; i <= 2; ++i) {
        Option1[i].setGeometryTwips(lefts[i], 300, i == 2 ? 2760 : 1320, 300);
        Option1[i].setCaption(QString::fromUtf8(formulas[i]));
    }
    Command1->setGeometryTwips(5880, 660, 1920, 390);
    Command1->setCaption(QStringLiteral("測定パラメータ確認"));
    Frame3->setVisible(false);
}

void Form15::connectHandlers() {
    SSCommand12.connectEach(&platform::SSCommand::Click, [this](int i) { SSCommand12_Click(i); });
    SSCommand12.connectEach(&platform::SSCommand::MouseEnter,
                            [this](int i) { SSCommand12[i].setBackColor(kForm15HoverFace); });
    SSCommand12.connectEach(&platform::SSCommand::MouseLeave, [this](int i) {
        SSCommand12[i].setBackColor(platform::syscolor::kButtonFace);
    });
    Option1.connectEach(&platform::OptionButton::Click, [this](int i) { Option1_Click(i); });
    connect(Command1, &platform::CommandButton::Click, this, &Form15::Command1_Click);
    // Command1 and Image1 have no leave handler here. Their resting look comes back when the
    // pointer moves over what surrounds them: Frame4 for Command1; Label5[1], Frame7 or the bare
    // window for Image1.
    connect(Command1, &platform::CommandButton::MouseMove, this,
            [this] { Command1->setBackColor(kForm15HoverFace); });
    connect(Command1, &platform::CommandButton::MouseUp, this,
            [this] { Command1->setBackColor(platform::syscolor::kButtonFace); });
    connect(Frame4, &platform::Frame::MouseMove, this,
            [this] { Command1->setBackColor(platform::syscolor::kButtonFace); });
    connect(Frame7, &platform::Frame::MouseMove, this, &Form15::Buttons_Rest);
    connect(Image1, &platform::Image::MouseMove, this,
            [this] { Image1->setBorderStyle(platform::Image::NoBorder); });
    connect(&Label5[1], &platform::Label::MouseMove, this,
            [this] { Image1->setBorderStyle(platform::Image::FixedSingle); });
    connect(Image1, &platform::Image::Click, this, &Form15::Image1_Click);
    // Escape leaves the window as "閉じる" does.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WindowShortcut);
    connect(escape, &QShortcut::activated, this, [this] { SSCommand12_Click(1); });
}

void Form15::Form_Load() {
    shell::screen::applyScreenMode(*this, *vsElasticLight1, QStringLiteral("Form15"),
                                   g_Screen_Mode);
    centre();
    Frame7->Lists_Fill();
    for (const int i : {1, 2, 0, 3, 4}) {
        Combo1[i].setText(QString());
    }
    // The setting may hold a number without an option; then none is chosen here. If `setValue`
    // raises Click, `Option1_Click` only writes the same number back.
    if (Option1.contains(g_Distance_Formula)) {
        Option1[g_Distance_Formula].setValue(true);
    }
    Combo1[5].setText(QStringLiteral("西暦"));
}

// Every activation but the return from the change's own question shows the chosen test's
// patient as its file holds it now.
void Form15::Form_Activate() {
    if (Skip_Activate == 1) {
        Skip_Activate = 0;
        return;
    }
    centre();
    Image1->setBorderStyle(platform::Image::FixedSingle);
    if (trimBlanks(g_File_Patient_Name).isEmpty()) {
        Notice_Hide(QStringLiteral(" 患者情報変更"),
                    QStringLiteral("患者情報を変更するファイルを選択して下さい。 "));
        return;
    }
    // Without a loaded main window the label keeps the caption it had.
    if (const common::MainWindowPatientRequests* main = common::loadedMainWindowForPatients()) {
        Label5[1].setCaption(QStringLiteral("［ ") + trimBlanks(main->chosenFileCaption()) +
                             QStringLiteral(" ］"));
    }
    // The name and ID are emptied before the file is read, so the notice about a missing file does
    // not stand over the previous patient's.
    Text2[1].setText(QString());
    Text2[0].setText(QString());
    // The chosen file is read into a record of the window's own: the chosen row need not be the
    // test the main window shows. A file gone since its row was pressed is said so, and not made
    // again.
    const std::optional<store::Test_Record> record = patients::readPatientFile(
        g_Data_Folder,
        patients::chosenTestBaseName(g_File_Patient_Name, g_File_Key, g_File_Base_Name));
    if (!record) {
        Notice_Hide(QStringLiteral(" 患者情報変更"),
                    QStringLiteral("選択したファイルが見つかりません。 "));
        return;
    }
    const store::Test_Record& r = *record;
    // The stored fixed-width texts, trailing blanks included.
    Frame7->Texts_Show(patients::storedEntryOf(r));
    Sex_Index = r.Sex;
    if (SSOption2.contains(Sex_Index)) {
        SSOption2[Sex_Index].setValue(true);
    }
    Era_Index = r.Birth_Era;
    const QStringList& eras = patients::birth::eraNames();
    // The stored calendar is an index into the names, 2 giving "昭和"; a number outside the list
    // leaves the calendar's text alone.
    if (Era_Index >= 0 && Era_Index < eras.size()) {
        Combo1[5].setText(eras[Era_Index]);
    }
    Combo1[0].setText(r.Birth_Year);
    Combo1[1].setText(r.Birth_Month);
    Combo1[2].setText(r.Birth_Day);
    Text3->setText(r.Age);
    Text1->setText(r.Comment.left(kCommentLength));
    // Passing through the calendar makes the name field gain the focus anew, even if it already
    // had it.
    Combo1[5].setFocus();
    Text2[1].setFocus();
}

// Tells the operator and leaves the window; the notice's return is no activation of its own.
void Form15::Notice_Hide(const QString& caption, const QString& text) {
    Skip_Activate = 1;
    storemessages::notify(caption, text);
    Skip_Activate = 0;
    platform::DoEvents();
    hideForm();
}

// The frame's close button leaves the window as "閉じる" does: it stays loaded.
void Form15::Form_QueryUnload(int& cancel, int mode) {
    // `cancel` stops the unload, and the window is hidden instead. With any other mode the unload
    // goes on.
    if (mode == FromControlMenu) {
        cancel = 1;
        SSCommand12_Click(1);
    }
}

// The slots are known only by position, so a change of order here must be made in
// `Kanjiya_data_Get2` as well. The sex and calendar go in as their numbers, in slots 14 and 15;
// the sex option buttons themselves are not kept.
void Form15::Kanjiya_data_Put2() {
    Patient_Snapshot = {
        trimBlanks(Text2[0].text()),    trimBlanks(Text2[1].text()),  trimBlanks(Combo1[5].text()),
        trimBlanks(Combo1[0].text()),   trimBlanks(Combo1[1].text()), trimBlanks(Combo1[2].text()),
        trimBlanks(Combo1[3].text()),   trimBlanks(Combo1[4].text()), trimBlanks(Combo2->text()),
        trimBlanks(Combo4->text()),     trimBlanks(Combo3->text()),   trimBlanks(Text3->text()),
        trimBlanks(Label58->caption()), trimBlanks(Text1->text()),    QString::number(Sex_Index),
        QString::number(Era_Index)};
}

// Call it only after `Kanjiya_data_Put2`: a snapshot never filled would empty every field and set
// both indexes to 0. The indexes come last, so the kept values stand even if setting a text above
// changes them.
void Form15::Kanjiya_data_Get2() {
    Text2[0].setText(Patient_Snapshot[0]);
    Text2[1].setText(Patient_Snapshot[1]);
    Combo1[5].setText(Patient_Snapshot[2]);
    Combo1[0].setText(Patient_Snapshot[3]);
    Combo1[1].setText(Patient_Snapshot[4]);
    Combo1[2].setText(Patient_Snapshot[5]);
    Combo1[3].setText(Patient_Snapshot[6]);
    Combo1[4].setText(Patient_Snapshot[7]);
    Combo2->setText(Patient_Snapshot[8]);
    Combo4->setText(Patient_Snapshot[9]);
    Combo3->setText(Patient_Snapshot[10]);
    Text3->setText(Patient_Snapshot[11]);
    Label58->setCaption(Patient_Snapshot[12]);
    Text1->setText(Patient_Snapshot[13]);
    Sex_Index = trimBlanks(Patient_Snapshot[14]).toInt();
    Era_Index = trimBlanks(Patient_Snapshot[15]).toInt();
}

// The choice takes effect at once and is not undone when the window is closed without a change;
// `Patient_Change` also passes it on with the patient's data.
void Form15::Option1_Click(int Index) {
    g_Distance_Formula = Index;
}

void Form15::Command1_Click() {
    Form10& settings = Forms::Form10();
    // The tab is set before the window is shown, so that it opens there.
    settings.SSTab1->setTab(3);
    settings.showForm(true);
}

void Form15::Image1_Click() {
    // A help window still loaded goes first, and the heading and page are in place before the
    // timer that starts the new one is enabled.
    if (Forms::Form3_Loaded()) {
        Forms::Form3().unload();
    }
    Image1->setBorderStyle(platform::Image::FixedSingle);
    g_Help_Heading = QStringLiteral("患者情報変更");
    g_Help_Page = 15;
    g_Help_Sub_Page = 0;
    Forms::Form3().Timer1->setEnabled(true);
}

// Puts all the bar's buttons back at once, whichever was lit. Command1 is not among them; Frame4
// sees to it.
void Form15::Buttons_Rest() {
    for (const auto& [index, button] : SSCommand12) {
        button->setBackColor(platform::syscolor::kButtonFace);
    }
    Image1->setBorderStyle(platform::Image::FixedSingle);
}

// The bare surface around the buttons belongs to the window and not to Frame7, so it needs this
// second way to `Buttons_Rest`.
void Form15::mouseMoveEvent(QMouseEvent* event) {
    Buttons_Rest();
    platform::Form::mouseMoveEvent(event);
}
