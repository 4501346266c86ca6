#pragma once

namespace platform::keys {

// Character codes as the windows' key handlers receive them.
constexpr int kBackspace = 8;
constexpr int kEnter = 13;
constexpr int kLeft = 37;
constexpr int kUp = 38;
constexpr int kRight = 39;
constexpr int kDown = 40;

}  // namespace platform::keys
