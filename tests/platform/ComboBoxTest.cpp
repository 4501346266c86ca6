/*
 * Checks a combo box built on QComboBox in its two styles, one with an editable text and one that
 * takes only its entries. A test makes boxes through the fixture, which writes their events to one
 * shared log, then changes them by call, key, mouse, wheel or input method. It compares the entry
 * chosen, the text and the exact order of events. Tests that depend on focus or on the open list
 * show the window first. Long lists get tests of their own, where searches must agree with what a
 * short list gives.
 */
#include "platform/ComboBox.h"

#include <QAbstractItemView>
#include <QFontMetrics>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QWheelEvent>
#include <functional>

#include "StandardControlsSupport.h"

using platform::ComboBox;

namespace {

class ComboBoxTest : public StandardControls {
protected:
    // The box belongs to the window, which deletes it. Entries go in before the signals are
    // connected, so filling the box here leaves nothing in the log. Boxes of one test lie on top
    // of each other at the same place.
    ComboBox* makeCombo(int style, const QStringList& items = {"Grade 1", "Grade 2", "Grade 3"}) {
        auto* combo = new ComboBox(window.get());
        combo->setStyle(style);
        combo->setGeometryTwips(150, 150, 2400, 315);
        combo->show();
        for (const QString& item : items) {
            combo->addItem(item);
        }
        QObject::connect(combo, &ComboBox::Click, [this] { log.add("Click"); });
        QObject::connect(combo, &ComboBox::Change, [this] { log.add("Change"); });
        QObject::connect(combo, &ComboBox::DropDown, [this] { log.add("DropDown"); });
        QObject::connect(combo, &ComboBox::GotFocus, [this] { log.add("GotFocus"); });
        QObject::connect(combo, &ComboBox::LostFocus, [this] { log.add("LostFocus"); });
        // KeyDown and KeyPress pass their value by reference, so a handler can change it. Handlers
        // run in the order they were connected, so the log shows the value before a test's own
        // handler changes it.
        QObject::connect(combo, &ComboBox::KeyDown,
                         [this](int& code, int) { log.add(QString("Down %1").arg(code)); });
        QObject::connect(combo, &ComboBox::KeyPress,
                         [this](int& ascii) { log.add(QString("Press %1").arg(ascii)); });
        return combo;
    }

