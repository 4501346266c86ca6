#pragma once

#include <vector>

#include "platform/Drawing.h"

namespace testsupport {

// The shapes of one kind on a drawing surface, in the order they were drawn.
inline std::vector<platform::DrawShape> shapesOf(const platform::Drawing& drawing,
                                                 platform::DrawShape::Kind kind) {
    std::vector<platform::DrawShape> found;
    for (const platform::DrawShape& shape : drawing.displayList()) {
        if (shape.kind == kind) {
            found.push_back(shape);
        }
    }
    return found;
}

}  // namespace testsupport
