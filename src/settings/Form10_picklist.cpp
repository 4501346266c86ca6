// The pick-list editor of tab 8: the list choice, the mode buttons and the entry box. Each
// confirmed edit goes into the parameter file at once, and only what shows the lists is then
// refreshed, so that unsaved settings of the other tabs stay as the operator left them.
#include <QStringList>
#include <array>
#include <span>

#include "common/SettingsGlobals.h"
#include "platform/Beep.h"
#include "platform/Colors.h"
#include "platform/KeyCodes.h"
#include "settings/Form10.h"
#include "settings/Form10Marks.h"
#include "settings/ParamLoadRules.h"
#include "settings/ParamLoadRules_III_IV.h"
#include "settings/ParamLoad_III_IV_Steps.h"
#include "settings/PickListFile.h"
#include "settings/PickListQuestions.h"
#include "settings/PickListRules.h"
#include "store/Cp932.h"
#include "store/ParamFile.h"
#include "store/ParamRecord.h"

namespace {

namespace picklist = settings::picklist;

constexpr std::uint32_t kPickChosenColour = 192;
// This colour is more than decoration: a mode is active exactly when its button's text has it, and
// pickModeIs reads it back. It must differ from the normal button text colour.
constexpr std::uint32_t kPickModeColour = 255;
constexpr std::uint32_t kPickEntryFocusColour = settings::marks::kCurrent;
constexpr std::uint32_t kPickIdleColour = platform::colour::kLightGrey;
// The six numbers are positions in SSCommand7 and the cases of SSCommand7_Click, so they must
// follow the order of the buttons on the window.
constexpr int kAddButton = 0;
constexpr int kDeleteButton = 1;
constexpr int kBackButton = 2;
constexpr int kChangeButton = 3;
constexpr int kReorderButton = 4;
constexpr int kStartTimeButton = 5;

const QString kAddHint = QStringLiteral("<<<     　 追加する 文字列 を入力します。        >>>");
const QString kDeleteHint = QStringLiteral("<<< 　   削除 する 文字列 をクリックします。     >>>");
const QString kChangeHint = QStringLiteral("<<<      変更する 文字列 をクリックします。      >>>");
const QString kStartTimeHint = QStringLiteral(
    "<<<   リストから 声掛開始タイムを 設定 または 変更 する文字列を選択します。    >>>");

// The fields of the seven lists in the record, in list order.
std::array<std::span<const QString>, picklist::kListCount> pickFields(
    const store::Param_Record& r) {
    // The spans point into r and copy nothing, so the record must outlive the result. The order is
    // the list number used for g_Pick_Lists and Option2.
    return {r.Department_Names, r.Therapist_Names, r.Doctor_Names,  r.Diagnosis_Names,
            r.Walk_Comments,    r.Walk_Prompts_1,  r.Walk_Prompts_2};
}

int storedEntryCount(int list) {
    int count = 0;
    // Rows count from 1, so the row tested is count + 1, and the capacity check comes first to
    // keep that row in range. With rows 1 to 3 filled and row 4 empty the result is 3; entries
    // after a gap are not counted.
    while (count < picklist::capacity(list) &&
           !settings::trimmed(g_Pick_Lists.at(list)[count + 1]).isEmpty()) {
        ++count;
    }
    return count;
}

}  // namespace

void Form10::connectPickListHandlers() {
    using platform::ComboBox;
    using platform::SSCommand;
    using platform::TextBox;
    SSCommand7.connectEach(&SSCommand::Click, [this](int i) { SSCommand7_Click(i); });
    SSCommand7.connectEach(&SSCommand::GotFocus, [this](int i) { SSCommand7_GotFocus(i); });
    // The extra mouse arguments are accepted and dropped, as the hover needs just the button's
    // index.
    SSCommand7.connectEach(&SSCommand::MouseMove,
                           [this](int i, auto&&...) { SSCommand7_MouseMove(i); });
    SSCommand7.connectEach(&SSCommand::MouseLeave, [this](int) { SSCommand7_MouseLeave(); });
    connect(Text4, &TextBox::GotFocus, this, &Form10::Text4_GotFocus);
    connect(Text4, &TextBox::KeyDown, this, &Form10::Text4_KeyDown);
    connect(Text4, &TextBox::LostFocus, this, &Form10::Text4_LostFocus);
    connect(List3, &platform::ListBox::Click, this, &Form10::List3_Click);
    connect(Combo6, &ComboBox::Click, this, &Form10::Combo6_Click);
    connect(Combo6, &ComboBox::KeyPress, this, &Form10::Combo6_KeyPress);
    connect(Combo6, &ComboBox::Scroll, this, &Form10::Combo6_Scroll);
    const auto highlight = [this] { Combo6->setBackColor(kPickEntryFocusColour); };
    connect(Combo6, &ComboBox::DropDown, this, highlight);
    connect(Combo6, &ComboBox::GotFocus, this, [this, highlight] {
        highlight();
        // Entering the time box opens the list as well, because a start time belongs to a selected
        // entry.
        List3->setEnabled(true);
    });
    connect(Combo6, &ComboBox::LostFocus, this,
            [this] { Combo6->setBackColor(platform::syscolor::kWindowBackground); });
}

