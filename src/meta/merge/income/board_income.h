#pragma once

#include "core/game.h"

namespace game {

// The remote table "offline_seconds": an absence pays when it is longer than the one, and for at most the other.
struct MinMaxFloat {
    float minValue = 0.f;
    float maxValue = 0.f;

    RECORD(minValue, maxValue);
};

// What the board's units earn by themselves: in view, where it is summed up for the analytics, and while away.
class BoardIncome {
public:
    static constexpr std::string_view IDLE_UNIT_INCOME = "idle_unit_income";

    // The seconds of the last absence that are paid for. Each absence is handed out once.
    static float TakeOfflineSeconds();

    void Collect(float amount) { incomeAmount += amount; }
    // Reports what was collected since the last report.
    void Track();
    void Update(float deltaTime);

private:
    float incomeTrackTime = 10.f;  // seconds between reports

    float incomeAmount = 0.f;
    float currentIncomeTime = 0.f;

public:
    RECORD(incomeTrackTime);
};

}  // namespace game
