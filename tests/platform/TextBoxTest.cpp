/*
 * Drives platform::TextBox through keys, mouse events, input-method commits and its own setters,
 * and checks the text, the selection and the order of the events raised. Boxes come from makeBox,
 * which wires their signals to the fixture's one log; a test then acts on a box and compares the
 * log's joined string or counts one word in it. Because the boxes of a test share that log, it is
 * cleared right before a step to be measured. The Qt editor inside a box is reached through
 * focusProxy, which is a QLineEdit for a single-line box.
 */
#include "platform/TextBox.h"

#include <QAbstractScrollArea>
#include <QImage>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStringList>
#include <functional>
#include <string>

#include "StandardControlsSupport.h"

using platform::TextBox;

namespace {

class TextBoxTest : public StandardControls {
protected:
    // The signals are connected last, so nothing raised while the box is being set up reaches the
    // log. Qt calls slots in the order they were connected, so a handler that a test adds later
    // runs after the logging one.
    TextBox* makeBox(bool multiLine = false) {
        auto* box = new TextBox(window.get());
        box->setMultiLine(multiLine);
        // At 15 twips to the pixel the box sits at 10, 10 and is 200 pixels wide, and 20 high or,
        // when multi-line, 100. Boxes made one after another cover the same spot unless a test
        // moves them.
        box->setGeometryTwips(150, 150, 3000, multiLine ? 1500 : 300);
        box->show();
        QObject::connect(box, &TextBox::Change, [this] { log.add("Change"); });
        QObject::connect(box, &TextBox::GotFocus, [this] { log.add("GotFocus"); });
        QObject::connect(box, &TextBox::LostFocus, [this] { log.add("LostFocus"); });
        QObject::connect(box, &TextBox::Click, [this] { log.add("Click"); });
        QObject::connect(box, &TextBox::DblClick, [this] { log.add("DblClick"); });
        // The code comes by reference so that a handler can change it; the log holds the value it
        // has before handlers connected later touch it.
        QObject::connect(box, &TextBox::KeyDown,
                         [this](int& code, int) { log.add(QString("Down %1").arg(code)); });
        QObject::connect(box, &TextBox::KeyPress,
                         [this](int& ascii) { log.add(QString("Press %1").arg(ascii)); });
        return box;
    }
    // A single-line box's text as it holds it and as its editor shows it, with the caret,
    // selection and undo state, and what one would read from it.
    static std::string lineState(TextBox* b) {
        // For single-line boxes only: any other kind of editor makes the cast null, and the lines
        // below read through the pointer.
        const auto* line = qobject_cast<QLineEdit*>(b->focusProxy());
        // The box's text and the editor's are both put in, so the two drifting apart shows up as a
        // difference. A box holding 5 with the caret at 0, nothing selected, nothing to undo or
        // redo and not modified gives 5|5|0|0|0|0|0.
        return QStringList{b->text(),
                           line->text(),
                           QString::number(b->selStart()),
                           QString::number(b->selLength()),
                           QString::number(line->isUndoAvailable()),
                           QString::number(line->isRedoAvailable()),
                           QString::number(line->isModified())}
            .join(u'|')
            .toStdString();
    }
    // Qt delivers the mouse events of a scroll area to its viewport, so simulated clicks have to
    // go there; a line edit takes them itself.
    static QWidget* mouseTarget(TextBox* box) {
        QWidget* editor = box->focusProxy();
        if (auto* area = qobject_cast<QAbstractScrollArea*>(editor)) {
            return area->viewport();
        }
        return editor;
    }
    // The text goes to whichever widget has the focus, not to the box passed in, so the caller
    // must focus the box first.
    static void commit(TextBox* box, const QString& text) {
        QInputMethodEvent event;
        event.setCommitString(text);
        QApplication::sendEvent(QApplication::focusWidget(), &event);
        Q_UNUSED(box);
    }

