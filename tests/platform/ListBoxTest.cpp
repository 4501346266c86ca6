/*
 * Drives a ListBox through its properties, the mouse and the keyboard, and checks the selection,
 * the rows and the events raised. A list from makeList writes its Click, DblClick and KeyDown
 * events to one shared log, in the order they come. Tests clear that log after their setup, so a
 * comparison covers only the step under test. Tests that send input or scroll call showWindow
 * before they make the list.
 */
#include "platform/ListBox.h"

#include "StandardControlsSupport.h"

using platform::ListBox;

namespace {

class ListBoxTest : public StandardControls {
protected:
    // Fills the list with rows 0 to 3 before connecting the signals, so nothing raised while
    // filling can reach the log. Each Click entry holds the listIndex at the moment of the event.
    ListBox* makeList() {
        auto* list = new ListBox(window.get());
        list->setGeometryTwips(150, 150, 3000, 1500);
        for (const QString& row : {"row 0", "row 1", "row 2", "row 3"}) {
            list->addItem(row);
        }
        list->show();
        QObject::connect(list, &ListBox::Click,
                         [this, list] { log.add(QString("Click %1").arg(list->listIndex())); });
        QObject::connect(list, &ListBox::DblClick,
                         [this, list] { log.add(QString("DblClick %1").arg(list->listIndex())); });
        QObject::connect(list, &ListBox::KeyDown,
                         [this](int& code, int) { log.add(QString("Down %1").arg(code)); });
        return list;
    }
    // The centre is in viewport coordinates, which is why the mouse events go to the viewport and
    // not to the list.
    static QPoint rowCentre(ListBox* list, int row) {
        return list->visualItemRect(list->item(row)).center();
    }

    EventLog log;
};

TEST_F(ListBoxTest, SettingListIndexRaisesClickOnlyWhenItChanges) {
    struct Step {
        int index;
        bool accepted;
        int listIndex;
        int clicks;
    };
    // The steps run in order on one list, each starting from the selection the last one left.
    // Index 4 is one past the last row: it is refused, and the selection stays at -1 without a
    // Click.
    const Step steps[] = {
        {2, true, 2, 1},   {2, true, 2, 0},   {-1, true, -1, 1},
        {-1, true, -1, 0}, {4, false, -1, 0}, {0, true, 0, 1},
    };
    ListBox* list = makeList();
    EXPECT_EQ(list->listIndex(), -1);
    for (const Step& step : steps) {
        log.clear();
        EXPECT_EQ(list->setListIndex(step.index), step.accepted);
        EXPECT_EQ(list->listIndex(), step.listIndex);
        EXPECT_EQ(log.count(QString("Click %1").arg(step.listIndex)), step.clicks) << step.index;
    }
}

TEST_F(ListBoxTest, RowsKeepTheSelectionUntilTheSelectedRowGoes) {
    ListBox* list = makeList();
    list->setListIndex(2);
    list->setItemData(2, 7);
    log.clear();
    // A row put in at 0 moves the selected row from 2 to 3, and its item data 7 moves with it.
    list->addItem("first", 0);
    EXPECT_EQ(list->listIndex(), 3);
    EXPECT_EQ(list->itemData(3), 7);
    list->removeItem(0);
    EXPECT_EQ(list->listIndex(), 2);
    list->setList(2, "renamed");
    EXPECT_EQ(list->list(2), "renamed");
    list->removeItem(2);
    EXPECT_EQ(list->listIndex(), -1);
    EXPECT_EQ(list->listCount(), 3);
    list->setListIndex(1);
    log.clear();
    list->clear();
    EXPECT_EQ(list->listIndex(), -1);
    EXPECT_EQ(list->listCount(), 0);
    // Row 1 was selected, yet emptying the list drops the selection without a Click.
    EXPECT_EQ(log.str(), "");
}

TEST_F(ListBoxTest, ClickingARowRaisesClickEvenWhenItIsAlreadySelected) {
    showWindow();
    ListBox* list = makeList();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rowCentre(list, 1));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rowCentre(list, 1));
    EXPECT_EQ(log.str(), "Click 1, Click 1");
    log.clear();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rowCentre(list, 2));
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, rowCentre(list, 2));
    QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, rowCentre(list, 2));
    EXPECT_EQ(log.str(), "Click 2, DblClick 2");
}

TEST_F(ListBoxTest, ArrowKeysMoveTheSelectionAndEnterRaisesKeyDown) {
    showWindow();
    ListBox* list = makeList();
    list->setFocus();
    EXPECT_EQ(list->listIndex(), -1);  // the focus alone selects no row
    list->setListIndex(0);
    log.clear();
    pressKey(list, Qt::Key_Down);
    pressKey(list, Qt::Key_Return);
    EXPECT_EQ(list->listIndex(), 1);
    // KeyDown comes before the Click of the same key, so a handler runs before the selection
    // moves.
    EXPECT_EQ(log.str(), "Down 40, Click 1, Down 13");
}

TEST_F(ListBoxTest, MultiSelectKeepsSeveralRows) {
    ListBox* list = makeList();
    list->setMultiSelect(ListBox::SimpleSelect);
    list->setSelected(0, true);
    list->setSelected(2, true);
    list->setSelected(2, true);
    EXPECT_TRUE(list->selected(0));
    EXPECT_FALSE(list->selected(1));
    EXPECT_TRUE(list->selected(2));
    // Three calls give two Clicks, since selecting row 2 again changes nothing.
    EXPECT_EQ(log.count("Click -1"), 2);
}

TEST_F(ListBoxTest, TopIndexScrollsTheList) {
    showWindow();
    ListBox* list = makeList();
    for (int i = 4; i < 40; ++i) {
        list->addItem(QString("row %1").arg(i));
    }
    list->setTopIndex(20);
    EXPECT_EQ(list->topIndex(), 20);
}

}  // namespace

namespace {

TEST_F(ListBoxTest, RowsAddedInOneGoFollowTheLastAndKeepTheSelection) {
    ListBox* list = makeList();
    list->setListIndex(1);
    log.clear();
    list->addItems({"row 4", "row 5"});
    EXPECT_EQ(list->listCount(), 6);
    EXPECT_EQ(list->list(4), "row 4");
    EXPECT_EQ(list->list(5), "row 5");
    EXPECT_EQ(list->listIndex(), 1);
    EXPECT_EQ(log.str(), "");
}

}  // namespace
