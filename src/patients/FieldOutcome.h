#pragma once

#include <QString>

namespace patients {

// What a check of one entry field does to it: the text it leaves, the beeps it sounds, whether
// the focus goes back into the field, and whether the value passed on to what follows it.
struct FieldOutcome {
    QString text;
    int beeps = 0;
    bool focusBack = false;
    bool passed = false;
};

// How a value was confirmed: by Enter, by leaving its field, or by a pick from its list.
enum class Trigger { Enter, Leave, Pick };

}  // namespace patients
