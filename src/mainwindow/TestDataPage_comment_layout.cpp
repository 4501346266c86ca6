#include "graphs/EvaluationPages.h"
#include "mainwindow/TestDataFrame.h"
#include "mainwindow/TestDataPage.h"

namespace {

struct CommentBox {
    int box;
    int maxLength;
};
constexpr CommentBox kCommentBoxes[] = {{0, 500}, {1, 250}, {2, 500}, {3, 250},
                                        {4, 500}, {5, 500}, {6, 500}, {7, 250}};

// The evaluation page of each comment frame and the display box it holds.
struct CommentPane {
    int frame;
    int page;
    int box;
};
constexpr CommentPane kCommentPanes[] = {{1, 0, 1}, {3, 1, 3}, {2, 3, 2}, {4, 4, 5}, {5, 5, 7}};

// The "コメント" buttons and their evaluation pages.
constexpr std::pair<int, int> kCommentButtons[] = {{7, 0}, {5, 1}, {6, 3}, {8, 4}};

}  // namespace

namespace mainwindow {

// The comment boxes and the guidance editor are multi-line. The distance/lap and recovery
// comments are kept in hidden boxes and shown in the comment frames of the evaluation pages.
void TestDataPage::layoutComments() {
    for (const auto& [box, maxLength] : kCommentBoxes) {
        Text3[box].setMultiLine(true);
        Text3[box].setScrollBars(platform::TextBox::Vertical);
        Text3[box].setMaxLength(maxLength);
    }
    Text3[4].setVisible(false);
    Text3[6].setVisible(false);

    // The pages exist from here on; the frame layout asks for the same number of them.
    f.evaluation().SSTab2->setTabs(7);
    for (const auto& [frame, page, box] : kCommentPanes) {
        f.moveInto(f.evaluation().Frame8[frame], f.evaluation().SSTab2->page(page));
        f.evaluation().Frame8[frame].setGeometryTwips(120, 4800, 7260, 1800);
        f.moveInto(Text3[box], &f.evaluation().Frame8[frame]);
        Text3[box].setGeometryTwips(120, 240, 7020, 1440);
    }
    f.evaluation().Frame8[1].setCaption(QStringLiteral("歩行距離、ラップタイム コメント"));
    f.evaluation().Frame8[3].setCaption(QStringLiteral("歩行距離、ラップタイム コメント"));
    f.evaluation().Frame8[2].setCaption(QStringLiteral("安静回復時間 、回復・歩行 コメント"));
    f.evaluation().Frame8[4].setCaption(QStringLiteral("安静回復時間 、回復・歩行 コメント"));
    f.evaluation().Frame8[5].setCaption(QStringLiteral("PR 目標運動強度 ・ SpO2面積比 コメント"));
    for (const auto& [button, page] : kCommentButtons) {
        f.moveInto(f.evaluation().Command17[button], f.evaluation().SSTab2->page(page));
        f.evaluation().Command17[button].setGeometryTwips(6300, 60, 1080, 360);
        f.evaluation().Command17[button].setCaption(QStringLiteral("コメント"));
    }

    f.Text4()->setMultiLine(true);
    f.Text4()->setScrollBars(platform::TextBox::Vertical);
}

}  // namespace mainwindow
