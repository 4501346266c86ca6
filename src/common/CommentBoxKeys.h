#pragma once

namespace platform {
class TextBox;
}

// The focus look and the Enter key of the main window's multi-line comment boxes, which the
// test-data page's comments and the live page's guidance editor share.
namespace common {

// Keeps the box's trimmed text as the focus text and shows the box as focused.
void commentGotFocus(platform::TextBox& box);
// Enter marks the box edited and trims its text, keeping the caret where the operator typed;
// any other key keeps the focused look.
void commentKeyDown(platform::TextBox& box, int keyCode);

}  // namespace common