    // Shared by every box of a test, so events of two boxes appear in one sequence without saying
    // which box raised them.
    EventLog log;
};

TEST_F(ComboBoxTest, AddingEntriesChoosesNothing) {
    for (const int style : {ComboBox::DropDownCombo, ComboBox::DropDownList}) {
        ComboBox* combo = makeCombo(style);
        EXPECT_EQ(combo->listCount(), 3);
        EXPECT_EQ(combo->listIndex(), -1);
        EXPECT_EQ(combo->text(), "");
        EXPECT_EQ(log.str(), "");
    }
}

TEST_F(ComboBoxTest, SettingListIndexRaisesClickOnlyWhenItChanges) {
    // accepted is what setListIndex() returns; listIndex and text are the state after the call,
    // and clicks counts only the events of this step.
    struct Step {
        int index;
        bool accepted;
        int listIndex;
        const char* text;
        int clicks;
    };
    // The order matters, since each step starts from the state the one before left. Choosing 1
    // twice gives one Click, and going to -1 counts as a change too. Of three entries, 3 and -2
    // are out of range: they are refused and the box stays at -1.
    const Step steps[] = {
        {1, true, 1, "Grade 2", 1}, {1, true, 1, "Grade 2", 0}, {-1, true, -1, "", 1},
        {-1, true, -1, "", 0},      {3, false, -1, "", 0},      {-2, false, -1, "", 0},
        {2, true, 2, "Grade 3", 1},
    };
    for (const int style : {ComboBox::DropDownCombo, ComboBox::DropDownList}) {
        ComboBox* combo = makeCombo(style);
        for (const Step& step : steps) {
            log.clear();
            EXPECT_EQ(combo->setListIndex(step.index), step.accepted) << step.index;
            EXPECT_EQ(combo->listIndex(), step.listIndex);
            EXPECT_EQ(combo->text(), step.text);
            EXPECT_EQ(log.count("Click"), step.clicks)
                << "style " << style << " index " << step.index;
            EXPECT_EQ(log.count("Change"), 0);
        }
    }
}

TEST_F(ComboBoxTest, ClearEmptiesListAndText) {
    ComboBox* typed = makeCombo(ComboBox::DropDownCombo);
    typed->setText("free text");
    log.clear();
    typed->clear();
    EXPECT_EQ(typed->listCount(), 0);
    EXPECT_EQ(typed->text(), "");
    EXPECT_EQ(typed->listIndex(), -1);
    // Only the text that vanished is reported, and only for the editable style; the list style
    // below loses its chosen entry without any event.
    EXPECT_EQ(log.str(), "Change");

    ComboBox* list = makeCombo(ComboBox::DropDownList);
    list->setListIndex(2);
    log.clear();
    list->clear();
    EXPECT_EQ(list->text(), "");
    EXPECT_EQ(list->listIndex(), -1);
    EXPECT_EQ(log.str(), "");
    // An entry added to the emptied list must not become the chosen one by itself.
    list->addItem("again");
    EXPECT_EQ(list->listIndex(), -1);
}

TEST_F(ComboBoxTest, TextOfADropDownCombo) {
    ComboBox* combo = makeCombo(ComboBox::DropDownCombo);
    combo->setListIndex(0);
    log.clear();
    EXPECT_TRUE(combo->setText("Grade 9"));
    EXPECT_EQ(combo->listIndex(), -1);
    EXPECT_TRUE(combo->setText("Grade 9"));
    EXPECT_TRUE(combo->setText("Grade 3"));
    EXPECT_EQ(combo->listIndex(), 2);
    // One Change comes from "Grade 1" to "Grade 9" and one from "Grade 9" to "Grade 3"; the
    // repeated "Grade 9" gives none. Finding entry 2 by its text raises no Click in this style.
    EXPECT_EQ(log.str(), "Change, Change");
}

TEST_F(ComboBoxTest, DropDownListTakesOnlyTextsOfItsEntries) {
    ComboBox* combo = makeCombo(ComboBox::DropDownList);
    EXPECT_TRUE(combo->setText("Grade 2"));
    EXPECT_EQ(combo->listIndex(), 1);
    // A refused text returns false and leaves the earlier choice alone. The empty text is refused
    // as well, because no entry is empty.
    EXPECT_FALSE(combo->setText("Grade 9"));
    EXPECT_FALSE(combo->setText(""));
    EXPECT_EQ(combo->text(), "Grade 2");
    EXPECT_TRUE(combo->setText("Grade 2"));
    // Only the first setText() changed the choice; setting the same text again is accepted without
    // a second Click.
    EXPECT_EQ(log.str(), "Click");
}

// A list searched many times between changes must still find each text where it now is.
TEST_F(ComboBoxTest, RepeatedSearchesFollowEveryChangeOfTheList) {
    ComboBox* combo = makeCombo(ComboBox::DropDownList, {"A", "B", "A", "C"});
    // The choice is dropped first, because a refused text leaves the box as it was: without this a
    // failed search would report the entry found before instead of -1.
    const auto chosenFor = [combo](const QString& text) {
        combo->setListIndex(-1);
        combo->setText(text);
        return combo->listIndex();
    };
    for (int pass = 0; pass < 3; ++pass) {
        EXPECT_EQ(chosenFor("A"), 0) << pass;
        EXPECT_EQ(chosenFor("C"), 3) << pass;
        EXPECT_EQ(chosenFor("D"), -1) << pass;
    }
    struct Step {
        const char* what;
        std::function<void()> change;
        const char* text;
        int row;
    };
    // The steps build on each other. From A B A C the list becomes D B A C, then Z B A C with A at
    // 2, B A C with A at 1, C B A C with C at 0, and C B A C E with E at 4; cleared, it holds
    // nothing to find.
    const Step steps[] = {
        {"rename", [combo] { combo->setList(0, "D"); }, "D", 0},
        {"first of two goes", [combo] { combo->setList(0, "Z"); }, "A", 2},
        {"remove", [combo] { combo->removeItem(0); }, "A", 1},
        {"insert before", [combo] { combo->addItem("C", 0); }, "C", 0},
        {"append", [combo] { combo->addItems({"E"}); }, "E", 4},
        {"clear", [combo] { combo->clear(); }, "E", -1},
    };
    for (const Step& step : steps) {
        // Searching for the same text twice before the change means that any remembered answer is
        // an old one, and the passes after the change would reveal it.
        chosenFor(step.text);
        chosenFor(step.text);
        step.change();
        for (int pass = 0; pass < 3; ++pass) {
            EXPECT_EQ(chosenFor(step.text), step.row) << step.what << " " << pass;
        }
    }
}

TEST_F(ComboBoxTest, InsertingAndRemovingKeepTheChosenEntry) {
    ComboBox* combo = makeCombo(ComboBox::DropDownList);
    combo->setListIndex(1);
    log.clear();
    // An entry put before the chosen one moves it from row 1 to row 2; the same entry stays
    // chosen, so no Click is raised.
    combo->addItem("Grade 0", 0);
    EXPECT_EQ(combo->listIndex(), 2);
    EXPECT_EQ(combo->text(), "Grade 2");
    combo->removeItem(0);
    EXPECT_EQ(combo->listIndex(), 1);
    // Position 9 lies beyond the end, so nothing is added and the count stays at 3.
    combo->addItem("out of range", 9);
    EXPECT_EQ(combo->listCount(), 3);
    // Removing the chosen entry leaves nothing chosen and does not pass the choice to a neighbour,
    // again without an event.
    combo->removeItem(1);
    EXPECT_EQ(combo->listIndex(), -1);
    EXPECT_EQ(combo->text(), "");
    EXPECT_EQ(combo->list(1), "Grade 3");
    EXPECT_EQ(log.str(), "");
}

// A list appended at once leaves the box as appending its entries one by one does: the chosen
// entry, a typed text and no event.
TEST_F(ComboBoxTest, AppendingAListKeepsTheChosenEntryAndTheTypedText) {
    ComboBox* chosen = makeCombo(ComboBox::DropDownList);
    chosen->setListIndex(1);
    ComboBox* typed = makeCombo(ComboBox::DropDownCombo, {});
    typed->setText("typed");
    ComboBox* empty = makeCombo(ComboBox::DropDownList, {});
    log.clear();
    chosen->addItems({"Grade 4", "Grade 5"});
    // One of the new entries equals the typed text, yet appending must not choose it.
    typed->addItems({"Grade 1", "typed"});
    // QComboBox by itself chooses the first entry when an empty box that is not editable gets
    // filled; here the box must stay at -1.
    empty->addItems({"Grade 1", "Grade 2"});
    empty->addItems({});
    EXPECT_EQ(chosen->listCount(), 5);
    EXPECT_EQ(chosen->list(4), "Grade 5");
    EXPECT_EQ(chosen->listIndex(), 1);
    EXPECT_EQ(chosen->text(), "Grade 2");
    EXPECT_EQ(typed->listCount(), 2);
    EXPECT_EQ(typed->listIndex(), -1);
    EXPECT_EQ(typed->text(), "typed");
    EXPECT_EQ(empty->listCount(), 2);
    EXPECT_EQ(empty->listIndex(), -1);
    EXPECT_EQ(empty->text(), "");
    EXPECT_EQ(log.str(), "");
}

TEST_F(ComboBoxTest, RenamingTheChosenEntryKeepsTheEditText) {
    ComboBox* combo = makeCombo(ComboBox::DropDownCombo);
    combo->setListIndex(0);
    combo->setList(0, "renamed");
    EXPECT_EQ(combo->list(0), "renamed");
    // The edit text is a copy taken when the entry was chosen, so renaming the entry does not
    // reach it.
    EXPECT_EQ(combo->text(), "Grade 1");
}

TEST_F(ComboBoxTest, ItemDataFollowsItsEntry) {
    ComboBox* combo = makeCombo(ComboBox::DropDownList);
    combo->setItemData(2, 42);
    combo->addItem("first", 0);
    // The value moves with its entry from row 2 to row 3, and the entry put in before it starts
    // with 0.
    EXPECT_EQ(combo->itemData(3), 42);
    EXPECT_EQ(combo->itemData(0), 0);
}

TEST_F(ComboBoxTest, TypingRaisesChangeAndChoosesNoEntry) {
    showWindow();
    ComboBox* combo = makeCombo(ComboBox::DropDownCombo);
    combo->setListIndex(0);
    log.clear();
    typeInto(combo, "x");
    EXPECT_EQ(combo->text(), "Grade 1x");
    EXPECT_EQ(combo->listIndex(), -1);
    // typeInto() brings the focus, hence GotFocus. 88 is the code of the X key and 120 the
    // character x; Change comes last, once the text holds the new character.
    EXPECT_EQ(log.str(), "GotFocus, Down 88, Press 120, Change");
}

TEST_F(ComboBoxTest, LeavingATypedEntryTextChoosesNoEntry) {
    showWindow();
    ComboBox* combo = makeCombo(ComboBox::DropDownCombo);
    ComboBox* other = makeCombo(ComboBox::DropDownCombo);
    // The typed text equals an entry, but neither typing it nor leaving the box may turn it into a
    // choice.
    typeInto(combo, "Grade 2");
    log.clear();
    other->setFocus();
    EXPECT_EQ(combo->text(), "Grade 2");
    EXPECT_EQ(combo->listIndex(), -1);
    EXPECT_EQ(log.str(), "LostFocus, GotFocus");
}

TEST_F(ComboBoxTest, KeyPressThatSetsZeroLeavesTheBoxUnchanged) {
    showWindow();
    for (const int style : {ComboBox::DropDownCombo, ComboBox::DropDownList}) {
        ComboBox* combo = makeCombo(style);
        // Connected after the fixture's handler, so the log still shows 71 for G and 8 for
        // Backspace although this handler sets both to zero and so cancels them.
        QObject::connect(combo, &ComboBox::KeyPress, [](int& ascii) { ascii = 0; });
        log.clear();
        typeInto(combo, "G");
        pressKey(combo, Qt::Key_Backspace);
        EXPECT_EQ(combo->text(), "");
        EXPECT_EQ(combo->listIndex(), -1);
        EXPECT_EQ(log.count("Change"), 0);
        EXPECT_EQ(log.count("Click"), 0);
        EXPECT_EQ(log.count("Press 71"), 1);
        EXPECT_EQ(log.count("Press 8"), 1);
    }
}

TEST_F(ComboBoxTest, InputMethodTextIsTypedThroughKeyPress) {
    showWindow();
    ComboBox* combo = makeCombo(ComboBox::DropDownCombo, {});
    // The committed text reaches KeyPress one character at a time. Ⅱ is U+2161 and passes; 期 lies
    // outside the range, becomes zero and is dropped, which leaves a single Change.
    QObject::connect(combo, &ComboBox::KeyPress, [](int& ascii) {
        if (ascii < 0x2160 || ascii > 0x2163) {  // only the Roman numerals I to IV
            ascii = 0;
        }
    });
    combo->setFocus();
    QInputMethodEvent event;
    event.setCommitString(QString::fromUtf8("Ⅱ期"));
    // Sent to whichever widget really holds the focus, as an input method would do.
    QApplication::sendEvent(QApplication::focusWidget(), &event);
    EXPECT_EQ(combo->text(), QString::fromUtf8("Ⅱ"));
    EXPECT_EQ(log.count("Change"), 1);
}

// Whatever changed the edit text, the box reads the text its editor shows, and setting a text
// changes it exactly when it differs from that one.
TEST_F(ComboBoxTest, SettingATextFollowsEveryEditOfTheShownText) {
    showWindow();
    // edit turns start into shown by one route each. Where the two are equal, the last setText()
    // below must find nothing to change.
    const struct {
        const char* name;
        QString start;
        std::function<void(ComboBox*)> edit;
        QString shown;
    } cases[] = {
        {"typing", "Grade 1", [](ComboBox* c) { typeInto(c, "x"); }, "Grade 1x"},
        {"typing undone", "Grade 1",
         [](ComboBox* c) {
             typeInto(c, "x");
             // Undo puts the text back without a call to setText(), so a text remembered from the
             // typing would now be wrong.
             pressKey(c, Qt::Key_Z, Qt::ControlModifier);
         },
         "Grade 1"},
        {"the next entry taken with the arrow key", "Grade 2",
         [](ComboBox* c) { pressKey(c, Qt::Key_Down); }, "Grade 3"},
        {"an input method's commit", "",
         [](ComboBox* c) {
             c->setFocus();
             QInputMethodEvent event;
             event.setCommitString(QString::fromUtf8("期"));
             QApplication::sendEvent(QApplication::focusWidget(), &event);
         },
         QString::fromUtf8("期")},
        {"a list and back", "Grade 2",
         [](ComboBox* c) {
             // Going to the list style and back must carry the text over, since the list style has
             // no editor to hold it.
             c->setStyle(ComboBox::DropDownList);
             c->setStyle(ComboBox::DropDownCombo);
         },
         "Grade 2"},
        {"emptied", "Grade 2", [](ComboBox* c) { c->clear(); }, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ComboBox* combo = makeCombo(ComboBox::DropDownCombo);
        combo->setText(c.start);
        c.edit(combo);
        EXPECT_EQ(combo->text(), c.shown);
        EXPECT_EQ(combo->lineEdit()->text(), c.shown);
        log.clear();
        // Setting what the editor already shows must be silent. This fails if the box compares
        // with a text it remembered before the edit.
        combo->setText(c.shown);
        EXPECT_EQ(log.count("Change"), 0);
        combo->setText(c.start);
        EXPECT_EQ(combo->lineEdit()->text(), c.start);
        // Going back to the start text raises Change only when the edit really left a different
        // text; for the undone typing and the change of style it raises none.
        EXPECT_EQ(log.count("Change"), c.start == c.shown ? 0 : 1);
        // Deleted now so that the next case has a single box in the window.
        delete combo;
    }
}

TEST_F(ComboBoxTest, ArrowKeysChooseEntriesAndEnterChoosesOrAddsNothing) {
    showWindow();
    ComboBox* combo = makeCombo(ComboBox::DropDownCombo);
    // Setting the text of an entry chooses it, here row 1, and the arrow key then goes on from
    // there to row 2.
    combo->setText("Grade 2");
    pressKey(combo, Qt::Key_Down);
    EXPECT_EQ(combo->listIndex(), 2);
    EXPECT_EQ(combo->text(), "Grade 3");
    log.clear();
    combo->setText("Grade 1");
    pressKey(combo, Qt::Key_Return);
    EXPECT_EQ(combo->listCount(), 3);
    EXPECT_EQ(combo->listIndex(), 0);
    // Enter adds only its two key events; the Change belongs to setText(), and no Click follows
    // although the text matches an entry.
    EXPECT_EQ(log.str(), "Change, Down 13, Press 13");
    log.clear();
    combo->setText("new");
    pressKey(combo, Qt::Key_Return);
    // An editable QComboBox adds an unknown text to its list on Enter by default; this box must
    // not, so the count stays at 3.
    EXPECT_EQ(combo->listCount(), 3);
    EXPECT_EQ(combo->listIndex(), -1);
}

TEST_F(ComboBoxTest, ChoosingFromTheOpenListRaisesDropDownThenClickEvenForTheSameEntry) {
    showWindow();
    ComboBox* combo = makeCombo(ComboBox::DropDownCombo);
    for (int round = 0; round < 2; ++round) {
        pressKey(combo, Qt::Key_F4);
        QAbstractItemView* list = combo->view();
        // The list opens in a window of its own, and its rows have their final places only once
        // that window is exposed.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(list->window()));
        const QPoint row = list->visualRect(list->model()->index(1, 0)).center();
        // visualRect() is in the viewport's coordinates, so the click goes to the viewport and not
        // to the list.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row);
        EXPECT_EQ(combo->listIndex(), 1);
        EXPECT_EQ(combo->text(), "Grade 2");
    }
    // The second round picks the entry already chosen and still raises Click, unlike
    // setListIndex(). 115 is F4, which gives no KeyPress. GotFocus stands there once, so opening
    // and closing the list raises no focus events.
    EXPECT_EQ(log.str(), "GotFocus, Down 115, DropDown, Click, Down 115, DropDown, Click");
}

// A box moved into a frame of another font and filled while empty, both before its list is
// first needed: the list opens with every entry in the box's font and a click chooses one.
TEST_F(ComboBoxTest, ListMadeAfterAFontChangeAndAFillShowsEveryEntryInTheBoxFont) {
    showWindow();
    auto* frame = new QWidget(window.get());
    QFont larger = frame->font();
    larger.setPointSize(larger.pointSize() + 6);
    frame->setFont(larger);
    frame->setGeometry(0, 0, 400, 200);
    frame->show();
    for (const int style : {ComboBox::DropDownCombo, ComboBox::DropDownList}) {
        ComboBox* combo = makeCombo(style, {});
        // Qt hides a widget when its parent changes, so it has to be shown again. The box takes
        // the frame's larger font while its list has not been asked for yet.
        combo->setParent(frame);
        combo->show();
        combo->addItems({"Grade 1", "Grade 2", "Grade 3"});
        EXPECT_EQ(combo->listIndex(), -1);
        EXPECT_EQ(combo->text(), "");
        pressKey(combo, Qt::Key_F4);
        QAbstractItemView* list = combo->view();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(list->window()));
        EXPECT_EQ(list->model()->rowCount(), 3);
        EXPECT_EQ(list->font().pointSize(), larger.pointSize());
        // The window around the list is checked too, as it is a separate top-level widget and
        // could keep another font.
        EXPECT_EQ(list->window()->font().pointSize(), larger.pointSize());
        const QPoint row = list->visualRect(list->model()->index(2, 0)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row);
        EXPECT_EQ(combo->listIndex(), 2);
        EXPECT_EQ(combo->text(), "Grade 3");
    }
}

// A list once opened, then given a larger font while closed: it opens laid out for that font,
// each row at its own height, a taller first row included.
TEST_F(ComboBoxTest, ListOpenedAfterAFontChangeLaysEachRowOutAtItsOwnHeight) {
    showWindow();
    ComboBox* combo = makeCombo(ComboBox::DropDownList);
    QFont tall = combo->font();
    tall.setPointSize(tall.pointSize() + 12);
    // The call names QComboBox because the box's own setItemData() takes a number and hides the
    // base version with its role. The font role makes row 0 taller than the others.
    combo->QComboBox::setItemData(0, tall, Qt::FontRole);
    pressKey(combo, Qt::Key_F4);
    QAbstractItemView* list = combo->view();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(list->window()));
    // The list has now been laid out once with the old font, so the change of font below meets
    // heights that are out of date.
    combo->hidePopup();
    QFont larger = combo->font();
    larger.setPointSize(larger.pointSize() + 4);
    combo->setFont(larger);
    pressKey(combo, Qt::Key_F4);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(list->window()));
    const auto rowRect = [list](int row) { return list->visualRect(list->model()->index(row, 0)); };
    EXPECT_GE(rowRect(1).height(), QFontMetrics(larger).height());
    EXPECT_GT(rowRect(0).height(), rowRect(1).height());
    // QRect::bottom() is the last pixel row inside the rectangle, so rows that touch without a gap
    // or overlap differ by exactly one.
    EXPECT_EQ(rowRect(2).top(), rowRect(1).bottom() + 1);
    EXPECT_EQ(rowRect(1).top(), rowRect(0).bottom() + 1);
    // The click shows that the row drawn at this place is also the row that gets chosen.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rowRect(2).center());
    EXPECT_EQ(combo->listIndex(), 2);
}

