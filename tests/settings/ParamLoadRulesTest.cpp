/*
 * Checks the rules that turn stored parameter values into what the windows show: captions, button
 * states, report headers, the pairing slots and the registered folder. Each rule is a function of
 * its arguments alone, so the cases are tables of stored value and expected text with no window
 * loaded. Many cases sit at the edge of a range or use blank and unknown values, because those
 * decide between the stored value, a default and no text.
 */
#include <gtest/gtest.h>

#include "settings/ParamLoadRules.h"

using namespace settings;

// The full-width blank and the tab are kept. In the last case trimming stops at the tab, so the
// blank behind it survives too.
TEST(ParamLoadRules, TrimmingTakesSingleByteBlanksOnly) {
    const struct {
        const char* stored;
        const char* result;
    } cases[] = {{"  450  ", "450"},       {"", ""},         {"   ", ""}, {"a b", "a b"},
                 {"　全角　", "　全角　"}, {" \t x", "\t x"}};
    for (const auto& c : cases) {
        EXPECT_EQ(trimmed(QString::fromUtf8(c.stored)), QString::fromUtf8(c.result)) << c.stored;
    }
}

// The two upper lines have different off values: 101 and 102 for SpO2, 330 for the pulse. These
// are exact matches and not thresholds, since 103 shows as a number again.
TEST(ParamLoadRules, LimitLevelsShowOffAtTheTopOfTheUpperLines) {
    const struct {
        int value;
        const char* spo2Upper;
        const char* pulseUpper;
    } cases[] = {{100, "100", "100"}, {101, "OFF", "101"}, {102, "OFF", "102"}, {103, "103", "103"},
                 {320, "320", "320"}, {330, "330", "OFF"}, {0, "0", "0"},       {-5, "-5", "-5"}};
    for (const auto& c : cases) {
        EXPECT_EQ(spo2UpperLineCaption(c.value), QString::fromUtf8(c.spo2Upper)) << c.value;
        EXPECT_EQ(pulseUpperLineCaption(c.value), QString::fromUtf8(c.pulseUpper)) << c.value;
    }
    EXPECT_EQ(numberText(0), QStringLiteral("0"));
    // A number that is not negative gets a blank in the place of the minus sign, zero included.
    EXPECT_EQ(signedNumberText(5), QStringLiteral(" 5"));
    EXPECT_EQ(signedNumberText(0), QStringLiteral(" 0"));
    EXPECT_EQ(signedNumberText(-5), QStringLiteral("-5"));
}

TEST(ParamLoadRules, LinkModesKnownToThePairingWindow) {
    const struct {
        int mode;
        const char* combo;
        const char* label;
        bool offButton;
    } cases[] = {{0, "シングル", "[　通信接続　：　シングル　]", false},
                 {1, "マルチ_M1", "[　通信接続　：　マルチ_M1　]", false},
                 {2, "マルチ_M2", "[　通信接続　：　マルチ_M2　]", true}};
    for (const auto& c : cases) {
        const auto texts = linkModeTexts(c.mode);
        // Stops the test here for a known mode without texts, since the lines below dereference
        // the result.
        ASSERT_TRUE(texts) << c.mode;
        EXPECT_EQ(texts->comboText, QString::fromUtf8(c.combo));
        EXPECT_EQ(texts->labelCaption, QString::fromUtf8(c.label));
        EXPECT_EQ(texts->showOffButton, c.offButton);
    }
    // A mode outside 0 to 2 yields no texts, not those of a default mode.
    for (int mode : {3, -1, 100}) {
        EXPECT_FALSE(linkModeTexts(mode)) << mode;
    }
}