bool Form10::pickModeIs(int Button) const {
    // There is no separate mode variable, so any code that changes a mode button's text colour
    // also starts or ends a mode.
    return SSCommand7[Button].foreColor() == kPickModeColour;
}

// Every entry of the shown list, a row left empty passed over.
void Form10::refillPickList() {
    List3->clear();
    const auto& rows = g_Pick_Lists.at(g_Pick_List_Shown);
    // All 30 rows are looked at whatever the list's capacity, so each list in g_Pick_Lists must
    // have indexes up to 30.
    for (int row = 1; row <= 30; ++row) {
        if (!settings::trimmed(rows[row]).isEmpty()) {
            List3->addItem(rows[row]);
        }
    }
}

void Form10::endPickMode() {
    Label7->setCaption(QString());
    for (int b : {kAddButton, kDeleteButton, kReorderButton, kChangeButton}) {
        SSCommand7[b].setEnabled(true);
        // Restoring the text colour is what ends the mode. The entry box and the start-time button
        // are left alone, so callers deal with those themselves.
        SSCommand7[b].setForeColor(platform::syscolor::kButtonText);
    }
    List3->setEnabled(false);
}

// The lists as the file now holds them, shown by the editor and offered by the other windows;
// no other setting is read again.
void Form10::refreshPickLists() {
    store::Param_Record stored;
    // If the file cannot be read, the lists in memory stay as they were and the windows are loaded
    // from them.
    if (store::readParamFile(picklist::paramFilePath(), stored)) {
        const auto fields = pickFields(stored);
        for (int list = 0; list < picklist::kListCount; ++list) {
            auto& rows = g_Pick_Lists[std::size_t(list)];
            const int last = picklist::capacity(list);
            // All rows are emptied first because the file may hold fewer entries than before.
            // After a deletion from five entries to four, row 5 would otherwise still show the old
            // text.
            for (int row = 1; row <= last; ++row) {
                rows[std::size_t(row)].clear();
            }
            const QStringList entries = settings::storedPickRows(fields.at(list), last);
            for (int i = 0; i < entries.size(); ++i) {
                // Entry 0 of the result goes to row 1, as row 0 is not used for entries.
                rows[std::size_t(i + 1)] = entries.at(i);
            }
        }
    }
    settings::loadPickListsIntoWindows();
}

void Form10::enforcePickEntryLimit() {
    // The text is cut through the CP932 helper and not by counting characters: a kanji is one
    // QString character but two bytes in CP932, so a text the box accepts can still be too wide
    // for the record.
    Text4->setText(store::cp932::fitText(Text4->text(), Text4->maxLength()));
}

