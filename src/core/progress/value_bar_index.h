#pragma once

namespace game {

// The places of the currencies among the window manager's value bars. The chests' bars follow them.
inline constexpr int COINS_BAR_INDEX = 0;
inline constexpr int SKIP_TICKETS_BAR_INDEX = 1;
inline constexpr int DNK_BAR_INDEX = 2;

}  // namespace game
