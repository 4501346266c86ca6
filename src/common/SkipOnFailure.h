#pragma once

#include <exception>
#include <utility>

namespace shell {

// Runs one step of a handler that goes on when a step fails: a missing control element, a
// port that refuses, a window whose loading fails. The failure ends only this step.
template <class Step>
void skipOnFailure(Step&& step) {
    try {
        std::forward<Step>(step)();
    } catch (const std::exception&) {
    }
}

}  // namespace shell