TEST_F(ComboBoxTest, WheelChangesOnlyTheComboThatHasTheFocus) {
    showWindow();
    ComboBox* combo = makeCombo(ComboBox::DropDownList);
    combo->setListIndex(0);
    auto turnWheel = [combo] {
        const QPointF at(10, 5);
        // An angle of -120 is one notch towards the user, which moves the choice one entry down.
        QWheelEvent wheel(at, combo->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(combo, &wheel);
    };
    log.clear();
    // Without the focus the turn must change nothing; the same turn after setFocus() goes from 0
    // to 1 and raises Click.
    turnWheel();
    EXPECT_EQ(combo->listIndex(), 0);
    combo->setFocus();
    turnWheel();
    EXPECT_EQ(combo->listIndex(), 1);
    EXPECT_EQ(log.str(), "GotFocus, Click");
}

TEST_F(ComboBoxTest, FocusEventsOfAnEditableCombo) {
    showWindow();
    ComboBox* first = makeCombo(ComboBox::DropDownCombo);
    ComboBox* second = makeCombo(ComboBox::DropDownCombo);
    first->setFocus();
    second->setFocus();
    // Each move of the focus gives one event per box; the editor inside the box adds none of its
    // own.
    EXPECT_EQ(log.str(), "GotFocus, LostFocus, GotFocus");
}

}  // namespace

