#pragma once

namespace platform::keys {

// Character codes as the windows' key handlers receive them.
constexpr int kBackspace = 8;
constexpr int kEnter = 13;
constexpr int kUp = 38;
constexpr int kDown = 40;

}  // namespace platform::keys
