#include "common/CommentBoxKeys.h"

#include "common/FieldColours.h"
#include "common/MainWindowGlobals.h"
#include "platform/Colors.h"
#include "platform/KeyCodes.h"
#include "platform/TextBox.h"
#include "store/TimeText.h"

using store::trimBlanks;

namespace {

// Trims the box's text keeping the caret where it was in the text, so the line break that
// follows Enter lands where the operator typed it.
void trimAtCaret(platform::TextBox& box) {
    const QString text = box.text();
    const QString trimmed = trimBlanks(text);
    if (trimmed == text) {
        return;
    }
    const int leading = static_cast<int>(text.indexOf(trimmed));
    const int caret = box.selStart() - leading;
    box.setText(trimmed);
    box.setSelStart(qBound(0, caret, static_cast<int>(trimmed.size())));
}

}  // namespace

namespace common {

void commentGotFocus(platform::TextBox& box) {
    g_Focus_Text = trimBlanks(box.text());
    box.setBackColor(mainwindow::kFieldFocusColour);
}

void commentKeyDown(platform::TextBox& box, int keyCode) {
    if (keyCode != platform::keys::kEnter) {
        box.setBackColor(mainwindow::kFieldFocusColour);
        return;
    }
    g_Focus_Text = QStringLiteral("*");
    trimAtCaret(box);
    box.setBackColor(platform::syscolor::kWindowBackground);
}

}  // namespace common
