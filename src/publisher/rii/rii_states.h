// RII stands for "reward instead of interstitial": an offer to watch a rewarded ad by choice.
#pragma once

#include <functional>

namespace game {

// What the native part asks to be shown.
enum class QKRiiUiState { Icon, Full, SkipNotification };

enum class QKRiiPopupState { Closed, Minified, Full };

// What the popup tells the native part of the player's choice.
enum class QKRiiAction { Rewarded, Interstitial, Timeout, Expand };

using RiiStateHandler = std::function<void(QKRiiPopupState)>;

}  // namespace game