TEST(ParamLoadRules, PairingSlotsAndThePinOfSlotZero) {
    const QString none = QStringLiteral("*******************");
    // The name decides whether a slot is taken: without one, the address is masked too, even if it
    // is stored. A name without an address keeps its name and shows an empty address.
    EXPECT_EQ(slotCaptions(QString(), QStringLiteral("00:11")).name, none);
    EXPECT_EQ(slotCaptions(QString(), QStringLiteral("00:11")).address, none);
    EXPECT_EQ(slotCaptions(QStringLiteral("WristOx"), QString()).name, QStringLiteral("WristOx"));
    EXPECT_EQ(slotCaptions(QStringLiteral("WristOx"), QString()).address, QString());

    // The store's PIN wins over the one in the second argument. The second is used, with its
    // blanks trimmed, when the store has no entry at all, so null and empty must stay distinct.
    EXPECT_EQ(slot0Pin(QStringLiteral("4321"), QStringLiteral("1234  ")), QStringLiteral("4321"));
    EXPECT_EQ(slot0Pin(QString(), QStringLiteral("1234")), QString())
        << "an empty PIN in the store still means the store holds the PIN";
    EXPECT_EQ(slot0Pin(std::nullopt, QStringLiteral(" 1234  ")), QStringLiteral("1234"));
    EXPECT_EQ(slot0Pin(std::nullopt, QStringLiteral("******")), QStringLiteral("******"));
}

TEST(ParamLoadRules, ReportHeaderReplacementAndDefault) {
    const QString sas = QStringLiteral("睡眠時無呼吸症候群（SAS）解析データ 報告書");
    const QString trend = QStringLiteral("SpO2・脈拍トレンドグラフデータ 報告書");
    // The stored header is trimmed for the comparison alone: a header that does not match comes
    // back with its own blanks, as the last case shows. A full-width blank inside the text is
    // enough to prevent the match.
    EXPECT_EQ(trendReportHeader(sas), trend);
    EXPECT_EQ(trendReportHeader(QStringLiteral("  ") + sas + QStringLiteral("   ")), trend);
    const QString fullWidthBlank = QStringLiteral("睡眠時無呼吸症候群（SAS）解析データ　報告書");
    EXPECT_EQ(trendReportHeader(fullWidthBlank), fullWidthBlank);
    EXPECT_EQ(trendReportHeader(QStringLiteral(" 他 ")), QStringLiteral(" 他 "));

    // A header of blanks counts as empty and takes the default; other text keeps its trailing
    // blanks.
    EXPECT_EQ(patientReportHeader(QString()), QStringLiteral("歩行テスト報告書"));
    EXPECT_EQ(patientReportHeader(QStringLiteral("     ")), QStringLiteral("歩行テスト報告書"));
    EXPECT_EQ(patientReportHeader(QStringLiteral("患者用  ")), QStringLiteral("患者用  "));
}

TEST(ParamLoadRules, RestReferenceCaptions) {
    EXPECT_EQ(restReferenceCaption(0), QStringLiteral("[ 歩行開始 直前値 ]"));
    EXPECT_EQ(restReferenceCaption(1), QStringLiteral("[ 平均値 ]"));
    EXPECT_EQ(restReferenceCaption(2), QStringLiteral("[ SpO2のMax値 PRのMin値 ]"));
    // A value outside 0 to 2 has no caption, so a caller must check before using the result.
    EXPECT_FALSE(restReferenceCaption(3));
    EXPECT_FALSE(restReferenceCaption(-1));
}

// The results fit two blanks put before the length and the last four characters kept: 50 fills the
// four places, 5 takes three, and 12345 loses its first digit.
TEST(ParamLoadRules, LapLengthCaptionKeepsTheLastFourCharacters) {
    const struct {
        const char* length;
        const char* caption;
    } cases[] = {{"100", "/  100 m"}, {"300", "/  300 m"}, {"50", "/   50 m"},
                 {"5", "/   5 m"},    {"", "/    m"},      {"12345", "/ 2345 m"}};
    for (const auto& c : cases) {
        EXPECT_EQ(lapLengthCaption(QString::fromUtf8(c.length)), QString::fromUtf8(c.caption))
            << c.length;
    }
}

