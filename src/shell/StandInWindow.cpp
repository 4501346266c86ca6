/*
 * Adds a notice and a close button to a window, side by side along its right edge. The size has to
 * be settled first, because both positions are computed from the window's width.
 */
#include "shell/StandInWindow.h"

#include "platform/CommandButton.h"
#include "platform/Form.h"
#include "platform/Label.h"
#include "platform/Twips.h"

namespace shell {

namespace {

constexpr int kWidth = 9000;
constexpr int kHeight = 1800;
constexpr int kButtonWidth = 1800;
constexpr int kNoticeWidth = 4200;
constexpr int kRowHeight = 450;
constexpr int kMargin = 120;

}  // namespace

void fitStandIn(platform::Form& window) {
    // Shown without a size, a window shrinks to its children and leaves no room for its frame.
    if (!window.testAttribute(Qt::WA_Resized)) {
        window.setClientSize(kWidth, kHeight);
    }
    // The row is laid out from right to left: at a width of 9000 twips right is 8880, the button
    // starts at 7080 and the notice at 2760.
    const int right = platform::pixelsToTwips(window.width()) - kMargin;
    auto* notice = new platform::Label(&window);
    notice->setAlignment(platform::Label::AlignRight);
    notice->setCaption(QStringLiteral("この画面は準備中です。"));
    notice->setGeometryTwips(right - kButtonWidth - kMargin - kNoticeWidth, kMargin, kNoticeWidth,
                             kRowHeight);
    auto* close = new platform::CommandButton(&window);
    close->setCaption(QStringLiteral("閉じる"));
    close->setCancel(true);
    close->setGeometryTwips(right - kButtonWidth, kMargin, kButtonWidth, kRowHeight);
    QObject::connect(close, &platform::CommandButton::Click, &window, &QWidget::close);
}

}  // namespace shell
