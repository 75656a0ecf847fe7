#pragma once

namespace game {

enum class InPlayMediationWinner { CrossPromo, InPlay };

// Decides what earns more for each second in the promotion box.
class InPlayMediationCalculator {
public:
    static constexpr double RevenueToCpmMultiplier = 100000;

    // The in-play ad wins when it earns at least `inPlayCoef` times as much. Time-outs are the seconds on show.
    static InPlayMediationWinner ChooseWinner(double crossCpm, int crossRefreshTimeout, double inPlayRevenue,
                                              int inPlayRefreshTimeout, float inPlayCoef, bool force);
};

}  // namespace game
