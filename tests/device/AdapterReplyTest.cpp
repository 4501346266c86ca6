/*
 * Pins down what becomes of the text a serial adapter sends back, and the exact commands sent to
 * it. Collected text goes through extractAdapterReply, which yields the raw text and the bare
 * reply; dispatchAdapterReply then reads that reply against an AdapterFlags object, changes the
 * flags in place and returns the effects for the caller to carry out. The tests of that step set
 * the flags before the call and check both flags and effects afterwards. The command tests compare
 * finished strings and need no state.
 */
#include "device/AdapterCommands.h"
#include "device/AdapterReply.h"

#include <gtest/gtest.h>

namespace {

using device::AdapterFlags;
using device::dispatchAdapterReply;
using device::extractAdapterReply;

// Blanks around the collected text go first, which gives raw; reply then loses a line end at each
// side and the blanks next to it, so the one behind the address in the CONNECT case is gone. Line
// ends inside the text stay, as between "A,1" and "B,2". A closing line feed takes the character
// before it along, which is why "X\n" leaves an empty reply.
TEST(AdapterReply, ExtractionDropsOneLeadingAndTrailingLineEnd) {
    struct Case {
        const char* collected;
        const char* raw;
        const char* reply;
    };
    const Case cases[] = {
        {"\r\nOK\r\n", "\r\nOK\r\n", "OK"},
        {"OK\r\n", "OK\r\n", "OK"},
        {"  \r\nOK\r\n  ", "\r\nOK\r\n", "OK"},
        {"\rOK", "\rOK", "OK"},
        {"\r\nA,1\r\nB,2\r\n", "\r\nA,1\r\nB,2\r\n", "A,1\r\nB,2"},
        {"\r\nCONNECT 0001950A1B2C \r\n", "\r\nCONNECT 0001950A1B2C \r\n", "CONNECT 0001950A1B2C"},
        {"\r\n", "\r\n", ""},
        {"X\n", "X\n", ""},
        {"OK", "OK", "OK"},
    };
    for (const Case& c : cases) {
        const device::AdapterReply r = extractAdapterReply(QString::fromLatin1(c.collected));
        EXPECT_EQ(r.raw, QString::fromLatin1(c.raw)) << c.collected;
        EXPECT_EQ(r.reply, QString::fromLatin1(c.reply)) << c.collected;
    }
}

// Surrounding blanks do not count: the first text ends with a line feed once they are gone. A text
// of one character or none is finished too, so " K " and a null string do not hold up the
// collection, while "OK\r" is still open because its line feed has yet to come.
TEST(AdapterReply, CollectionEndsAtClosingLineEndOrAShortText) {
    EXPECT_TRUE(device::adapterCollectionDone(QStringLiteral("\r\nOK\r\n  ")));
    EXPECT_TRUE(device::adapterCollectionDone(QStringLiteral(" K ")));
    EXPECT_TRUE(device::adapterCollectionDone(QString()));
    EXPECT_FALSE(device::adapterCollectionDone(QStringLiteral("\r\nOK")));
    EXPECT_FALSE(device::adapterCollectionDone(QStringLiteral("OK\r")));
}

// Each byte is read as unsigned and padded with zeros: 0x80 is 128, 0x48 is 072, 0x04 is 004. The
// fixed width keeps the numbers apart without separators.
TEST(AdapterReply, BytesShowAsThreeDigitsEach) {
    EXPECT_EQ(device::adapterByteDigits(QByteArray("\x80\x48\x62\x04", 4)),
              QStringLiteral("128072098004"));
    // The length is passed because the array holds a zero byte, at which a plain C string would
    // end.
    EXPECT_EQ(device::adapterByteDigits(QByteArray("\xff\x00", 2)), QStringLiteral("255000"));
}

// infoPending opens the reply for one reading: the address is its first twelve characters, the
// mode is the digit behind MODE, and the same call clears the flag.
TEST(AdapterReply, InformationReplyTakesModeAndAddressOnce) {
    AdapterFlags flags;
    flags.infoPending = true;
    flags.infoMode = 1;
    auto effects = dispatchAdapterReply(
        extractAdapterReply(QStringLiteral("\r\n0001950A1B2C,SD1000U,MODE2,x\r\n")), flags);
    EXPECT_TRUE(effects.infoAnswered);
    EXPECT_EQ(effects.adapterAddress, QStringLiteral("0001950A1B2C"));
    EXPECT_EQ(flags.infoMode, 2);
    EXPECT_FALSE(flags.infoPending);

    // With infoPending now false, MODE0 is an ordinary reply and the mode of 2 found before stays.
    effects = dispatchAdapterReply(extractAdapterReply(QStringLiteral("MODE0\r\n")), flags);
    EXPECT_FALSE(effects.infoAnswered);
    EXPECT_EQ(flags.infoMode, 2);

    // Neither text has a digit behind MODE, so the mode keeps its 2. The address is still cut off
    // the front: "ABCDEFGHIJKL" from the first text, the whole of the shorter second one.
    for (const char* noMode : {"ABCDEFGHIJKLMNOP", "xxMODEx"}) {
        flags.infoPending = true;
        effects = dispatchAdapterReply(extractAdapterReply(QString::fromLatin1(noMode)), flags);
        EXPECT_EQ(flags.infoMode, 2) << noMode;
        EXPECT_EQ(effects.adapterAddress, QString::fromLatin1(noMode).left(12)) << noMode;
    }
}

// These replies act only while inquiryFlag is 1. An OK then releases listLock and turns the single
// list off. A DISCONNECT with operation 3 sets operation back to 0 and starts the cancel in mode 2
// but not in mode 1; with operation 0 it starts the restart in mode 1 but not in mode 2; operation
// 1 is left as it is.
TEST(AdapterReply, SearchRepliesByFlags) {
    struct Case {
        const char* reply;
        int inquiry, operation, listLock, infoMode;
        bool disableList, cancel, restart;
        int operationAfter, listLockAfter;
    };
    const Case cases[] = {
        {"OK", 1, 0, 1, 0, true, false, false, 0, 0},
        {"OK", 0, 0, 1, 0, false, false, false, 0, 1},
        {"DISCONNECT", 1, 3, 0, 2, false, true, false, 0, 0},
        {"DISCONNECT", 1, 3, 0, 1, false, false, false, 0, 0},
        {"DISCONNECT", 1, 0, 0, 1, false, false, true, 0, 0},
        {"DISCONNECT", 1, 0, 0, 2, false, false, false, 0, 0},
        {"DISCONNECT", 1, 1, 0, 1, false, false, false, 1, 0},
        {"DISCONNECT", 0, 3, 0, 2, false, false, false, 3, 0},
    };
    for (const Case& c : cases) {
        AdapterFlags flags;
        flags.inquiryFlag = c.inquiry;
        flags.operation = c.operation;
        flags.listLock = c.listLock;
        flags.infoMode = c.infoMode;
        const auto effects =
            dispatchAdapterReply(extractAdapterReply(QString::fromLatin1(c.reply) + "\r\n"), flags);
        // Several rows share the same reply, so a failure also names the operation and the mode.
        const std::string what = std::string(c.reply) + " op " + std::to_string(c.operation) +
                                 " mode " + std::to_string(c.infoMode);
        EXPECT_EQ(effects.disableSingleList, c.disableList) << what;
        EXPECT_EQ(effects.startCancelAfterDisconnect, c.cancel) << what;
        EXPECT_EQ(effects.startRestartAfterDisconnect, c.restart) << what;
        EXPECT_EQ(flags.operation, c.operationAfter) << what;
        EXPECT_EQ(flags.listLock, c.listLockAfter) << what;
    }
}

TEST(AdapterReply, InquiryEntriesConnectLinesAndHiddenEchoes) {
    // One flags object serves all rows, so a change made by one reply is seen by the next.
    AdapterFlags flags;
    flags.step = device::kAdapterInquiryStep;
    // A CONNECT line counts as connected when it carries this address in the same case;
    // 0001950a1b2c does not match.
    flags.deviceAddress = QStringLiteral("0001950A1B2C");
    struct Case {
        const char* collected;
        bool entry, connected, shown;
    };
    // An entry may be followed by an OK, but an ERROR behind it voids it. The echoed command ATR0
    // is the one text here that stays out of the data list.
    const Case cases[] = {
        {"\r\n0001950A1B2C,WristOx,1F00\r\n", true, false, true},
        {"\r\nOK\r\n", false, false, true},
        {"\r\n\r\n", false, false, true},
        // Two devices in one event are one entry.
        {"\r\n0001950A1B2C,WristOx,1F00\r\n0001950A1B2D,Other,1F00\r\n", true, false, true},
        // Late replies of other commands are no devices found.
        {"\r\nERROR\r\n", false, false, true},
        {"\r\nCONNECT 0001950A1B2C \r\n", false, true, true},
        {"\r\nCONNECT 0001950a1b2c\r\n", false, false, true},
        {"\r\nDISCONNECT\r\n", false, false, true},
        {"\r\n0001950A1B2C,WristOx,1F00\r\n\r\nOK\r\n", true, false, true},
        {"\r\n0001950A1B2C,WristOx,1F00\r\nERROR\r\n", false, false, true},
        {"ATR0\r\n", false, false, false},
    };
    for (const Case& c : cases) {
        const auto effects =
            dispatchAdapterReply(extractAdapterReply(QString::fromLatin1(c.collected)), flags);
        EXPECT_EQ(effects.inquiryEntry, c.entry) << c.collected;
        EXPECT_EQ(effects.connected, c.connected) << c.collected;
        EXPECT_EQ(effects.showInDataList, c.shown) << c.collected;
    }
}

// An adapter that echoes the commands sends the key command back with the PIN: no line that
// carries it reaches the log.
TEST(AdapterReply, TheLogLeavesOutEveryLineWithTheKey) {
    // The lines after the key line stay, without the line end that parted them from it.
    EXPECT_EQ(device::adapterLogText(QStringLiteral("AT+BTKEY=4711\r\nOK")), QStringLiteral("OK"));
    // The search ignores case, and a text that is nothing but the key line leaves an empty log
    // text.
    EXPECT_EQ(device::adapterLogText(QStringLiteral("at+btkey=4711")), QString());
    EXPECT_EQ(device::adapterLogText(QStringLiteral("ATZ\r\nOK")), QStringLiteral("ATZ\r\nOK"));
}

// adapterFrame adds the CR LF; the functions that build a command return it without a line end, so
// it has to be framed before it is sent.
TEST(AdapterCommands, FramesAndParameterisedCommands) {
    EXPECT_EQ(device::adapterFrame(QStringLiteral("ATZ")), QByteArray("ATZ\r\n"));
    const QStringList list = device::adapterCommandList();
    // Ends the test here if the size differs, since front, at and back need a filled list.
    ASSERT_EQ(list.size(), 26);
    EXPECT_EQ(list.front(), QStringLiteral("+++"));
    EXPECT_EQ(list.at(1), QStringLiteral("ATZ"));
    EXPECT_EQ(list.back(), QStringLiteral("ATS1=1"));
    EXPECT_EQ(device::adapterConnectCommand(QStringLiteral("0001950A1B2C")),
              QStringLiteral("ATD 0001950A1B2C"));
    EXPECT_EQ(device::adapterModeCommand(2), QStringLiteral("AT+BTMODE,2"));
    EXPECT_EQ(device::adapterMultiCommand(1), QStringLiteral("AT+MULTI,1"));
    EXPECT_EQ(device::adapterChannelCommand(4), QStringLiteral("ATO4"));
}

// Blanks around an address are cut before it goes behind the equals sign.
TEST(AdapterCommands, RegistersTakeZerosForAnEmptySlot) {
    EXPECT_EQ(device::adapterRegisterCommand(46, QStringLiteral(" 0001950A1B2C ")),
              QStringLiteral("ATS46=0001950A1B2C"));
    // A null text, blanks and a row of asterisks each mean a slot without an address, and the
    // register gets twelve zeros, the length of an address.
    for (const QString& empty :
         {QString(), QStringLiteral("   "), QStringLiteral("*******************")}) {
        EXPECT_EQ(device::adapterRegisterCommand(55, empty), QStringLiteral("ATS55=000000000000"))
            << empty.toStdString();
    }
}

// The result is nullopt when trimming leaves nothing or only the asterisk mask, so a masked field
// does not turn into a key command.
TEST(AdapterCommands, KeyCommandTrimsThePinAndSkipsAnEmptyOne) {
    EXPECT_EQ(device::adapterKeyCommand(QStringLiteral("  1234 ")),
              QStringLiteral("AT+BTKEY=1234"));
    EXPECT_EQ(device::adapterKeyCommand(QString()), std::nullopt);
    EXPECT_EQ(device::adapterKeyCommand(QStringLiteral(" ****** ")), std::nullopt);
    // The form for display has the mask where the PIN would be.
    EXPECT_EQ(device::adapterKeyCommandShown(), QStringLiteral("AT+BTKEY=******"));
}

}  // namespace
