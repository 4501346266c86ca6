#pragma once

#include <QString>
#include <cstdint>
#include <optional>

#include "store/TestFileKind.h"

// How the registration window names the kind of the file chosen in its list.
namespace patients {

struct ChosenFileCaption {
    QString caption;
    std::uint32_t colour = 0;
    // Whether the registration button may work on such a file.
    bool registrable = true;
};

// The message panel's caption after a press on a row of that kind.
ChosenFileCaption chosenFileCaption(store::TestFileKind kind);

// The kind a caption of the message panel names (blanks around it do not count), by which the
// registration button tells whether it overwrites the chosen file; none for a caption that
// names no kind, such as a message of the list.
std::optional<store::TestFileKind> chosenFileKind(const QString& caption);

}  // namespace patients
