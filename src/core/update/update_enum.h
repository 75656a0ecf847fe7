#pragma once

namespace game {

// The passes of the game's own update loop, as flags.
enum class UpdateEnum { None = 0, Update = 1, FixedUpdate = 2, Both = Update | FixedUpdate };

constexpr UpdateEnum operator|(UpdateEnum a, UpdateEnum b) {
    return static_cast<UpdateEnum>(static_cast<int>(a) | static_cast<int>(b));
}

constexpr bool HasPass(UpdateEnum passes, UpdateEnum pass) {
    return (static_cast<int>(passes) & static_cast<int>(pass)) != 0;
}

}  // namespace game
