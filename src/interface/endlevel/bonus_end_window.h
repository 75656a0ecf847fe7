/*
 * Declares a bonus-level ending whose claim handlers meet in one coin flight, with the multiplier
 * and the flight's start set as authored data.
 */
#pragma once

#include "core/game.h"
#include "interface/endlevel/base_end_level_window.h"

namespace game {

class CustomButton;

// Ends a bonus level: pays its coins, multiplied for a rewarded ad.
class BonusEndWindow : public BaseEndLevelWindow {
public:
    // Raised at the end of OnCreate, before Show has supplied any coins to read.
    static inline Event<BonusEndWindow&> OnCreated;

    void Show(std::shared_ptr<BaseWindowInfo> screenInfo) override;

    void Validate(Faults& faults) const override;

private:
    // Key of a localized string, not the text shown.
    static constexpr const char* BONUS_LEVEL_KEY = "bonusgame_bonuslevel";
    static constexpr const char* SIMPLE_BONUS_LEVEL = "simple_bonus_level";
    static constexpr const char* SUPER_CREATURE_BONUS_LEVEL = "super_creature_bonus_level";

    void OnCreate() override;
    void ClaimButton_OnClick();
    void X3button_OnClick();
    void Start3dCoinsMove();

    // The coins start their flight from here.
    Handle<SceneObject> coinTransform;
    Handle<CustomButton> claimWithoutX3Button;
    Handle<Label> multiplyText;
    Handle<Label> bonusLevelName;
    Handle<CustomButton> x3Button;
    // The default of 0 fails Validate, so a value of at least 1 must be authored.
    int adsMultiply = 0;

    AUTHORED(BonusEndWindow, BaseEndLevelWindow, coinTransform, claimWithoutX3Button, multiplyText, bonusLevelName,
             x3Button, adsMultiply);
};

}  // namespace game
