/*
 * Builds key presses from a key and its text, checks the code that typedCode reads from each, and
 * checks the way back from one code to its text.
 */
#include "platform/KeyEvents.h"

#include <gtest/gtest.h>

#include <QKeyEvent>

namespace {

TEST(KeyEvents, TypedCodeIsWhatKeyPressSees) {
    struct Case {
        Qt::Key key;
        QString text;
        int code;
    };
    // Text alone does not decide the code: Delete and Tab carry a character yet give 0.
    const Case cases[] = {
        {Qt::Key_Return, "\r", 13},   {Qt::Key_Enter, "", 13},  // the keypad's Enter
        {Qt::Key_Backspace, "\b", 8}, {Qt::Key_Escape, "\x1b", 27},
        {Qt::Key_A, "a", 97},         {Qt::Key_Period, ".", 46},
        {Qt::Key_Delete, "\x7f", 0},  {Qt::Key_Tab, "\t", 0},
        {Qt::Key_Left, "", 0},        {Qt::Key_unknown, QString::fromUtf8("Ⅱ"), 0x2161},
    };
    for (const Case& c : cases) {
        const QKeyEvent event(QEvent::KeyPress, c.key, Qt::NoModifier, c.text);
        EXPECT_EQ(platform::keys::typedCode(&event), c.code) << c.text.toStdString();
    }
    EXPECT_EQ(platform::keys::typedText(0x2161), QString::fromUtf8("Ⅱ"));
}

}  // namespace
