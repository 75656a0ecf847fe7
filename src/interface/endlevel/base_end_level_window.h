#pragma once

#include "core/game.h"
#include "creatures/effects/effect_generate_info.h"
#include "interface/endlevel/claim_gate.h"
#include "interface/endlevel/end_level_window_info.h"
#include "interface/hud/flights/flight_info.h"

namespace engine {
class Label;
}  // namespace engine

namespace game {

// A window that ends a level: it shows the reward, flies it to its bar, and hands back to the game once.
class BaseEndLevelWindow : public BaseWindow {
public:
    static inline Event<WindowType, float /*coinsCount*/, bool /*isAdsDnkButtonClicked*/> OnClaimClicked;

    // The record must be an EndLevelWindowInfo, of the window's own kind.
    void Show(std::shared_ptr<BaseWindowInfo> screenInfo) override;

protected:
    void OnCreate() override;
    void ClaimAll() const;

    template <class Kind = EndLevelWindowInfo>
    Kind& Info() const {
        return dynamic_cast<Kind&>(*currentWindowInfo);
    }

    // Stores the coins when they have landed, before `onEnded`. The label, which may be none, counts down to 0.
    void FlyCoins(float reward, Vector2 screenStart, Handle<Label> label, Action onEnded);
    // Flies both parts of a reward, and stores the extra one when they have landed.
    void FlyDnk(int alreadyStored, int extra, const SceneObject& start, Action onEnded);
    // What the DNA bar shows until a reward that is stored already has flown into it.
    static float DnkWithout(int reward);
    static void PlayCompletedSound();

    Handle<Label> coinText;               // may be none
    Handle<EffectHandler> currentEffect;  // the shine; may be none
    ClaimGate claimGate;
    bool isAdsDnkButtonClicked = false;

private:
    std::string addedTextInCoins;  // in front of the number
    EffectGenerateInfo shineEffectGenerateInfo;
    std::optional<CoinAnimationInfo> currentCoinAnimationInfo;  // for the DNA; when left out, its bar's own

    AUTHORED(BaseEndLevelWindow, BaseWindow, coinText, addedTextInCoins, shineEffectGenerateInfo,
             currentCoinAnimationInfo);
};

class BaseWinWindow : public BaseEndLevelWindow {
    Handle<Label> winText;

    AUTHORED(BaseWinWindow, BaseEndLevelWindow, winText);
};

class BaseLoseWindow : public BaseEndLevelWindow {
protected:
    void OnCreate() override;

private:
    static constexpr std::string_view LEVEL_LOSED = "LEVEL FAILED";

    Handle<Label> loseText;  // may be none

    AUTHORED(BaseLoseWindow, BaseEndLevelWindow, loseText);
};

class BaseBonusBaseEndWindow : public BaseEndLevelWindow {
    AUTHORED(BaseBonusBaseEndWindow, BaseEndLevelWindow);
};

}  // namespace game
