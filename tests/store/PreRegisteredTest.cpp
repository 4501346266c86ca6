/*
 * Marks a decoded test record as pre-registered, encodes it, and checks the result both by
 * decoding it again and through the test list. The three minute settings are globals and must be
 * set before the marking.
 */
#include <gtest/gtest.h>

#include "StoreTestSupport.h"
#include "store/ParamGlobals.h"
#include "store/PreRegistered.h"
#include "store/TestList.h"

TEST(PreRegistered, MarkedRecordIsListedAsPreRegistered) {
    store::Test_Record r = store::decodeTestRecord(storetest::tableRecord());
    // The minutes 2, 6 and 5 come back joined as the protocol code "265".
    g_Pre_Rest_Minutes = "2";
    g_Walk_Minutes = "6";
    g_Post_Rest_Minutes = "5";
    store::markPreRegistered(r, QDate(2016, 1, 5));
    EXPECT_TRUE(store::isPreRegistered(r));
    const QByteArray bytes = store::encodeTestRecord(r);
    const store::Test_Record back = store::decodeTestRecord(bytes);
    EXPECT_EQ(back.Sample_Count, 1);
    EXPECT_EQ(back.Start_Time, "hh:mm:ss");
    EXPECT_EQ(back.Reception_Date, "2016/01/05");
    // Fixed-width texts come back padded with blanks, so they are trimmed before comparing.
    EXPECT_EQ(back.Protocol_Code.trimmed(), "265");
    EXPECT_EQ(back.Device_Serial.trimmed(), "");
    EXPECT_EQ(back.Reserved_9044.trimmed(), "");
    EXPECT_EQ(back.Comment.trimmed(), "");
    EXPECT_EQ(store::testListRow(bytes).kind, store::TestFileKind::PreRegistered);
    // Fields the marking does not own keep their bytes.
    const recordtable::Field& gap = storetest::tableField("Reserved_2192");
    // Compared as raw bytes, since a decoded text could hide a change in padding.
    EXPECT_EQ(bytes.mid(gap.offset, gap.size), storetest::tableRecord().mid(gap.offset, gap.size));
}
