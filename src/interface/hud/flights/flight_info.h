#pragma once

#include "core/game.h"
#include "interface/animation/animation_info.h"

namespace game {

class CoinAnimation;

// How the icons of a flight move. Times are in seconds.
struct CoinAnimationInfo {
    int animationsCoinsCount = 1;
    // The range of the random offset of each path's middle.
    Vector3 minBezieOffset;
    Vector3 maxBezieOffset;
    AnimationInfo moveAnimationInfo;       // along the path
    AnimationInfo startMoveAnimationInfo;  // the scatter before it
    float delayAfterAnimation = 0.f;
    float delayForStartFly = 0.4f;
    float delayBetweenCoins = 0.f;
    float normalScale = 1.f;
    int cameraDepth = 0;                // the order of the camera that draws the icons
    float coinsFlySpeedMultiply = 4.f;  // after a tap; only the controller's own counts

    RECORD(animationsCoinsCount, minBezieOffset, maxBezieOffset, moveAnimationInfo, startMoveAnimationInfo,
           delayAfterAnimation, delayForStartFly, delayBetweenCoins, normalScale, cameraDepth, coinsFlySpeedMultiply);
};

// Is handed the part of the reward that one icon carries.
using ShareAction = std::function<void(float share)>;

// Any of them may be empty. None runs once the scene is gone.
struct CoinAnimationCallbacks {
    ShareAction onStartFly = {};     // an icon leaves its scatter point
    ShareAction onInitialized = {};  // an icon appears
    Action animationEnded = {};      // once, when all icons have arrived
    ShareAction onEndFly = {};       // an icon arrives
};

// Where a flight goes, and what it does differently from its bar's usual one.
struct FlightOptions {
    bool isUiAnimation = false;  // the points are the canvas's, not the world's
    int valueBarIndex = 0;
    std::optional<CoinAnimationInfo> newCoinAnimationInfo = {};
    std::optional<Vector3> newEndPosition = {};   // in place of the bar
    Handle<CoinAnimation> newCoinAnimation = {};  // the icons' template
    std::optional<float> zOffset = {};  // the bar's distance from the main camera; by default that of the plane z = 0
    bool isNeedDisableInput = true;
    bool canSpeedUpOnTouch = true;
    bool isInverse = false;  // out of the bar
};

}  // namespace game