namespace {

// A locked combo still raises its key events but neither its text nor its choice changes, and
// its list does not open; unlocked it takes them again.
TEST_F(ComboBoxTest, LockedComboTakesNoTypingArrowOrList) {
    showWindow();
    ComboBox* combo = makeCombo(ComboBox::DropDownCombo);
    combo->setListIndex(0);
    combo->setLocked(true);
    log.clear();
    typeInto(combo, "x");
    pressKey(combo, Qt::Key_Down);
    // showPopup() is virtual, so calling it through the base class still reaches an override, the
    // way Qt's own code opens the list.
    static_cast<QComboBox*>(combo)->showPopup();
    EXPECT_EQ(combo->text(), "Grade 1");
    EXPECT_EQ(combo->listIndex(), 0);
    EXPECT_FALSE(combo->view()->isVisible());
    // The key still raises its events while locked; only its effect on the text is held back.
    EXPECT_NE(log.str().find("Press 120"), std::string::npos) << log.str();
    EXPECT_EQ(log.str().find("Change"), std::string::npos) << log.str();

    combo->setLocked(false);
    pressKey(combo, Qt::Key_Down);
    EXPECT_EQ(combo->listIndex(), 1);
}

}  // namespace

// A long list added at once and the same list added entry by entry: every step a window takes
// on its box reads back alike and raises the same events.
TEST_F(ComboBoxTest, LongListAddedAtOnceActsAsOneAddedEntryByEntry) {
    QStringList entries;
    for (int i = 0; i < 300; ++i) {
        entries << QString("entry %1").arg(i);
    }
    for (const int style : {ComboBox::DropDownCombo, ComboBox::DropDownList}) {
        ComboBox* whole = makeCombo(style, {});
        ComboBox* single = makeCombo(style, entries);
        // The text is set while the list is empty and emptied after the filling, so this box
        // reaches the same starting state as the other one, with no text and no choice, by a
        // different route.
        whole->setText("typed");
        whole->addItems(entries);
        whole->setText("");
        log.clear();
        // Takes one box through a fixed series of changes, notes its state after them and adds the
        // events at the end, so that two boxes can be compared as one string. It clears the log
        // for the next box.
        const auto trace = [this](ComboBox* box) {
            QStringList seen;
            const auto look = [&] {
                // Notes the count, the chosen row, the text and the entry at row 11, the row that
                // the later steps rename and remove. After clear() there is no row 11, so an empty
                // text stands in its place.
                seen << QString("%1 %2 [%3] %4")
                            .arg(box->listCount())
                            .arg(box->listIndex())
                            .arg(box->text())
                            .arg(box->listCount() > 11 ? box->list(11) : QString());
            };
            look();
            box->setText("entry 150");
            look();
            box->setText("entry 150");
            box->setText("no such entry");
            look();
            box->setText("entry 20");
            look();
            box->setListIndex(10);
            box->setItemData(10, 7);
            box->addItem("first", 0);
            // The value 7 was set on row 10 and the new first entry pushes it to row 11, so row 11
            // must give 7 and row 12 must give 0.
            seen << QString::number(box->itemData(11)) << QString::number(box->itemData(12));
            look();
            box->setList(11, "renamed");
            look();
            box->removeItem(11);
            look();
            // One entry was added and one removed, so the list is back at 300 and 299 is its last
            // row.
            box->setListIndex(299);
            look();
            box->clear();
            look();
            box->addItems({"again"});
            look();
            seen << log.str().c_str();
            log.clear();
            return seen.join(" | ").toStdString();
        };
        const std::string wholeTrace = trace(whole);
        EXPECT_EQ(wholeTrace, trace(single)) << style;
        // Equal traces could both be wrong in the same way, so one state is checked outright: 301
        // entries with "entry 10" chosen, moved from row 10 to row 11 by the entry put before it.
        EXPECT_NE(wholeTrace.find("301 11 [entry 10] entry 10"), std::string::npos) << wholeTrace;
    }
}

