/*
 * Exercises the pick-list functions at two levels: plain row lists, and the bytes of a parameter
 * record. The record tests start from a blank record made by decoding nothing and encoding the
 * result, change it through the pick-list functions, then read it back either with the store's
 * decoder or with the lists' own reader. This ties the places the pick lists compute to the layout
 * the store uses, so a change to either side alone shows up here. Elements count from 1
 * throughout, while element 0 of each list stays blank.
 */
#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <span>

#include "settings/PickListFile.h"
#include "settings/PickListRules.h"
#include "store/Cp932.h"
#include "store/ParamRecord.h"

namespace {

namespace picklist = settings::picklist;

// The prefix is six characters of time and the star, seven in all, so replacing one drops seven
// characters and puts the new time and star in front. Text without a star loses nothing.
TEST(PickListRules, AStartTimeReplacesAnOldPrefixAndKeepsTheText) {
    EXPECT_EQ(
        picklist::withStartTime(QStringLiteral("ゆっくり歩きましょう"), QStringLiteral("00分30秒")),
        QStringLiteral("00分30秒★ゆっくり歩きましょう"));
    EXPECT_EQ(picklist::withStartTime(QStringLiteral("05分30秒★あと少しです"),
                                      QStringLiteral("02分05秒")),
              QStringLiteral("02分05秒★あと少しです"));
    // A prefix with no text behind it still counts as one, so the result carries a single star.
    EXPECT_EQ(picklist::withStartTime(QStringLiteral("01分00秒★"), QStringLiteral("00分00秒")),
              QStringLiteral("00分00秒★"));
    // A star anywhere counts as a prefix: the first seven characters give way.
    EXPECT_EQ(
        picklist::withStartTime(QStringLiteral("がんばって★ください"), QStringLiteral("10分00秒")),
        QStringLiteral("10分00秒★ださい"));
}

TEST(PickListRules, AMovedEntryTakesItsNewPlaceAndTheOthersCloseUp) {
    const QStringList rows = {"a", "b", "c", "d"};
    // The target is the index the entry has in the finished list: moving 0 to 3 puts "a" last,
    // behind the three entries that closed up.
    EXPECT_EQ(picklist::moved(rows, 0, 3), (QStringList{"b", "c", "d", "a"}));
    EXPECT_EQ(picklist::moved(rows, 3, 1), (QStringList{"a", "d", "b", "c"}));
    EXPECT_EQ(picklist::moved(rows, 2, 2), rows);
}

// The lists' places agree with the record layout of the store.
TEST(PickListFile, ElementsSitWhereTheRecordKeepsTheLists) {
    QByteArray bytes = store::encodeParamRecord(store::decodeParamRecord(QByteArray()));
    for (int list = 0; list < picklist::kListCount; ++list) {
        // The first and last elements pin both ends of each list, so a wrong offset or a wrong
        // width would move at least one of them.
        const int last = picklist::capacity(list);
        picklist::setElement(bytes, list, 1, QStringLiteral("first%1").arg(list));
        picklist::setElement(bytes, list, last, QStringLiteral("last%1").arg(list));
        // One place past the capacity must be ignored: the write may neither lengthen the record
        // nor land in the field that follows.
        picklist::setElement(bytes, list, last + 1, QStringLiteral("beyond"));
    }
    ASSERT_EQ(bytes.size(), store::kParamRecordLength);
    const store::Param_Record r = store::decodeParamRecord(bytes);
    const std::span<const QString> fields[] = {
        r.Department_Names, r.Therapist_Names, r.Doctor_Names,  r.Diagnosis_Names,
        r.Walk_Comments,    r.Walk_Prompts_1,  r.Walk_Prompts_2};
    for (int list = 0; list < picklist::kListCount; ++list) {
        const int last = picklist::capacity(list);
        // The decoded field has one entry more than the capacity, because the unused element 0 is
        // stored too.
        ASSERT_EQ(int(fields[list].size()), last + 1) << list;
        EXPECT_EQ(fields[list][1].trimmed(), QStringLiteral("first%1").arg(list));
        EXPECT_EQ(fields[list][last].trimmed(), QStringLiteral("last%1").arg(list));
        EXPECT_TRUE(fields[list][0].trimmed().isEmpty());
        EXPECT_EQ(picklist::elementWidth(list), list < 4 ? 20 : 200);
    }
    EXPECT_FALSE(bytes.contains("beyond"));
}

// Shared helpers for edits of a single list. Tests state the rows before and after as plain string
// lists, and the helpers turn them into record bytes and back.
class PickListEdits : public ::testing::Test {
protected:
    // List 6 (ten elements of 200 bytes) holding rows, the rest of the record blank.
    static QByteArray recordWith(const QStringList& rows) {
        QByteArray bytes = store::encodeParamRecord(store::decodeParamRecord(QByteArray()));
        // Row 0 of the list goes to element 1, hence the shift by one.
        for (int n = 1; n <= rows.size(); ++n) {
            picklist::setElement(bytes, kList, n, rows.at(n - 1));
        }
        return bytes;
    }
    static QStringList stored(const QByteArray& bytes) {
        QStringList rows = picklist::elements(bytes, kList);
        // Blank elements at the end are dropped so that results compare with short lists. An empty
        // element between filled ones stays and would show a gap.
        while (!rows.isEmpty() && rows.last().isEmpty()) {
            rows.removeLast();
        }
        return rows;
    }
    static constexpr int kList = 6;
};

TEST_F(PickListEdits, DeletingRemovesTheFirstEqualEntryAndClosesUp) {
    // The cases cover a duplicate, of which the later copy stays, a list that becomes empty, a
    // text that is not there, and the last element of a full list, which has nothing behind it to
    // move up.
    const struct {
        QStringList before;
        QString text;
        QStringList after;
    } cases[] = {
        {{"a", "b", "a", "c"}, "a", {"b", "a", "c"}},
        {{"only"}, "only", {}},
        {{"a", "b"}, "missing", {"a", "b"}},
        {{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"},
         "10",
         {"1", "2", "3", "4", "5", "6", "7", "8", "9"}},
    };
    for (const auto& c : cases) {
        QByteArray bytes = recordWith(c.before);
        picklist::deleteEntry(bytes, kList, c.text);
        EXPECT_EQ(stored(bytes), c.after) << c.text.toStdString();
    }
}

TEST_F(PickListEdits, AddingFillsTheFirstEmptyElementAndRefusesAFullList) {
    QByteArray bytes = recordWith({"a", "b"});
    ASSERT_TRUE(picklist::addEntry(bytes, kList, QStringLiteral("c")));
    EXPECT_EQ(stored(bytes), (QStringList{"a", "b", "c"}));

    QStringList ten;
    for (int i = 1; i <= 10; ++i) {
        ten << QString::number(i);
    }
    QByteArray full = recordWith(ten);
    // The copy proves that a refused entry leaves the whole record unchanged, not just the list.
    const QByteArray before = full;
    EXPECT_FALSE(picklist::addEntry(full, kList, QStringLiteral("11")));
    EXPECT_EQ(full, before);
}

// A file created empty holds zero bytes: the entries are cut at them and stored back cleaned.
TEST_F(PickListEdits, ZeroBytesAreCutAwayWhenTheListIsStoredBack) {
    QByteArray bytes = recordWith({});
    // Element 1 begins one width of 200 bytes after the field's offset, since element 0 takes the
    // first 200.
    const int start = picklist::fieldOffset(kList) + 200;
    // Two blanks, five letters and 193 zero bytes make exactly 200, so the replacement does not
    // shift the rest of the record.
    bytes.replace(start, 200, QByteArray("  first") + QByteArray(193, '\0'));
    bytes.replace(start + 200, 200, QByteArray(200, '\0'));
    QByteArray adding = bytes;
    ASSERT_TRUE(picklist::addEntry(adding, kList, QStringLiteral("second")));
    EXPECT_EQ(adding.mid(start, 200), QByteArray("first") + QByteArray(195, ' '));
    EXPECT_EQ(stored(adding), (QStringList{"first", "second"}));

    // Deleting a text that is not in the list still stores the list back: the leading blanks go,
    // and the zero bytes of both elements become blanks.
    picklist::deleteEntry(bytes, kList, QStringLiteral("missing"));
    EXPECT_EQ(bytes.mid(start, 400), QByteArray("first") + QByteArray(395, ' '));
}

TEST_F(PickListEdits, StoredRowsStopAtTheCapacityAndAtTheFirstEmptyRow) {
    QByteArray bytes = recordWith({"x", "y", "z"});
    // The empty third row ends the storing: "b" and "a" replace "x" and "y", "z" keeps its place,
    // and "q" is never written.
    picklist::storeRows(bytes, kList, {"b", "a", "", "q"});
    EXPECT_EQ(stored(bytes), (QStringList{"b", "a", "z"}));
    QStringList eleven;
    for (int i = 1; i <= 11; ++i) {
        eleven << QString::number(i);
    }
    QByteArray whole = recordWith({});
    // Eleven elements of 200 bytes, 0 to 10, make up the field, so these are the bytes right
    // behind it. The eleventh row must not reach them.
    const QByteArray after = whole.mid(picklist::fieldOffset(kList) + 11 * 200);
    picklist::storeRows(whole, kList, eleven);
    EXPECT_EQ(stored(whole), eleven.mid(0, 10));
    EXPECT_EQ(whole.mid(picklist::fieldOffset(kList) + 11 * 200), after);
}

}  // namespace
