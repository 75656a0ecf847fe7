/*
 * Compares what the two earn for each second on show; `force` picks the in-play ad whatever the
 * values.
 */
#include "publisher/crosspromo/in_play_mediation_calculator.h"

#include <algorithm>

namespace game {

InPlayMediationWinner InPlayMediationCalculator::ChooseWinner(double crossCpm, int crossRefreshTimeout,
                                                              double inPlayRevenue, int inPlayRefreshTimeout,
                                                              float inPlayCoef, bool force) {
    const double inPlayValue = inPlayRevenue * RevenueToCpmMultiplier / std::max(inPlayRefreshTimeout, 1);
    const double crossValue = crossCpm / std::max(crossRefreshTimeout, 1);
    // A cross value of zero never becomes a divisor. Values of 0.5 and 0.2 give 2.5, which wins at
    // a coefficient of 2.
    const bool earnsEnough = inPlayValue > 0 && (crossValue <= 0 || inPlayValue / crossValue >= inPlayCoef);
    return force || earnsEnough ? InPlayMediationWinner::InPlay : InPlayMediationWinner::CrossPromo;
}

}  // namespace game
