/*
 * Ties the promotion box to the wrapper's own enabling: enabling starts an idle timer, whose end
 * activates and fills the box, and disabling cancels both. Showing and hiding each stop the
 * pending timer first, so at most one runs.
 */
#include "publisher/crosspromo/quor_promo_wrapper.h"

#include "publisher/config/quor_kit_game_config.h"
#include "publisher/crosspromo/cross_promo.h"
#include "publisher/sdk/quor_kit.h"

namespace game {

REGISTER(QuorPromoWrapper);

void QuorPromoWrapper::OnCreate() {
    instance = this;
    HideQuorPromo();
}

void QuorPromoWrapper::OnEnable() {
    ShowQuorPromo();
}

void QuorPromoWrapper::OnDisable() {
    HideQuorPromo();
}

bool QuorPromoWrapper::IsShowingPromotion() const {
    return quorPromo && quorPromo->Owner().IsActiveInHierarchy() && quorPromo->IsShowingAnything();
}

// While the wrapper is inactive no routine starts; enabling it comes here again.
void QuorPromoWrapper::ShowQuorPromo() {
    StopShowChecks();
    if (QuorKit::gameConfig().quorPromoEnabled != 1) return HideQuorPromo();
    _corTimerShowQuorPromo = StartRoutine(ShowAfterIdleTime());
}

void QuorPromoWrapper::HideQuorPromo() {
    // Comes before the early return, because during the idle wait the box is still inactive, and
    // the timer would bring it up after the hide.
    StopShowChecks();
    if (!quorPromo->Owner().IsActiveSelf()) return;
    quorPromo->Hide();
    quorPromo->Owner().SetActive(false);
}

void QuorPromoWrapper::StopShowChecks() {
    StopRoutine(_corTimerShowQuorPromo);
}

Routine QuorPromoWrapper::ShowAfterIdleTime() {
    co_await Seconds{static_cast<float>(QuorKit::gameConfig().quorPromoIdleTimeSecond)};
    // The box is activated before Show and deactivated after Hide, so both run on an active
    // object.
    quorPromo->Owner().SetActive(true);
    quorPromo->Show();
}

}  // namespace game
