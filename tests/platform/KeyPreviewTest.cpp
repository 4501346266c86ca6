/*
 * Sends key clicks to a line edit in a previewed window and to a second window, then compares the
 * codes the callback collected with the keys sent.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QWidget>
#include <vector>

#include "platform/KeyCodes.h"
#include "platform/KeyPreview.h"

namespace {

TEST(KeyPreview, TheWindowSeesEachKeyOnceAndTheFocusedControlStillGetsIt) {
    QWidget window;
    auto* edit = new QLineEdit(&window);
    QWidget other;
    std::vector<int> seen;
    new platform::KeyPreview(&window, [&seen](int keyCode, int) { seen.push_back(keyCode); });
    window.show();
    QApplication::setActiveWindow(&window);
    edit->setFocus();
    // Focus may arrive only through the event loop, so the test waits for it.
    ASSERT_TRUE(QTest::qWaitFor([edit] { return edit->hasFocus(); }));

    QTest::keyClick(edit, Qt::Key_Right);
    QTest::keyClick(edit, Qt::Key_A);
    // The callback gets the key's code, 'A' (65), although the edit receives "a".
    EXPECT_EQ(seen, (std::vector<int>{platform::keys::kRight, 'A'}));
    EXPECT_EQ(edit->text(), QStringLiteral("a"));

    QTest::keyClick(&other, Qt::Key_Left);
    EXPECT_EQ(seen.size(), 2u) << "keys of another window are not the window's";
}

}  // namespace