TEST(ParamLoadRules, MainWindowCaptionsOfTheStandardValues) {
    EXPECT_EQ(rtIntervalText(2), QStringLiteral(" 2 秒"));
    EXPECT_EQ(rtIntervalText(0), QStringLiteral(" 0 秒"));
    // A missing value leaves the label and its unit standing, with nothing between them.
    EXPECT_EQ(stdLapTimeCaption(QString()), QStringLiteral("標準ラップタイム："));
    EXPECT_EQ(stdLapTimeCaption(QStringLiteral("01分30秒")),
              QStringLiteral("標準ラップタイム：01分30秒"));
    EXPECT_EQ(stdSpeedKmhCaption(QStringLiteral("4.50")), QStringLiteral("標準 時速 ：4.50(Km)"));
    EXPECT_EQ(stdSpeedMminCaption(QString()), QStringLiteral("標準 分速 ：(m)"));
    // Both distances are trimmed before they are joined, so the blanks around 400 do not widen the
    // caption.
    EXPECT_EQ(stdDistanceCaption(QStringLiteral(" 400 "), QStringLiteral("550")),
              QStringLiteral("※ 標準歩行距離 ： 400 m ～ 550 m"));
    EXPECT_EQ(stdDistanceCaption(QString(), QString()),
              QStringLiteral("※ 標準歩行距離 ：  m ～  m"));
}

TEST(ParamLoadRules, RtCaptureIntervalBoxShowsTheStoredChoice) {
    struct Case {
        int stored;
        int device;
        int shown;
    };
    // The stored choice holds from 1 to 8, both ends included. Outside that range the device's
    // interval is shown: 9 with a device at 4 gives 4.
    const Case cases[] = {{1, 2, 1}, {5, 2, 5}, {8, 2, 8}, {0, 2, 2}, {9, 4, 4}, {-3, 4, 4}};
    for (const Case& c : cases) {
        EXPECT_EQ(settings::shownRtCaptureInterval(c.stored, c.device), c.shown) << c.stored;
    }
}

TEST(ParamLoadRules, FreeItemButtonsAndTheHistoryListTitle) {
    // Exactly 1 switches the button on; other nonzero values do not count as true.
    EXPECT_TRUE(freeItemButtonOn(1));
    for (int value : {0, 2, -1}) {
        EXPECT_FALSE(freeItemButtonOn(value)) << value;
    }
    // Blanks around the title do not matter, but a folder title or an empty one means the list no
    // longer has its initial heading.
    EXPECT_TRUE(historyListUntouched(QStringLiteral("  [  検査履歴 リスト  ]  ")));
    EXPECT_FALSE(historyListUntouched(QStringLiteral("[ 　既存 フォルダ   ]")));
    EXPECT_FALSE(historyListUntouched(QStringLiteral("[ 　選択 フォルダ   ]")));
    EXPECT_FALSE(historyListUntouched(QString()));
}

TEST(ParamLoadRules, RegisteredFolderIsRefusedWhenTheListMustNotFollowIt) {
    // An empty result means refused. A path part that is exactly two dots is refused behind either
    // separator, even when both kinds are mixed, while a..b and three dots are ordinary names.
    // Control characters, here tab and 0x7f, are refused too. In the literal with \x7f the escape
    // ends because s is no hex digit; a name starting with a to f would be read into the number.
    const struct {
        const char* stored;
        const char* folder;
    } cases[] = {{" /data/sel  ", "/data/sel"},
                 {"D:\\backup\\", "D:\\backup\\"},
                 {"/data/a..b/", "/data/a..b/"},
                 {"", ""},
                 {"/data/../etc", ""},
                 {"..\\other", ""},
                 {"D:\\walk\\..", ""},
                 {"/data/\tsel", ""},
                 {"/data/\x7fsel", ""},
                 {"/data/.../x", "/data/.../x"},
                 {"/data\\../x", ""},
                 {"..", ""}};
    for (const auto& c : cases) {
        EXPECT_EQ(registeredFolder(QString::fromUtf8(c.stored)), QString::fromUtf8(c.folder))
            << c.stored;
    }
}