    // The entries do not say which box raised them; a test that needs to know connects a handler
    // of its own.
    EventLog log;
};

TEST_F(TextBoxTest, ChangeIsRaisedOncePerRealChangeByCodeOrTyping) {
    showWindow();
    TextBox* box = makeBox();
    box->setText("abc");
    box->setText("abc");
    EXPECT_EQ(log.str(), "Change");
    log.clear();
    typeInto(box, "d");
    EXPECT_EQ(box->text(), "dabc");  // setting the text puts the caret at the start
    EXPECT_EQ(log.count("Change"), 1);
    log.clear();
    // The text is dabc here, so the first call is a real change and the second finds the box empty
    // already.
    box->setText("");
    box->setText("");
    EXPECT_EQ(log.count("Change"), 1);
}

// Whatever changed the text, the box reads what its editor shows, never a null text, and setting
// a text changes it exactly when it differs from that one.
TEST_F(TextBoxTest, SettingATextFollowsEveryEditOfTheShownText) {
    showWindow();
    {
        TextBox* fresh = makeBox();
        EXPECT_FALSE(fresh->text().isNull());
        delete fresh;
    }
    // Each case starts from a text set by code, changes the box by another route and names what
    // the editor must show afterwards.
    const struct {
        const char* name;
        QString start;
        std::function<void(TextBox*)> edit;
        QString shown;
    } cases[] = {
        {"typing", "abc", [](TextBox* b) { typeInto(b, "d"); }, "dabc"},
        {"typing undone", "abc",
         [](TextBox* b) {
             // The typed d makes dabc and Ctrl+Z takes it back, so the shown text equals the start
             // and setting the start again must raise nothing.
             typeInto(b, "d");
             pressKey(b, Qt::Key_Z, Qt::ControlModifier);
         },
         "abc"},
        {"a key deleting", "abc",
         [](TextBox* b) {
             // End is needed because setting the text left the caret at the start, where Backspace
             // has nothing to delete.
             pressKey(b, Qt::Key_End);
             pressKey(b, Qt::Key_Backspace);
         },
         "ab"},
        {"an input method's commit", "abc",
         [](TextBox* b) {
             b->setFocus();
             commit(b, QString::fromUtf8("期"));
         },
         QString::fromUtf8("期abc")},
        {"a selection replaced", "abc",
         [](TextBox* b) {
             // Start 1 and length 1 select the b of abc, which XY then replaces.
             b->setSelStart(1);
             b->setSelLength(1);
             b->setSelText("XY");
         },
         "aXYc"},
        {"multi-line and back", "abc",
         [](TextBox* b) {
             // The two kinds use different editors, so the text has to be carried over twice
             // before a QLineEdit shows it again.
             b->setMultiLine(true);
             b->setMultiLine(false);
         },
         "abc"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TextBox* box = makeBox();
        box->setText(c.start);
        c.edit(box);
        // The editor is looked up afresh at each call, as an edit that switches the kind may have
        // replaced it.
        const auto shown = [box] { return qobject_cast<QLineEdit*>(box->focusProxy())->text(); };
        EXPECT_EQ(box->text(), c.shown);
        EXPECT_EQ(shown(), c.shown);
        log.clear();
        // The measure is the shown text, not the one last set by code. After typing, code last set
        // abc while dabc is shown: setting dabc raises nothing, and setting abc afterwards raises
        // one Change.
        box->setText(c.shown);
        EXPECT_EQ(log.count("Change"), 0);
        box->setText(c.start);
        EXPECT_EQ(shown(), c.start);
        EXPECT_EQ(log.count("Change"), c.start == c.shown ? 0 : 1);
        delete box;
    }
}

// Setting a box afresh to the text it holds leaves what emptying it and setting the text again
// leaves, whatever the user or the code did to the box before, and raises no Change.
TEST_F(TextBoxTest, SettingTheSameTextAfreshLeavesTheBoxAsEmptyingAndSettingItWould) {
    // The same preparation runs on two boxes, one then set afresh and one emptied and refilled;
    // focusElsewhere moves the focus to a third box before that.
    struct Case {
        const char* name;
        std::function<void(TextBox*)> prepare;
        bool focusElsewhere;
    };
    const Case cases[] = {
        {"set by code", [](TextBox* b) { b->setText("5"); }, false},
        {"caret at the end",
         [](TextBox* b) {
             b->setText("12");
             b->setSelStart(2);
         },
         false},
        {"typed, still focused",
         [](TextBox* b) {
             b->setText("5");
             // The 1 lands in front of the 5 and gives 15, leaving an undo step. Home then puts
             // the caret back at 0, where a newly set text has it, so the caret alone does not
             // tell that the box was edited.
             typeInto(b, "1");
             pressKey(b, Qt::Key_Home);
         },
         false},
        {"typed, focus moved on",
         [](TextBox* b) {
             b->setText("5");
             typeInto(b, "1");
             pressKey(b, Qt::Key_Home);
         },
         true},
        {"typed and undone",
         [](TextBox* b) {
             b->setText("5");
             typeInto(b, "1");
             // After the undo the text is 5 again, but the editor now has a step to redo, which
             // the text does not show.
             pressKey(b, Qt::Key_Z, Qt::ControlModifier);
             pressKey(b, Qt::Key_Home);
         },
         true},
        {"selected back to the start",
         [](TextBox* b) {
             b->setText("12");
             pressKey(b, Qt::Key_End);
             // This selects both characters with the caret at 0, so the selection's start looks
             // like that of a newly set text and only its length of 2 differs.
             pressKey(b, Qt::Key_Home, Qt::ShiftModifier);
         },
         true},
        {"inserted while locked",
         [](TextBox* b) {
             b->setText("5");
             // The lock stays on while the text is set afresh, so both ways of setting it are also
             // tried on a locked box.
             b->setLocked(true);
             b->setSelText("x");
             b->setSelStart(0);
         },
         false},
    };
    showWindow();
    TextBox* elsewhere = makeBox();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TextBox* afresh = makeBox();
        TextBox* emptied = makeBox();
        for (TextBox* box : {afresh, emptied}) {
            c.prepare(box);
            if (c.focusElsewhere) {
                elsewhere->setFocus();
            }
        }
        // Read from the box, since the preparations end in different texts, such as 15 after
        // typing 1 in front of 5.
        const QString held = afresh->text();
        log.clear();
        afresh->setTextAfresh(held);
        EXPECT_EQ(log.count("Change"), 0);
        // Going through the empty text makes the second call a real change. These two calls log
        // events of their own, so the count for the other box has to be taken before them.
        emptied->setText(QString());
        emptied->setText(held);
        for (TextBox* box : {afresh, emptied}) {
            // A locked box takes no edit from the keyboard, so the Ctrl+Z below shows something
            // only once the lock is off.
            box->setLocked(false);
        }
        EXPECT_EQ(lineState(afresh), lineState(emptied));
        // Nothing is left to undo for the user either.
        for (TextBox* box : {afresh, emptied}) {
            pressKey(box, Qt::Key_Z, Qt::ControlModifier);
        }
        EXPECT_EQ(afresh->text(), held);
        EXPECT_EQ(emptied->text(), held);
    }
}

// A box written while its page is hidden holds, reports and, once shown, shows what a box written
// on a shown page does: its text, its Change events, its caret, selection and undo history.
TEST_F(TextBoxTest, ABoxWrittenWhileHiddenEndsAsOneWrittenWhileShown) {
    struct Case {
        const char* name;
        std::function<void(TextBox*)> before;  // while both pages are shown
        std::function<void(TextBox*)> hiddenWrites;
    };
    const Case cases[] = {
        {"written again and again", [](TextBox* b) { b->setText("0"); },
         [](TextBox* b) {
             // Each write differs from the text before it, so going from 0 to empty to 0 to 12
             // makes three Changes, and the hidden box must raise as many.
             b->setText("");
             b->setText("0");
             b->setText("12");
         }},
        {"emptied and given its text back", [](TextBox* b) { b->setText("5"); },
         [](TextBox* b) {
             // The text ends as it began; comparing only the first and last texts would lose both
             // Changes.
             b->setText("");
             b->setText("5");
         }},
        {"typed, then given its text back",
         [](TextBox* b) {
             b->setText("5");
             typeInto(b, "1");
         },
         [](TextBox* b) {
             b->setText("");
             b->setText("15");
         }},
        {"set afresh", [](TextBox* b) { b->setText("7"); },
         [](TextBox* b) {
             b->setText("8");
             b->setTextAfresh("8");
         }},
        {"a key sent to its editor", [](TextBox* b) { b->setText("0"); },
         [](TextBox* b) {
             b->setText("12");
             // Sent straight to the editor, without the focus. The key must meet the 12 just
             // written, not the 0 from before the page was hidden.
             QKeyEvent press(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
             QApplication::sendEvent(b->focusProxy(), &press);
         }},
        {"its selection asked", [](TextBox* b) { b->setText("abc"); },
         [](TextBox* b) {
             b->setText("abcd");
             // These positions count in the text just written: 2 and 1 select the c of abcd.
             b->setSelStart(2);
             b->setSelLength(1);
         }},
    };
    showWindow();
    auto* hiddenPage = new QWidget(window.get());
    hiddenPage->setGeometry(0, 0, 400, 60);
    hiddenPage->show();
    TextBox* elsewhere = makeBox();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TextBox* shown = makeBox();
        TextBox* hidden = makeBox();
        hidden->setParent(hiddenPage);
        // Changing its parent makes a widget invisible, so it has to be shown again to come up
        // with its page.
        hidden->show();
        for (TextBox* box : {shown, hidden}) {
            c.before(box);
        }
        // With the focus on a third box, neither of the compared ones holds it when the page is
        // hidden and the writes run.
        elsewhere->setFocus();
        hiddenPage->hide();
        log.clear();
        // The box on the shown page goes first and its events become the measure for the hidden
        // one.
        c.hiddenWrites(shown);
        const std::string shownChanges = log.str();
        log.clear();
        c.hiddenWrites(hidden);
        EXPECT_EQ(log.str(), shownChanges);
        EXPECT_EQ(hidden->text().toStdString(), shown->text().toStdString());
        // Events and text are compared while the page is still hidden, the editor's state only
        // once it is shown again.
        hiddenPage->show();
        EXPECT_EQ(lineState(hidden), lineState(shown));
        delete shown;
        delete hidden;
    }
}

TEST_F(TextBoxTest, MaxLengthBoundsTypingOnlyNotCode) {
    struct Case {
        bool multiLine;
        int maxLength;
        QString before;  // set by code
        QString typed;
        QString after;
    };
    const Case cases[] = {
        {false, 3, "", "abcde", "abc"},
        {false, 0, "", "abcde", "abcde"},     // 0: no limit
        {false, 3, "abcdef", "x", "abcdef"},  // code may set more; typing adds nothing
        {true, 6, "", "ab\rcd", "ab\r\ncd"},  // Enter takes two of the six
        {true, 5, "", "ab\rcd", "ab\r\nc"},
        {true, 3, "", "ab\rc", "abc"},  // no room for a whole line break
    };
    showWindow();
    for (const Case& c : cases) {
        TextBox* box = makeBox(c.multiLine);
        box->setMaxLength(c.maxLength);
        box->setText(c.before);
        box->setFocus();
        // Setting the text left the caret at the start; this puts it behind the text, so the typed
        // characters are added at the end.
        box->setSelStart(static_cast<int>(c.before.size()));
        // With a limit of 3, ab\rc goes like this: a and b leave one place, Enter needs two and is
        // refused, and c takes the last one, giving abc.
        for (const QChar ch : c.typed) {
            if (ch == '\r') {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            } else {
                QTest::keyClicks(QApplication::focusWidget(), QString(ch));
            }
        }
        EXPECT_EQ(box->text(), c.after) << c.typed.toStdString() << " max " << c.maxLength;
        delete box;
    }
}

// The limit of 3 leaves the six characters alone. Backspace makes them five, which is still over
// it, so the typed x is refused.
TEST_F(TextBoxTest, OverLongTextCanStillBeShortenedAndLoweringTheLimitCutsNothing) {
    showWindow();
    TextBox* box = makeBox();
    box->setText("abcdef");
    box->setMaxLength(3);
    EXPECT_EQ(box->text(), "abcdef");
    pressKey(box, Qt::Key_End);
    pressKey(box, Qt::Key_Backspace);
    EXPECT_EQ(box->text(), "abcde");
    typeInto(box, "x");
    EXPECT_EQ(box->text(), "abcde");
}

TEST_F(TextBoxTest, KeyPressCanDropOrReplaceATypedCharacter) {
    showWindow();
    TextBox* box = makeBox();
    // Of 1a2.x3 the a and the point are dropped and x turns into y, which leaves 12y3. Backspace
    // comes through here as 8 and must pass unchanged for the deletion below to work.
    QObject::connect(box, &TextBox::KeyPress, [](int& ascii) {
        if (ascii == 'x') {
            ascii = 'y';
        } else if ((ascii < '0' || ascii > '9') && ascii != 8) {
            ascii = 0;
        }
    });
    typeInto(box, "1a2.x3");
    EXPECT_EQ(box->text(), "12y3");
    pressKey(box, Qt::Key_Backspace);
    EXPECT_EQ(box->text(), "12y");
}

TEST_F(TextBoxTest, EnterRaisesKeyDownAndKeyPress13AndBreaksOnlyMultiLineText) {
    showWindow();
    TextBox* single = makeBox();
    single->setText("ab");
    log.clear();
    pressKey(single, Qt::Key_Return);
    EXPECT_EQ(log.str(), "GotFocus, Down 13, Press 13");
    EXPECT_EQ(single->text(), "ab");

    TextBox* multi = makeBox(true);
    multi->setText("ab");
    // Focusing before the log is cleared keeps GotFocus out of the sequence checked below.
    multi->setFocus();
    multi->setSelStart(2);
    log.clear();
    pressKey(multi, Qt::Key_Return);
    QTest::keyClicks(QApplication::focusWidget(), "c");
    EXPECT_EQ(multi->text(), "ab\r\nc");
    // KeyDown carries the code of the key, 67 for C, while KeyPress carries the character, 99 for
    // the small c. Change follows the KeyPress that let the character in.
    EXPECT_EQ(log.str(), "Down 13, Press 13, Change, Down 67, Press 99, Change");
}

TEST_F(TextBoxTest, KeyDownSettingZeroDropsTheKey) {
    showWindow();
    TextBox* box = makeBox();
    // The key code of a letter is its capital, so a typed small a matches 'A'. Zeroing it stops
    // the KeyPress with 97 as well as the text.
    QObject::connect(box, &TextBox::KeyDown, [](int& code, int) {
        if (code == 'A') {
            code = 0;
        }
    });
    typeInto(box, "abc");
    EXPECT_EQ(box->text(), "bc");
    EXPECT_EQ(log.count("Press 97"), 0);
}

TEST_F(TextBoxTest, InputMethodTextIsTypedThroughKeyPress) {
    showWindow();
    TextBox* box = makeBox();
    QObject::connect(box, &TextBox::KeyPress, [](int& ascii) {
        if (ascii == 0x3042) {  // あ
            ascii = 0;
        }
    });
    box->setMaxLength(3);
    box->setFocus();
    // The commit is taken character by character. The handler drops あ, which uses up none of the
    // limit; 1, ２ and 3 fill the three places and 4 finds none. The full-width ２ reaches KeyPress
    // as its own code, 0xFF12.
    commit(box, QString::fromUtf8("1あ２34"));
    EXPECT_EQ(box->text(), QString::fromUtf8("1２3"));
    EXPECT_EQ(log.count(QString("Press %1").arg(0xFF12)), 1);
}

TEST_F(TextBoxTest, MultiLineTextKeepsCrLfAndCountsItInPositions) {
    showWindow();
    TextBox* box = makeBox(true);
    // The bare line feed comes back as CR LF, so the text has ten characters. Positions 0 and 1
    // are ab, 2 and 3 the break, 4 and 5 cd, 6 and 7 the second break; start 4 with length 4
    // therefore takes cd and its break.
    box->setText("ab\ncd\r\nef");
    EXPECT_EQ(box->text(), "ab\r\ncd\r\nef");
    box->setSelStart(4);
    box->setSelLength(4);
    EXPECT_EQ(box->selText(), "cd\r\n");
    EXPECT_EQ(box->selStart(), 4);
    EXPECT_EQ(box->selLength(), 4);
    box->setSelText("X");
    EXPECT_EQ(box->text(), "ab\r\nXef");
}

TEST_F(TextBoxTest, SelectionPropertiesClampAndRefuseNegatives) {
    showWindow();
    TextBox* box = makeBox();
    box->setText("hello");
    box->setSelStart(1);
    box->setSelLength(3);
    EXPECT_EQ(box->selText(), "ell");
    // In hello a start of -1 is refused and 1 stays. A length of 99 is cut to the four characters
    // left, and a start of 99 goes to the end, 5, and drops the selection.
    box->setSelStart(-1);
    EXPECT_EQ(box->selStart(), 1);
    box->setSelLength(99);
    EXPECT_EQ(box->selText(), "ello");
    box->setSelStart(99);
    EXPECT_EQ(box->selStart(), 5);
    EXPECT_EQ(box->selLength(), 0);
    box->setSelStart(0);
    box->setSelLength(1);
    box->setSelText("J");
    EXPECT_EQ(box->text(), "Jello");
}

TEST_F(TextBoxTest, FocusMovesRaiseLostThenGotFocusButSwitchingWindowsDoesNot) {
    showWindow();
    TextBox* first = makeBox();
    TextBox* second = makeBox();
    second->move(10, 100);
    // These two run right after makeBox's own slots, so each names the box behind the word logged
    // just before it.
    QObject::connect(first, &TextBox::LostFocus, [this] { log.add("first lost"); });
    QObject::connect(second, &TextBox::GotFocus, [this] { log.add("second got"); });
    first->setFocus();
    log.clear();
    second->setFocus();
    EXPECT_EQ(log.str(), "LostFocus, first lost, GotFocus, second got");

    log.clear();
    // Without a parent this is a window of its own. Activating it and coming back must log nothing
    // and leave the focus in the second box's editor.
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    EXPECT_EQ(log.str(), "");
    EXPECT_EQ(window->focusWidget(), second->focusProxy());
}

TEST_F(TextBoxTest, ClickAndDoubleClickComeFromTheMouseUnlessDisabled) {
    showWindow();
    TextBox* box = makeBox();
    QTest::mouseClick(mouseTarget(box), Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseDClick(mouseTarget(box), Qt::LeftButton, {}, QPoint(5, 5));
    // The release that ends the double click must not add a second Click.
    QTest::mouseRelease(mouseTarget(box), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(log.str(), "GotFocus, Click, DblClick");
    log.clear();
    // Disabling the box takes its focus away, which is the one event expected; the click after it
    // adds nothing.
    box->setEnabled(false);
    QTest::mouseClick(mouseTarget(box), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(log.str(), "LostFocus");
}

TEST_F(TextBoxTest, LockedBoxTakesNoEditButRaisesItsKeys) {
    showWindow();
    TextBox* box = makeBox();
    box->setText("fixed");
    box->setLocked(true);
    log.clear();
    typeInto(box, "z");
    EXPECT_EQ(box->text(), "fixed");
    EXPECT_EQ(log.str(), "GotFocus, Down 90, Press 122");
}

TEST_F(TextBoxTest, BackColourFillsTheBoxOfEitherKind) {
    showWindow();
    for (const bool multiLine : {false, true}) {
        TextBox* box = makeBox(multiLine);
        // Red is in the lowest byte and blue in the highest: FF is red 255, E0 green 224 and C0
        // blue 192.
        box->setBackColor(0xC0E0FF);  // the entry fields' focus colour
        const QImage shown = box->grab().toImage();
        EXPECT_EQ(shown.pixelColor(box->width() / 2, box->height() / 2), QColor(255, 224, 192));
    }
}

TEST_F(TextBoxTest, SwitchingToMultiLineKeepsTextAndGeometryInTwips) {
    showWindow();
    TextBox* box = makeBox();
    box->setGeometryTwips(150, 300, 1500, 450);
    EXPECT_EQ(box->geometry(), QRect(10, 20, 100, 30));
    box->setText("keep");
    log.clear();
    box->setMultiLine(true);
    EXPECT_EQ(box->text(), "keep");
    // The new editor must fill the box at once, in pixels relative to the box, and the switch
    // itself raises no event.
    EXPECT_EQ(box->focusProxy()->geometry(), QRect(0, 0, 100, 30));
    EXPECT_EQ(log.str(), "");
}

}  // namespace