// The first search after each change of a long list finds the first row of its text, and a row
// whose value is no text compares as Qt's own search of the items compares it.
TEST_F(ComboBoxTest, FirstSearchAfterAChangeOfALongListFindsTheFirstRowOfTheText) {
    QStringList entries;
    for (int i = 0; i < 100; ++i) {
        // Each text from 0 to 49 stands twice, 50 rows apart, so renaming the first "7" at row 7
        // leaves another at row 57.
        entries << QString::number(i % 50);
    }
    ComboBox* combo = makeCombo(ComboBox::DropDownList, {});
    combo->addItems(entries);
    struct Step {
        const char* what;
        std::function<void()> change;
        const char* text;
        int row;
    };
    // Changes add up from step to step. The x searched for in the third step was put at row 7 by
    // the second, and the last step puts a new "12" ahead of those already in the list.
    const Step steps[] = {
        {"as added", [] {}, "7", 7},
        {"its first row renamed", [combo] { combo->setList(7, "x"); }, "7", 57},
        {"the renamed row", [combo] { combo->setList(99, "y"); }, "x", 7},
        {"a text no row shows", [combo] { combo->setList(98, "z"); }, "none", -1},
        {"an entry put before", [combo] { combo->addItem("12", 0); }, "12", 0},
    };
    for (const Step& step : steps) {
        // A single search follows each change, so the very first one must be right and not only a
        // repeated one.
        step.change();
        combo->setListIndex(-1);
        combo->setText(step.text);
        EXPECT_EQ(combo->listIndex(), step.row) << step.what;
    }
    // No window puts a value other than a text into a list; the list's model takes one.
    QAbstractItemModel* model = combo->model();
    // After the entry put in at the front, row 4 holds the text "3" and the text "5" stands at row
    // 6. A number 5 in row 4 therefore comes before it, and the result shows whether the two
    // compare as equal.
    model->setData(model->index(4, 0), 5);
    // The expected row is asked of Qt instead of being written down, so the check follows whatever
    // rule Qt uses for such a value.
    const int itemSearch = combo->findText("5", Qt::MatchExactly | Qt::MatchCaseSensitive);
    combo->setListIndex(-1);
    combo->setText("5");
    EXPECT_EQ(combo->listIndex(), itemSearch);
}

