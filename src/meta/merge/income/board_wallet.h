#pragma once

#include "core/game.h"

namespace game {

class CustomButton;

// The player's coins, with the reports that go with each change. `place` tells the analytics where it happened.
class BoardWallet {
public:
    static constexpr std::string_view UNIT_SELL_INCOME = "unit_sell_income";

    static bool CanAfford(float price);
    // Gives the button its locked look while the price is out of reach. It stays clickable.
    static void DressForPrice(CustomButton& button, float price);
    static void Spend(float price, std::string_view place);
    static void Earn(float amount, std::string_view place);
    // Earns a reward coin by coin, as they land in their bar after flying from an element of a window.
    // Input is locked meanwhile. `onEnded` runs only if `owner` still lives.
    static void StartCoinsAnimation(Object& owner, float reward, const SceneObject& source, std::string_view place,
                                    Action onEnded);

    // Without a report.
    static void Add(float amount);
    static void ReportIncome(float amount, float coinsBefore, std::string_view place);
};

}  // namespace game