// The editor shows list Index and leaves any editing mode.
void Form10::Option2_Click(int Index) {
    // The later edits take their target list from this global, so it must change together with
    // what List3 shows.
    g_Pick_List_Shown = Index;
    Text4->setText(QString());
    for (const auto& option : Option2) {
        option.second->setForeColor(0);
    }
    Option2[Index].setForeColor(kPickChosenColour);
    Label11->setCaption(QStringLiteral("[  ") + settings::trimmed(Option2[Index].caption()) +
                        QStringLiteral("  ] "));
    List3->clear();
    const auto& list = g_Pick_Lists.at(Index);
    // Filling stops at the first empty row, so position 0 of List3 is row 1, position 1 is row 2,
    // and so on. Changing, reordering and start times rely on that offset of one.
    for (int row = 1; row <= 30 && !settings::trimmed(list[row]).isEmpty(); ++row) {
        List3->addItem(list[row]);
    }
    // The width of an element differs by list. enforcePickEntryLimit reads it back from the box,
    // so it must be set on every change of list.
    Text4->setMaxLength(picklist::elementWidth(Index));
    List3->setEnabled(false);
    for (int b : {kAddButton, kChangeButton, kDeleteButton, kReorderButton}) {
        SSCommand7[b].setEnabled(true);
        SSCommand7[b].setForeColor(platform::syscolor::kButtonText);
    }
    Label7->setCaption(QString());
    Text4->setText(QString());
    Text4->setEnabled(false);
    // Start times exist for the two prompt lists alone, so the frame and its button open for
    // those.
    const bool prompts = Index == picklist::kPromptList1 || Index == picklist::kPromptList2;
    Frame14->setEnabled(prompts);
    Frame14->setForeColor(prompts ? kPickChosenColour : platform::syscolor::kButtonText);
    // The time box stays closed even for a prompt list; List3_Click opens it once an entry is
    // clicked with no mode active.
    Combo6->setEnabled(false);
    SSCommand7[kStartTimeButton].setEnabled(prompts);
}

void Form10::SSCommand7_Click(int Index) {
    // Every button but the start-time one leaves the choice of a start time, so its controls are
    // closed before the mode is handled.
    if (Index != kStartTimeButton) {
        Frame14->setEnabled(false);
        Frame14->setForeColor(platform::syscolor::kButtonText);
        Combo6->setEnabled(false);
        SSCommand7[kStartTimeButton].setEnabled(false);
    }
    // The title is taken before the switch because the questions asked later, on Enter or on a
    // click in the list, show it.
    for (const auto& [i, option] : Option2) {
        if (option->value()) {
            Pick_List_Title =
                QStringLiteral("[ ") + settings::trimmed(option->caption()) + QStringLiteral(" ]");
        }
    }
    // Starting a mode closes the other three mode buttons, so two modes cannot be active together.
    // The back button is not touched and stays available as a way out.
    const auto modeOn = [this](int button, std::initializer_list<int> others) {
        for (int b : others) {
            SSCommand7[b].setEnabled(false);
            SSCommand7[b].setForeColor(platform::syscolor::kButtonText);
        }
        SSCommand7[button].setEnabled(true);
        SSCommand7[button].setForeColor(kPickModeColour);
    };
    // Cancelling drops the typed text and fills the list from memory; the file is neither read nor
    // written.
    const auto cancel = [this] {
        endPickMode();
        Text4->setText(QString());
        Text4->setEnabled(false);
        refillPickList();
    };
    switch (Index) {
        case kAddButton:
            // A second click on the active mode's button acts as cancel. The other modes below
            // follow the same pattern.
            if (pickModeIs(kAddButton)) {
                cancel();
                return;
            }
            refillPickList();
            List3->setEnabled(false);
            modeOn(kAddButton, {kChangeButton, kDeleteButton, kReorderButton});
            Label7->setCaption(kAddHint);
            Text4->setText(QString());
            Text4->setEnabled(true);
            Text4->setFocus();
            // The target list is taken again from the selected option, so Enter registers the text
            // in the list the operator sees as chosen.
            for (const auto& [i, option] : Option2) {
                if (option->value()) {
                    g_Pick_List_Shown = i;
                }
            }
            return;
        case kDeleteButton:
            if (pickModeIs(kDeleteButton)) {
                cancel();
                return;
            }
            modeOn(kDeleteButton, {kAddButton, kChangeButton, kReorderButton});
            Label7->setCaption(kDeleteHint);
            // Nothing is deleted yet: the list opens, and the click on an entry leads to the
            // question and the deletion.
            List3->setEnabled(true);
            Text4->setText(QString());
            Text4->setEnabled(false);
            return;
        case kBackButton:
            cancel();
            return;
        case kChangeButton:
            if (pickModeIs(kChangeButton)) {
                cancel();
                return;
            }
            modeOn(kChangeButton, {kAddButton, kDeleteButton, kReorderButton});
            Label7->setCaption(kChangeHint);
            // The entry box is not opened here, as List3_Click does that once it has an entry's
            // text to put in.
            List3->setEnabled(true);
            return;
        case kReorderButton:
            if (pickModeIs(kReorderButton)) {
                cancel();
                return;
            }
            modeOn(kReorderButton, {kAddButton, kDeleteButton, kChangeButton});
            Text4->setText(QString());
            Text4->setEnabled(false);
            List3->setEnabled(true);
            // The caption also records the step: while it shows this hint, reorderPickEntry takes
            // a click as the choice of the entry to move.
            Label7->setCaption(picklist::kReorderHint);
            return;
        case kStartTimeButton:
            // No button gets the mode colour here, so List3_Click finds no mode active and opens
            // the time box.
            Label7->setCaption(kStartTimeHint);
            List3->setEnabled(true);
            return;
        default:
            return;
    }
}