// An empty text typed over a long list's entry chooses its first empty entry, whichever way
// the entry became empty, and none while no entry is empty.
TEST_F(ComboBoxTest, EmptyTextChoosesTheFirstEmptyEntryOfALongList) {
    // change is applied to a box filled with 100 entries, and row is where an empty text must then
    // lead, or -1.
    struct Case {
        const char* what;
        std::function<void(ComboBox*)> change;
        int row;
    };
    const Case cases[] = {
        {"no entry empty", [](ComboBox*) {}, -1},
        {"one added empty with the rest",
         [](ComboBox* c) {
             // The 100 entries fill rows 0 to 99, so "a" goes to row 100 and the empty one to row
             // 101.
             c->addItems({"a", "", "b"});
         },
         101},
        {"one renamed empty", [](ComboBox* c) { c->setList(60, ""); }, 60},
        {"one put in empty", [](ComboBox* c) { c->addItem("", 10); }, 10},
        {"one of two empty ones renamed again",
         [](ComboBox* c) {
             c->setList(60, "");
             c->setList(70, "");
             // Row 60 was the first empty entry until it got a text again, so the search must pass
             // over it and reach row 70.
             c->setList(60, "back");
         },
         70},
        {"another removed", [](ComboBox* c) { c->removeItem(3); }, -1},
    };
    QStringList entries;
    for (int i = 0; i < 100; ++i) {
        entries << QString("entry %1").arg(i);
    }
    for (const Case& c : cases) {
        ComboBox* combo = makeCombo(ComboBox::DropDownCombo, {});
        combo->addItems(entries);
        c.change(combo);
        // Choosing an entry first gives the box a text, so that setting the empty text is a real
        // change and the search cannot be skipped.
        combo->setListIndex(5);
        combo->setText("");
        EXPECT_EQ(combo->listIndex(), c.row) << c.what;
    }
}

