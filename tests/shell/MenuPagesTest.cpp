/*
 * Checks how a menu page is turned into button captions and enabled flags. Each test calls
 * buildPage with a page number, the captions now on the buttons, a sample count and a graph flag,
 * then compares the returned PageButtons. The captions passed in matter because an unlisted page
 * number keeps them.
 */
#include <gtest/gtest.h>

#include "shell/MenuPages.h"

using namespace shell::menu;

namespace {

std::array<QString, kButtons> blankCaptions() {
    return {};
}

// Indices come out in ascending order, so the expected lists, compared as vectors, must be written
// in ascending order too.
std::vector<int> enabledItems(const PageButtons& page) {
    std::vector<int> items;
    for (int i = 0; i < kButtons; ++i) {
        if (page.enabled[i]) {
            items.push_back(i);
        }
    }
    return items;
}

}  // namespace

TEST(MenuPages, PageNumberIsTheLabelsWholeNumber) {
    EXPECT_EQ(pageNumber(" 3 "), 3);
    EXPECT_EQ(pageNumber("4"), 4);
    EXPECT_EQ(pageNumber(""), 0);
    EXPECT_EQ(pageNumber("No"), 0);
}

TEST(MenuPages, EachPageEnablesItsCaptionedItemsWithItsOwnExceptions) {
    const struct {
        int page;
        int samples;
        int graphMade;
        std::vector<int> enabled;
    } cases[] = {
        {1, 0, 0, {0, 2, 3, 4, 5, 6, 10, 11, 12, 13, 14, 15}},
        // Without a walk-test graph of ten samples only the history list and the page pair.
        {2, 0, 0, {0, 14, 15}},
        {2, 9, 1, {0, 14, 15}},
        {2, 10, 0, {0, 14, 15}},
        {2, 10, 1, {0, 1, 2, 3, 4, 14, 15}},
        // The two list items of page 3 have no function and stand disabled.
        {3, 10, 1, {0, 4, 10, 11, 14, 15}},
        // Item 2 is enabled on every page but 3, also where it is blank.
        {4, 0, 0, {2, 14, 15}},
    };
    // Both conditions count on page 2: 9 samples with a graph and 10 samples without one still
    // leave items 1 to 4 disabled.
    for (const auto& c : cases) {
        const PageButtons page = buildPage(c.page, blankCaptions(), c.samples, c.graphMade);
        EXPECT_EQ(enabledItems(page), c.enabled) << "page " << c.page << " samples " << c.samples;
    }
}

TEST(MenuPages, CaptionsFollowTheTableAndBlankItemsAreEmpty) {
    const PageButtons one = buildPage(1, blankCaptions(), 0, 0);
    EXPECT_EQ(one.captions[0], "検査前患者情報 登録");
    EXPECT_EQ(one.captions[1], "");
    EXPECT_EQ(one.captions[13], "歩行テスト ナビゲーター");
    // Passing on page 1's captions shows that blank table items overwrite: item 13 held text on
    // page 1 and must be empty here.
    const PageButtons three = buildPage(3, one.captions, 0, 0);
    EXPECT_EQ(three.captions[4], "バージョン情報");
    EXPECT_EQ(three.captions[10], "測定ﾊﾟﾗﾒｰﾀ ﾊﾞｯｸｱｯﾌﾟ値 保存");
    EXPECT_EQ(three.captions[13], "");
    const PageButtons four = buildPage(4, three.captions, 0, 0);
    EXPECT_EQ(four.captions[0], "");
    EXPECT_EQ(four.captions[14], "戻 る");
    EXPECT_EQ(four.captions[15], "次ページ");
}

TEST(MenuPages, AnotherPageNumberKeepsTheCaptionsItHas) {
    std::array<QString, kButtons> current = blankCaptions();
    current[5] = "残る";
    current[7] = "  ";
    // A caption of two blanks counts as blank, so item 7 is disabled, while item 2 is enabled
    // without any caption.
    const PageButtons page = buildPage(7, current, 0, 0);
    EXPECT_EQ(page.captions[5], "残る");
    EXPECT_TRUE(page.enabled[5]);
    EXPECT_FALSE(page.enabled[7]);
    EXPECT_TRUE(page.enabled[2]);
}