void Form10::SSCommand7_GotFocus(int) {
    Text4->setText(settings::trimmed(Text4->text()));
}

void Form10::SSCommand7_MouseMove(int Index) {
    // Hovering changes the background alone; the text colour must not be touched, since it carries
    // the mode.
    SSCommand7[Index].setBackColor(kPickIdleColour);
}

void Form10::SSCommand7_MouseLeave() {
    // The leave event is handled without an index, so all buttons get their normal background
    // back.
    for (auto& [index, button] : SSCommand7) {
        button->setBackColor(platform::syscolor::kButtonFace);
    }
}

void Form10::Text4_GotFocus() {
    Text4->setBackColor(kPickEntryFocusColour);
}

void Form10::Text4_LostFocus() {
    enforcePickEntryLimit();
    Text4->setBackColor(kPickIdleColour);
}

// Enter registers the text: a new entry in add mode, the selected entry's new text in change
// mode.
void Form10::Text4_KeyDown(int& KeyCode, int) {
    if (KeyCode != platform::keys::kEnter) {
        return;
    }
    // An empty text is refused with a beep, and the mode stays active for another try.
    if (settings::trimmed(Text4->text()).isEmpty()) {
        platform::Beep();
        return;
    }
    // The text is cut before it is read, so the question shows the same text that is then stored.
    enforcePickEntryLimit();
    const QString text = Text4->text();
    const int list = g_Pick_List_Shown;
    if (pickModeIs(kAddButton)) {
        const int capacity = picklist::capacity(list);
        // This check uses the lists in memory and spares the operator a pointless question. The
        // file has the last word: addEntry below can still find it full.
        if (storedEntryCount(list) >= capacity) {
            picklist::tellListFull(Pick_List_Title, capacity);
        } else if (picklist::askYesNo(QStringLiteral(" 登録"), Pick_List_Title,
                                      text + QStringLiteral("  を登録します。  "))) {
            // The result is carried out of the lambda so that the operator is told after the file
            // edit has ended.
            bool full = false;
            store::editParamFile(picklist::paramFilePath(), [&](QByteArray& record) {
                full = !picklist::addEntry(record, list, text);
                return !full;
            });
            if (full) {
                picklist::tellListFull(Pick_List_Title, capacity);
            }
        }
        Label7->setCaption(QString());
    } else if (pickModeIs(kChangeButton)) {
        if (picklist::askYesNo(QStringLiteral(" 登録"), Pick_List_Title,
                               text + QStringLiteral("  に変更します。  "))) {
            // The target is the entry still selected in List3, counted from 1: list index 2 is
            // element 3. The selection must therefore survive until Enter is pressed.
            const int element = List3->listIndex() + 1;
            store::editParamFile(picklist::paramFilePath(), [&](QByteArray& record) {
                picklist::setElement(record, list, element, text);
                return true;
            });
        }
        Label7->setCaption(QString());
    }
    // The mode ends whether the question was answered with yes or no, or the list was full.
    for (int b : {kAddButton, kChangeButton, kDeleteButton, kReorderButton}) {
        SSCommand7[b].setEnabled(true);
        SSCommand7[b].setForeColor(platform::syscolor::kButtonText);
    }
    Text4->setText(QString());
    Text4->setEnabled(false);
    Text4->setBackColor(kPickIdleColour);
    // The lists are read back from the file, so the windows show what was stored and not what was
    // typed.
    refreshPickLists();
    List3->setEnabled(false);
}