// The open long list shows its entries, and a click on one chooses it.
TEST_F(ComboBoxTest, OpenLongListChoosesTheClickedEntry) {
    showWindow();
    QStringList entries;
    for (int i = 0; i < 300; ++i) {
        entries << QString("entry %1").arg(i);
    }
    ComboBox* combo = makeCombo(ComboBox::DropDownList, {});
    combo->addItems(entries);
    // With row 150 chosen the list opens scrolled to that part, which brings the neighbouring row
    // 151 into view.
    combo->setListIndex(150);
    log.clear();
    pressKey(combo, Qt::Key_F4);
    QAbstractItemView* list = combo->view();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(list->window()));
    EXPECT_EQ(list->model()->rowCount(), 300);
    const QModelIndex next = list->model()->index(151, 0);
    EXPECT_EQ(next.data().toString(), "entry 151");
    const QPoint row = list->visualRect(next).center();
    // A row scrolled out of view would have its centre outside the viewport, and the click would
    // then hit nothing; stopping here tells that apart from a wrong choice.
    ASSERT_TRUE(list->viewport()->rect().contains(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row);
    EXPECT_EQ(combo->listIndex(), 151);
    EXPECT_EQ(combo->text(), "entry 151");
    // The log was cleared after setListIndex(), so the one Click comes from the mouse. GotFocus
    // comes from the key press that opened the list.
    EXPECT_EQ(log.str(), "GotFocus, Down 115, DropDown, Click");
}
